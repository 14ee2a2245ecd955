#include "zuv2/ui/ZUV2View.h"

#include "framework/gdi/DCScopes.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/ui/PlaneDisplayCommands.h"
#include "zuv2/ui/PlaneViewPick.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneFrameDrawing.h"
#include "zuv2/view/PlaneRecordDrawing.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_ui/LabelTracker.h"
#include "zuv_view/Zoom.h"

#include <cmath>
#include <cstdlib>

namespace zuv2 {

namespace {

// The command that edits the first selected element (a double click).
constexpr UINT kPlaneEditElement = 34008;
// The command that edits the selected labels.
constexpr UINT kPlaneEditLabels = 34044;
// Bit 14 of a key message's flags: the key repeats.
constexpr UINT kPlaneKeyRepeats = 0x4000;
// Print ranges narrower or lower than this (device units) are emptied.
constexpr int kPlaneSmallestPrintRange = 30;
// Bands smaller than this in both directions are clicks.
constexpr int kPlaneSmallestBand = 3;
// Origin steps of the arrow keys (tenths of a millimetre): plain and with
// Ctrl.
constexpr int kPlaneArrowStep = 125;
constexpr int kPlaneFineArrowStep = 25;
// Frame display bit 11: the mark of the model origin.
constexpr int kPlaneOriginMark = 1 << 11;

bool PlaneKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

int PlaneNodeIndex(CZUV2Doc& doc, const CNode* node)
{
    int found = -1;
    doc.ForEachRecord<CNode>([&](const CNode& n, int i) {
        if (found < 0 && &n == node)
            found = i;
    });
    return found;
}

CZUV2View::ElementEditor g_planeElementEditor = nullptr;
CZUV2View::LabelsEditor g_planeLabelsEditor = nullptr;

// The grid lines between labelled ones: the smallest of 1, 2, 5, 10, 20,
// 50, ... lines whose spacing holds a label's room.
int GridLabelStep(int spacing, int room)
{
    for (int k = 1; k < 1000000000 / 10; k *= 10)
        for (int m : {1, 2, 5})
            if (static_cast<long long>(k) * m * spacing >= room)
                return k * m;
    return 1000000000;
}

// Whether the grid line at the count (from the model's origin) is labelled.
bool GridLineLabelled(long long index, int step) { return index % step == 0; }

} // namespace

int CZUV2View::s_nPrevMouseMode = 0;

CZUV2View::CZUV2View(CZUV2Doc& doc) : CGraphicViewBase(doc), m_doc(doc) {}

CZUV2View::~CZUV2View() = default;

// ---- window ----

void CZUV2View::OnUpdateAllViews() { OnUpdate(nullptr, 0, nullptr); }

void CZUV2View::OnRedrawViews() { OnUpdate(nullptr, 0, nullptr); }

void CZUV2View::DeclareCommands(CommandMap& map)
{
    CView::DeclareCommands(map);
    map.On(32985, [this] { OnZoomOut(); });
    map.On(32988, [this] { OnZoomIn(); });
    map.On(kPlaneEditElement, [this] { OnEditElement(); });
    map.OnUpdate(kPlaneEditElement,
                 [this](CCmdUI* ui) { ui->Enable(g_planeElementEditor && m_doc.IsCommandEnabled(kPlaneEditElement)); });
    map.On(kPlaneEditLabels, [this] { OnEditLabels(); });
    map.OnUpdate(kPlaneEditLabels,
                 [this](CCmdUI* ui) { ui->Enable(g_planeLabelsEditor && m_doc.HasSelectedLabel()); });
    DeclareViewCommands(map);
    // The document's display commands; the view takes them while the
    // program has no command target of its document.
    DeclarePlaneDisplayCommands(map, m_doc);
}

void CZUV2View::SetElementEditor(ElementEditor editor) { g_planeElementEditor = editor; }

void CZUV2View::OnEditElement()
{
    if (g_planeElementEditor && g_planeElementEditor(m_doc, AfxGetMainWnd()))
        m_doc.UpdateAllViews();
}

void CZUV2View::SetLabelsEditor(LabelsEditor editor) { g_planeLabelsEditor = editor; }

void CZUV2View::OnEditLabels()
{
    if (!g_planeLabelsEditor)
        return;
    g_planeLabelsEditor(m_doc, AfxGetMainWnd());
    m_doc.RedrawViews();
}

// ---- drawing ----

void CZUV2View::DrawModel(PlaneDrawContext& ctx) { DrawPlaneModel(ctx); }

void CZUV2View::RenderSolid(PlaneDrawContext& ctx) { RenderPlaneSolid(ctx); }

void CZUV2View::DrawGrid(PlaneDrawContext& ctx, const CRect& client)
{
    const int n = std::max(1, m_doc.m_ViewPos.m_nScale);
    const int pitchX = m_doc.m_GridPitch[0], pitchZ = m_doc.m_GridPitch[1];
    const int sx = static_cast<int>(pitchX * 100.0 / n), sz = static_cast<int>(pitchZ * 100.0 / n);
    if (std::min(sx, sz) <= 10 || !m_doc.m_bShowGrid)
        return;
    CDC& dc = ctx.DC();
    const CPoint low = PlaneScreenToModel(m_doc, CPoint(client.left, client.bottom));
    // The first lines below the client's left and bottom edges.
    const long long stepX = 100LL * pitchX, stepZ = 100LL * pitchZ;
    long long gx = stepX * (low.x / pitchX / 100 - 1);
    long long gz = stepZ * (low.y / pitchZ / 100 - 1);
    CPen pen(PS_DOT, 0, RGB(200, 200, 200));
    ScopedSelect<CPen> selectPen(dc, &pen);
    CFont font;
    font.CreatePointFont(100, L"MS Sans Serif", &dc);
    ScopedSelect<CFont> selectFont(dc, &font);
    ScopedTextColour colour(dc, RGB(50, 100, 200));
    // Labels that would overlap are left out: every line keeps its label
    // only where the spacing holds the widest label (and a gap of half a
    // line); otherwise every second, fifth, tenth ... line counted from the
    // origin has one. A Z label that would cover the X labels along the
    // bottom edge is left out too, and an X label the client's edge would cut.
    const auto label = [](long long at) { return CString::Formatted(L" %g", at / 100.0); };
    const int lineHeight = dc.GetTextExtent(label(0)).cy;
    // The lines' spacing in device units (at least 1).
    const CPoint origin = PlaneModelToScreen(m_doc, CPoint(0, 0));
    const CPoint pitch = PlaneModelToScreen(m_doc, CPoint(static_cast<int>(stepX), static_cast<int>(stepZ)));
    const int spacingX = std::max(1, std::abs(static_cast<int>(pitch.x - origin.x)));
    const int spacingZ = std::max(1, std::abs(static_cast<int>(pitch.y - origin.y)));
    int widest = 0;
    for (long long at = gx; at <= gx + stepX * (client.Width() / spacingX + 2); at += stepX)
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(label(at)).cx));
    const int stepLabelsX = GridLabelStep(spacingX, widest + lineHeight / 2);
    const int stepLabelsZ = GridLabelStep(spacingZ, lineHeight + lineHeight / 4);
    {
        ScopedTextAlign align(dc, TA_BOTTOM | TA_CENTER);
        for (int guard = 0; guard < 10000; ++guard, gx += stepX) {
            const int x = PlaneModelToScreen(m_doc, CPoint(static_cast<int>(gx), 0)).x;
            if (x >= client.right)
                break;
            dc.MoveTo(x, client.top);
            dc.LineTo(x, client.bottom);
            if (!GridLineLabelled(gx / stepX, stepLabelsX))
                continue;
            // A label cut by the client's edge would read as another number.
            const CString text = label(gx);
            const int half = (dc.GetTextExtent(text).cx + 1) / 2;
            if (x - half >= client.left && x + half <= client.right)
                dc.TextOut(x, client.bottom, text);
        }
    }
    for (int guard = 0; guard < 10000; ++guard, gz += stepZ) {
        const int y = PlaneModelToScreen(m_doc, CPoint(0, static_cast<int>(gz))).y;
        if (y <= client.top)
            break;
        dc.MoveTo(client.left, y);
        dc.LineTo(client.right, y);
        if (GridLineLabelled(gz / stepZ, stepLabelsZ) && y + lineHeight <= client.bottom - lineHeight)
            dc.TextOut(client.left, y, label(gz));
    }
}

