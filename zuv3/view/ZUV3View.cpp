#include "zuv3/view/ZUV3View.h"

#include "framework/ui/WinApp.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/SolidRender.h"
#include "zuv3/view/ViewPick.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/ZUVDrawer.h"
#include "zuv_ui/LabelTracker.h"

#include <cmath>
#include <cstdlib>

namespace {

// The command that edits the first selected element (a double click).
constexpr UINT kEditElementCommand = 34008;
// Bit 14 of a key message's flags: the key repeats.
constexpr UINT kKeyRepeats = 0x4000;
// Print ranges narrower or lower than this are emptied.
constexpr int kSmallestPrintRange = 30;
// Origin steps of the arrow keys (tenths of a millimetre): plain and with
// Ctrl.
constexpr int kArrowStep = 125;
constexpr int kFineArrowStep = 25;

bool KeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The point with x and y cut toward zero to whole metres (Space held while
// a member is drawn).
ModelPoint ToWholeMetres(ModelPoint p)
{
    p.x = p.x / 1000 * 1000;
    p.y = p.y / 1000 * 1000;
    return p;
}

int NodeIndex(CZUV3Doc& doc, const CNode* node)
{
    for (int i = 0; i < doc.m_ZUV.m_nNode && i < doc.m_NodeArray.GetSize(); ++i)
        if (doc.m_NodeArray[i] == node)
            return i;
    return -1;
}

} // namespace

int CZUV3View::s_nPrevMouseMode = 0;

namespace {
CZUV3View::RecordEditorLookup g_recordEditors = nullptr;
} // namespace

CZUV3View::CZUV3View(CZUV3Doc& doc) : CGraphicViewBase(doc), m_doc(doc) {}

CZUV3View::~CZUV3View() = default;

// ---- window ----

int CZUV3View::OnCreate()
{
    if (CGraphicViewBase::OnCreate() == -1)
        return -1;
    ShowScrollBar(SB_HORZ, TRUE);
    ShowScrollBar(SB_VERT, TRUE);
    return 0;
}

void CZUV3View::OnInitialUpdate()
{
    for (int bar : {SB_VERT, SB_HORZ}) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = -180;
        si.nMax = 180;
        si.nPage = 1;
        si.nPos = bar == SB_VERT ? m_doc.m_ViewPos.m_nTilt : m_doc.m_ViewPos.m_nPlan;
        SetScrollInfo(bar, &si, TRUE);
    }
    // A plane-frame document was given its zu3 name when it was read.
    CView::OnInitialUpdate();
}

void CZUV3View::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    SyncScrollBars();
    CGraphicViewBase::OnUpdate(sender, hint, hintObject);
}

void CZUV3View::OnUpdateAllViews() { OnUpdate(nullptr, 0, nullptr); }

void CZUV3View::OnRedrawViews() { OnUpdate(nullptr, 0, nullptr); }

void CZUV3View::SyncScrollBars()
{
    SetScrollPos(SB_VERT, m_doc.m_ViewPos.m_nTilt, TRUE);
    SetScrollPos(SB_HORZ, m_doc.m_ViewPos.m_nPlan, TRUE);
}

bool CZUV3View::RenderMode() const { return m_doc.m_ViewPos.m_nRendering != 0; }

void CZUV3View::Repaint() { Invalidate(RenderMode() ? FALSE : TRUE); }

void CZUV3View::SetSketch(bool on) { m_bSketch = on; }

void CZUV3View::DeclareCommands(CommandMap& map)
{
    CView::DeclareCommands(map);
    map.On(32985, [this] { OnZoomOut(); });
    map.On(32988, [this] { OnZoomIn(); });
    map.On(kEditElementCommand, [this] { OnEditElement(); });
    map.OnUpdate(kEditElementCommand, [this](CCmdUI* ui) {
        const std::optional<PickedRecord> picked = FindRecordToEdit(m_doc);
        ui->Enable(picked && picked->index >= 0 && g_recordEditors && g_recordEditors(picked->kind));
    });
    DeclareViewCommands(map);
}

// ---- editing the picked element ----

void CZUV3View::SetRecordEditors(RecordEditorLookup lookup) { g_recordEditors = lookup; }

