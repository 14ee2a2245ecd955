// The section check command and the design-check window in the headless
// program: the load-selection dialog's rows, the window opened on the
// document with its toolbar, a second pane sharing the window's records,
// the kinds toggled, printing (the page count the view counted, one footer
// per page), drag scrolling, the scroll range refitted at every resize, and
// the window closed with the results.
#include "UiFixture.h"
#include "tests/support/TestPaths.h"

#include "tests/support/GoldenFile.h"
#include "tests/support/RecordingProgress.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv3/support/DesignSampleModel.h"
#include "tests/support/SheetText.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "tests/zuv_ui/DesignWindowOnReplacement.h"
#include "tests/zuv_ui/PreviewAfterPageSetup.h"

#include "framework/headless/DialogDriver.h"
#include "framework/ui/Print.h"
#include "zuv3/design/DesignSheetLayout.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/ui/DesignStressDlg.h"
#include "zuv3/ui/DesignWindow.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

using namespace designdlg;

namespace {

class DesignWindowTest : public Zuv3ProgramTest {
protected:
    // Two steel portals side by side along X (columns H-300, beams H-400 in
    // one check group of two), analysed; output loads G, EX, EY.
    void Model()
    {
        ModelBuilder b(*doc);
        CMate steel;
        steel.SetName(L"SN400B");
        steel.m_byMaterialKind = CMate::kSteel;
        steel.m_dYoungModulus = 20500;
        steel.m_dShearModulus = 7900;
        doc->AddMate(steel);
        const int mate = doc->GetRecordCount<CMate>() - 1;
        const auto section = [&](const wchar_t* name, BYTE kind, const wchar_t* shape) {
            const int s = b.Section(mate, 100, 50, 50, 1000, 20000, 5000, name);
            CSect* sect = doc->GetSect(s);
            sect->m_byMemberKind = kind;
            DesignTextBlock blocks[3];
            for (DesignTextBlock& blk : blocks) {
                blk.shape = shape;
                blk.number = -1;
                blk.grade = L"SN400B";
            }
            sect->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
            return s;
        };
        const int column = section(L"C1", CSect::kColumn, L"H-300x300x10x15");
        const int beam = section(L"G1", CSect::kBeam, L"H-400x200x8x13");
        int tops[3];
        for (int k = 0; k < 3; ++k) {
            const int foot = b.Node(600.0 * k, 0, 0, 63);
            tops[k] = b.Node(600.0 * k, 0, 300);
            b.Member(foot, tops[k], column);
        }
        for (int k = 0; k < 2; ++k) {
            const int m = b.Member(tops[k], tops[k + 1], beam);
            b.Memb(m).m_nDesignGroup = 0;
        }
        b.NodalLoad(tops[0], 0, {0, 0, -100, 0, 0, 0});
        b.NodalLoad(tops[0], 1, {30, 0, 0, 0, 0, 0});
        doc->m_bBackup = FALSE;
        doc->SetPathName(L"/nonexistent/design-window.zu3");
        {
            RecordingProgress progress;
            ProgressScope scope(progress);
            doc->OnStressCalc();
        }
        ASSERT_TRUE(doc->m_bResults);
        doc->AddComb(L"G", 0, 1.0);
        doc->AddComb(L"EX", 1, 1.0);
        doc->AddComb(L"EY", 1, 1.0);
    }
    DesignWindowTemplate& Window() { return app->GetDocTarget()->DesignWindow(); }
    // The check with three rows: G long-term, EX and EY seismic.
    CDesignFrame* Open()
    {
        ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) {
            d.Step(IDC_DESIGN_ROW_SPIN, 2);
            d.Select(IDC_DESIGN_LOAD_FIRST + 1, 1);
            d.Select(IDC_DESIGN_KIND_FIRST, 0);
            d.Select(IDC_DESIGN_LOAD_FIRST + 2, 2);
            d.Select(IDC_DESIGN_KIND_FIRST + 1, 0);
            d.PressOK();
        });
        EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_DESIGN_CHECK, 0, nullptr, false));
        return dynamic_cast<CDesignFrame*>(Window().GetDesignFrame());
    }
    CDesignView* Pane(CDesignFrame& frame, size_t k)
    {
        const std::vector<CWnd*> panes = frame.Panes();
        return k < panes.size() ? dynamic_cast<CDesignView*>(panes[k]) : nullptr;
    }
    // The sample saved and opened from its file, F5, the section check with
    // three rows chosen in its dialog (G long-term, EX and EY seismic).
    void OpenOnSample(const TestFolder& folder, CDesignFrame*& frame)
    {
        Start();
        const CString path = folder.Path() + L"design-sample.zu3";
        BuildDesignSampleModel(*doc);
        doc->m_bBackup = FALSE;
        ASSERT_TRUE(doc->OnSaveDocument(path));
        ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(path));
        EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_CALC_STRESS, 0, nullptr, false));
        ASSERT_TRUE(doc->m_bResults);
        frame = Open();
        ASSERT_NE(frame, nullptr);
    }
    // The program with the model, the window open on three rows: its first
    // pane (null when it did not open).
    CDesignView* OpenFirstPane()
    {
        Start();
        Model();
        CDesignFrame* frame = Open();
        return frame ? Pane(*frame, 0) : nullptr;
    }
};

} // namespace

