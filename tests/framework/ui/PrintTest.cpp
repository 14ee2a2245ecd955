// The print and preview loop of views: page ranges, the order of the
// printing calls, an open page count, and the preview's commands.
#include "UiTestSupport.h"

#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kPreviewBar = 9600;
constexpr UINT kPageSetup = 32882;

class PagedView : public LogView {
public:
    UINT pages = 3;
    bool openCount = false; // the page count is found while printing
    std::vector<std::string> calls;
    bool pageSetupRan = false;

    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        calls.push_back(info->m_bPreview ? "prepare preview" : "prepare");
        if (!openCount)
            info->SetMaxPage(pages);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override
    {
        calls.push_back("begin " + std::to_string(dc->GetDeviceCaps(LOGPIXELSX)));
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        if (info && openCount && info->m_nCurPage > pages)
            info->m_bContinuePrinting = FALSE;
        if (dc && info)
            calls.push_back("prepare page " + std::to_string(info->m_nCurPage));
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        calls.push_back("print " + std::to_string(info->m_nCurPage));
        dc->TextOut(info->m_rectDraw.left, info->m_rectDraw.top, CString::Formatted(L"page %u", info->m_nCurPage));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    void OnEndPrintPreview(CDC* dc, CPrintInfo* info) override
    {
        calls.push_back("end preview");
        CView::OnEndPrintPreview(dc, info);
    }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
        map.On(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
        map.On(kPageSetup, [this] { pageSetupRan = true; });
    }
};

class PrintTest : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        DialogTemplate bar;
        bar.id = kPreviewBar;
        bar.size = CSize(400, 16);
        const struct {
            UINT id;
            const wchar_t* text;
        } buttons[] = {{AFX_ID_PREVIEW_PRINT, L"印刷(&P)"}, {kPageSetup, L"ページ設定"},
                       {AFX_ID_PREVIEW_NEXT, L"次ページ(&N)"}, {AFX_ID_PREVIEW_PREV, L"前ページ(&V)"},
                       {AFX_ID_PREVIEW_NUMPAGE, L"2 ページ(&T)"}, {AFX_ID_PREVIEW_ZOOMIN, L"拡大(&I)"},
                       {AFX_ID_PREVIEW_ZOOMOUT, L"縮小(&O)"}, {AFX_ID_PREVIEW_CLOSE, L"閉じる(&C)"}};
        int x = 0;
        for (const auto& b : buttons) {
            bar.controls.push_back(Control(ControlKind::PushButton, b.id, b.text, x, 2, 45, 12));
            x += 48;
        }
        RegisterDialogTemplate(bar);
        SetPreviewToolbarTemplate(kPreviewBar);

        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        context.m_newView = [] { return std::make_unique<PagedView>(); };
        ASSERT_TRUE(frame.LoadFrame(9601, 0, nullptr, &context));
        ASSERT_TRUE(tools.CreateEx(&frame));
        view = dynamic_cast<PagedView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    // The print dialog's answer: the pages the user chose, or cancel.
    void AnswerPrintDialog(bool ok, UINT from = 0, UINT to = 0)
    {
        SetPrintDialogHandler([ok, from, to](PrintDialogRequest& r) {
            if (from) {
                r.pageRange = true;
                r.fromPage = from;
                r.toPage = to;
            }
            return ok;
        });
    }
    void TearDown() override
    {
        SetPrintDialogHandler(nullptr);
        HeadlessUiTest::TearDown();
    }
    CDocument doc;
    CFrameWnd frame;
    CToolBar tools;
    PagedView* view = nullptr;
};

