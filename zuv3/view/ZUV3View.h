// CZUV3View: the graphic view of ZUV3, the pane above the data grid. It
// keeps no model data: every drawing pass reads the document and its current
// display and draws the model through DrawModel (or the solid view in render
// mode), the background grid, the axis symbol and the outline of the print
// range; while the view is scrolled, panned or a key repeats it draws the
// member lines only (sketch). It picks and selects with the mouse, draws new
// members, drags zoom windows and print ranges, zooms with the keys and the
// wheel, pans with the middle button and turns the view with its two scroll
// bars (the vertical one is the tilt A, the horizontal one the plan
// rotation C).
//
// The mouse operations that held the mouse in a loop of their own are
// states here: a press starts one, moves update it and its rubber line or
// band is drawn over the picture by the next repaint; the press, release or
// key that ended the loop ends the state.
#pragma once

#include "framework/ui/Menu.h"
#include "framework/ui/RectTracker.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/GraphicViewBase.h"
#include "zuv3/model/ViewProjection.h"
#include "zuv3/view/OpenGL.h"

#include <optional>

class CZUV3Doc;
class DrawContext;
enum class ModelTable;

class CZUV3View : public CGraphicViewBase {
public:
    explicit CZUV3View(CZUV3Doc& doc);
    ~CZUV3View() override;

    CZUV3Doc& Doc() const { return m_doc; }

    // The mouse mode a one-shot mode (zoom window, print ranges) returns to:
    // the mode that was active when a command entered it.
    static int s_nPrevMouseMode;

    // ---- window ----
    // Shows both scroll bars; the view attaches itself to the document.
    int OnCreate() override;
    // Both scroll bars get the range -180 to 180 (page 1) at A and C.
    void OnInitialUpdate() override;
    // The scroll bars back to A and C, then the shared update (sketch off,
    // the whole window repainted, a running preview's pages taken anew).
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // ---- drawing ----
    // The screen pass: the device's resolution and the client rectangle go
    // to the document; the sketch (axis symbol and member lines), or the
    // model with the grid (or the solid view), the axis symbol and the
    // print range's outline; then the mouse operation's rubber line or
    // band; the scale is posted to the main window.
    void OnDraw(CDC* pDC) override;
    // The model's layers and the labels on the pass.
    void DrawModel(DrawContext& ctx);
    // The solid view of render mode: on this pass only what is drawn over
    // the solids; they are painted with GL (OnPaintGL) before it.
    void RenderSolid(DrawContext& ctx);
    // Render mode paints with GL: the solids (RenderSolid of SolidRender.h),
    // or in the sketch a white frame under the member lines.
    bool PaintsWithGL() const override;
    void OnPaintGL(GLFunctions& gl, int width, int height) override;
    // The background grid in the plane z = 0 (with the grid flag, when a
    // cell is larger than 10 device units).
    void DrawGrid(DrawContext& ctx);
    // The red axis symbol 80 units in from the bottom-left corner.
    void DrawAxisSymbol(DrawContext& ctx);

    // ---- mouse ----
    void OnLButtonDown(UINT flags, CPoint point) override;
    // The popup of menu 104 for the selection: "NODE" with a node selected,
    // else "MEMB" with a member, else "LABEL" with a label (not in render
    // mode); its commands go to the view.
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;

    // ---- keys and scroll bars ----
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;

    // ---- the mouse operation in progress ----
    // The end point of the member being drawn (model units).
    ModelPoint GetMemberEnd() const { return m_memberEnd; }

    // ---- labels ----
    // The topmost label whose tracker holds the point, -1 for none; the
    // other labels are deselected unless Ctrl is in the flags.
    int HitLabel(UINT flags, CPoint point);
    // Labels whose tracker lies wholly inside the rectangle are selected,
    // the others deselected.
    void SelectLabelsInRect(const CRect& rect);
    // The tracker of a label: its rectangle, handles outside, size 5.
    static CRectTracker LabelTracker(const CRect& rect);

    // ---- editing the picked element (command 34008) ----
    // The record 34008 edits: the first displayed and selected node, else
    // member, else the first selected wall; else, while the frame or the
    // loads are shown, the first selected floor load, else floor framing,
    // whose load number the shown output load case holds (index -1 when
    // none does); none when nothing of these is selected.
    struct PickedRecord {
        ModelTable kind;
        int index;
    };
    static std::optional<PickedRecord> FindRecordToEdit(CZUV3Doc& doc);
    // The dialog edit of one record at an index, TRUE when it changed the
    // model. The window layer installs the lookup by record kind (the view
    // cannot reach the dialogs); a kind it gives no function for keeps 34008
    // grey.
    using RecordEditFn = BOOL (*)(CZUV3Doc& doc, int index, CWnd* parent);
    using RecordEditorLookup = RecordEditFn (*)(ModelTable kind);
    static void SetRecordEditors(RecordEditorLookup lookup);
    // Edits the picked record in its dialog; every view is updated after a
    // change.
    void OnEditElement();

    // ---- DocumentObserver ----
    void OnUpdateAllViews() override;
    void OnRedrawViews() override;

protected:
    void DeclareCommands(CommandMap& map) override;

