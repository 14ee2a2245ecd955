// What the graphic views of both programs do alike with the mouse and the
// keys, without knowing a document: the mouse operation in progress as a
// state (a rubber band, a member line, a pan with the middle button, a
// label's or the print range's tracker) with its overlay drawn over the
// picture by the next repaint, the sketch (member lines only) while the view
// is panned or a key repeats, the return from a one-shot mouse mode and the
// zoom ladder about a point. Each program's view derives from it and gives
// its document's side through the hooks: moving the origin, the scale, the
// resolution, what a band or a tracker does when it ends and where the
// member line runs.
#pragma once

#include "framework/ui/RectTracker.h"
#include "framework/ui/Menu.h"
#include "framework/ui/View.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/LabelTracker.h"

class CGraphicViewBase : public CView, public DocumentObserver {
public:
    // A view of the document; it attaches itself when its window is made.
    explicit CGraphicViewBase(ObservedDocument& doc);
    ~CGraphicViewBase() override;

    // Loads the context menu (104) and attaches the view to the document.
    int OnCreate() override;
    void OnDestroy() override;

    // The mouse operation in progress.
    enum class Drag { None, Band, Member, Pan, Tracker };
    Drag GetDrag() const { return m_drag; }
    // Member lines only (a key repeats, the middle button pans).
    bool IsSketch() const { return m_bSketch; }

    // The document changed: the sketch ends, the whole window is repainted
    // and a print preview of the view that runs takes its pages anew.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    // Transparent text background on every device context it draws on.
    void OnPrepareDC(CDC* pDC, CPrintInfo* info = nullptr) override;
    // A band's corner, a member line's end, a tracker or a pan follows the
    // mouse.
    void OnMouseMove(UINT flags, CPoint point) override;
    // A band or a tracker ends.
    void OnLButtonUp(UINT flags, CPoint point) override;
    // The pan ends with the last movement; the whole picture again.
    void OnMButtonUp(UINT flags, CPoint point) override;
    // A key let go ends the sketch.
    void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;
    // While a member is drawn the cursor's point comes to the window's
    // centre; else a pan starts.
    void OnMButtonDown(UINT flags, CPoint point) override;
    // A double click drops a member line its first press started and
    // edits the picked element (command 34008).
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    // The right button drops a member line; else it switches the mouse mode
    // (RightButtonMode) unless the mouse is captured.
    void OnRButtonDown(UINT flags, CPoint point) override;
    // The cursor of the mouse mode: the cross in member input, the zoom
    // cursor for the zoom window; over the print range's tracker while it is
    // adjusted (mode 4), or else over a selected label's, the sizing cursor
    // of the part, inside a label with Ctrl the copy cursor; else the
    // default.
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // A lost mouse capture ends the operation as a cancel.
    void OnCaptureChanged(CWnd* wnd) override;
    // Losing the focus drops a member line.
    void OnKillFocus(CWnd* newWnd) override;
    // Ends a member line without a member (the mouse mode changed).
    void DropMemberLine();

    // One step of the zoom ladder about the window's centre (commands 32985
    // and 32988, Page Up and Page Down), and about a client point (the
    // wheel: delta > 0 in).
    void OnZoomOut();
    void OnZoomIn();
    void WheelZoom(short delta, CPoint client);
    // The wheel zooms one step about the cursor while it is over the client
    // area.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;

    // ---- printing ----
    // The print information of the job or preview that runs is kept from
    // its start to its end (a view that overrides OnEndPrinting calls this
    // one last).
    void OnBeginPrinting(CDC* pDC, CPrintInfo* info) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* info) override;
    // Null while no job or preview runs.
    CPrintInfo* GetCurrentPrintInfo() const { return m_pCurrentPrintInfo; }
    // The page setup changed the print settings: a preview of the view
    // that runs takes its pages anew.
    void OnPrintSettingsChanged() override;
    // The page count of a preview that takes its pages anew: the view's
    // count by the document's print settings, at least 1.
    void OnPreviewPagesChanged(CDC* pDC, CPrintInfo* info) override;

