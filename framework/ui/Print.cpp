#include "framework/ui/Print.h"

#include "framework/base/StringTable.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/WinApp.h"

#include <algorithm>

namespace {

// The framework's message of a command that could not run.
constexpr UINT kCommandFailed = 61705;

CString FrameworkText(UINT id, const wchar_t* fallback)
{
    CString text;
    return FindResString(id, text) ? text : CString(fallback);
}

} // namespace

// ---- print information ----

CPrintInfo::CPrintInfo()
{
    GetPrinterDeviceDefaults(m_pd.printer);
}

DeviceCaps StandardPageCaps(const PrinterSettings& settings, int dpi)
{
    CSize paper = PaperSizeTenthsMm(settings);
    if (settings.orientation == DMORIENT_LANDSCAPE)
        paper = CSize(paper.cy, paper.cx);
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = dpi;
    caps.physicalWidth = MulDiv(paper.cx, dpi, 254);
    caps.physicalHeight = MulDiv(paper.cy, dpi, 254);
    int margin = MulDiv(40, dpi, 254); // 4 mm
    caps.physicalOffsetX = caps.physicalOffsetY = margin;
    caps.horzRes = caps.physicalWidth - 2 * margin;
    caps.vertRes = caps.physicalHeight - 2 * margin;
    return caps;
}

DeviceCaps PrinterPageCaps(const PrinterSettings& settings)
{
    DeviceCaps caps;
    if (GetUiBackend().GetPrinterCaps(settings, caps))
        return caps;
    return StandardPageCaps(settings);
}

CPageRecordingDC::CPageRecordingDC(const DeviceCaps& caps) : CRecordingDC(caps.logPixelsX, caps.logPixelsY)
{
    SetCaps(caps);
}

// ---- CView's printing ----

CRect PrintableRect(const CRect& m, const DeviceCaps& caps)
{
    const int dpiX = caps.logPixelsX, dpiY = caps.logPixelsY;
    const int offX = caps.physicalOffsetX, offY = caps.physicalOffsetY;
    return CRect(MulDiv(m.left, dpiX, 2540) - offX, MulDiv(m.top, dpiY, 2540) - offY,
                 caps.physicalWidth - offX - MulDiv(m.right, dpiX, 2540),
                 caps.physicalHeight - offY - MulDiv(m.bottom, dpiY, 2540));
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* info) { OnEndPrinting(pDC, info); }

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    if (!info)
        return FALSE;
    if (info->m_bPreview || info->m_bDirect) {
        GetPrinterDeviceDefaults(info->m_pd.printer);
        return TRUE;
    }
    CPrintDialog dialog(FALSE);
    dialog.m_pd.minPage = info->m_pd.minPage;
    dialog.m_pd.maxPage = info->m_pd.maxPage;
    dialog.m_pd.fromPage = info->m_pd.minPage;
    dialog.m_pd.toPage = info->m_pd.maxPage;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    info->m_pd = dialog.m_pd;
    return TRUE;
}

void CView::OnFilePrint() { RunPrintJob(*this, false); }
void CView::OnFilePrintDirect() { RunPrintJob(*this, true); }

namespace {
UINT& PreviewToolbar()
{
    static UINT id = 0;
    return id;
}
} // namespace

void SetPreviewToolbarTemplate(UINT templateId) { PreviewToolbar() = templateId; }
UINT GetPreviewToolbarTemplate() { return PreviewToolbar(); }

void CView::OnFilePrintPreview()
{
    if (!StartPrintPreview(*this, PreviewToolbar()))
        AfxMessageBox(FrameworkText(kCommandFailed, L"コマンドの実行に失敗しました。"), MB_OK | MB_ICONEXCLAMATION);
}