std::optional<CZUV3View::PickedRecord> CZUV3View::FindRecordToEdit(CZUV3Doc& doc)
{
    int found = -1;
    if (doc.m_nSelNode != 0) {
        doc.ForEachRecord<CNode>([&found](const CNode& node, int i) {
            if (found < 0 && node.IsSelected())
                found = i;
        });
        return PickedRecord{ModelTable::Node, found};
    }
    if (doc.m_nSelMemb != 0) {
        doc.ForEachRecord<CMemb>([&found](const CMemb& m, int i) {
            if (found < 0 && (m.m_nFlags & 1) != 0 && m.m_bSelected)
                found = i;
        });
        return PickedRecord{ModelTable::Memb, found};
    }
    if (doc.m_nSelWall != 0) {
        doc.ForEachRecord<CWall>([&found](const CWall& wall, int i) {
            if (found < 0 && wall.m_bSelected)
                found = i;
        });
        return PickedRecord{ModelTable::Wall, found};
    }
    // Floor loads and framings while the frame or the loads are shown: the
    // first selected one whose load number the shown output load case holds.
    const bool floorsShown =
        doc.m_ViewPos.IsGroupActive(CViewPos::FrameGroup) || doc.m_ViewPos.IsGroupActive(CViewPos::LoadGroup);
    const CComb* comb = doc.m_ViewPos.m_nOutputLoad >= 0 && doc.m_ViewPos.m_nOutputLoad < doc.m_ZUV.m_nComb
                            ? doc.PeekRecord<CComb>(doc.m_ViewPos.m_nOutputLoad)
                            : nullptr;
    const auto firstSelected = [&]<class T>() {
        int first = -1;
        doc.ForEachRecord<T>([&](const T& floor, int i) {
            if (first < 0 && floor.IsSelected() && (!comb || comb->FindLoad(floor.m_nLoadCase)))
                first = i;
        });
        return first;
    };
    if (floorsShown && doc.m_nSelSLoad != 0)
        return PickedRecord{ModelTable::SLoad, firstSelected.template operator()<CSLoad>()};
    if (floorsShown && doc.m_nSelSlab != 0)
        return PickedRecord{ModelTable::Slab, firstSelected.template operator()<CSlab>()};
    return std::nullopt;
}

void CZUV3View::OnEditElement()
{
    const std::optional<PickedRecord> picked = FindRecordToEdit(m_doc);
    if (!picked || picked->index < 0 || !g_recordEditors)
        return;
    const RecordEditFn edit = g_recordEditors(picked->kind);
    if (edit && edit(m_doc, picked->index, AfxGetMainWnd()))
        m_doc.UpdateAllViews();
}

// ---- drawing ----

void CZUV3View::OnDraw(CDC* pDC)
{
    // Printed pages are drawn by the printing of the view, not by this pass.
    if (!pDC || pDC->IsPrinting())
        return;
    CRect client;
    GetClientRect(&client);
    DrawingPass ctx(m_doc, *pDC, client, false);
    m_doc.m_ScreenDpi[0] = ctx.DpiX();
    m_doc.m_ScreenDpi[1] = ctx.DpiY();
    const CViewPos& view = m_doc.m_ViewPos;
    const bool axisSymbol = (view.m_nGroup[CViewPos::FrameGroup] & CViewPos::kAxisSymbolBit) != 0;
    if (m_bSketch) {
        if (axisSymbol)
            DrawAxisSymbol(ctx);
        MembDrawer members(ctx);
        m_doc.ForEachRecord<CMemb>([&](CMemb& m, int) { members.DrawLine(m); });
    } else {
        if (!RenderMode()) {
            if (m_doc.m_bShowGrid)
                DrawGrid(ctx);
            DrawModel(ctx);
            // The tracker being dragged is drawn where the mouse has it.
            DrawSelectedLabelTrackers(pDC, m_doc.m_LabelArray, m_drag == Drag::Tracker ? m_nTrackLabel : -1);
        } else {
            RenderSolid(ctx);
        }
        if (axisSymbol)
            DrawAxisSymbol(ctx);
        if (!view.m_rcPrint.IsRectEmpty()) {
            CPen dotted(PS_DOT, 0, RGB(255, 128, 128));
            ScopedSelect<CPen> pen(*pDC, &dotted);
            ScopedStock brush(*pDC, NULL_BRUSH);
            pDC->Rectangle(view.m_rcPrint);
            // The range's handles while the next press may adjust it.
            if (MouseMode() == 4 && m_drag != Drag::Tracker)
                LabelTracker(view.m_rcPrint).Draw(pDC);
        }
    }
    DrawOverlay(*pDC);
    PostScale(m_doc.m_ViewPos.m_nScale);
}