// Three used rows enable the load lists of rows 1 to 3 and the kind lists
// of rows 2 and 3; stepping the count to 5 enables rows 4 and 5; row 1
// offers no kind; a stored long-term kind on a short-term row shows none.
TEST_F(DesignWindowTest, LoadSelectionDialogEnablesTheRowsItChecks)
{
    Start();
    Model();
    for (int r = 0; r < 3; ++r) {
        doc->m_DesignLoads.index[r] = r;
        doc->m_DesignLoads.kind[r] = r == 2 ? 0 : 1;
    }
    ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"3"));
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + r), r < 3) << "load row " << r + 1;
        for (int r = 1; r < 10; ++r)
            EXPECT_EQ(d.IsEnabled(IDC_DESIGN_KIND_FIRST + r - 1), r < 3) << "kind row " << r + 1;
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST + 1), 1);
        EXPECT_EQ(d.Selection(IDC_DESIGN_KIND_FIRST), 0);  // seismic
        EXPECT_EQ(d.Selection(IDC_DESIGN_KIND_FIRST + 1), -1); // long-term stored on row 3
        d.Step(IDC_DESIGN_ROW_SPIN, 2);
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"5"));
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 4));
        EXPECT_TRUE(d.IsEnabled(IDC_DESIGN_KIND_FIRST + 3));
        EXPECT_FALSE(d.IsEnabled(IDC_DESIGN_LOAD_FIRST + 5));
        d.PressCancel();
    });
    EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_DESIGN_CHECK, 0, nullptr, false));
    EXPECT_EQ(Window().GetDesignFrame(), nullptr);
}

TEST_F(DesignWindowTest, OpensOnTheDocumentAndClosesWithTheResults)
{
    Start();
    Model();
    CDesignFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(doc->m_DesignLoads.index[2], 2);
    // The group of two beams is one column; three columns.
    EXPECT_EQ(frame->Records().List(DesignSheetKind::SteelBeam), (std::vector<int>{3}));
    EXPECT_EQ(frame->Records().List(DesignSheetKind::SteelColumn), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(frame->Records().run.sheet.rowCount, 3);
    ASSERT_EQ(frame->Panes().size(), 1u);
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    // Its toolbar: the kinds' toggles checked.
    ASSERT_EQ(frame->GetControlBars().size(), 2u);
    frame->OnIdleUpdateCmdUI();
    const auto* bar = dynamic_cast<CToolBar*>(frame->GetControlBars()[0]);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsButtonChecked(bar->CommandToIndex(32912)));

    // The screen: both sheet kinds' member names drawn, the scroll sizes set.
    std::unique_ptr<CRecordingDC> painted = ui.Paint(*view);
    int names = 0;
    for (const CRecordingDC::Record& r : painted->GetRecords())
        if (r.op == CRecordingDC::Op::TextOut && (r.text.Find(L"C1") >= 0 || r.text.Find(L"G1") >= 0))
            ++names;
    EXPECT_GE(names, 2);

    // A second pane reads the same records and builds nothing again.
    const std::vector<uint32_t> chain = frame->Records().run.bracing[3].m_points[0];
    ASSERT_TRUE(frame->Splitter().SplitRow(200));
    ASSERT_EQ(frame->Panes().size(), 2u);
    EXPECT_EQ(Pane(*frame, 1)->Records(), &frame->Records());
    EXPECT_EQ(frame->Records().run.bracing[3].m_points[0], chain);
    frame->Splitter().DeleteRow(1);
    EXPECT_EQ(frame->Panes().size(), 1u);
    EXPECT_TRUE(frame->Records().built);

    // Results discarded: the window closes and its records go.
    doc->ClearResults();
    EXPECT_TRUE(frame->Records().List(DesignSheetKind::SteelColumn).empty());
    ui.Pump();
    EXPECT_EQ(Window().GetDesignFrame(), nullptr);
}