    // ---- the document's side of the shared view ----
    int ViewScale() const override;
    void ApplyScale(int n, const CPoint* fixed) override;
    void MoveOrigin(int dx, int dy) override;
    int ZoomDpiX() const override;
    int ZoomDpiY() const override;
    void TrackMember(UINT flags, CPoint point) override;
    // A rubber band from the press point: selection (mode 1), zoom window
    // (2) or print range (3, 5).
    void EndBand(UINT flags, CPoint point) override;
    // A label's or the print range's tracker applies its rectangle in one
    // undo step.
    void EndTracker(bool changed, const CRect& rect) override;
    void EndMember(bool accept) override;
    void MemberLineMoved() override;
    int& MouseModeWord() override;
    int& PreviousMouseMode() override;
    bool HasElementSelection() const override;
    CRect PrintRangeOnScreen() const override;
    int PrintPageCount() const override;
    int SelectedLabelHit(CPoint point) const override;
    // Invalidates the window, erasing unless in render mode.
    void Repaint() override;

private:
    bool RenderMode() const;
    void SetSketch(bool on);
    // The scroll bars show A (vertical) and C (horizontal).
    void SyncScrollBars();
    // Turns A (vertical bar) or C by a scroll code.
    void Turn(int bar, UINT code, UINT pos);
    // The mode of the left button: 0 member drawing (any value other than
    // 1 to 5), 1 selection, 2 zoom window, 3 print range, 4 adjust print
    // range, 5 common print range.
    int MouseMode() const;
    // Goes back to the mode before a one-shot mode (0 or 1, else 0).
    void RestorePreviousMode();

    // Member drawing: the start (picked node or working-plane point) and the
    // end point under the cursor.
    void StartMember(UINT flags, CPoint point);
    // The point a press or move gives: the picked node (or grid point), or
    // more than 5 units away from it (without Ctrl) the point on the
    // working plane, in whole metres with Space held. False when the plane
    // lies edge-on.
    bool PickMemberPoint(UINT flags, CPoint point, ModelPoint& model, CPoint& device);
    // Moves the selected labels by the arrow key (one undo step); false
    // when no label is selected.
    bool MoveSelectedLabels(UINT key, bool repeating);

    CZUV3Doc& m_doc;
    COpenGL m_renderer;
    ModelPoint m_memberStart, m_memberEnd;

    // ==== Printing, copies and the commands of the view
    // (ZUV3ViewPrint.cpp, ZUV3ViewCommands.cpp) ====
public:
    // ---- printing ----
    // The printing flag is set from here to the end of the job or preview;
    // the pages are 1 with the single-view print flag, else the tiles'
    // pages. The print dialog is asked (not for a preview); cancelled, the
    // flag is cleared again.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // A page: the single view, or the tiles of the page.
    void OnPrint(CDC* pDC, CPrintInfo* info) override;
    // The screen's resolution and extents back; the printing flag cleared.
    void OnEndPrinting(CDC* pDC, CPrintInfo* info) override;
    // The toolbar combos are rebuilt as they were before the preview.
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* info) override;
    // Command 57609: the toolbar combos kept, then the preview.
    void OnPrintPreviewCommand();
    // Command 57634: the picture of the view on the clipboard, cut to the
    // print range (at the default printer's resolution when there is one);
    // in render mode the pixels of the window.
    void OnEditCopy();

    // ---- labels ----
    // Commands 32776 to 32780: a general label, the three legends and the
    // section list, each added, fitted to its text and shown at once.
    void OnAddLabel();
    void OnAddDispLegend();
    void OnAddStressLegend();
    void OnAddReactionLegend();
    void OnAddSectionListLabel();
    // Commands 34030 to 34035 on the selected labels.
    void OnDeleteLabel();
    void OnCopyLabel();
    void OnLabelMinimize();
    void OnLabelAlignLeft();
    void OnLabelAlignTop();
    void OnLabelSameSize();

    // ---- print range ----
    // 32883 empties the range (one undo step); 32884 and 34039 let the next
    // band set it (34039 for every registered view too).
    void OnPrintRangeClear();
    void OnPrintRangeSet();
    void OnPrintRangeCommon();
    // 32885: the range shows its handles and the next press adjusts it.
    void OnPrintRangeChange();
    // 32986: the next band is a zoom window.
    void OnZoomWindow();

    // ---- switches and sizes ----
    void OnViewGrid();
    void OnViewMemberAxes();
    void OnStressScaleUp();
    void OnStressScaleDown();
    void OnDispScaleUp();
    void OnDispScaleDown();
    void OnFontLarger();
    void OnFontSmaller();

private:
    void DeclareViewCommands(CommandMap& map);
    // After a printed or copied picture: the document has the screen's
    // resolution, the client area as the visible rectangle and the screen's
    // extents again.
    void BackToScreen();
    // Enters a one-shot mouse mode, keeping the mode to return to.
    void EnterOneShotMode(int mode);
    // A label of the add commands: one undo level, fitted to its text on a
    // window device context, its rectangle repainted.
    void AddViewLabel(const CString& text, const CRect& rect);
};