void CZUV2View::OnDraw(CDC* pDC)
{
    // Printed pages are drawn by OnPrint.
    if (!pDC || pDC->IsPrinting())
        return;
    CRect client;
    GetClientRect(&client);
    PlaneDrawingPass ctx(m_doc, *pDC, client, false);
    m_doc.m_ScreenDpi[0] = ctx.DpiX();
    m_doc.m_ScreenDpi[1] = ctx.DpiY();
    const CViewPos& view = m_doc.m_ViewPos;
    if (m_doc.m_bShowGrid && !m_bSketch)
        DrawGrid(ctx, client);
    if (view.m_nGroup[CViewPos::FrameGroup] & kPlaneOriginMark) {
        const CPoint o = ctx.ModelToScreen(0, 0);
        const int r = MulDiv(10, ctx.DpiX(), 254);
        pDC->Ellipse(o.x - r, o.y - r, o.x + r, o.y + r);
    }
    if (m_bSketch) {
        // The sketch: member lines with the pen of the moment.
        m_doc.ForEachRecord<CMemb>([&](CMemb& m, int) { DrawPlaneMembLine(ctx, m); });
    } else {
        if (view.m_nRendering)
            RenderSolid(ctx);
        else
            DrawModel(ctx);
        DrawSelectedLabelTrackers(pDC, m_doc.m_LabelArray, m_drag == Drag::Tracker ? m_nTrackLabel : -1);
        if (!view.m_rcPrint.IsRectEmpty()) {
            const CRect range = ModelRectToDevice(m_doc, view.m_rcPrint);
            CPen dotted(PS_DOT, 0, RGB(255, 128, 128));
            ScopedSelect<CPen> pen(*pDC, &dotted);
            ScopedStock brush(*pDC, HOLLOW_BRUSH);
            pDC->Rectangle(range);
            // The range's handles while the next press may adjust it.
            if (MouseMode() == 4 && m_drag != Drag::Tracker)
                LabelTracker(range).Draw(pDC);
        }
    }
    DrawOverlay(*pDC);
    PostScale(m_doc.m_ViewPos.m_nScale);
}

