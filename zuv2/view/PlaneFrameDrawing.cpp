/*
 * Draws the plane frame on a GDI device through a PlaneDrawContext and writes its dimension lines
 * to DXF. DrawPlaneModel draws the shown case and self-weights, then the frame: springs and
 * groups, dimension lines, walls, members, nodes and labels. RenderPlaneSolid draws solid walls
 * and members first and then the same overlays without self-weights. Around each group, scopes
 * select a document pen, font and text colour and restore the previous ones. Dimension stations
 * for both screen and DXF come from walking the document's node coordinates upward from the
 * smallest.
 */
#include "zuv2/view/PlaneFrameDrawing.h"

#include "framework/gdi/DCScopes.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/view/PlaneDesignInfo.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneLoadDrawing.h"
#include "zuv2/view/PlaneMembMarks.h"
#include "zuv2/view/PlaneRecordDrawing.h"
#include "zuv2/view/PlaneResultDrawing.h"
#include "zuv_view/DrawPrimitives.h"

#include <climits>

namespace zuv2 {

using namespace planebit;
using namespace planeslot;

namespace {

constexpr int kPlanePrintDimensions = 0x20; // print flag: dimension lines in every drawing

// The pen, font and text colour of one drawing group, selected back at the
// end of the group.
class PlaneGroupScope {
public:
    // Members are built in the order pen, font, colour and destroyed in reverse, so the device
    // gets its previous objects back when the group's block ends.
    PlaneGroupScope(PlaneDrawContext& ctx, int pen, int font, int colour)
        : m_pen(ctx.DC(), &ctx.DocumentPen(pen)), m_font(ctx.DC(), &ctx.DocumentFont(font)),
          m_colour(ctx.DC(), ctx.DocumentTextColour(colour))
    {}

private:
    ScopedSelect<CPen> m_pen;
    ScopedSelect<CFont> m_font;
    ScopedTextColour m_colour;
};

// The span texts and stations of one axis: every distinct coordinate from
// the smallest on (hundredths of a cm).
std::vector<int> PlaneStations(CZUV2Doc& doc, int axis)
{
    std::vector<int> at;
    // With fewer than two nodes there is no span, so the list stays empty.
    if (doc.GetRecordCount<CNode>() <= 1)
        return at;
    // The walk starts at the stored smallest coordinate and asks for the next one until INT_MAX
    // reports none. Example: nodes at x = 0, 500, 500, 1200 give stations 0, 500, 1200.
    int p = doc.m_ZUV.m_nExtent[axis == 0 ? 0 : 1];
    at.push_back(p);
    for (;;) {
        const int q = axis == 0 ? doc.m_ZUV.GetNextX(doc, p) : doc.m_ZUV.GetNextZ(doc, p);
        if (q == INT_MAX)
            break;
        at.push_back(q);
        p = q;
    }
    return at;
}

// The spacing of span k in hundredths of a cm, taken in double: two stored
// coordinates may lie farther apart than int holds.
double PlaneSpan(const std::vector<int>& stations, size_t k)
{
    // Example: stations -2000000000 and 2000000000 lie 4000000000 apart, past the int range.
    return static_cast<double>(stations[k + 1]) - stations[k];
}

// One screen dimension line through the device points of the stations, on
// the shared primitive: a span, tick or mark only where its point is visible.
void DrawPlaneDimensionLine(PlaneDrawContext& ctx, const std::vector<CPoint>& at, const std::vector<int>& stations,
                            CSize tick, int h)
{
    std::vector<CString> spans;
    for (size_t k = 0; k + 1 < stations.size(); ++k)
        spans.push_back(CString::Formatted(L"%g", PlaneSpan(stations, k) / 100.0));
    DrawDimensionLine(ctx, at, spans, CSize(0, 0), tick, h, true);
}

} // namespace

void DrawPlaneGridLinesX(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const std::vector<int> stations = PlaneStations(doc, 0);
    if (stations.size() < 2)
        return;
    const CViewPos& view = ctx.View();
    const int dpiY = ctx.DpiY();
    // The distance below the lowest node's device y, kept in the device range.
    const int y = TruncToDevice(static_cast<double>(ctx.ModelToScreen(0, doc.m_ZUV.m_nExtent[1]).y) +
                                MulDiv(view.m_nLength[CViewPos::DimOffsetZ], dpiY, 254));
    std::vector<CPoint> at;
    for (int x : stations)
        at.emplace_back(ctx.ModelToScreen(x, 0).x, y);
    DrawPlaneDimensionLine(ctx, at, stations, CSize(0, -MulDiv(40, dpiY, 254)), MulDiv(3, dpiY, 254));
}

void DrawPlaneGridLinesZ(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const std::vector<int> stations = PlaneStations(doc, 1);
    if (stations.size() < 2)
        return;
    const CViewPos& view = ctx.View();
    const int dpiX = ctx.DpiX(), dpiY = ctx.DpiY();
    // The distance left of the leftmost node's device x, kept in the device
    // range.
    const int x = TruncToDevice(static_cast<double>(ctx.ModelToScreen(doc.m_ZUV.m_nExtent[0], 0).x) -
                                MulDiv(view.m_nLength[CViewPos::DimOffsetX], dpiX, 254));
    std::vector<CPoint> at;
    for (int z : stations)
        at.emplace_back(x, ctx.ModelToScreen(0, z).y);
    DrawPlaneDimensionLine(ctx, at, stations, CSize(MulDiv(40, dpiY, 254), 0), MulDiv(3, dpiY, 254));
}

namespace {

void DrawPlaneDimensionLineDxf(PlaneDxfDrawing& d, const std::vector<int>& stations, int axis, double distance)
{
    CDxfFile& dxf = d.Dxf();
    CZUV2Doc& doc = d.Doc();
    // The line beside the smallest X (or Z) and a station's point on it.
    const DxfPoint least = d.ModelPoint(doc.m_ZUV.m_nExtent[0], doc.m_ZUV.m_nExtent[1]);
    auto point = [&](int c) {
        return axis == 0 ? DxfPoint{d.ModelPoint(c, 0).x, least.y - distance, 0}
                         : DxfPoint{least.x - distance, d.ModelPoint(0, c).y, 0};
    };
    auto tick = [&](const DxfPoint& p) {
        // Ticks are 500 drawing units long, toward +y for the X line and toward +x for the Z line.
        return axis == 0 ? DxfPoint{p.x, p.y + 500, 0} : DxfPoint{p.x + 500, p.y, 0};
    };
    for (size_t k = 0; k + 1 < stations.size(); ++k) {
        const DxfPoint a = point(stations[k]), b = point(stations[k + 1]);
        dxf.DrawLine(a, b);
        // Only the first span draws a start tick and every span draws its end tick, so each
        // station gets one tick. A circle marks each span's start, and the last station gets its
        // circle after the loop.
        if (k == 0)
            dxf.DrawLine(a, tick(a));
        dxf.DrawLine(b, tick(b));
        dxf.WriteCircle(3, a, 50);
        // DXF span texts are spacing × 10 / 100: a spacing of 500 prints as 50, where the screen
        // shows 5.
        dxf.DrawText(CString::Formatted(L"%g", PlaneSpan(stations, k) * 10 / 100.0), 1, 1, dxflayer::span_t,
                     2, {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0});
    }
    if (stations.size() >= 2)
        dxf.WriteCircle(3, point(stations.back()), 50);
}

} // namespace

void DrawPlaneGridLinesXDxf(PlaneDxfDrawing& d, double distance)
{
    DrawPlaneDimensionLineDxf(d, PlaneStations(d.Doc(), 0), 0, distance);
}

void DrawPlaneGridLinesZDxf(PlaneDxfDrawing& d, double distance)
{
    DrawPlaneDimensionLineDxf(d, PlaneStations(d.Doc(), 1), 1, distance);
}

bool PlaneSelfWeightFactor(CZUV2Doc& doc, double& factor)
{
    factor = 1.0;
    // No shown case, or a case number without a combination, gives a factor of 1 and drawing goes
    // on.
    if (doc.m_ViewPos.m_nOutputLoad < 0)
        return true;
    const CComb* comb = doc.GetComb(doc.m_ViewPos.m_nOutputLoad);
    if (!comb)
        return true;
    // Otherwise the combination's factor on the self-weight load decides. Zero returns false and
    // no self-weights are drawn; 1.2 is passed on to every weight drawing.
    factor = comb->GetFactor(doc.GetSelfWeightLoad());
    return factor != 0;
}

void DrawPlaneSelfWeights(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const int loads = ctx.Word(CViewPos::LoadGroup);
    double factor = 1;
    if (!(loads & kFrameOn) || !PlaneSelfWeightFactor(doc, factor))
        return;
    PlaneGroupScope group(ctx, kLoad, kLoadFont, kLoadFont);
    if (loads & kMemberWeights)
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            if (m.weight != 0)
                DrawPlaneMembWeightLabel(ctx, m, factor);
        });
    if (loads & kWallWeights)
        doc.ForEachRecord<CWall>([&](CWall& w, int) {
            if (w.m_dWeightPerArea == 0)
                return;
            if (loads & kWallWeightText)
                DrawPlaneWallWeightText(ctx, w, factor);
            else
                DrawWallWeightLoads(ctx, doc, w, factor);
        });
}