// Printing counts the pages as the layout does and draws each with its
// footer; a hidden kind's pages go.
TEST_F(DesignWindowTest, PrintsThePagesItCounts)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunPrintJob(*view, true));
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    const PrintedJob& job = *ui.PrintedJobs().back();
    const size_t pages = job.pages.size();
    EXPECT_EQ(pages, static_cast<size_t>(view->CountedPages()));
    EXPECT_GE(pages, 2u); // the columns and the beams each start a page
    for (size_t p = 0; p < pages; ++p) {
        CString footer;
        footer.Format(L"%3u/%3u", static_cast<unsigned>(p + 1), static_cast<unsigned>(pages));
        bool found = false;
        for (const CRecordingDC::Record& r : job.pages[p]->GetRecords())
            found = found || (r.op == CRecordingDC::Op::TextOut && r.text == footer);
        EXPECT_TRUE(found) << "page " << p + 1;
    }
    // The steel beams hidden: their page goes.
    EXPECT_TRUE(view->OnCmdMsg(32914, 0, nullptr, false));
    EXPECT_FALSE(view->IsShown(DesignSheetKind::SteelBeam));
    ASSERT_TRUE(RunPrintJob(*view, true));
    EXPECT_EQ(ui.PrintedJobs().back()->pages.size(), pages - 1);
}

// The window's preview while the printer setup of its menu turns the paper
// on its side and back: it shows the pages a job prints on that paper.
TEST_F(DesignWindowTest, ItsPreviewShowsWhatPrintsAfterTheOrientationChanges)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    CFrameWnd* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *view});
}

// Frame names changed from the main menu while the window's preview runs:
// the columns name their members' frames, in the preview as a job made
// after the change prints them.
TEST_F(DesignWindowTest, ItsPreviewShowsFrameNamesChangedWhileItRuns)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    CFrameWnd* window = view->GetParentFrame();
    ASSERT_NE(window, nullptr);
    const int frameY = doc->GetNode(0)->m_byFrame[1];
    const preview_after_setup::FrameNameControls names{zuv3ui::ID_FRAME_NAMES, zuv3ui::IDD_FRAMENAME,
                                                       zuv3ui::IDC_FRAME_LIST_Y, zuv3ui::IDC_FRAME_EDIT_Y,
                                                       zuv3ui::IDC_BUTTON_2};
    preview_after_setup::ExpectTheNewNamesShownAsPrinted({ui, *window, *view}, L"/%s/", [&](const CString& name) {
        preview_after_setup::ChooseFrameName(ui, *frame, names, frameY, name);
    });
}

