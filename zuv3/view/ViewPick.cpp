#include "zuv3/view/ViewPick.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/SLoadDrawer.h"
#include "zuv3/view/SlabDrawer.h"

#include <cmath>

namespace {

// Squared pick limits of PickNode.
constexpr long long kGridPickLimit = 500;
constexpr long long kFreePickLimit = 10000000000LL;

bool InBox(CPoint p, CPoint centre)
{
    return CRect(centre.x - kPickRadius, centre.y - kPickRadius, centre.x + kPickRadius, centre.y + kPickRadius)
        .PtInRect(p);
}

// A displayed node whose screen point lies in the visible rectangle.
bool IsPickable(const CZUV3Doc& doc, const CNode& node)
{
    return node.IsDisplayed() && doc.m_rcVisible.PtInRect(node.m_ptScreen);
}

int Distance(CPoint a, CPoint b)
{
    return TruncToDevice(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

// Floor loads and framings take part while the frame or the load display
// is on.
bool FloorsShown(const CZUV3Doc& doc)
{
    return doc.m_ViewPos.IsGroupActive(CViewPos::FrameGroup) || doc.m_ViewPos.IsGroupActive(CViewPos::LoadGroup);
}

// A floor load or framing counts when visible and, with an output load case
// shown, its load number is paired with a factor other than 0.
template <class T>
bool FloorCounts(CZUV3Doc& doc, const T& floor)
{
    if (!floor.IsVisible(doc))
        return false;
    if (doc.m_ViewPos.m_nOutputLoad == -1)
        return true;
    const CComb* comb = doc.GetComb(doc.m_ViewPos.m_nOutputLoad);
    return !comb || comb->FindLoad(floor.m_nLoadCase);
}

bool SetFlag(bool& flag, bool value)
{
    if (flag == value)
        return false;
    flag = value;
    return true;
}

} // namespace

bool ScreenToWorkPlane(const CZUV3Doc& doc, CPoint point, ModelPoint& out)
{
    return doc.GetProjection().ScreenToModel(doc.m_nWorkZ, point.x, point.y, out);
}

CPoint ModelToScreen(const CZUV3Doc& doc, const ModelPoint& p) { return doc.GetProjection().ProjectToScreen(p); }

ModelPoint PickNode(CZUV3Doc& doc, CPoint& point)
{
    const int n = std::max(1, doc.m_ViewPos.m_nScale);
    const long long gx = static_cast<long long>(doc.m_GridDiv[0]) * 100 / n;
    const long long gy = static_cast<long long>(doc.m_GridDiv[1]) * 100 / n;
    long long limit = std::min(gx, gy) > 10 && doc.m_bShowGrid ? kGridPickLimit : kFreePickLimit;
    const CNode* found = nullptr;
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        if (!IsPickable(doc, node))
            return;
        const long long dx = node.m_ptScreen.x - point.x, dy = node.m_ptScreen.y - point.y;
        const long long d2 = dx * dx + dy * dy;
        if (limit > d2) {
            limit = d2;
            found = &node;
        }
    });
    if (found) {
        point = found->m_ptScreen;
        return {found->m_nX, found->m_nY, found->m_nZ};
    }
    ModelPoint p;
    if (!ScreenToWorkPlane(doc, point, p))
        return p;
    SnapToGrid(doc, p.x, p.y, p.z);
    point = ModelToScreen(doc, p);
    return p;
}

void UpdateSelectionSummary(CZUV3Doc& doc)
{
    doc.UpdateSelectionFlags();
    doc.m_nSelSLoad = 0;
    doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) {
        if (s.m_bSelected)
            doc.m_nSelSLoad = 1;
    });
    doc.m_nSelSlab = 0;
    doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
        if (s.m_bSelected)
            doc.m_nSelSlab = 1;
    });
}

