// The plane design-check window in the program started headless, opened on
// an analysed frame with a run state the test fills: its lists (one column
// for the check group of three beams, none for the SRC column or the RC
// brace, the steel and RC joints), its toolbar, a second pane on the same
// records, the listed columns on the screen, printing (the pages the view
// counted, one footer each, a hidden kind's pages gone), the bracing points
// built anew when the document asks, and the window closed with the
// results; the section check entry opens it only when its run passes.
#include "HeadlessPlaneProgram.h"

#include "framework/ui/Print.h"
#include "tests/support/DesignRows.h"
#include "tests/support/RecordingProgress.h"
#include "tests/zuv2/support/DesignWindowModel.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "tests/zuv_ui/DesignWindowOnReplacement.h"
#include "tests/zuv_ui/PreviewAfterPageSetup.h"
#include "zuv2/model/Comb.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

namespace zuv2_design_window_test {

using namespace zuv2;
using K = DesignSheetKind;

class PlaneDesignWindowTest : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        model = BuildPlaneDesignWindowModel(*doc, 5);
        ASSERT_TRUE(RunPlaneAnalysis(*doc).ok());
        ASSERT_TRUE(doc->HasResults());
        window = std::make_unique<PlaneDesignWindow>(*doc, *app->GetDocTarget());
    }
    void TearDown() override
    {
        window.reset();
        HeadlessPlaneProgram::TearDown();
    }
    // The state a section check run leaves: one long-term row, an empty
    // bracing record per member.
    DesignRunState Run()
    {
        DesignRunState run;
        run.sheet.rowCount = 1;
        run.sheet.rowName[0] = L"長期";
        run.bracing.resize(static_cast<size_t>(doc->GetRecordCount<CMemb>()));
        return run;
    }
    CDesignFrame* Open() { return dynamic_cast<CDesignFrame*>(window->OpenDesignWindow(Run())); }
    static CDesignView* Pane(CDesignFrame& frame, size_t k)
    {
        const std::vector<CWnd*> panes = frame.Panes();
        return k < panes.size() ? dynamic_cast<CDesignView*>(panes[k]) : nullptr;
    }
    static int TextsContaining(const CRecordingDC& dc, const wchar_t* part)
    {
        int n = 0;
        for (const CRecordingDC::Record& r : dc.GetRecords())
            n += r.op == CRecordingDC::Op::TextOut && r.text.Find(part) >= 0;
        return n;
    }

    PlaneDesignWindowModel model;
    std::unique_ptr<PlaneDesignWindow> window;
};

} // namespace zuv2_design_window_test

using namespace zuv2_design_window_test;

TEST_F(PlaneDesignWindowTest, ListsTheItemsOfTheRunAndClosesWithTheResults)
{
    CDesignFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(window->GetDesignFrame(), frame);
    const DesignWindowRecords& records = frame->Records();
    ASSERT_TRUE(records.built);
    std::vector<int> steelColumns = model.columns;
    steelColumns.push_back(model.bcpColumn);
    EXPECT_EQ(records.List(K::SteelColumn), steelColumns);
    // The group of the first three beams is one column, the lowest.
    EXPECT_EQ(records.List(K::SteelBeam), (std::vector<int>{model.beams[0], model.beams[3], model.bcpBeam}));
    EXPECT_EQ(records.List(K::RcColumn), (std::vector<int>{model.rcColumn}));
    EXPECT_EQ(records.List(K::RcBeam), (std::vector<int>{model.rcBeam}));
    EXPECT_TRUE(records.List(K::SteelBrace).empty());
    EXPECT_TRUE(records.List(K::GeneralMember).empty());
    // The BCR columns' heads with a steel beam, not the BCP325T column's;
    // the RC column's top.
    EXPECT_EQ(records.List(K::SteelJoint), model.heads);
    EXPECT_EQ(records.List(K::RcJoint).size(), 1u);
    ASSERT_NE(records.run.GroupOf(0), nullptr);
    EXPECT_EQ(records.run.GroupOf(0)->m_members.size(), 3u);
    // The group braced at half its 1800 cm.
    const CLenbMemb& chain = records.run.bracing[static_cast<size_t>(model.beams[0])];
    EXPECT_DOUBLE_EQ(chain.m_length, 1800.0);
    EXPECT_EQ(chain.m_points[0], (std::vector<uint32_t>{90000}));

    // The toolbar shows the kinds' toggles checked.
    ASSERT_EQ(frame->GetControlBars().size(), 2u);
    frame->OnIdleUpdateCmdUI();
    const auto* bar = dynamic_cast<CToolBar*>(frame->GetControlBars()[0]);
    ASSERT_NE(bar, nullptr);
    for (UINT command : {32912u, 32914u, 32911u, 32916u, 32915u, 32908u, 32909u, 32910u})
        EXPECT_TRUE(bar->IsButtonChecked(bar->CommandToIndex(command))) << command;

    // The screen: each kind's title and one head per listed item.
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 20000, 6000));
    view->Invalidate(TRUE);
    std::unique_ptr<CRecordingDC> painted = ui.Paint(*view);
    // The steel and the RC column checks' row headings in place of the
    // kinds' titles.
    EXPECT_EQ(TextsContaining(*painted, L" 柱の符号"), 2);
    EXPECT_EQ(TextsContaining(*painted, L"[1]"), 1);  // the group's position
    EXPECT_EQ(TextsContaining(*painted, L"節点"), 6); // the joints' positions
    // The RC column's and the RC beam's checks each draw one verdict row,
    // the RC joint's sheet its four.
    EXPECT_EQ(TextsContaining(*painted, L"ＮＧ") + TextsContaining(*painted, L"OK"), 6);

    // A second pane reads the same records.
    ASSERT_TRUE(frame->Splitter().SplitRow(200));
    ASSERT_EQ(frame->Panes().size(), 2u);
    EXPECT_EQ(Pane(*frame, 1)->Records(), &frame->Records());
    frame->Splitter().DeleteRow(1);

    // Results discarded: the window closes and its records go.
    doc->ClearResults();
    EXPECT_TRUE(frame->Records().List(K::SteelColumn).empty());
    EXPECT_TRUE(frame->Records().run.groups.empty());
    ui.Pump();
    EXPECT_EQ(window->GetDesignFrame(), nullptr);
}