void CZUV3View::DrawModel(DrawContext& ctx) { ::DrawModel(ctx); }

void CZUV3View::RenderSolid(DrawContext& ctx)
{
    // The solids are drawn by the OpenGL renderer of the view's host; the
    // device context of this pass carries only what is drawn over them.
    ValidateOutputLoad(ctx);
}

bool CZUV3View::PaintsWithGL() const { return RenderMode(); }

void CZUV3View::OnPaintGL(GLFunctions& gl, int width, int height)
{
    if (m_bSketch) {
        gl.Viewport(0, 0, width, height);
        gl.ClearColor(1, 1, 1, 1);
        gl.Clear(gl::kColorBufferBit | gl::kDepthBufferBit);
        return;
    }
    // The resolution of the last screen pass (this window's), 96 before one.
    const int dpiX = m_doc.m_ScreenDpi[0] > 0 ? m_doc.m_ScreenDpi[0] : 96;
    const int dpiY = m_doc.m_ScreenDpi[1] > 0 ? m_doc.m_ScreenDpi[1] : 96;
    m_renderer.SetGL(&gl);
    ::RenderSolid(m_renderer, m_doc, CRect(0, 0, width, height), dpiX, dpiY);
    m_renderer.SetGL(nullptr);
}

void CZUV3View::DrawGrid(DrawContext& ctx)
{
    const int n = std::max(1, m_doc.m_ViewPos.m_nScale);
    const int divX = m_doc.m_GridDiv[0], divY = m_doc.m_GridDiv[1];
    const int gx = TruncToDevice(divX * 100.0 / n), gy = TruncToDevice(divY * 100.0 / n);
    if (std::min(gx, gy) <= 10 || !m_doc.m_bShowGrid)
        return;
    CDC& dc = ctx.DC();
    CPen pen(PS_DOT, 0, RGB(125, 160, 225));
    ScopedSelect<CPen> select(dc, &pen);
    const CPoint o = ctx.Project(0, 0, 0);
    // Twenty pitches along each axis, kept within the model range; the
    // device steps between lines taken in 64 bits.
    const CPoint ey = ctx.Project(0, SaturatedInt(2000LL * divY), 0);
    const CPoint ex = ctx.Project(SaturatedInt(2000LL * divX), 0, 0);
    auto step = [&](CPoint to, int i) {
        return CSize(static_cast<int>((static_cast<long long>(to.x) - o.x) * i / 20),
                     static_cast<int>((static_cast<long long>(to.y) - o.y) * i / 20));
    };
    auto line = [&](CPoint a, CPoint b, CSize d) {
        dc.MoveTo(SaturatedSum(a.x, d.cx), SaturatedSum(a.y, d.cy));
        dc.LineTo(SaturatedSum(b.x, d.cx), SaturatedSum(b.y, d.cy));
    };
    for (int i = 0; i <= 20; ++i)
        line(o, ex, step(ey, i));
    for (int i = 0; i <= 20; ++i)
        line(o, ey, step(ex, i));
}

void CZUV3View::DrawAxisSymbol(DrawContext& ctx)
{
    CRect client;
    GetClientRect(&client);
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    ScopedSelect<CPen> pen(ctx.DC(), &red);
    ZUVDrawer(ctx).DrawAxisTriad(client.left + 80, client.bottom - 80);
}

int CZUV3View::ViewScale() const { return m_doc.m_ViewPos.m_nScale; }

void CZUV3View::ApplyScale(int n, const CPoint* fixed) { SetScale(m_doc, n, fixed); }

void CZUV3View::MoveOrigin(int dx, int dy) { ScrollOrigin(m_doc, dx, dy); }

int CZUV3View::ZoomDpiX() const { return ViewDpiX(m_doc); }

int CZUV3View::ZoomDpiY() const { return ViewDpiY(m_doc); }

// ---- zoom ----

