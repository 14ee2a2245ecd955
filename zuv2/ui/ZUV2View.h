// CZUV2View: the graphic view of the plane program, the pane above the data
// grid. It keeps no model data: every drawing pass reads the document and its
// current display and draws the background grid, the model (or its render
// form), the origin mark and the outline of the print range; while the view
// is panned or a key repeats it draws the member lines only (the moving
// flag). It picks and selects with the mouse, draws new members, drags zoom
// windows and print ranges, moves and sizes text labels, zooms with the keys
// and the wheel and pans with the middle button.
//
// The mouse operations are states, not loops: a press starts one, moves
// update it and its rubber line, band or tracker is drawn over the picture
// by the next repaint; the press, release or key that ends it ends the
// state.
#pragma once

#include "framework/ui/Menu.h"
#include "framework/ui/RectTracker.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/GraphicViewBase.h"

namespace zuv2 {

class CZUV2Doc;
class PlaneDrawContext;

class CZUV2View : public CGraphicViewBase {
public:
    explicit CZUV2View(CZUV2Doc& doc);
    ~CZUV2View() override;

    CZUV2Doc& Doc() const { return m_doc; }

    // The mouse mode a one-shot mode (zoom window, print ranges) returns to,
    // kept as 0 or 1.
    static int s_nPrevMouseMode;

    // ---- drawing ----
    // The screen pass: the device's resolution and the client rectangle go
    // to the document; the grid, the origin mark, the model (render form in
    // render mode) or, while moving, the member lines; the print range's
    // outline, the trackers and the mouse operation's rubber line or band;
    // the scale is posted to the main window. A printer gets the single
    // view from OnPrint, never from here.
    void OnDraw(CDC* pDC) override;
    // The model's layers in their order, and the render form.
    static void DrawModel(PlaneDrawContext& ctx);
    static void RenderSolid(PlaneDrawContext& ctx);
    // The background grid over the client area (grid on, lines more than
    // 1 mm apart on paper).
    void DrawGrid(PlaneDrawContext& ctx, const CRect& client);

    // ---- mouse ----
    void OnLButtonDown(UINT flags, CPoint point) override;
    // The popup of menu 104 for the selection: "NODE" with a node selected,
    // else "MEMB" with a member, else "LABEL" with a label.
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;

    // ---- keys ----
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

    // ---- the mouse operation in progress ----
    // The start and the end point of the member being drawn (model units).
    CPoint GetMemberStart() const { return m_memberStart; }
    CPoint GetMemberEnd() const { return m_memberEnd; }

    // ---- labels ----
    // The last label whose tracker holds the point, -1 for none; the other
    // labels are deselected unless Ctrl is in the flags.
    int HitLabel(UINT flags, CPoint point);
    void SelectLabelsInRect(const CRect& rect);

    // ---- editing the picked element (command 34008, the double click) ----
    // The dialog edit of the first selected node, member or wall, else of
    // the selected labels; the window layer of the program installs it.
    using ElementEditor = BOOL (*)(CZUV2Doc& doc, CWnd* parent);
    static void SetElementEditor(ElementEditor editor);
    void OnEditElement();
    // ---- editing the selected labels (command 34044) ----
    // Each selected label in its dialog, then a redraw; the window layer of
    // the program installs the editor (TRUE when a label changed).
    using LabelsEditor = BOOL (*)(CZUV2Doc& doc, CWnd* parent);
    static void SetLabelsEditor(LabelsEditor editor);
    void OnEditLabels();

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

private:
    // The mode of the left button: 0 member input (any value other than 1
    // to 5), 1 selection, 2 zoom window, 3 print range, 4 adjust print
    // range, 5 common print range.
    int MouseMode() const;
    void RestorePreviousMode();

    // Member input: the start point and the point under the cursor.
    void StartMember(UINT flags, CPoint point);
    // The point a press or move gives: the nearest node or grid point, or
    // more than 5 units away from it (without Ctrl) the point under the
    // cursor, cut to multiples of 10 cm while Space is held.
    void PickMemberPoint(UINT flags, CPoint point, CPoint& model, CPoint& device);
    void SetPrintRangeFromBand(const CRect& band, bool common);
    // Moves the selected labels by an arrow key (one undo step); false when
    // no label is selected.
    bool MoveSelectedLabels(UINT key, bool repeating);

    CZUV2Doc& m_doc;
    CPoint m_memberStart, m_memberEnd; // model points

    // ==== Commands, printing and copies (ZUV2ViewCommands.cpp,
    // ZUV2ViewPrint.cpp) ====
public:
    // ---- printing ----
    // The printing flag is set from here to the end of the job or preview.
    // The pages are 1 with the single-view print flag, else the tiles'
    // pages; a tiled print without a valid display mode is refused with a
    // message.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // A page: the single view, or the tiles of the page.
    void OnPrint(CDC* pDC, CPrintInfo* info) override;
    // The screen's resolution and extents back; the printing flag and the
    // kept print information cleared.
    void OnEndPrinting(CDC* pDC, CPrintInfo* info) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* info) override;
    // Command 57609: the toolbar combos kept, then the preview.
    void OnPrintPreviewCommand();
    // Command 57634: the picture of the view on the clipboard, cut to the
    // print range.
    void OnEditCopy();

    // ---- labels ----
    void OnAddLabel();
    void OnAddDispLegend();
    void OnAddStressLegend();
    void OnAddReactionLegend();
    void OnAddSectionListLabel();
    void OnDeleteLabel();
    void OnCopyLabel();
    void OnLabelMinimize();
    void OnLabelAlignLeft();
    void OnLabelAlignTop();
    void OnLabelSameSize();

    // ---- print range and one-shot modes ----
    void OnPrintRangeClear();
    void OnPrintRangeSet();
    void OnPrintRangeCommon();
    void OnPrintRangeChange();
    void OnZoomWindow();

    // ---- switches and sizes ----
    void OnViewGrid();
    void OnStressScaleUp();
    void OnStressScaleDown();
    void OnDispScaleUp();
    void OnDispScaleDown();
    void OnFontLarger();
    void OnFontSmaller();
    // Command 32980: the scale denominator asked in the one-value dialog and
    // applied about the window's centre.
    void OnDisplayMagnification();

private:
    void DeclareViewCommands(CommandMap& map);
    void BackToScreen();
    void EnterOneShotMode(int mode);
    void AddViewLabel(const CString& text, const CRect& rect);
};

} // namespace zuv2
