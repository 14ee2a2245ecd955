#include "zuv3/view/WallDrawer.h"
#include "zuv3/view/MembDrawer.h"

#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MLoadDrawer.h"
#include "zuv_common/units/UnitSystem.h"

namespace {
constexpr int kSelectionPen = 11;

bool IsElementMethod(const CWall& w) { return w.m_byMethod == CWall::kElement || w.m_byMethod == CWall::kElementDirect; }

} // namespace

CString WallLabelText(CZUV3Doc& doc, const CWall& wall, int frameFlags)
{
    CString text = wall.GetName();
    if ((frameFlags & framebit::kMaterialLabel) && wall.m_byMethod != CWall::kNone) {
        const CMate* mate = doc.PeekRecord<CMate>(wall.m_nMaterial);
        text += mate ? L"(" + mate->GetName() + L")" : CString(L"(?)");
    }
    return text;
}

void WallElementEnds(const CPoint c[4], CPoint& foot, CPoint& head)
{
    foot = CPoint((c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2);
    head = CPoint((c[2].x + c[3].x) / 2, (c[2].y + c[3].y) / 2);
}

bool WallDrawer::IsDrawn(const CWall& wall)
{
    CZUV3Doc& doc = m_ctx.Doc();
    return wall.IsVisible(doc) && wall.HasDistinctCorners(doc);
}

void WallDrawer::Draw(const CWall& wall)
{
    if (!IsDrawn(wall))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    CPoint c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = doc.PeekRecord<CNode>(wall.m_nCorner[k])->m_ptScreen;
    CPoint foot, head;
    WallElementEnds(c, foot, head);
    const CPoint centre = wall.GetScreenCenter(doc);
    const int frame = m_ctx.View().m_nGroup[CViewPos::FrameGroup];
    if ((frame & membbit::kFrameOn) && (frame & framebit::kWallNames) && m_ctx.InVisible(centre)) {
        DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, WallLabelText(doc, wall, frame), centre.x, centre.y);
        if (IsElementMethod(wall) && (frame & membbit::kRigidZoneLengths)) {
            if (wall.m_nRigidZoneFoot != 0)
                DrawLabelVisible(m_ctx, TA_LEFT | TA_BOTTOM, CString::Formatted(L"%g", wall.m_nRigidZoneFoot / 100.0),
                                 foot.x, foot.y);
            if (wall.m_nRigidZoneHead != 0)
                DrawLabelVisible(m_ctx, TA_LEFT | TA_TOP, CString::Formatted(L"%g", wall.m_nRigidZoneHead / 100.0),
                                 head.x, head.y);
        }
    }
    if (wall.m_byMethod == CWall::kNone)
        return;
    CDC& dc = m_ctx.DC();
    const bool selected = wall.IsSelected() && !m_ctx.IsPrinting();
    ScopedSelect<CPen> pen(dc, selected ? &m_ctx.DocumentPen(kSelectionPen) : dc.GetCurrentPen());
    if (IsElementMethod(wall)) {
        DrawLine(m_ctx, foot.x, foot.y, head.x, head.y);
    } else {
        DrawLine(m_ctx, c[0].x, c[0].y, c[3].x, c[3].y);
        DrawLine(m_ctx, c[1].x, c[1].y, c[2].x, c[2].y);
    }
}

void WallDrawer::DrawWeightLabel(const CWall& wall, double factor)
{
    if (!IsDrawn(wall))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    if (!(m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kWallWeightText)) {
        MLoadDrawer loads(m_ctx);
        for (int k = 0; k < wall.m_nWeightLoadCount && k < 2; ++k)
            loads.Draw(wall.m_WeightLoad[k], factor);
        return;
    }
    const CPoint centre = wall.GetScreenCenter(doc);
    if (!m_ctx.InVisible(centre))
        return;
    const CString text = WeightText(wall.m_dWeightPerArea, factor, UnitSystem::ForcePerArea);
    DrawLabelVisible(m_ctx, TA_CENTER | TA_BOTTOM, text, centre.x, centre.y);
}