BOOL CZUV3View::OnMouseWheel(UINT flags, short delta, CPoint screenPoint)
{
    if (flags & (MK_SHIFT | MK_CONTROL)) {
        // Shift turns the tilt A, Ctrl the plan rotation C, a degree a notch.
        const int bar = (flags & MK_SHIFT) ? SB_VERT : SB_HORZ;
        Turn(bar, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        Turn(bar, SB_ENDSCROLL, 0);
        return TRUE;
    }
    return CGraphicViewBase::OnMouseWheel(flags, delta, screenPoint);
}

// ---- scroll bars: turning ----

void CZUV3View::Turn(int bar, UINT code, UINT pos)
{
    SCROLLINFO si;
    GetScrollInfo(bar, &si, SIF_ALL);
    int p = si.nPos;
    if (!RenderMode())
        m_bSketch = true;
    const int page = static_cast<int>(si.nPage);
    switch (code) {
    case SB_LINEUP:
        if (p > si.nMin)
            --p;
        break;
    case SB_LINEDOWN:
        if (p <= si.nMax - page)
            ++p;
        break;
    case SB_PAGEUP: p -= page; break;
    case SB_PAGEDOWN: p += page; break;
    case SB_THUMBTRACK: p = static_cast<int>(pos); break;
    case SB_TOP: p = si.nMin; break;
    case SB_BOTTOM: p = si.nMax; break;
    case SB_ENDSCROLL:
        m_bSketch = false;
        Repaint();
        break;
    default: break;
    }
    // The angle stays within the bar's range.
    p = std::clamp(p, si.nMin, si.nMax);
    if (p != si.nPos) {
        SetScrollPos(bar, p, TRUE);
        (bar == SB_VERT ? m_doc.m_ViewPos.m_nTilt : m_doc.m_ViewPos.m_nPlan) = p;
        RecomputeExtents(m_doc);
        Repaint();
    }
}

void CZUV3View::OnVScroll(UINT code, UINT pos, CWnd*) { Turn(SB_VERT, code, pos); }

void CZUV3View::OnHScroll(UINT code, UINT pos, CWnd*) { Turn(SB_HORZ, code, pos); }

// ---- keys ----

void CZUV3View::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (m_drag == Drag::Member) {
        MemberLineKey(ch);
        return;
    }
    const bool ours = ch == VK_PRIOR || ch == VK_NEXT || ch == VK_END || ch == VK_HOME || ch == VK_LEFT ||
                      ch == VK_UP || ch == VK_RIGHT || ch == VK_DOWN;
    if (!ours || GetCapture()) {
        CView::OnKeyDown(ch, repeat, flags);
        return;
    }
    if ((ch == VK_LEFT || ch == VK_UP || ch == VK_RIGHT || ch == VK_DOWN) &&
        MoveSelectedLabels(ch, (flags & kKeyRepeats) != 0)) {
        CView::OnKeyDown(ch, repeat, flags);
        return;
    }
    if ((flags & kKeyRepeats) && !m_bSketch)
        m_bSketch = true;
    if (KeyDown(VK_SHIFT)) {
        switch (ch) {
        case VK_LEFT: Turn(SB_HORZ, SB_LINELEFT, 0); break;
        case VK_UP: Turn(SB_VERT, SB_LINEUP, 0); break;
        case VK_RIGHT: Turn(SB_HORZ, SB_LINERIGHT, 0); break;
        case VK_DOWN: Turn(SB_VERT, SB_LINEDOWN, 0); break;
        default: break;
        }
    } else {
        const int s = KeyDown(VK_CONTROL) ? kFineArrowStep : kArrowStep;
        switch (ch) {
        case VK_PRIOR: OnZoomOut(); break;
        case VK_NEXT: OnZoomIn(); break;
        case VK_HOME:
            if (m_doc.m_ZUV.m_nNode >= 2)
                FitAll(m_doc);
            break;
        case VK_LEFT: ScrollOrigin(m_doc, -s, 0); break;
        case VK_UP: ScrollOrigin(m_doc, 0, s); break;
        case VK_RIGHT: ScrollOrigin(m_doc, s, 0); break;
        case VK_DOWN: ScrollOrigin(m_doc, 0, -s); break;
        default: break;
        }
    }
    Invalidate(TRUE);
    CView::OnKeyDown(ch, repeat, flags);
}

// ---- mouse ----

int CZUV3View::MouseMode() const { return LeftButtonMode(m_doc.m_nPickMode); }