void DrawPlaneSpringsAndGroups(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const int frame = ctx.Word(CViewPos::FrameGroup);
    if (!(frame & kFrameOn))
        return;
    if (doc.GetRecordCount<CSprg>() > 0) {
        PlaneGroupScope group(ctx, kSpring, kSpringFont, kSpringFont);
        doc.ForEachRecord<CSprg>([&](CSprg& s, int) { DrawPlaneSprg(ctx, s); });
    }
    if (doc.GetRecordCount<CGroup>() > 0 && (frame & kGroups)) {
        PlaneGroupScope group(ctx, kNode, kGroupFont, kGroupFont);
        // A hollow brush leaves the group marks unfilled while groups are drawn.
        ScopedStock hollow(ctx.DC(), HOLLOW_BRUSH);
        doc.ForEachRecord<CGroup>([&](CGroup& g, int) { DrawPlaneGroup(ctx, g); });
    }
}

void DrawPlaneDimensionLines(PlaneDrawContext& ctx, bool render)
{
    CZUV2Doc& doc = ctx.Doc();
    CDC& dc = ctx.DC();
    const int frame = ctx.Word(CViewPos::FrameGroup);
    // While printing, print flag 0x20 shows dimension lines even with frame drawing off, except in
    // a solid render; on screen the flag is not read.
    const bool shown = (frame & kFrameOn) ||
                       (!render && ctx.IsPrinting() && (doc.m_nPrintFlags & kPlanePrintDimensions));
    if (doc.GetRecordCount<CNode>() == 0 || !shown)
        return;
    ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(kDimension));
    ScopedTextColour colour(dc, ctx.DocumentTextColour(kDimensionFont));
    ScopedStock black(dc, BLACK_BRUSH);
    if (frame & kDimensionX) {
        ScopedSelect<CFont> font(dc, &ctx.DocumentFont(kDimensionFont));
        DrawPlaneGridLinesX(ctx);
    }
    if (frame & kDimensionZ) {
        CFont upright;
        // A copy of the dimension font made at escapement 900 (tenths of a degree) turns the Z
        // line's text upright. upright is declared before the selection scope, so it outlives it.
        MakeDrawingFont(ctx, doc.m_Font[kDimensionFont], upright, 900);
        ScopedSelect<CFont> font(dc, &upright);
        DrawPlaneGridLinesZ(ctx);
    }
}