bool RunPrintJob(CView& view, bool direct)
{
    CPrintInfo info;
    info.m_bDirect = direct ? TRUE : FALSE;
    if (!view.OnPreparePrinting(&info))
        return false;
    CString title = view.GetDocument() ? view.GetDocument()->GetTitle() : CString();
    std::unique_ptr<PrintJob> job = GetUiBackend().StartPrintJob(info.m_pd.printer, title);
    if (!job) {
        AfxMessageBox(FrameworkText(kCommandFailed, L"コマンドの実行に失敗しました。"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CDC& attrib = job->AttribDC();
    view.OnBeginPrinting(&attrib, &info);
    UINT from = info.GetFromPage();
    UINT to = info.GetToPage();
    if (from < info.GetMinPage())
        from = info.GetMinPage();
    bool ok = true;
    for (UINT page = from; page <= to && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        CDC* dc = job->StartPage();
        if (!dc) {
            ok = false;
            break;
        }
        info.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        view.OnPrepareDC(dc, &info);
        if (!info.m_bContinuePrinting) {
            job->EndPage();
            break;
        }
        view.OnPrint(dc, &info);
        if (!job->EndPage()) {
            ok = false;
            break;
        }
        if (page == 0xFFFFu)
            break;
    }
    view.OnEndPrinting(&attrib, &info);
    if (ok)
        ok = job->End();
    else
        job->Abort();
    return ok;
}

// ---- the preview ----

struct FramePreview {
    std::unique_ptr<CPreviewView> view;
    std::unique_ptr<CToolBar> bar;
    CWnd* pane = nullptr;
    CView* previousActive = nullptr;
    std::vector<std::pair<CControlBar*, bool>> bars;
};

namespace {

// The pane id a frame's own pane takes while the preview stands in its place.
constexpr UINT kSavedPaneId = AFX_IDW_PANE_FIRST + 0xFF;

std::map<const CFrameWnd*, std::unique_ptr<FramePreview>>& Previews()
{
    static std::map<const CFrameWnd*, std::unique_ptr<FramePreview>> previews;
    return previews;
}

} // namespace

CPreviewView::CPreviewView(CView& printView, std::unique_ptr<CPrintInfo> info, DeviceCaps pageCaps)
    : m_printView(&printView), m_info(std::move(info)), m_caps(pageCaps), m_attrib(pageCaps)
{
    m_info->m_bPreview = TRUE;
    if (m_info->m_nCurPage < m_info->GetMinPage())
        m_info->m_nCurPage = m_info->GetMinPage();
}

CPreviewView::~CPreviewView()
{
    if (IsCreated())
        DestroyWindow();
}

UINT CPreviewView::GetPageCount() const { return m_info->GetMaxPage(); }

bool CPreviewView::PreparePage(UINT page, CDC& dc)
{
    CView* view = GetPrintView();
    if (!view)
        return false;
    const UINT current = m_info->m_nCurPage;
    m_info->m_nCurPage = page;
    m_info->m_bContinuePrinting = TRUE;
    m_info->m_rectDraw = CRect(0, 0, m_caps.horzRes, m_caps.vertRes);
    view->OnPrepareDC(&dc, m_info.get());
    const bool exists = m_info->m_bContinuePrinting != FALSE;
    m_info->m_nCurPage = current;
    m_info->m_bContinuePrinting = TRUE;
    // An open page count ends before this page.
    if (!exists && page > m_info->GetMinPage())
        m_info->SetMaxPage(page - 1);
    return exists;
}

bool CPreviewView::HasPage(UINT page)
{
    if (!GetPrintView() || page < m_info->GetMinPage() || page > GetPageCount())
        return false;
    if (m_pages.count(page))
        return true;
    // The view's preparation of the page says whether it is there; nothing
    // is drawn.
    CPageRecordingDC probe(m_caps);
    return PreparePage(page, probe);
}

const CRecordingDC* CPreviewView::GetPage(UINT page)
{
    CView* view = GetPrintView();
    if (!view || page < m_info->GetMinPage() || page > GetPageCount())
        return nullptr;
    auto it = m_pages.find(page);
    if (it != m_pages.end())
        return it->second.get();
    auto dc = std::make_unique<CPageRecordingDC>(m_caps);
    if (!PreparePage(page, *dc))
        return nullptr;
    const UINT current = m_info->m_nCurPage;
    m_info->m_nCurPage = page;
    view->OnPrint(dc.get(), m_info.get());
    m_info->m_nCurPage = current;
    CPageRecordingDC* made = dc.get();
    m_pages[page] = std::move(dc);
    return made;
}

void CPreviewView::ResetPages()
{
    m_pages.clear();
    if (m_info->m_nCurPage > GetPageCount())
        m_info->m_nCurPage = std::max(m_info->GetMinPage(), GetPageCount());
    // The paper may have changed its size: so has a zoomed page.
    UpdateScrolling();
    Invalidate();
}

void CPreviewView::RetakePages()
{
    CView* view = GetPrintView();
    if (!view)
        return;
    GetPrinterDeviceDefaults(m_info->m_pd.printer);
    m_caps = PrinterPageCaps(m_info->m_pd.printer);
    m_attrib.SetPage(m_caps);
    view->OnPreviewPagesChanged(&m_attrib, m_info.get());
    ResetPages();
}

namespace {

// Window units around and between the pages of the preview.
constexpr int kPageGap = 8;

// The labels of the button that changes the number of whole pages: what
// the button does.
constexpr const wchar_t* kShowTwoPages = L"2 ページ(&T)";
constexpr const wchar_t* kShowOnePage = L"1 ページ(&T)";

} // namespace

CPreviewView::WholePageArea CPreviewView::WholePageLayout(int pages) const
{
    CRect client;
    GetClientRect(&client);
    pages = std::max(1, pages);
    WholePageArea a;
    a.width = std::max(1, (client.Width() - kPageGap * (pages + 1)) / pages);
    a.height = std::max(1, client.Height() - 2 * kPageGap);
    const int paperW = std::max(1, m_caps.physicalWidth);
    const int paperH = std::max(1, m_caps.physicalHeight);
    a.scale = std::min(static_cast<double>(a.width) / paperW, static_cast<double>(a.height) / paperH);
    return a;
}

CSize CPreviewView::ZoomedArea() const
{
    // Each zoom step doubles the whole page.
    const double scale = m_zoomBase * (1 << m_zoom);
    return CSize(static_cast<int>(std::max(1, m_caps.physicalWidth) * scale) + 2 * kPageGap,
                 static_cast<int>(std::max(1, m_caps.physicalHeight) * scale) + 2 * kPageGap);
}

CRect CPreviewView::PageRectInWindow(int slot) const
{
    if (m_zoom > 0) {
        CRect client;
        GetClientRect(&client);
        // One page, centred while it is narrower (lower) than the window,
        // else scrolled.
        const CSize area = ZoomedArea();
        const CPoint at = GetScrollPosition();
        const int left = kPageGap + std::max(0, (client.Width() - static_cast<int>(area.cx)) / 2) - at.x;
        const int top = kPageGap + std::max(0, (client.Height() - static_cast<int>(area.cy)) / 2) - at.y;
        return CRect(left, top, left + area.cx - 2 * kPageGap, top + area.cy - 2 * kPageGap);
    }
    // Whole pages fit side by side, each centred in its share.
    const WholePageArea area = WholePageLayout(static_cast<int>(m_info->m_nNumPreviewPages));
    const int w = static_cast<int>(std::max(1, m_caps.physicalWidth) * area.scale);
    const int h = static_cast<int>(std::max(1, m_caps.physicalHeight) * area.scale);
    const int left = kPageGap + slot * (area.width + kPageGap) + std::max(0, (area.width - w) / 2);
    const int top = kPageGap + std::max(0, (area.height - h) / 2);
    return CRect(left, top, left + w, top + h);
}

void CPreviewView::UpdateScrolling()
{
    if (m_zoom == 0) {
        SetScrollSizes(MM_TEXT, CSize(0, 0));
        return;
    }
    CRect client;
    GetClientRect(&client);
    SetScrollSizes(MM_TEXT, ZoomedArea(), CSize(std::max(1, client.Width()), std::max(1, client.Height())));
}

void CPreviewView::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    UpdateScrolling();
}

void CPreviewView::SetZoom(int zoom)
{
    zoom = std::clamp(zoom, 0, 2);
    if (zoom == m_zoom)
        return;
    // Between larger sizes the page's point at the window's centre stays
    // there; zoomed in from whole pages, the page shows from its top left.
    const bool keepCentre = m_zoom > 0 && zoom > 0;
    double fx = 0, fy = 0;
    if (keepCentre) {
        CRect client;
        GetClientRect(&client);
        const CRect page = PageRectInWindow(0);
        fx = std::clamp((client.Width() / 2.0 - page.left) / std::max(1, page.Width()), 0.0, 1.0);
        fy = std::clamp((client.Height() / 2.0 - page.top) / std::max(1, page.Height()), 0.0, 1.0);
    }
    if (m_zoom == 0) {
        m_wholePages = m_info->m_nNumPreviewPages;
        m_zoomBase = WholePageLayout(1).scale;
        m_info->m_nNumPreviewPages = 1;
    } else if (zoom == 0) {
        m_info->m_nNumPreviewPages = m_wholePages;
    }
    m_zoom = zoom;
    UpdateScrolling();
    if (keepCentre) {
        CRect client;
        GetClientRect(&client);
        const CSize area = ZoomedArea();
        ScrollToPosition(CPoint(static_cast<int>(kPageGap + fx * (area.cx - 2 * kPageGap) - client.Width() / 2.0),
                                static_cast<int>(kPageGap + fy * (area.cy - 2 * kPageGap) - client.Height() / 2.0)));
    }
    Invalidate();
}

void CPreviewView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(128, 128, 128));
    for (int slot = 0; slot < static_cast<int>(m_info->m_nNumPreviewPages); ++slot) {
        UINT page = m_info->m_nCurPage + static_cast<UINT>(slot);
        const CRecordingDC* rec = GetPage(page);
        if (!rec)
            break;
        CRect paper = PageRectInWindow(slot);
        pDC->FillSolidRect(paper, RGB(255, 255, 255));
        pDC->Draw3dRect(paper, RGB(0, 0, 0), RGB(0, 0, 0));
        // The printable area, where the page's device origin stands.
        double sx = static_cast<double>(paper.Width()) / std::max(1, m_caps.physicalWidth);
        double sy = static_cast<double>(paper.Height()) / std::max(1, m_caps.physicalHeight);
        CRect dest(paper.left + static_cast<int>(m_caps.physicalOffsetX * sx),
                   paper.top + static_cast<int>(m_caps.physicalOffsetY * sy),
                   paper.left + static_cast<int>((m_caps.physicalOffsetX + m_caps.horzRes) * sx),
                   paper.top + static_cast<int>((m_caps.physicalOffsetY + m_caps.vertRes) * sy));
        rec->Play(*pDC, dest, CRect(0, 0, m_caps.horzRes, m_caps.vertRes));
    }
}