// The print job has the pages the view counted, each with its footer
// "%3u/%3u", and leaves the screen's layout as it was (each pass takes its
// own device's resolution); the steel columns hidden, their pages go and
// the rest are counted again.
TEST_F(PlaneDesignWindowTest, PrintsThePagesItCounts)
{
    CDesignFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    view->MoveWindow(CRect(0, 0, 20000, 6000));
    const auto texts = [&] {
        std::vector<std::pair<CString, CPoint>> placed;
        view->Invalidate(TRUE);
        std::unique_ptr<CRecordingDC> painted = ui.Paint(*view);
        for (const CRecordingDC::Record& r : painted->GetRecords())
            if (r.op == CRecordingDC::Op::TextOut)
                placed.emplace_back(r.text, r.points[0]);
        return placed;
    };
    const std::vector<std::pair<CString, CPoint>> before = texts();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(RunPrintJob(*view, true));
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    EXPECT_EQ(texts(), before);
    const PrintedJob& job = *ui.PrintedJobs().back();
    const size_t pages = job.pages.size();
    EXPECT_EQ(pages, static_cast<size_t>(view->CountedPages()));
    EXPECT_GE(pages, 5u); // five kinds with items, each from a new page
    for (size_t p = 0; p < pages; ++p) {
        CString footer;
        footer.Format(L"%3u/%3u", static_cast<unsigned>(p + 1), static_cast<unsigned>(pages));
        EXPECT_EQ(TextsContaining(*job.pages[p], footer), 1) << "page " << p + 1;
    }
    EXPECT_TRUE(view->OnCmdMsg(32912, 0, nullptr, false));
    EXPECT_FALSE(view->IsShown(K::SteelColumn));
    ASSERT_TRUE(RunPrintJob(*view, true));
    const size_t fewer = ui.PrintedJobs().back()->pages.size();
    EXPECT_LT(fewer, pages);
    EXPECT_EQ(fewer, static_cast<size_t>(view->CountedPages()));
}

// The window's preview while the printer setup of its menu turns the paper
// on its side and back: it shows the pages a job prints on that paper.
TEST_F(PlaneDesignWindowTest, ItsPreviewShowsWhatPrintsAfterTheOrientationChanges)
{
    CDesignFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CDesignView* view = Pane(*frame, 0);
    ASSERT_NE(view, nullptr);
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *view});
}

// Frame names changed from the main menu while the window's preview runs:
// the columns name their members' frames, in the preview as a job made
// after the change prints them.
TEST_F(PlaneDesignWindowTest, ItsPreviewShowsFrameNamesChangedWhileItRuns)
{
    CDesignFrame* window = Open();
    ASSERT_NE(window, nullptr);
    CDesignView* view = Pane(*window, 0);
    ASSERT_NE(view, nullptr);
    const std::vector<int>& columns = window->Records().List(K::SteelColumn);
    ASSERT_FALSE(columns.empty());
    const int frameX = doc->GetNode(doc->GetMemb(columns[0])->nodeI)->frameX;
    const preview_after_setup::FrameNameControls names{zuv2ui::ID_FRAME_NAMES, selectiondlg::IDD_FRAMENAME,
                                                       selectiondlg::IDC_FRAME_LIST_X, selectiondlg::IDC_FRAME_EDIT_X,
                                                       selectiondlg::IDC_FRAME_CHANGE_X};
    preview_after_setup::ExpectTheNewNamesShownAsPrinted({ui, *window, *view}, L"(%s/", [&](const CString& name) {
        preview_after_setup::ChooseFrameName(ui, *frame, names, frameX, name);
    });
}

