/*
 * Holds the plane model's header: default texts and cleared counters, result maxima and extents,
 * stored and loaded by archive version. The same class also turns screen clicks into model points
 * by weighing grid snaps against nodes, and finds node extents and the next coordinate along an
 * axis. Each call of GetDrawingBounds runs ComputeExtents first, which renumbers nodes, caches
 * their screen positions and refills m_nExtent. ResetHeader sets the extents empty, with minima at
 * INT_MAX and maxima at INT_MIN, so the first real value always replaces them.
 */
#include "zuv2/model/ZUV.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv_common/geometry/DrawingBounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zuv2 {

IMPLEMENT_SERIAL(CZUV, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
// The smallest node coordinate above v along X (axis 0) or Z (axis 1).
int NextCoordinate(ModelContext& model, int v, int axis)
{
    // INT_MAX stands for "none found", so callers must test for it before using the result.
    int best = INT_MAX;
    const int n = model.GetRecordCountOf(ModelTable::Node);
    for (int i = 0; i < n; ++i)
        if (const CNode* node = model.GetNode(i)) {
            const int c = axis == 0 ? node->x : node->z;
            // Strictly greater, so a node lying exactly at v is skipped and the search moves on
            // past it.
            if (c > v && c < best)
                best = c;
        }
    return best;
}

double SquaredDistance(double x0, double z0, double x1, double z1)
{
    // Left squared because callers only compare distances, so no square root is needed.
    return (x1 - x0) * (x1 - x0) + (z1 - z0) * (z1 - z0);
}
} // namespace

CZUV::CZUV()
{
    ResetHeader();
}

void CZUV::ResetHeader()
{
    project = LoadResString(strid::kDefaultProjectName);
    title = LoadResString(strid::kDefaultTitle);
    date = CTime::GetCurrentTime().Format(L"%Y/%m/%d");
    comment.Empty();
    std::fill(std::begin(count), std::end(count), 0);
    calcTime = 0;
    m_nWorkMin = INT_MAX;
    for (int k = 0; k < 3; ++k)
        maxDisp[k] = maxForce[k] = maxThird[k] = 0;
    // Empty extents: any first node's X or Z is smaller than INT_MAX and larger than INT_MIN.
    std::fill(m_nExtent, m_nExtent + 3, INT_MAX);
    std::fill(m_nExtent + 3, m_nExtent + 6, INT_MIN);
}

void CZUV::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Write(ar);
        return;
    }
    // Data versions from kCurrentLayoutVersion up read the current layout; anything older falls
    // through to the legacy reader below.
    if (LoadedDataVersion(ar) >= kCurrentLayoutVersion) {
        Read(ar);
        return;
    }
    int32_t scale = 0;
    int32_t origin[2] = {};
    ReadLegacy(ar, scale, origin);
    // The legacy scale and origin are converted before the model gets them; for example a scale of
    // 254 becomes 96 and an origin of 96 becomes 254. Without a model in the archive they are
    // dropped.
    if (ModelContext* model = ArchiveModel(ar))
        model->SetViewPlacement(MulDiv(scale, 96, 254), CPoint(MulDiv(origin[0], 254, 96), MulDiv(origin[1], 254, 96)));
}

CPoint CZUV::PickNode(ModelContext& model, CPoint& screen) const
{
    const ScreenMapping map = model.GetScreenMapping();
    const CPoint p = map.ScreenToModel(screen);
    // The snap is computed even when the grid won't count; then any node replaces it, and with no
    // nodes the snapped point is returned as it is.
    CPoint best = SnapToGrid(model, p.x, p.y);
    const int divisor = map.scale > 0 ? map.scale : 1;
    // The grid only competes when both pitches are wide enough at this scale; for example pitch 50
    // at scale 400 gives 5000/400 = 12, which exceeds 10, so the grid counts.
    const bool gridCounts = model.IsGridShown() && int64_t{model.GetGridPitch(0)} * 100 / divisor > 10 &&
                            int64_t{model.GetGridPitch(1)} * 100 / divisor > 10;
    double bestDistance = gridCounts ? SquaredDistance(p.x, p.y, best.x, best.y) : 9.9e99;
    const int n = model.GetRecordCountOf(ModelTable::Node);
    for (int i = 0; i < n; ++i)
        if (const CNode* node = model.GetNode(i)) {
            const double d = SquaredDistance(p.x, p.y, node->x, node->z);
            // Strict less-than, so on a tie the grid point or the earlier node wins.
            if (d < bestDistance) {
                bestDistance = d;
                best = CPoint(node->x, node->z);
            }
        }
    screen = map.ModelToScreen(best.x, best.y);
    return best;
}