void CPreviewView::OnNextPage()
{
    // The page is recorded when it is shown.
    UINT step = m_info->m_nNumPreviewPages;
    if (HasPage(m_info->m_nCurPage + step)) {
        m_info->m_nCurPage += step;
        Invalidate();
    }
}

void CPreviewView::OnPrevPage()
{
    UINT step = m_info->m_nNumPreviewPages;
    UINT first = m_info->GetMinPage();
    if (m_info->m_nCurPage > first) {
        m_info->m_nCurPage = m_info->m_nCurPage > first + step ? m_info->m_nCurPage - step : first;
        Invalidate();
    }
}

void CPreviewView::OnNumPageChange()
{
    // Zoomed, one page shows; the layout of whole pages is chosen when
    // they show.
    if (m_zoom > 0)
        return;
    m_info->m_nNumPreviewPages = m_info->m_nNumPreviewPages == 1 ? 2 : 1;
    Invalidate();
}

void CPreviewView::OnZoomIn() { SetZoom(m_zoom + 1); }

void CPreviewView::OnZoomOut() { SetZoom(m_zoom - 1); }

void CPreviewView::OnPreviewPrint()
{
    CView* view = GetPrintView();
    CFrameWnd* frame = GetParentFrame();
    if (frame)
        EndPrintPreview(*frame);
    if (view)
        view->OnFilePrint();
}