// Frame numbers changed from the main menu and typed into the node table
// while the window's preview runs, on a model whose frames are numbered
// otherwise than the coordinates number them: the check group's column
// names its ends by their new frames, in the preview as a job made after
// the change prints them.
TEST_F(DesignWindowTest, ItsPreviewShowsFrameNumbersChangedWhileItRuns)
{
    Start();
    Model();
    doc->ForEachRecord<CNode>([](CNode& n, int) { std::fill(std::begin(n.m_byFrame), std::end(n.m_byFrame), 7); });
    CDesignFrame* window = Open();
    ASSERT_NE(window, nullptr);
    preview_after_setup::ExpectTheNewFramesShownAsPrinted(
        ui, *window,
        {*frame, zuv3ui::ID_TOOL_AUTO_FRAME_NUMBERS, zuv3ui::ID_CHANGE_FRAME_NUMBER, zuvui::IDD_INPUT, zuv3ui::IDC_TEXT, L"Y5",
         [&] {
             doc->ForEachRecord<CNode>([](CNode& n, int) { n.SetSelected(TRUE); });
             doc->UpdateSelectionFlags();
         },
         [&](int node) { EXPECT_EQ(doc->SetGridCellText(node, CNode::kColFrameX, L"X8", 1), 1); },
         [&](int a, int b) { return doc->FormatMemberPosition(a, b); }});
}

// A chosen output load case renamed in its cell of the output-load table
// while the window's preview runs (the results stay): the sheets name the
// case anew, in the preview as a job made after the change prints them.
TEST_F(DesignWindowTest, ItsPreviewShowsAnOutputLoadRenamedWhileItRuns)
{
    Start();
    Model();
    CDesignFrame* window = Open();
    ASSERT_NE(window, nullptr);
    preview_after_setup::ExpectTheRenamedCaseShownAsPrinted(
        ui, *window, [&](int row) { return doc->m_DesignLoads.index[row]; },
        [&](int c, const CString& name) {
            doc->m_GridKind = CZUV3Doc::kGridOutputLoads;
            EXPECT_EQ(doc->SetGridCellText(c, CComb::kColName, name, 1), 1);
            EXPECT_TRUE(doc->m_bResults);
        });
}

// Every kind hidden, the window has no page: printing and its preview are
// grey and refused, no empty page is printed.
TEST_F(DesignWindowTest, WithEveryKindHiddenThereIsNoPageToPrint)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetParentFrame(), nullptr);
    design_window_replaced::ExpectNoPageWithoutShownSheets(ui, *view->GetParentFrame());
}

// Another file opened from the main menu, and a recent file: the window of
// the document that went closes at once and prints nothing meanwhile.
TEST_F(DesignWindowTest, OpeningAnotherFileOrARecentOneClosesTheWindow)
{
    Start();
    TestFolder folder;
    const CString checked = folder.Path() + L"design-sample.zu3";
    const CString other = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(other, ResourceFolder() + L"samples/Sample3.zu3");
    BuildDesignSampleModel(*doc);
    doc->m_bBackup = FALSE;
    ASSERT_TRUE(doc->OnSaveDocument(checked));
    ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(checked));
    const design_window_replaced::Program program{ui,
                                                  boxes,
                                                  *frame,
                                                  *app->GetDocTarget(),
                                                  [&]() -> CFrameWnd* {
                                                      doc->m_bBackup = FALSE;
                                                      app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_CALC_STRESS, 0, nullptr,
                                                                                    false);
                                                      return doc->m_bResults ? Open() : nullptr;
                                                  },
                                                  [&] { return Window().GetDesignFrame(); }};
    design_window_replaced::ExpectOpeningAFileOrARecentOneClosesTheDesignWindow(program, checked, other);
}

// The left button drags the sheets: the scroll position follows the mouse
// the other way round while the button is down, and stays when it is up.
TEST_F(DesignWindowTest, DragScrollsWhileTheButtonIsDown)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 200, 150));
    ui.Paint(*view); // sets the scroll sizes
    ASSERT_GT(view->GetTotalSize().cx, 200);
    ASSERT_GT(view->GetTotalSize().cy, 150);
    ui.Mouse(*view, CWnd::MouseAction::LButtonDown, CPoint(150, 120));
    EXPECT_TRUE(view->IsDragging());
    ui.Mouse(*view, CWnd::MouseAction::Move, CPoint(100, 90), MK_LBUTTON);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(50, 30));
    ui.Mouse(*view, CWnd::MouseAction::Move, CPoint(170, 140), MK_LBUTTON);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0)); // not before the start
    ui.Mouse(*view, CWnd::MouseAction::Move, CPoint(60, 20), MK_LBUTTON);
    ui.Mouse(*view, CWnd::MouseAction::LButtonUp, CPoint(60, 20));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(view->GetScrollPosition(), CPoint(90, 100));
    ui.Mouse(*view, CWnd::MouseAction::Move, CPoint(0, 0));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(90, 100));
}