int CZUV2View::ViewScale() const { return m_doc.m_ViewPos.m_nScale; }

void CZUV2View::ApplyScale(int n, const CPoint* fixed) { SetScale(m_doc, n, fixed); }

void CZUV2View::MoveOrigin(int dx, int dy) { ScrollOrigin(m_doc, dx, dy); }

int CZUV2View::ZoomDpiX() const { return PlaneViewDpiX(m_doc); }

int CZUV2View::ZoomDpiY() const { return PlaneViewDpiY(m_doc); }

// ---- keys ----

void CZUV2View::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (m_drag == Drag::Member) {
        MemberLineKey(ch);
        return;
    }
    const bool arrow = ch == VK_LEFT || ch == VK_UP || ch == VK_RIGHT || ch == VK_DOWN;
    const bool ours = arrow || ch == VK_PRIOR || ch == VK_NEXT || ch == VK_END || ch == VK_HOME;
    if (!ours || GetCapture()) {
        CView::OnKeyDown(ch, repeat, flags);
        return;
    }
    if (arrow && MoveSelectedLabels(ch, (flags & kPlaneKeyRepeats) != 0)) {
        CView::OnKeyDown(ch, repeat, flags);
        return;
    }
    if (flags & kPlaneKeyRepeats)
        m_bSketch = true;
    const int s = PlaneKeyDown(VK_CONTROL) ? kPlaneFineArrowStep : kPlaneArrowStep;
    switch (ch) {
    case VK_PRIOR: OnZoomOut(); break;
    case VK_NEXT: OnZoomIn(); break;
    case VK_HOME: FitAll(m_doc); break;
    case VK_LEFT: ScrollOrigin(m_doc, -s, 0); break;
    case VK_UP: ScrollOrigin(m_doc, 0, s); break;
    case VK_RIGHT: ScrollOrigin(m_doc, s, 0); break;
    case VK_DOWN: ScrollOrigin(m_doc, 0, -s); break;
    default: break;
    }
    Invalidate(TRUE);
    CView::OnKeyDown(ch, repeat, flags);
}

bool CZUV2View::MoveSelectedLabels(UINT key, bool repeating)
{
    if (!MoveSelectedLabelsByKey(m_doc, key, repeating))
        return false;
    Repaint();
    return true;
}

