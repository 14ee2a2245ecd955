// The print and preview loop of views. A job asks the view for its pages
// (OnPreparePrinting sets the page count, DoPreparePrinting shows the print
// dialog), then runs OnBeginPrinting, OnPrepareDC and OnPrint per page and
// OnEndPrinting. A preview records each page it shows in a recording device
// context made for the printer and plays it scaled into the preview window;
// the preview's toolbar is a set of commands (print, next and previous page,
// one or two pages, zoom in and out, close).
#pragma once

#include "framework/gdi/DC.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Frame.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/View.h"

#include <map>
#include <memory>

struct CPrintInfo {
    CPrintInfo();

    BOOL m_bPreview = FALSE;         // a preview, not a job
    BOOL m_bDirect = FALSE;          // printed without the print dialog
    BOOL m_bContinuePrinting = TRUE; // OnPrepareDC clears it after the last page of an open count
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;     // 1 or 2 pages side by side
    CRect m_rectDraw;                // the printable area of the page, device units
    void* m_lpUserData = nullptr;
    PrintDialogRequest m_pd;         // printer and pages

    void SetMinPage(UINT page) { m_pd.minPage = page; }
    void SetMaxPage(UINT page) { m_pd.maxPage = page; }
    UINT GetMinPage() const { return m_pd.minPage; }
    UINT GetMaxPage() const { return m_pd.maxPage; }
    UINT GetFromPage() const { return m_pd.pageRange ? m_pd.fromPage : m_pd.minPage; }
    UINT GetToPage() const { return m_pd.pageRange ? m_pd.toPage : m_pd.maxPage; }
};

// The capabilities of a printer's page at the printer's resolution (the
// backend's, else a 600 dpi page of the paper with 4 mm margins).
DeviceCaps PrinterPageCaps(const PrinterSettings& settings);
// A 600 dpi page of the paper and orientation with 4 mm margins.
DeviceCaps StandardPageCaps(const PrinterSettings& settings, int dpi = 600);
// The rectangle inside page margins (hundredths of a millimetre from the
// paper's edges) in the device units of a page, from its printable origin.
CRect PrintableRect(const CRect& margins, const DeviceCaps& caps);

// A recording made for a page of a printer.
class CPageRecordingDC : public CRecordingDC {
public:
    explicit CPageRecordingDC(const DeviceCaps& caps);
    // Another page of the printer (its paper or orientation changed).
    void SetPage(const DeviceCaps& caps) { SetCaps(caps); }
};

// Runs a print job of the view; false when it did not print (cancelled or
// failed).
bool RunPrintJob(CView& view, bool direct);

// The preview of a view's pages in its frame, in place of the frame's pane.
// Whole pages show one or two side by side; zoomed in, one page shows
// (the first of the two) at twice or four times the size of a whole page,
// scrolled over its whole area, and zooming out to whole pages brings the
// chosen layout back.
class CPreviewView : public CScrollView {
public:
    CPreviewView(CView& printView, std::unique_ptr<CPrintInfo> info, DeviceCaps pageCaps);
    ~CPreviewView() override;

    void OnDraw(CDC* pDC) override;
    CView* GetPrintView() const { return CWnd::IsLive(m_printView) ? m_printView : nullptr; }
    CPrintInfo& GetPrintInfo() { return *m_info; }
    UINT GetCurrentPage() const { return m_info->m_nCurPage; }
    UINT GetPageCount() const;
    int GetZoom() const { return m_zoom; }
    // The page's recording, made on first use (when the page is shown).
    const CRecordingDC* GetPage(UINT page);
    // Whether the view has the page: the page count and the view's
    // preparation of the page (an open count ends there), without drawing it.
    bool HasPage(UINT page);
    // How many pages are recorded now.
    size_t GetRecordedPageCount() const { return m_pages.size(); }
    // The printed view's pages changed (their settings or count): each is
    // made anew when shown, the current page kept within the count.
    void ResetPages();
    // The pages are taken anew as a new preview would take them: the
    // printer's page as the printer is set now (paper, orientation), the
    // view's count of pages on it (OnPreviewPagesChanged), each page made
    // anew when shown.
    void RetakePages();
    const DeviceCaps& GetPageCaps() const { return m_caps; }
    // The device context the preview measures with (the printer's page).
    CDC& AttribDC() { return m_attrib; }
    // Where a page of the preview stands in the window (pages shown only).
    CRect PageRectInWindow(int slot) const;
    // The pages side by side when whole (1 or 2), zoomed or not.
    UINT GetWholePageCount() const { return m_zoom > 0 ? m_wholePages : m_info->m_nNumPreviewPages; }

    void OnSize(UINT type, int cx, int cy) override;

    // The preview's commands.
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    void OnPreviewPrint();
    void OnPreviewClose();

public:
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CView* m_printView;
    std::unique_ptr<CPrintInfo> m_info;
    DeviceCaps m_caps;
    CPageRecordingDC m_attrib;
    std::map<UINT, std::unique_ptr<CPageRecordingDC>> m_pages;
    int m_zoom = 0; // 0: whole pages, 1 and 2: larger
    UINT m_wholePages = 1;   // the layout of whole pages while zoomed
    double m_zoomBase = 1.0; // window units a page unit of a whole page, while zoomed

    // The share of the window of each of the pages side by side (window
    // units) and a whole page's window units per page unit.
    struct WholePageArea {
        int width = 1, height = 1;
        double scale = 1.0;
    };
    WholePageArea WholePageLayout(int pages) const;
    // The view's preparation of the page on the device context (the print
    // information as for that page, then as it was); false when the page is
    // past the end of an open count, which then ends before it.
    bool PreparePage(UINT page, CDC& dc);
    // The size of the zoomed page with its margin (zoomed only).
    CSize ZoomedArea() const;
    // The scroll range follows the layout: none for whole pages, the zoomed
    // page's area when zoomed; the point of the page at the window's
    // centre stays there when the zoom changes between larger sizes.
    void UpdateScrolling();
    void SetZoom(int zoom);
};

// Starts the preview of the view in its frame with the toolbar of a dialog
// template (its push buttons, in order, become text buttons of the preview's
// toolbar); false when it cannot start (the caller shows its message).
bool StartPrintPreview(CView& view, UINT toolbarTemplateId);
// The toolbar template of the framework's print preview command (0: none).
void SetPreviewToolbarTemplate(UINT templateId);
UINT GetPreviewToolbarTemplate();
// Ends the preview the frame shows (the view's OnEndPrintPreview runs).
void EndPrintPreview(CFrameWnd& frame);
// The preview a frame shows, or null.
CPreviewView* GetPrintPreview(const CFrameWnd& frame);
// The preview of the view, when one runs in its frame, takes its pages anew
// (the settings its pages are laid out by changed); false when none runs.
bool RetakePrintPreview(const CView& view);
// Every preview that runs takes its pages anew (the printer changed).
void RetakePrintPreviews();
// Ends every preview that runs (the document they show is replaced).
void EndPrintPreviews();