TEST_F(PrintTest, AJobPrintsTheChosenPagesInOrder)
{
    AnswerPrintDialog(true, 2, 3);
    frame.OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "begin 600", "prepare page 2", "print 2",
                                                     "prepare page 3", "print 3", "end"}));
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    const PrintedJob& job = *ui.PrintedJobs()[0];
    EXPECT_TRUE(job.completed);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[1]->GetRecords().at(0).text, CString(L"page 3"));
    // An A4 page at 600 dpi with its printable area inside the margins.
    EXPECT_EQ(job.pages[0]->GetDeviceCaps(PHYSICALWIDTH), MulDiv(2100, 600, 254));
    EXPECT_EQ(job.pages[0]->GetDeviceCaps(HORZRES),
              job.pages[0]->GetDeviceCaps(PHYSICALWIDTH) - 2 * job.pages[0]->GetDeviceCaps(PHYSICALOFFSETX));
}

TEST_F(PrintTest, ACancelledPrintDialogPrintsNothing)
{
    AnswerPrintDialog(false);
    frame.OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
    EXPECT_EQ(view->calls, std::vector<std::string>{"prepare"});
    EXPECT_TRUE(ui.PrintedJobs().empty());
}

TEST_F(PrintTest, AnOpenPageCountEndsWhenPrepareDCSaysSo)
{
    view->openCount = true;
    view->pages = 2;
    AnswerPrintDialog(true);
    frame.OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    EXPECT_EQ(ui.PrintedJobs()[0]->pages.size(), 3u) << "the third page was started and found empty";
    EXPECT_EQ(view->calls.back(), "end");
    EXPECT_EQ(std::count(view->calls.begin(), view->calls.end(), "print 3"), 0);
}

TEST_F(PrintTest, WithoutAPrinterTheJobFailsWithTheFrameworksMessage)
{
    ui.hasPrinter = false;
    AnswerPrintDialog(true);
    frame.OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"コマンドの実行に失敗しました。"});
    EXPECT_TRUE(ui.PrintedJobs().empty());
}

TEST_F(PrintTest, ThePreviewStandsInPlaceOfThePaneWithItsOwnToolbar)
{
    frame.OnCommand(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(frame.GetActiveView(), preview);
    EXPECT_EQ(frame.GetDlgItem(AFX_IDW_PANE_FIRST), preview);
    EXPECT_FALSE(view->IsShownFlag());
    EXPECT_FALSE(tools.IsShownFlag());
    // The preview's toolbar: the template's buttons as text buttons.
    CToolBar* bar = nullptr;
    for (CControlBar* b : frame.GetControlBars())
        if (b != &tools)
            bar = dynamic_cast<CToolBar*>(b);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetCount(), 8);
    EXPECT_EQ(bar->GetButtonText(2), CString(L"次ページ(&N)"));

    ui.Pump();
    struct Case {
        UINT id;
        bool enabled;
    } first[] = {{AFX_ID_PREVIEW_NEXT, true}, {AFX_ID_PREVIEW_PREV, false}, {AFX_ID_PREVIEW_ZOOMOUT, false},
                 {AFX_ID_PREVIEW_ZOOMIN, true}, {kPageSetup, true}, {AFX_ID_PREVIEW_CLOSE, true}};
    for (const Case& c : first)
        EXPECT_EQ(bar->IsButtonEnabled(bar->CommandToIndex(c.id)), c.enabled) << c.id;

    bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_NEXT));
    bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_NEXT));
    EXPECT_EQ(preview->GetCurrentPage(), 3u);
    ui.Pump();
    EXPECT_FALSE(bar->IsButtonEnabled(bar->CommandToIndex(AFX_ID_PREVIEW_NEXT)));
    EXPECT_TRUE(bar->IsButtonEnabled(bar->CommandToIndex(AFX_ID_PREVIEW_PREV)));
    // Commands the preview does not know go where the view's commands go.
    bar->UserClicked(bar->CommandToIndex(kPageSetup));
    EXPECT_TRUE(view->pageSetupRan);

    // The shown page is the view's printing, played into the preview.
    auto picture = ui.Paint(*preview);
    bool shown = false;
    for (const auto& r : picture->GetRecords())
        shown = shown || r.text == CString(L"page 3");
    EXPECT_TRUE(shown);

    EXPECT_EQ(doc.GetViews().size(), 2u) << "the view and its preview";
    bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_CLOSE));
    EXPECT_EQ(GetPrintPreview(frame), nullptr);
    // The ended preview waits for the next idle to go; the document no
    // longer lists it, so that it may go first.
    EXPECT_EQ(doc.GetViews(), std::vector<CView*>{view});
    EXPECT_EQ(frame.GetDlgItem(AFX_IDW_PANE_FIRST), view);
    EXPECT_TRUE(view->IsShownFlag());
    EXPECT_TRUE(tools.IsShownFlag());
    EXPECT_EQ(frame.GetActiveView(), view);
    EXPECT_EQ(view->calls.back(), "end");
    EXPECT_EQ(view->calls[view->calls.size() - 2], "end preview");
    ui.Pump();
}