// Resizing the window refits the scroll range at once, before the next
// paint: the bars show while the sheets are larger than the pane and hide
// when they fit.
TEST_F(DesignWindowTest, ResizingThePaneRefitsTheScrollRange)
{
    CDesignView* view = OpenFirstPane();
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 20000, 20000));
    ui.Paint(*view);
    const DesignScreenExtent extent = view->Extent();
    ASSERT_TRUE(extent.shown);
    EXPECT_EQ(view->GetTotalSize(), CSize(0, 0));
    const struct {
        CSize client;
        bool horizontal, vertical;
    } sizes[] = {{{200, 150}, true, true},
                 {{20000, 150}, false, true},
                 {{200, 20000}, true, false},
                 {{20000, 20000}, false, false},
                 {{200, 150}, true, true}};
    for (const auto& s : sizes) {
        view->MoveWindow(CRect(0, 0, s.client.cx, s.client.cy));
        SCOPED_TRACE(testing::Message() << s.client.cx << " x " << s.client.cy);
        EXPECT_EQ(view->IsScrollBarShown(SB_HORZ), s.horizontal);
        EXPECT_EQ(view->IsScrollBarShown(SB_VERT), s.vertical);
        EXPECT_EQ(view->GetTotalSize(), CSize(s.horizontal ? extent.width : 0, s.vertical ? extent.height : 0));
    }
}

// End to end: the sample saved and opened from its file, F5, the section
// check with three rows chosen in its dialog (G long-term, EX and EY
// seismic), and the sheets of every kind the sample has, one kind shown at
// a time, against the golden files in tests/zuv3/ui/golden.
TEST_F(DesignWindowTest, EndToEndSheetsOfEveryKind)
{
    TestFolder folder;
    CDesignFrame* frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenOnSample(folder, frame));
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 20000, 4000));
    const struct {
        DesignSheetKind kind;
        const char* file;
    } kinds[] = {{DesignSheetKind::SteelColumn, "sheets-steel-column.txt"},
                 {DesignSheetKind::SteelBeam, "sheets-steel-beam.txt"},
                 {DesignSheetKind::GeneralMember, "sheets-general-member.txt"},
                 {DesignSheetKind::SteelJoint, "sheets-steel-joint.txt"},
                 {DesignSheetKind::RcColumn, "sheets-rc-column.txt"},
                 {DesignSheetKind::RcBeam, "sheets-rc-beam.txt"},
                 {DesignSheetKind::RcJoint, "sheets-rc-joint.txt"}};
    for (const DesignSheetKindInfo& info : DesignSheetKindTable())
        view->ToggleKind(info.kind); // all hidden
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.file);
        EXPECT_FALSE(frame->Records().List(k.kind).empty());
        view->ToggleKind(k.kind);
        std::unique_ptr<CRecordingDC> painted = ui.Paint(*view);
        ExpectGoldenBytes(SheetText(*painted), std::string(TestPath(ZUV3_UI_GOLDEN_DIR "/")) + k.file);
        view->ToggleKind(k.kind);
    }
}