// ---- mouse ----

int CZUV2View::MouseMode() const { return LeftButtonMode(m_doc.m_nMouseMode); }

void CZUV2View::RestorePreviousMode() { m_doc.m_nMouseMode = ModeToReturnTo(s_nPrevMouseMode); }

void CZUV2View::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_drag == Drag::Member && EndMemberLineByPress(flags, point, MouseMode() == 0))
        return;
    if (m_drag != Drag::None)
        return;
    const int mode = MouseMode();
    if (mode == 1) {
        if (StartLabelTracker(m_doc.m_LabelArray, flags, point)) {
            CView::OnLButtonDown(flags, point);
            return;
        }
    }
    if (mode == 0) {
        StartMember(flags, point);
    } else if (mode == 4) {
        const CRectTracker tracker = LabelTracker(ModelRectToDevice(m_doc, m_doc.m_ViewPos.m_rcPrint));
        if (!m_doc.m_ViewPos.m_rcPrint.IsRectEmpty() && tracker.HitTest(point) != CRectTracker::hitNothing) {
            StartTracker(-1, tracker, point, CRectTracker::hitNothing, false);
        } else {
            RestorePreviousMode();
            Repaint();
        }
    } else {
        StartBand(flags, point);
    }
    CView::OnLButtonDown(flags, point);
}

void CZUV2View::EndBand(UINT flags, CPoint point)
{
    CRect normal(m_ptPress, point);
    normal.NormalizeRect();
    const bool dragged = normal.Width() >= kPlaneSmallestBand || normal.Height() >= kPlaneSmallestBand;
    const int mode = MouseMode();
    if (mode == 1) {
        if (dragged) {
            // Shift, or a band dragged to the left, takes members by the
            // centre of their screen box.
            unsigned pick = 0;
            if ((flags & MK_SHIFT) || normal.right == m_ptPress.x)
                pick |= kPlanePickByCentre;
            if (flags & MK_CONTROL)
                pick |= kPlanePickToggle;
            SelectLabelsInRect(normal);
            PlaneSelectInRect(m_doc, pick, normal);
        } else {
            PlanePickAt(m_doc, (m_nPressFlags & MK_CONTROL) ? kPlanePickToggle : 0, point);
        }
        Repaint();
        return;
    }
    if (mode == 2) {
        if (dragged)
            ZoomToRect(m_doc, normal);
    } else if (mode == 3 || mode == 5) {
        // A click without a band empties the range, as one undo step.
        SetPrintRangeFromBand(dragged ? normal : CRect(), mode == 5);
    }
    RestorePreviousMode();
    Repaint();
}

void CZUV2View::SetPrintRangeFromBand(const CRect& band, bool common)
{
    CViewPos& view = m_doc.m_ViewPos;
    CRect range;
    if (!band.IsRectEmpty() && band.Width() >= kPlaneSmallestPrintRange &&
        band.Height() >= kPlaneSmallestPrintRange)
        range = DeviceRectToModel(m_doc, band);
    if (range == view.m_rcPrint && !common)
        return;
    DocumentEdit edit(m_doc);
    sharedsteps::SetPrintRanges(edit, m_doc, range, common);
    edit.Commit();
}

int& CZUV2View::MouseModeWord() { return m_doc.m_nMouseMode; }

int& CZUV2View::PreviousMouseMode() { return s_nPrevMouseMode; }

bool CZUV2View::HasElementSelection() const
{
    return m_doc.m_nSelNode != 0 || m_doc.m_nSelMemb != 0 || m_doc.HasSelectedLabel();
}

void CZUV2View::OnContextMenu(CWnd*, CPoint screenPoint)
{
    TrackSelectionMenu(m_contextMenu, screenPoint, m_doc.m_nSelNode != 0, m_doc.m_nSelMemb != 0,
                       m_doc.HasSelectedLabel() != FALSE);
}

CRect CZUV2View::PrintRangeOnScreen() const
{
    const CRect& range = m_doc.m_ViewPos.m_rcPrint;
    return range.IsRectEmpty() ? CRect() : ModelRectToDevice(m_doc, range);
}

int CZUV2View::SelectedLabelHit(CPoint point) const { return SelectedLabelTrackerHit(m_doc.m_LabelArray, point); }

// ---- labels and trackers ----