TEST_F(PrintTest, PrintingFromThePreviewEndsItAndRunsAJob)
{
    AnswerPrintDialog(true);
    frame.OnCommand(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
    ASSERT_NE(GetPrintPreview(frame), nullptr);
    frame.OnCommand(AFX_ID_PREVIEW_PRINT, CN_COMMAND, nullptr);
    EXPECT_EQ(GetPrintPreview(frame), nullptr);
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    EXPECT_EQ(ui.PrintedJobs()[0]->pages.size(), 3u);
}

// Every page the preview shows lies in the window once scrolled to the start
// and once to the end of both bars, and no page stands over another.
void ExpectShownPagesReachable(CPreviewView& preview)
{
    CRect client;
    preview.GetClientRect(&client);
    const int shown = static_cast<int>(preview.GetPrintInfo().m_nNumPreviewPages);
    for (bool toEnd : {false, true}) {
        SCOPED_TRACE(toEnd ? "scrolled to the end" : "scrolled to the start");
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO si;
            preview.GetScrollInfo(bar, &si);
            const int last = si.nMax - std::max(0, static_cast<int>(si.nPage) - 1);
            if (preview.IsScrollBarShown(bar))
                preview.DispatchScroll(bar, SB_THUMBTRACK, toEnd ? std::max(si.nMin, last) : si.nMin);
        }
        std::vector<CRect> pages;
        for (int slot = 0; slot < shown; ++slot)
            pages.push_back(preview.PageRectInWindow(slot));
        for (const CRect& page : pages) {
            if (toEnd) {
                EXPECT_LE(page.right, client.right);
                EXPECT_LE(page.bottom, client.bottom);
            } else {
                EXPECT_GE(page.left, client.left);
                EXPECT_GE(page.top, client.top);
            }
        }
        for (size_t a = 0; a < pages.size(); ++a)
            for (size_t b = a + 1; b < pages.size(); ++b) {
                CRect common;
                EXPECT_FALSE(common.IntersectRect(pages[a], pages[b])) << "pages " << a << " and " << b;
            }
    }
}