void CPreviewView::OnPreviewClose()
{
    if (CFrameWnd* frame = GetParentFrame())
        EndPrintPreview(*frame);
}

void CPreviewView::DeclareCommands(CommandMap& map)
{
    CView::DeclareCommands(map);
    map.On(AFX_ID_PREVIEW_NEXT, [this] { OnNextPage(); });
    map.On(AFX_ID_PREVIEW_PREV, [this] { OnPrevPage(); });
    map.On(AFX_ID_PREVIEW_NUMPAGE, [this] { OnNumPageChange(); });
    map.On(AFX_ID_PREVIEW_ZOOMIN, [this] { OnZoomIn(); });
    map.On(AFX_ID_PREVIEW_ZOOMOUT, [this] { OnZoomOut(); });
    map.On(AFX_ID_PREVIEW_PRINT, [this] { OnPreviewPrint(); });
    map.On(AFX_ID_PREVIEW_CLOSE, [this] { OnPreviewClose(); });
    // A preview is open already: the command is grey (and does nothing).
    map.On(ID_FILE_PRINT_PREVIEW, [] {});
    map.OnUpdate(ID_FILE_PRINT_PREVIEW, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnUpdate(AFX_ID_PREVIEW_NEXT, [this](CCmdUI* ui) {
        ui->Enable(HasPage(m_info->m_nCurPage + m_info->m_nNumPreviewPages));
    });
    map.OnUpdate(AFX_ID_PREVIEW_PREV, [this](CCmdUI* ui) { ui->Enable(m_info->m_nCurPage > m_info->GetMinPage()); });
    map.OnUpdate(AFX_ID_PREVIEW_ZOOMIN, [this](CCmdUI* ui) { ui->Enable(m_zoom < 2); });
    map.OnUpdate(AFX_ID_PREVIEW_ZOOMOUT, [this](CCmdUI* ui) { ui->Enable(m_zoom > 0); });
    map.OnUpdate(AFX_ID_PREVIEW_NUMPAGE, [this](CCmdUI* ui) {
        ui->Enable(m_zoom == 0 && (GetPageCount() > m_info->GetMinPage() || m_info->m_nNumPreviewPages == 2));
        // The button says what it does.
        ui->SetText(GetWholePageCount() == 1 ? kShowTwoPages : kShowOnePage);
    });
}

bool CPreviewView::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (CWnd::OnCmdMsg(id, code, ui, probe))
        return true;
    // The rest goes where the previewed view's commands go.
    if (CView* view = GetPrintView())
        return view->OnCmdMsg(id, code, ui, probe);
    return false;
}