int CZUV2View::HitLabel(UINT flags, CPoint point) { return ::HitLabel(m_doc.m_LabelArray, flags, point, *this); }

void CZUV2View::SelectLabelsInRect(const CRect& rect) { ::SelectLabelsInRect(m_doc.m_LabelArray, rect, *this); }

void CZUV2View::EndTracker(bool changed, const CRect& rect)
{
    if (m_nTrackLabel < 0) {
        // The print range.
        if (changed) {
            DocumentEdit edit(m_doc);
            edit.Record(kUndoPrintRange, m_doc.m_ViewPos.m_rcPrint, 0);
            m_doc.m_ViewPos.m_rcPrint = DeviceRectToModel(m_doc, rect);
            edit.Commit();
        }
        RestorePreviousMode();
        Repaint();
        return;
    }
    if (changed)
        MoveOrCopyLabel(m_doc, m_nTrackLabel, rect, m_bCopyDrag);
    // The model's elements give up their selection to the label.
    PlaneSelectInRect(m_doc, 0, CRect());
    Repaint();
}

// ---- member input ----

void CZUV2View::PickMemberPoint(UINT flags, CPoint point, CPoint& model, CPoint& device)
{
    device = point;
    model = m_doc.m_ZUV.PickNode(m_doc, device);
    const double away = std::hypot(static_cast<double>(point.x - device.x), static_cast<double>(point.y - device.y));
    if ((flags & MK_CONTROL) || away <= kPlanePickRadius)
        return;
    // An empty spot: the point under the cursor.
    model = PlaneScreenToModel(m_doc, point);
    device = point;
    if (PlaneKeyDown(VK_SPACE)) {
        model.x = model.x / 1000 * 1000;
        model.y = model.y / 1000 * 1000;
        device = PlaneModelToScreen(m_doc, model);
    }
}

void CZUV2View::StartMember(UINT flags, CPoint point)
{
    CPoint start, device;
    PickMemberPoint(flags, point, start, device);
    StartMemberLine(device);
    m_memberStart = m_memberEnd = start;
}

void CZUV2View::TrackMember(UINT flags, CPoint point)
{
    CPoint end, device = point;
    if (flags & MK_SHIFT) {
        // Orthogonal to the start: the coordinate that moved less keeps the
        // start's value.
        end = PlaneScreenToModel(m_doc, point);
        if (std::llabs(static_cast<long long>(end.x) - m_memberStart.x) <
            std::llabs(static_cast<long long>(end.y) - m_memberStart.y))
            end.x = m_memberStart.x;
        else
            end.y = m_memberStart.y;
        device = PlaneModelToScreen(m_doc, end);
    } else {
        PickMemberPoint(flags, point, end, device);
    }
    m_memberEnd = end;
    MoveMemberLineEnd(device);
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_APP, static_cast<WPARAM>(end.x), end.y);
}

void CZUV2View::MemberLineMoved()
{
    m_ptMemberStart = PlaneModelToScreen(m_doc, m_memberStart);
    m_ptMemberEnd = PlaneModelToScreen(m_doc, m_memberEnd);
    Repaint();
}

void CZUV2View::EndMember(bool accept)
{
    m_drag = Drag::None;
    Invalidate(FALSE);
    if (!accept || m_memberEnd == m_memberStart)
        return;
    // Both nodes and the member in one undo step, which discards the
    // results; nothing is kept (and the results stay) when no member is made.
    const int membsBefore = m_doc.GetRecordCount<CMemb>();
    DocumentEdit edit(m_doc, EditResults::Discarded);
    const int start = PlaneNodeIndex(m_doc, m_doc.FindOrAddNode(m_memberStart.x, m_memberStart.y));
    const int end = PlaneNodeIndex(m_doc, m_doc.FindOrAddNode(m_memberEnd.x, m_memberEnd.y));
    if (start < 0 || end < 0 || !m_doc.FindOrAddMemb(end, start, -1, 0.0) ||
        m_doc.GetRecordCount<CMemb>() == membsBefore)
        return;
    m_doc.UpdatePinnedNodeMarks();
    m_doc.m_GridKind = CZUV2Doc::kGridNodes;
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshGrids | kRefreshRedraw);
    edit.Commit();
    m_doc.SelectTableItem(CZUV2Doc::kGridNodes);
    Repaint();
}

} // namespace zuv2