void CZUV3View::RestorePreviousMode() { m_doc.m_nPickMode = ModeToReturnTo(s_nPrevMouseMode); }

void CZUV3View::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_drag == Drag::Member && EndMemberLineByPress(flags, point, MouseMode() == 0))
        return;
    if (m_drag != Drag::None)
        return;
    const int mode = MouseMode();
    if (mode == 1 && !RenderMode()) {
        if (StartLabelTracker(m_doc.m_LabelArray, flags, point)) {
            CView::OnLButtonDown(flags, point);
            return;
        }
    }
    if (mode == 0) {
        StartMember(flags, point);
    } else if (mode == 4) {
        const CRectTracker tracker = LabelTracker(m_doc.m_ViewPos.m_rcPrint);
        if (tracker.HitTest(point) != CRectTracker::hitNothing) {
            StartTracker(-1, tracker, point, CRectTracker::hitNothing, false);
        } else {
            RestorePreviousMode();
            Repaint();
        }
    } else if (mode == 1 || mode == 2 || mode == 3 || mode == 5) {
        StartBand(flags, point);
    }
    CView::OnLButtonDown(flags, point);
}

void CZUV3View::EndBand(UINT flags, CPoint point)
{
    CRect band(m_ptPress, point);
    CRect normal = band;
    normal.NormalizeRect();
    const bool dragged = !normal.IsRectEmpty();
    const int mode = MouseMode();
    if (mode == 1) {
        if (dragged) {
            // Shift at the release, or a band dragged to the left, takes
            // members by the centre of their screen box.
            unsigned pick = flags & ~(kPickByCentre | kPickToggle);
            if ((flags & MK_SHIFT) || normal.right == m_ptPress.x)
                pick |= kPickByCentre;
            if (flags & MK_CONTROL)
                pick |= kPickToggle;
            if (!RenderMode())
                SelectLabelsInRect(normal);
            SelectInRect(m_doc, pick, normal);
        } else {
            PickAt(m_doc, m_nPressFlags & (kPickByCentre | kPickToggle), point);
        }
        Repaint();
        return;
    }
    if (mode == 2) {
        if (dragged)
            ZoomToRect(m_doc, normal.left, normal.top, normal.right, normal.bottom);
    } else if (mode == 3 || mode == 5) {
        CViewPos& view = m_doc.m_ViewPos;
        if (!dragged) {
            // A click empties the range, with no undo step.
            view.m_rcPrint.SetRectEmpty();
            RestorePreviousMode();
            return;
        }
        // The range as dragged, normalised as every other band (a range
        // dragged up or to the left is kept); too small a one is emptied.
        CRect range = normal;
        if (normal.Width() < kSmallestPrintRange || normal.Height() < kSmallestPrintRange)
            range.SetRectEmpty();
        DocumentEdit edit(m_doc);
        sharedsteps::SetPrintRanges(edit, m_doc, range, mode == 5);
        edit.Commit();
    }
    RestorePreviousMode();
    Repaint();
}

int& CZUV3View::MouseModeWord() { return m_doc.m_nPickMode; }

int& CZUV3View::PreviousMouseMode() { return s_nPrevMouseMode; }

bool CZUV3View::HasElementSelection() const
{
    return m_doc.m_nSelNode != 0 || m_doc.m_nSelMemb != 0 || m_doc.HasSelectedLabel();
}

void CZUV3View::OnContextMenu(CWnd*, CPoint screenPoint)
{
    TrackSelectionMenu(m_contextMenu, screenPoint, m_doc.m_nSelNode != 0, m_doc.m_nSelMemb != 0,
                       !RenderMode() && m_doc.HasSelectedLabel());
}

void CZUV3View::MemberLineMoved()
{
    m_ptMemberStart = ModelToScreen(m_doc, m_memberStart);
    m_ptMemberEnd = ModelToScreen(m_doc, m_memberEnd);
    Repaint();
}

CRect CZUV3View::PrintRangeOnScreen() const { return m_doc.m_ViewPos.m_rcPrint; }

int CZUV3View::SelectedLabelHit(CPoint point) const
{
    // Labels take no mouse in render mode.
    return RenderMode() ? CRectTracker::hitNothing : SelectedLabelTrackerHit(m_doc.m_LabelArray, point);
}

// ---- labels and trackers ----