bool PickAt(CZUV3Doc& doc, unsigned flags, CPoint point)
{
    bool changed = false;
    const bool floors = FloorsShown(doc);
    if (flags & kPickToggle) {
        // Only the first element hit is switched.
        bool done = false;
        auto toggle = [&](bool& flag) {
            flag = !flag;
            changed = done = true;
        };
        doc.ForEachRecord<CNode>([&](CNode& node, int) {
            if (!done && IsPickable(doc, node) && InBox(node.m_ptScreen, point))
                toggle(node.m_bSelected);
        });
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            if (done || !MembDrawer::IsVisible(doc, m))
                return;
            const int d = MembDrawer::HitTest(doc, m, point.x, point.y);
            if (d >= 0 && d < kPickRadius)
                toggle(m.m_bSelected);
        });
        doc.ForEachRecord<CWall>([&](CWall& w, int) {
            if (!done && w.IsVisible(doc) && Distance(w.GetScreenCenter(doc), point) < kPickRadius)
                toggle(w.m_bSelected);
        });
        if (floors) {
            doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) {
                if (!done && FloorCounts(doc, s) && SLoadDrawer::HitTest(doc, s, point.x, point.y))
                    toggle(s.m_bSelected);
            });
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
                if (!done && FloorCounts(doc, s) && SlabDrawer::HitTest(doc, s, point.x, point.y))
                    toggle(s.m_bSelected);
            });
        }
    } else {
        bool nodeHit = false;
        doc.ForEachRecord<CNode>([&](CNode& node, int) {
            const bool hit = IsPickable(doc, node) && InBox(node.m_ptScreen, point);
            nodeHit = nodeHit || hit;
            changed |= SetFlag(node.m_bSelected, hit);
        });
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            bool hit = false;
            if (!nodeHit && MembDrawer::IsVisible(doc, m)) {
                const int d = MembDrawer::HitTest(doc, m, point.x, point.y);
                hit = d >= 0 && d < kPickRadius;
            }
            changed |= SetFlag(m.m_bSelected, hit);
        });
        doc.ForEachRecord<CWall>([&](CWall& w, int) {
            const bool hit = !nodeHit && w.IsVisible(doc) && Distance(w.GetScreenCenter(doc), point) < kPickRadius;
            changed |= SetFlag(w.m_bSelected, hit);
        });
        doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) {
            const bool hit = floors && FloorCounts(doc, s) && SLoadDrawer::HitTest(doc, s, point.x, point.y);
            changed |= SetFlag(s.m_bSelected, hit);
        });
        doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
            const bool hit = floors && FloorCounts(doc, s) && SlabDrawer::HitTest(doc, s, point.x, point.y);
            changed |= SetFlag(s.m_bSelected, hit);
        });
    }
    UpdateSelectionSummary(doc);
    return changed;
}

bool SelectInRect(CZUV3Doc& doc, unsigned flags, CRect rect)
{
    rect.NormalizeRect();
    const bool toggle = (flags & kPickToggle) != 0;
    bool changed = false;
    auto apply = [&](bool& flag, bool inside) {
        if (toggle) {
            if (inside) {
                flag = !flag;
                changed = true;
            }
        } else {
            changed |= SetFlag(flag, inside);
        }
    };
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        if (!MembDrawer::IsVisible(doc, m))
            return;
        bool inside;
        if (flags & kPickByCentre) {
            inside = rect.PtInRect(MembDrawer::GetScreenRect(doc, m).CenterPoint());
        } else {
            CPoint pi, pj;
            inside = MembDrawer::GetScreenEnds(doc, m, pi, pj) && rect.PtInRect(pi) && rect.PtInRect(pj);
        }
        apply(m.m_bSelected, inside);
    });
    doc.ForEachRecord<CWall>([&](CWall& w, int) {
        if (!w.IsVisible(doc))
            return;
        CRect r = w.GetScreenRect(doc);
        r.NormalizeRect();
        r.InflateRect(1, 1);
        apply(w.m_bSelected, rect.PtInRect(r.CenterPoint()));
    });
    if (FloorsShown(doc)) {
        doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) {
            if (FloorCounts(doc, s))
                apply(s.m_bSelected, s.IsInRect(doc, rect));
        });
        doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
            if (FloorCounts(doc, s))
                apply(s.m_bSelected, s.IsInRect(doc, rect));
        });
    } else {
        doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) { changed |= SetFlag(s.m_bSelected, false); });
        doc.ForEachRecord<CSlab>([&](CSlab& s, int) { changed |= SetFlag(s.m_bSelected, false); });
    }
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        if (IsPickable(doc, node))
            apply(node.m_bSelected, rect.PtInRect(node.m_ptScreen));
    });
    UpdateSelectionSummary(doc);
    return changed;
}