void DrawPlaneLabels(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    if (doc.m_LabelArray.GetSize() == 0)
        return;
    ScopedSelect<CPen> pen(ctx.DC(), &ctx.DocumentPen(kLabelFrame));
    // Empty label slots are skipped.
    for (int i = 0; i < doc.m_LabelArray.GetSize(); ++i)
        if (CLabel* label = doc.m_LabelArray[i]) {
            // A label marked for measuring is fitted to its text first.
            if (label->m_bFit) {
                // A label marked for fitting is drawn once in measuring mode and then unmarked, so
                // later passes draw it only normally.
                DrawPlaneLabel(ctx, *label, true);
                label->m_bFit = false;
            }
            DrawPlaneLabel(ctx, *label, false);
        }
}

void DrawPlaneFrame(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    CDC& dc = ctx.DC();
    // Later groups draw over earlier ones: springs and groups, dimensions, walls, members, nodes,
    // with labels on top.
    DrawPlaneSpringsAndGroups(ctx);
    DrawPlaneDimensionLines(ctx, false);
    if (doc.GetRecordCount<CWall>() > 0) {
        // Walls take their text colour from the load-font slot.
        PlaneGroupScope group(ctx, kWall, kWallFont, kLoadFont);
        doc.ForEachRecord<CWall>([&](CWall& w, int) { DrawPlaneWall(ctx, w); });
    }
    if (doc.GetRecordCount<CMemb>() > 0) {
        PlaneGroupScope group(ctx, kMemb, kMembFont, kMembFont);
        const bool design = (ctx.Word(CViewPos::DesignGroup) & kDesignOn) != 0;
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            DrawPlaneMemb(ctx, m);
            if (design)
                DrawPlaneMembInfo(ctx, m);
        });
        if (design)
            DrawPlaneDesignInfo(ctx);
    }
    {
        PlaneGroupScope group(ctx, kNode, kNodeFont, kNodeFont);
        ScopedStock black(dc, BLACK_BRUSH);
        doc.ForEachRecord<CNode>([&](CNode& n, int index) { DrawPlaneNode(ctx, n, index); });
    }
    DrawPlaneLabels(ctx);
}

