// CDesignView: a pane of the design-check window of either program. It
// draws the sheets of every shown kind from its window's records through
// the program's sheets (DesignSheets), prints them page by page, toggles
// the kinds, and scrolls while the left button drags (an event-driven
// state: the press takes the mouse, moves scroll, the release ends it).
// Its scroll range follows the client's size at every paint and resize.
// Without sheets to show it prints nothing: no empty page.
#pragma once

#include "framework/ui/ScrollView.h"
#include "zuv_common/design/DesignSheetLayout.h"

class CDesignFrame;

// Cursors of the drag scrolling: over the sheets and while dragging.
inline constexpr UINT kDesignHandCursor = 166;
inline constexpr UINT kDesignDragCursor = 165;

class CDesignView : public CScrollView {
public:
    explicit CDesignView(DesignSheets& sheets);

    // Builds the window's lists when the first pane initialises.
    void OnInitialUpdate() override;
    // Repaints; a print preview of the sheets that runs takes its pages anew.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* pDC) override;

    // Refused (FALSE) when there is nothing to print.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* info) override;
    // A preview that takes its pages anew counts them on its page, as a
    // job begins.
    void OnPreviewPagesChanged(CDC* pDC, CPrintInfo* info) override { OnBeginPrinting(pDC, info); }
    void OnPrint(CDC* pDC, CPrintInfo* info) override;

    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

    bool IsShown(DesignSheetKind kind) const { return m_shown[static_cast<size_t>(kind)]; }
    // Inverts a kind's show flag and repaints.
    void ToggleKind(DesignSheetKind kind);
    bool IsDragging() const { return m_dragging; }
    // The logical size of the sheets at the last paint.
    const DesignScreenExtent& Extent() const { return m_extent; }
    // The pages the last print job or preview counted.
    int CountedPages() const { return m_countedPages; }
    // The records of the window the pane is in (null outside one).
    DesignWindowRecords* Records() const;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    // Whether the pane has sheets to print: the document has results and a
    // shown kind lists entries (a closing window lists none). Printing and
    // the preview are grey and refused without.
    bool HasSheetsToPrint() const;
    // The scroll sizes for the sheets' extent at the client's size: the
    // extent where the client is smaller, else 0.
    void FitScrollSizes();

    DesignSheets& m_sheets;
    DesignScreenExtent m_extent; // of the last paint
    DesignSheetShown m_shown;
    bool m_dragging = false;
    CPoint m_pressPoint;
    CPoint m_pressScroll;
    HCURSOR m_oldCursor = 0;
    int m_countedPages = 0;
    DesignColumnWidths m_printWidths; // of the job being printed
};