CRectTracker CZUV3View::LabelTracker(const CRect& rect) { return ::LabelTracker(rect); }

int CZUV3View::HitLabel(UINT flags, CPoint point) { return ::HitLabel(m_doc.m_LabelArray, flags, point, *this); }

void CZUV3View::SelectLabelsInRect(const CRect& rect) { ::SelectLabelsInRect(m_doc.m_LabelArray, rect, *this); }

void CZUV3View::EndTracker(bool changed, const CRect& rect)
{
    if (m_nTrackLabel < 0) {
        // The print range.
        if (changed) {
            DocumentEdit edit(m_doc);
            edit.Record(kUndoPrintRange, m_doc.m_ViewPos.m_rcPrint, 0);
            m_doc.m_ViewPos.m_rcPrint = rect;
            edit.Commit();
        }
        RestorePreviousMode();
        Repaint();
        return;
    }
    if (changed)
        MoveOrCopyLabel(m_doc, m_nTrackLabel, rect, m_bCopyDrag);
    // The model's elements give up their selection to the label.
    SelectInRect(m_doc, 0, CRect());
    Repaint();
}

bool CZUV3View::MoveSelectedLabels(UINT key, bool repeating)
{
    if (!MoveSelectedLabelsByKey(m_doc, key, repeating))
        return false;
    Repaint();
    return true;
}

// ---- member drawing ----

bool CZUV3View::PickMemberPoint(UINT flags, CPoint point, ModelPoint& model, CPoint& device)
{
    device = point;
    model = PickNode(m_doc, device);
    const double away = std::hypot(static_cast<double>(point.x - device.x), static_cast<double>(point.y - device.y));
    if ((flags & MK_CONTROL) || away <= kPickRadius)
        return true;
    // An empty spot: the point on the working plane.
    if (!ScreenToWorkPlane(m_doc, point, model))
        return false;
    device = point;
    if (KeyDown(VK_SPACE)) {
        model = ToWholeMetres(model);
        device = ModelToScreen(m_doc, model);
    }
    return true;
}

void CZUV3View::StartMember(UINT flags, CPoint point)
{
    ModelPoint start;
    CPoint device;
    if (!PickMemberPoint(flags, point, start, device))
        return;
    StartMemberLine(device);
    m_memberStart = m_memberEnd = start;
}

void CZUV3View::TrackMember(UINT flags, CPoint point)
{
    ModelPoint end;
    CPoint device = point;
    if (flags & MK_SHIFT) {
        // Along the axis of the larger move from the start.
        if (!ScreenToWorkPlane(m_doc, point, end))
            return;
        if (std::llabs(static_cast<long long>(end.y) - m_memberStart.y) >=
            std::llabs(static_cast<long long>(end.x) - m_memberStart.x))
            end.x = m_memberStart.x;
        else
            end.y = m_memberStart.y;
        device = ModelToScreen(m_doc, end);
    } else if (!PickMemberPoint(flags, point, end, device)) {
        return;
    }
    m_memberEnd = end;
    MoveMemberLineEnd(device);
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_APP, static_cast<WPARAM>(end.x), end.y);
}

void CZUV3View::EndMember(bool accept)
{
    m_drag = Drag::None;
    Invalidate(FALSE);
    if (!accept || m_memberEnd == m_memberStart)
        return;
    // Both nodes and the member in one undo step; nothing is kept (and the
    // results stay) when no member results or nothing was added.
    const int nodesBefore = m_doc.m_ZUV.m_nNode, membsBefore = m_doc.m_ZUV.m_nMemb;
    DocumentEdit edit(m_doc, EditResults::Discarded);
    const int start = NodeIndex(m_doc, m_doc.FindOrAddNode(m_memberStart.x, m_memberStart.y, m_memberStart.z));
    const int end = NodeIndex(m_doc, m_doc.FindOrAddNode(m_memberEnd.x, m_memberEnd.y, m_memberEnd.z));
    if (start < 0 || end < 0 || !m_doc.FindOrAddMemb(end, start, -1, 0.0))
        return;
    if (m_doc.m_ZUV.m_nNode == nodesBefore && m_doc.m_ZUV.m_nMemb == membsBefore)
        return;
    m_doc.m_GridKind = 0;
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
    edit.Commit();
    m_doc.SelectTableItem(0);
    m_doc.RefreshGrids(start);
    Repaint();
}