namespace {

// The result and load layers; a shown case that cannot be drawn is dropped
// and the tree shows none.
void DrawPlaneShownCase(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const int shown = doc.m_ViewPos.m_nOutputLoad;
    // DrawPlaneResultsAndLoads may reset the shown case to -1; comparing with the value read
    // before tells whether the tree must be refreshed.
    DrawPlaneResultsAndLoads(ctx, doc);
    if (shown != -1 && doc.m_ViewPos.m_nOutputLoad == -1)
        doc.RefreshOutputLoadTree(-1);
}

} // namespace

void DrawPlaneModel(PlaneDrawContext& ctx)
{
    // The shown case goes first so that self-weights and the frame lie over it.
    DrawPlaneShownCase(ctx);
    DrawPlaneSelfWeights(ctx);
    DrawPlaneFrame(ctx);
}

void RenderPlaneSolid(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    CDC& dc = ctx.DC();
    {
        ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(kWall));
        doc.ForEachRecord<CWall>([&](CWall& w, int) { DrawPlaneWallRender(ctx, w); });
    }
    {
        ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(kMemb));
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) { DrawPlaneMembSolid(ctx, m); });
    }
    // Here solid walls and members come first with the shown case over them. Dimension lines pass
    // render = true so the print flag does not force them.
    DrawPlaneShownCase(ctx);
    DrawPlaneSpringsAndGroups(ctx);
    DrawPlaneDimensionLines(ctx, true);
    // Nodes are drawn only when there are any, with their pen, text colour, font and black brush
    // selected directly.
    if (doc.GetRecordCount<CNode>() > 0) {
        ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(kNode));
        ScopedTextColour colour(dc, ctx.DocumentTextColour(kNodeFont));
        ScopedSelect<CFont> font(dc, &ctx.DocumentFont(kNodeFont));
        ScopedStock black(dc, BLACK_BRUSH);
        doc.ForEachRecord<CNode>([&](CNode& n, int index) { DrawPlaneNode(ctx, n, index); });
    }
    DrawPlaneLabels(ctx);
}

} // namespace zuv2