CRect CZUV::ComputeExtents(ModelContext& model)
{
    const ScreenMapping map = model.GetScreenMapping();
    CRect rect;
    const int n = model.GetRecordCountOf(ModelTable::Node);
    bool first = true;
    for (int i = 0; i < n; ++i) {
        CNode* node = model.GetNode(i);
        if (!node)
            continue;
        // Numbers follow the slot index, so an empty slot leaves a gap in the numbering.
        node->number = i + 1;
        node->m_ptScreen = map.ModelToScreen(node->x, node->z);
        const CPoint s = node->m_ptScreen;
        // The first live node seeds the rectangle and the extents, so values left over from an
        // earlier call never survive.
        if (first) {
            rect = CRect(s.x, s.y, s.x, s.y);
            // Only slots 0, 1, 3 and 4 are written; slots 2 and 5 keep whatever they held before.
            m_nExtent[0] = m_nExtent[3] = node->x;
            m_nExtent[1] = m_nExtent[4] = node->z;
            first = false;
        }
        rect.left = std::min<int>(rect.left, s.x);
        rect.top = std::min<int>(rect.top, s.y);
        rect.right = std::max<int>(rect.right, s.x);
        rect.bottom = std::max<int>(rect.bottom, s.y);
        m_nExtent[0] = std::min(m_nExtent[0], node->x);
        m_nExtent[1] = std::min(m_nExtent[1], node->z);
        m_nExtent[3] = std::max(m_nExtent[3], node->x);
        m_nExtent[4] = std::max(m_nExtent[4], node->z);
    }
    return rect;
}

CRect CZUV::GetDrawingBounds(ModelContext& model)
{
    const CRect extents = ComputeExtents(model);
    const CViewPos& view = model.GetCurrentView();
    DimensionRoom room;
    room.offsetH = view.m_nLength[CViewPos::DimOffsetX];
    room.offsetV = view.m_nLength[CViewPos::DimOffsetZ];
    room.valueFontHeight = model.GetDrawingFont(ModelContext::DrawingFont::DimensionValues).lfHeight;
    room.dpi = model.GetScreenMapping().dpi;
    std::vector<CRect> labels;
    const int n = model.GetRecordCountOf(ModelTable::Label);
    for (int i = 0; i < n; ++i)
        if (const CLabel* label = model.PeekRecord<CLabel>(i))
            labels.push_back(label->m_block.rect);
    return DrawingBounds(extents, room, labels);
}

int CZUV::GetNextX(ModelContext& model, int x) const
{
    return NextCoordinate(model, x, 0);
}

int CZUV::GetNextZ(ModelContext& model, int z) const
{
    return NextCoordinate(model, z, 1);
}

CPoint SnapToGrid(const ModelContext& model, int x, int z)
{
    auto snap = [](int v, int pitch) {
        if (pitch <= 0)
            return v;
        // Rounds half away from zero. For v=1234 and pitch 5: 1234/5 = 246 (integer division),
        // 2.46+0.5 truncates to 2, and 2*5*100 gives 1000.
        const double h = v > 0 ? 0.5 : -0.5;
        // A large pitch can put the nearest grid line past the int range:
        // it stops at the range's end.
        const double snapped = std::trunc(std::trunc((v / pitch) / 100.0 + h) * pitch * 100.0);
        return static_cast<int>(std::clamp(snapped, double(INT32_MIN), double(INT32_MAX)));
    };
    return CPoint(snap(x, model.GetGridPitch(0)), snap(z, model.GetGridPitch(1)));
}

} // namespace zuv2