bool StartPrintPreview(CView& view, UINT toolbarTemplateId)
{
    CFrameWnd* frame = view.GetParentFrame();
    if (!frame || Previews().count(frame))
        return false;
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!view.OnPreparePrinting(info.get()))
        return false;
    DeviceCaps caps = PrinterPageCaps(info->m_pd.printer);

    auto state = std::make_unique<FramePreview>();
    state->previousActive = frame->GetActiveView();
    for (CControlBar* bar : frame->GetControlBars()) {
        state->bars.emplace_back(bar, bar->IsShownFlag());
        bar->ShowWindow(SW_HIDE);
    }
    if (const DialogTemplate* t = FindDialogTemplate(toolbarTemplateId)) {
        state->bar = std::make_unique<CToolBar>();
        if (state->bar->CreateEx(frame, CBRS_TOP, AFX_IDW_TOOLBAR + 0x20)) {
            std::vector<UINT> ids;
            std::vector<CString> texts;
            for (const ControlTemplate& c : t->controls)
                if (c.kind == ControlKind::PushButton) {
                    ids.push_back(c.id);
                    texts.push_back(c.text);
                }
            state->bar->SetButtons(ids.data(), static_cast<int>(ids.size()));
            for (size_t i = 0; i < texts.size(); ++i)
                state->bar->SetButtonText(static_cast<int>(i), texts[i]);
        }
    }
    state->pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (state->pane) {
        state->pane->SetDlgCtrlID(kSavedPaneId);
        state->pane->ShowWindow(SW_HIDE);
    }
    state->view = std::make_unique<CPreviewView>(view, std::move(info), caps);
    CRect client;
    frame->GetClientRect(&client);
    CCreateContext context;
    context.m_pCurrentDoc = view.GetDocument();
    CPreviewView* preview = state->view.get();
    Previews()[frame] = std::move(state);
    if (!preview->Create(frame, AFX_IDW_PANE_FIRST, client, &context)) {
        EndPrintPreview(*frame);
        return false;
    }
    view.OnBeginPrinting(&preview->AttribDC(), &preview->GetPrintInfo());
    frame->SetActiveView(preview);
    frame->RecalcLayout();
    frame->OnIdleUpdateCmdUI();
    return true;
}