protected:
    // ---- the document's side ----
    // The pages of a print job by the document's print settings.
    virtual int PrintPageCount() const = 0;
    // The scale denominator of the current display.
    virtual int ViewScale() const = 0;
    // Sets it about the client point (none: the window's centre).
    virtual void ApplyScale(int n, const CPoint* fixed) = 0;
    // Moves the origin by (dx, dy) tenths of a millimetre on paper.
    virtual void MoveOrigin(int dx, int dy) = 0;
    // The resolution the document's conversions use.
    virtual int ZoomDpiX() const = 0;
    virtual int ZoomDpiY() const = 0;
    // The member line follows the mouse.
    virtual void TrackMember(UINT flags, CPoint point) = 0;
    // A band from the press point to the point ends (the drag is over).
    virtual void EndBand(UINT flags, CPoint point) = 0;
    // A tracker was let go: changed or not, and its rectangle.
    virtual void EndTracker(bool changed, const CRect& rect) = 0;
    // Ends the member line: with accept the member from its start to its
    // end is made (when it is one).
    virtual void EndMember(bool accept) = 0;
    // The origin or the scale moved under the member line: its device
    // points follow its model points, and the window is repainted.
    virtual void MemberLineMoved() = 0;
    // Invalidates the whole window.
    virtual void Repaint() { Invalidate(TRUE); }
    // The document's mouse mode, the mode a one-shot mode returns to, and
    // whether a node, a member or a label is selected.
    virtual int& MouseModeWord() = 0;
    virtual int& PreviousMouseMode() = 0;
    virtual bool HasElementSelection() const = 0;
    // The print range on the screen (device units), empty for none.
    virtual CRect PrintRangeOnScreen() const = 0;
    // The tracker part under the point of the first selected label
    // (SelectedLabelTrackerHit), hitNothing when none or labels take no
    // mouse.
    virtual int SelectedLabelHit(CPoint point) const = 0;

    // ---- the operations ----
    // A band from the point, held with the mouse captured.
    void StartBand(UINT flags, CPoint point);
    // A pan from the point, held with the mouse captured, under the pan
    // cursor.
    void StartPan(CPoint point);
    // The tracker of a label (its index) or of the print range (-1), copied
    // when copy (Ctrl inside a label).
    void StartTracker(int label, CRectTracker tracker, CPoint point, int hit, bool copy);
    // In the selection mode, a press on a label's tracker selects the label
    // and starts its tracker (a copy is dragged with Ctrl inside it); false
    // when no label was hit (the others were deselected without Ctrl).
    template <class Labels>
    bool StartLabelTracker(Labels& labels, UINT flags, CPoint point)
    {
        const int index = ::HitLabel(labels, flags, point, *this);
        if (index < 0)
            return false;
        auto* label = labels[index];
        label->m_bSelected = true;
        const CRectTracker tracker = ::LabelTracker(label->m_block.rect);
        int hit = tracker.HitTest(point);
        if (hit == CRectTracker::hitNothing)
            hit = CRectTracker::hitMiddle;
        StartTracker(index, tracker, point, hit, (flags & MK_CONTROL) && hit == CRectTracker::hitMiddle);
        return true;
    }
    // The mode after a right press: member input turns to selection; with
    // nothing selected the other modes turn to member input; the mode to
    // return to is kept as 0 or 1.
    static int RightButtonMode(int mode, bool selection, int& previous);
    // The popup of the context menu for the selection: "NODE" with a node
    // selected, else "MEMB" with a member, else "LABEL" with a label.
    void TrackSelectionMenu(CMenu& menu, CPoint screenPoint, bool node, bool member, bool label);
    // The member line from the device point.
    void StartMemberLine(CPoint device);
    // Moves the origin by the device offsets, so that the drawing follows
    // the mouse.
    void PanBy(CPoint from, CPoint to);
    // The rubber band, the member line or the tracker over the picture.
    void DrawOverlay(CDC& dc);
    // Repaints the part a rubber line, band or tracker covered before and
    // covers now.
    void InvalidateOverlay(CRect before, CRect after);
    // The member line's end point moved to the device point.
    void MoveMemberLineEnd(CPoint device);
    // The keys while a member is drawn: Esc drops it, Page Up and Page Down
    // zoom, the arrows move the origin by 5 mm; false for other keys.
    bool MemberLineKey(UINT ch);
    // A left press while a member is drawn: inside the client area in
    // member input (memberMode) it ends the member at the point (true); else
    // the line is dropped, and true when the press lies outside the client
    // area (nothing else to do).
    bool EndMemberLineByPress(UINT flags, CPoint point, bool memberMode);
    // The scale shown in the main window's status bar.
    void PostScale(int scale);
    // The mode of the left button kept within 0 to 5 (anything else: 0).
    static int LeftButtonMode(int mode) { return mode >= 1 && mode <= 5 ? mode : 0; }
    // The mode a one-shot mode returns to: 0 or 1, else 0.
    static int ModeToReturnTo(int& previous)
    {
        if (previous != 0 && previous != 1)
            previous = 0;
        return previous;
    }

    CMenu m_contextMenu; // menu 104, loaded when the window is created
    Drag m_drag = Drag::None;
    bool m_bSketch = false;
    CPoint m_ptPress;   // where the band or the pan started
    CPoint m_ptCurrent; // the band's other corner, the pan's last point
    UINT m_nPressFlags = 0;
    CRectTracker m_tracker;
    int m_nTrackLabel = -1; // the label tracked; -1 the print range
    bool m_bCopyDrag = false;
    CPoint m_ptMemberStart, m_ptMemberEnd; // device points of the member line

private:
    // The pan ends: the cursor before it comes back.
    void EndPanCursor();

    ObservedDocument& m_observed;
    HCURSOR m_panCursorBefore = 0;
    CPrintInfo* m_pCurrentPrintInfo = nullptr;
    bool m_bObserving = false;
};