// Zoomed in, the preview shows one page, with one or two chosen, and
// scrolls over the whole of it; zoomed out, the chosen layout comes back.
// The page button says what it does, and waits while zoomed.
TEST_F(PrintTest, AZoomedPreviewScrollsOverTheWholeOfThePageItShows)
{
    frame.OnCommand(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    CToolBar* bar = nullptr;
    for (CControlBar* b : frame.GetControlBars())
        if (b != &tools)
            bar = dynamic_cast<CToolBar*>(b);
    ASSERT_NE(bar, nullptr);
    const int numPage = bar->CommandToIndex(AFX_ID_PREVIEW_NUMPAGE);
    const auto click = [&](UINT id) {
        bar->UserClicked(bar->CommandToIndex(id));
        ui.Pump();
    };
    // A wide window and a tall one.
    for (CSize size : {CSize(1280, 800), CSize(640, 1000)}) {
        frame.MoveWindow(0, 0, size.cx, size.cy);
        for (UINT pages : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy << ", " << pages << " pages");
            if (preview->GetPrintInfo().m_nNumPreviewPages != pages)
                click(AFX_ID_PREVIEW_NUMPAGE);
            ui.Pump();
            ASSERT_EQ(preview->GetPrintInfo().m_nNumPreviewPages, pages);
            EXPECT_EQ(bar->GetButtonText(numPage), CString(pages == 1 ? L"2 ページ(&T)" : L"1 ページ(&T)"));
            EXPECT_TRUE(bar->IsButtonEnabled(numPage));
            ExpectShownPagesReachable(*preview);
            for (int zoom = 1; zoom <= 2; ++zoom) {
                SCOPED_TRACE(zoom);
                click(AFX_ID_PREVIEW_ZOOMIN);
                EXPECT_EQ(preview->GetPrintInfo().m_nNumPreviewPages, 1u) << "zoomed, one page shows";
                EXPECT_FALSE(bar->IsButtonEnabled(numPage));
                ExpectShownPagesReachable(*preview);
                CRect client;
                preview->GetClientRect(&client);
                EXPECT_GT(preview->PageRectInWindow(0).Height(), client.Height()) << "larger than the window";
            }
            click(AFX_ID_PREVIEW_ZOOMOUT);
            click(AFX_ID_PREVIEW_ZOOMOUT);
            EXPECT_EQ(preview->GetPrintInfo().m_nNumPreviewPages, pages) << "zoomed out, the chosen layout";
            EXPECT_FALSE(preview->IsScrollBarShown(SB_HORZ) || preview->IsScrollBarShown(SB_VERT));
        }
    }
    EndPrintPreview(frame);
}

// The paper and orientation chosen in the printer setup while a preview
// runs: the preview shows them at once, the print dialog offers them and the
// job prints on them (a paper of no number by its size).
TEST_F(PrintTest, ThePrinterSetupsPaperReachesTheRunningPreviewThePrintDialogAndTheJob)
{
    CWinApp app;
    struct Paper {
        short number;
        CSize tenthsMm; // given for a paper of no number
        short orientation;
        CSize expected; // width and height on the page, tenths of a mm
    } papers[] = {
        {DMPAPER_TABLOID, CSize(), DMORIENT_PORTRAIT, CSize(2794, 4318)},
        {DMPAPER_LEGAL, CSize(), DMORIENT_LANDSCAPE, CSize(3556, 2159)},
        {DMPAPER_A3, CSize(), DMORIENT_LANDSCAPE, CSize(4200, 2970)},
        {DMPAPER_USER, CSize(1905, 2540), DMORIENT_PORTRAIT, CSize(1905, 2540)},
    };
    frame.OnCommand(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr);
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    for (const Paper& p : papers) {
        SCOPED_TRACE(p.number);
        PrinterSettings offered;
        SetPrintDialogHandler([&](PrintDialogRequest& r) {
            if (r.setupOnly) {
                r.printer.paperSize = p.number;
                r.printer.paperTenthsMm = p.tenthsMm;
                r.printer.orientation = p.orientation;
            } else {
                offered = r.printer;
            }
            return true;
        });
        app.OnFilePrintSetup();
        ASSERT_EQ(GetPrintPreview(frame), preview);
        const auto onPaper = [&p](const DeviceCaps& caps) {
            EXPECT_EQ(caps.physicalWidth, MulDiv(p.expected.cx, caps.logPixelsX, 254));
            EXPECT_EQ(caps.physicalHeight, MulDiv(p.expected.cy, caps.logPixelsY, 254));
        };
        onPaper(preview->GetPageCaps());
        ASSERT_NE(preview->GetPage(1), nullptr);
        onPaper(preview->GetPage(1)->GetCaps());

        const size_t jobs = ui.PrintedJobs().size();
        view->OnFilePrint();
        EXPECT_EQ(offered.paperSize, p.number) << "the print dialog offers the paper";
        EXPECT_EQ(offered.orientation, p.orientation);
        ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
        ASSERT_FALSE(ui.PrintedJobs().back()->pages.empty());
        onPaper(ui.PrintedJobs().back()->pages[0]->GetCaps());
    }
    EndPrintPreview(frame);
    ForgetPrinterSettings();
}

} // namespace