void EndPrintPreview(CFrameWnd& frame)
{
    auto it = Previews().find(&frame);
    if (it == Previews().end())
        return;
    std::unique_ptr<FramePreview> state = std::move(it->second);
    Previews().erase(it);
    CPreviewView* preview = state->view.get();
    if (CView* view = preview->GetPrintView())
        view->OnEndPrintPreview(&preview->AttribDC(), &preview->GetPrintInfo());
    preview->DestroyWindow();
    // The ended preview is no view of the document any more: it waits for
    // the next idle, which may come after the document has gone.
    preview->SetDocument(nullptr);
    if (state->bar)
        state->bar->DestroyWindow();
    if (state->pane && CWnd::IsLive(state->pane)) {
        state->pane->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
        state->pane->ShowWindow(SW_SHOW);
    }
    for (auto& [bar, shown] : state->bars)
        if (CWnd::IsLive(bar) && shown)
            bar->ShowWindow(SW_SHOW);
    CView* previous = CWnd::IsLive(state->previousActive) ? state->previousActive : nullptr;
    frame.SetActiveView(previous);
    frame.RecalcLayout();
    // The objects go at the next idle: the command that ended the preview
    // may still be running in them.
    RetireLater(std::move(state->view));
    RetireLater(std::move(state->bar));
}

CPreviewView* GetPrintPreview(const CFrameWnd& frame)
{
    auto it = Previews().find(&frame);
    return it == Previews().end() ? nullptr : it->second->view.get();
}

bool RetakePrintPreview(const CView& view)
{
    const CFrameWnd* frame = view.GetParentFrame();
    CPreviewView* preview = frame ? GetPrintPreview(*frame) : nullptr;
    if (!preview || preview->GetPrintView() != &view)
        return false;
    preview->RetakePages();
    return true;
}

namespace {

// The previews that run, of frames that are still there.
std::vector<CFrameWnd*> FramesWithPreview()
{
    std::vector<CFrameWnd*> frames;
    for (const auto& [frame, state] : Previews())
        if (CWnd::IsLive(frame))
            frames.push_back(const_cast<CFrameWnd*>(frame));
    return frames;
}

} // namespace

void RetakePrintPreviews()
{
    for (CFrameWnd* frame : FramesWithPreview())
        if (CPreviewView* preview = GetPrintPreview(*frame))
            preview->RetakePages();
}

void EndPrintPreviews()
{
    for (CFrameWnd* frame : FramesWithPreview())
        EndPrintPreview(*frame);
}