// Frame numbers changed from the main menu and typed into the node table
// while the window's preview runs, on a model whose frames are numbered
// otherwise than the coordinates number them: the check group's column
// names its ends by their new frames, in the preview as a job made after
// the change prints them.
TEST_F(PlaneDesignWindowTest, ItsPreviewShowsFrameNumbersChangedWhileItRuns)
{
    doc->ForEachRecord<CNode>([](CNode& n, int) { n.frameX = n.frameZ = 7; });
    CDesignFrame* window = Open();
    ASSERT_NE(window, nullptr);
    preview_after_setup::ExpectTheNewFramesShownAsPrinted(
        ui, *window,
        {*frame, zuv2ui::ID_TOOL_AUTO_FRAME_NUMBERS, zuv2ui::ID_CHANGE_FRAME_NUMBER, zuv2ui::IDD_INPUT, zuv2ui::IDC_TEXT, L"Z5",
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
TEST_F(PlaneDesignWindowTest, ItsPreviewShowsAnOutputLoadRenamedWhileItRuns)
{
    DesignRunState run = Run();
    ChooseDesignRows<CComb>(*doc, run, {{L"長期", 0, 1.0, 0}, {L"EX", 0, 1.0, DesignSheetState::kSeismic}});
    auto* window = dynamic_cast<CDesignFrame*>(this->window->OpenDesignWindow(run));
    ASSERT_NE(window, nullptr);
    preview_after_setup::ExpectTheRenamedCaseShownAsPrinted(
        ui, *window, [&](int row) { return doc->m_DesignLoads.index[row]; },
        [&](int c, const CString& name) {
            doc->m_GridKind = CZUV2Doc::kGridOutputLoads;
            EXPECT_EQ(doc->SetGridCellText(c, CComb::kColName, name, 1), 1);
            EXPECT_TRUE(doc->HasResults());
        });
}

// Every kind hidden, the window has no page: printing and its preview are
// grey and refused, no empty page is printed.
TEST_F(PlaneDesignWindowTest, WithEveryKindHiddenThereIsNoPageToPrint)
{
    CDesignFrame* window = Open();
    ASSERT_NE(window, nullptr);
    design_window_replaced::ExpectNoPageWithoutShownSheets(ui, *window);
}

// A lateral-bracing record given to a column while the window is open: the
// document's call makes the window lay its points anew, from the run's
// records.
TEST_F(PlaneDesignWindowTest, BuildsItsBracingPointsAnewWhenTheDocumentAsks)
{
    CDesignFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    const size_t column = static_cast<size_t>(model.columns[1]);
    EXPECT_TRUE(frame->Records().run.bracing[column].m_points[0].empty());
    CDLenb half;
    half.m_nLb[0] = 500; // half the length
    doc->AddDLenb(half);
    doc->GetMemb(model.columns[1])->lateralRestraint = 2;
    doc->RebuildDesignLists();
    EXPECT_EQ(frame->Records().run.bracing[column].m_points[0], (std::vector<uint32_t>{15000}));
    // Again with another spacing: the old point does not stay.
    doc->PeekRecord<CDLenb>(1)->m_nLb[0] = 100000; // 100 cm
    doc->RebuildDesignLists();
    EXPECT_EQ(frame->Records().run.bracing[column].m_points[0], (std::vector<uint32_t>{10000}));
    EXPECT_EQ(frame->Records().List(K::SteelColumn).size(), model.columns.size() + 1);
}

// The command's entry: the window closes first and opens only when the run
// passed.
TEST_F(PlaneDesignWindowTest, TheSectionCheckEntryOpensTheWindowWhenItsRunPasses)
{
    ASSERT_NE(Open(), nullptr);
    window->OnSectionCheck([](CZUV2Doc&, DesignRunState&) { return false; });
    ui.Pump();
    EXPECT_EQ(window->GetDesignFrame(), nullptr);
    window->OnSectionCheck([this](CZUV2Doc& d, DesignRunState& run) {
        EXPECT_EQ(&d, doc);
        run = Run();
        run.sheet.rowCount = 2;
        return true;
    });
    auto* frame = dynamic_cast<CDesignFrame*>(window->GetDesignFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Records().run.sheet.rowCount, 2);
    EXPECT_FALSE(frame->Records().List(K::SteelColumn).empty());
}