// The bundled sample with its steel sections given by their properties
// alone (direct input, no row of the steel table, so that every steel sheet
// warns in several lines), checked with two cases (長期, and 長期+地震X as a seismic row) on
// the screen and on paper, every kind shown: the red warnings under a band
// (four lines under its steel columns) stand in room of their own, clear of
// the next band's headings and values, and the long case name stays in its
// cells of the 加力方向 rows.
TEST_F(DesignWindowTest, WarningsAndLongCaseNamesLeaveTheSheetsReadable)
{
    Start();
    TestFolder folder;
    const CString path = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(path, ResourceFolder() + L"samples/Sample3.zu3");
    ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(path));
    doc = app->GetDocument();
    doc->m_bBackup = FALSE;
    int direct = 0;
    doc->ForEachRecord<CSect>([&](CSect& s, int) {
        const CMate* mate = s.GetMaterial(*doc);
        if (mate && mate->m_byMaterialKind == CMate::kSteel) {
            s.m_byShapeCode = kShapeDirect;
            s.m_nCatalogueNumber = -1;
            s.m_strCatalogueName.Empty();
            s.RefreshDesignText(*doc);
            ++direct;
        }
    });
    ASSERT_GT(direct, 0);
    EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_CALC_STRESS, 0, nullptr, false));
    ASSERT_TRUE(doc->m_bResults);
    int combined = -1;
    doc->ForEachRecord<CComb>([&](const CComb& c, int k) {
        if (c.m_strName == L"長期+地震X")
            combined = k;
    });
    ASSERT_GE(combined, 0);
    // Two rows whatever the sample's stored selection holds.
    ui.ExpectDialog(IDD_DESIGN_STRESS, [combined](DialogDriver& d) {
        d.Step(IDC_DESIGN_ROW_SPIN, 2 - ToInt(d.Text(IDC_DESIGN_ROW_COUNT)));
        d.Select(IDC_DESIGN_LOAD_FIRST + 1, combined);
        d.Select(IDC_DESIGN_KIND_FIRST, 0);
        d.PressOK();
    });
    EXPECT_TRUE(app->GetDocTarget()->OnCmdMsg(zuv3ui::ID_DESIGN_CHECK, 0, nullptr, false));
    auto* frame = dynamic_cast<CDesignFrame*>(Window().GetDesignFrame());
    ASSERT_NE(frame, nullptr);
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 20000, 20000));

    const std::unique_ptr<CRecordingDC> screen = ui.Paint(*view);
    ASSERT_TRUE(RunPrintJob(*view, true));
    std::vector<const CRecordingDC*> pictures{screen.get()};
    for (const auto& page : ui.PrintedJobs().back()->pages)
        pictures.push_back(page.get());
    size_t warningLines = 0, caseRows = 0;
    for (size_t p = 0; p < pictures.size(); ++p) {
        SCOPED_TRACE(p == 0 ? std::string("screen") : "page " + std::to_string(p));
        for (const CRecordingDC::Record& r : pictures[p]->GetRecords()) {
            if (r.op == CRecordingDC::Op::DrawText)
                warningLines = std::max(warningLines, static_cast<size_t>(std::count(r.text.str().begin(), r.text.str().end(), L'\n')));
            if (r.op == CRecordingDC::Op::TextOut && r.text.Find(L"長期+地") >= 0) {
                ++caseRows;
                EXPECT_LT(r.text.Find(L"X長期"), 0) << r.text.ToUtf8();
            }
        }
        EXPECT_EQ(TextsUnderWarnings(*pictures[p]), std::vector<CString>());
    }
    EXPECT_GE(warningLines, 4u) << "the steel columns' warnings";
    EXPECT_GT(caseRows, 0u) << "the 加力方向 rows";

    // On a page narrow and tall enough for two bands of steel columns, the
    // second band stands below the first one's warnings.
    DesignSheetShown shown;
    shown.fill(false);
    shown[static_cast<size_t>(DesignSheetKind::SteelColumn)] = true;
    CRecordingDC page;
    const int h = DesignLineHeight(kDesignScreenFontSize, page.GetDeviceCaps(LOGPIXELSY));
    ASSERT_EQ(WalkDesignPages(*doc, frame->Records(), shown, CRect(0, 0, 1500, 20000), h, nullptr, 0), 1);
    {
        DesignPassObjects objects(page, kDesignScreenFontSize, true);
        WalkDesignPages(*doc, frame->Records(), shown, CRect(0, 0, 1500, 20000), h, &page, 1);
    }
    int headings = 0;
    for (const CRecordingDC::Record& r : page.GetRecords())
        headings += r.op == CRecordingDC::Op::TextOut && r.text.Find(L"柱の符号") >= 0;
    EXPECT_GE(headings, 2) << "bands on the page";
    EXPECT_EQ(TextsUnderWarnings(page), std::vector<CString>());
}
