// The graphic view in the program started headless: print jobs of the tiled
// list and of the single view, the print preview and the toolbar combo boxes
// around it, the tiles' captions clear of the dimension lines on every
// paper, the copy to the clipboard cut to the print range, the print range's
// commands and mouse modes, and the label and size commands.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/headless/DialogDriver.h"
#include "framework/ui/Print.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "tests/zuv_ui/CaptionClearance.h"
#include "tests/zuv_ui/PreviewAfterPageSetup.h"
#include "tests/zuv_ui/PreviewPages.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/WindowIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/view/ViewPrinting.h"
#include "zuv3/view/ZUV3View.h"

#include <memory>
#include <optional>
#include <vector>

using namespace zuv3ui;

namespace {

using Op = CRecordingDC::Op;

class GraphicViewPrint : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        app = std::make_unique<CZUV3App>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
        view = dynamic_cast<CZUV3View*>(frame->GraphicPane());
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << "windows left";
        Zuv3UiTest::TearDown();
    }
    // A portal frame of two columns and a beam, in the front view.
    void Portal()
    {
        ModelBuilder b(*doc);
        const int s = b.Section(b.Material(20500, 7900), 100, 50, 50, 500, 4000, 3000);
        const int n0 = b.Node(0, 0, 0, 63), n1 = b.Node(600, 0, 0, 63), n2 = b.Node(0, 0, 300), n3 = b.Node(600, 0, 300);
        b.Member(n0, n2, s);
        b.Member(n1, n3, s);
        b.Member(n2, n3, s);
        CViewPos& v = doc->m_ViewPos;
        v.m_nTilt = v.m_nInPlane = v.m_nPlan = 0;
        v.m_ptOrigin = CPoint(100, 600);
        doc->m_nProgramDataVersion = 374;
        doc->m_ZUV.m_strProject = L"計画";
        doc->m_ZUV.m_strTitle = L"通り";
    }
    static bool HasText(const CRecordingDC& dc, const CString& text)
    {
        for (const auto& r : dc.GetRecords())
            if ((r.op == Op::TextOut || r.op == Op::DrawText) && r.text == text)
                return true;
        return false;
    }
    const PrintedJob& LastJob() const { return *ui.PrintedJobs().back(); }
    // The preview's program: the tiled list or the single view, unshrunk;
    // typed loads go to the top of the left column.
    preview_pages::Program PreviewProgram()
    {
        return {ui, *frame,
                [this](bool single) {
                    doc->m_bPrintDisplayedOnly = single;
                    doc->m_nPageOptions &= ~printopt::kShrinkToFit;
                },
                [this] { return doc->GetRecordCount<CNDisp>() + doc->GetRecordCount<CNLoad>(); },
                [this] {
                    doc->PeekRecord<CNode>(2)->m_bSelected = true;
                    doc->UpdateSelectionFlags();
                }};
    }
    // フレーム一括作成 from the menu, answered OK: two 6 m bays by one 4 m
    // storey added to the model (nothing erased).
    bool GenerateFrame()
    {
        ui.ExpectDialog(IDD_AUTOMAKE, [](DialogDriver& d) {
            d.SetCheck(IDC_AUTO_ERASE, 0);
            d.Type(kAutoSpanControls[0], L"6*2");
            d.Type(kAutoSpanControls[1], L"0");
            d.Type(kAutoSpanControls[2], L"4");
            d.PressOK();
        });
        return ui.ChooseMenuCommand(*frame, ID_TOOL_GENERATE_FRAME);
    }
    preview_after_setup::Program Program()
    {
        return {ui,
                *frame,
                {pagesetup::IDD_PAGE_SETUP, pagesetup::IDC_DISPLAYED_ONLY, pagesetup::IDC_ACROSS, pagesetup::IDC_DOWN,
                 pagesetup::IDC_MARGIN_TOP, pagesetup::IDC_MARGIN_LEFT}};
    }
    void Drag(CPoint from, CPoint to, UINT flags = MK_LBUTTON)
    {
        ui.Mouse(*view, CWnd::MouseAction::LButtonDown, from, flags);
        ui.Mouse(*view, CWnd::MouseAction::Move, to, flags);
        ui.Mouse(*view, CWnd::MouseAction::LButtonUp, to, flags & ~MK_LBUTTON);
    }

    std::unique_ptr<CZUV3App> app;
    CMainFrame* frame = nullptr;
    CZUV3Doc* doc = nullptr;
    CZUV3View* view = nullptr;
};

} // namespace

TEST_F(GraphicViewPrint, SixDiagramsOnTwoByTwoGiveTwoPages)
{
    Portal();
    const int32_t items[10] = {0, 10, 20, 31, 33, 35, -1, -1, -1, -1};
    std::copy(std::begin(items), std::end(items), doc->m_PrintItems);
    doc->m_PrintDiv[0] = doc->m_PrintDiv[1] = 2;
    doc->m_nPageOptions = 0x7;
    const size_t jobs = ui.PrintedJobs().size();
    // Printed without the print dialog (the dialog would make its printer
    // the program's for the tests that follow).
    frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
    ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
    ASSERT_TRUE(LastJob().completed);
    ASSERT_EQ(LastJob().pages.size(), 2u);
    const CRecordingDC& second = *LastJob().pages[1];
    EXPECT_TRUE(HasText(second, doc->m_ViewPos.GetCaption(*doc, 33)));
    EXPECT_TRUE(HasText(second, doc->m_ViewPos.GetCaption(*doc, 35)));
    EXPECT_FALSE(HasText(second, doc->m_ViewPos.GetCaption(*doc, 0)));
    EXPECT_TRUE(HasText(*LastJob().pages[0], doc->m_ViewPos.GetCaption(*doc, 0)));
    EXPECT_TRUE(HasText(second, L"立体フレーム応力解析プログラム ZUV3 ; Version 3.7.4"));
    // The screen's state is back after the job.
    EXPECT_FALSE(doc->m_bPrinting);
    EXPECT_EQ(doc->m_OutputDpi[0], 96);

    // The single-view option: one page whatever the list holds.
    doc->m_bPrintDisplayedOnly = TRUE;
    frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
    ASSERT_EQ(LastJob().pages.size(), 1u);
    EXPECT_TRUE(HasText(*LastJob().pages[0], L"SCALE : 1 / 100"));
    EXPECT_TRUE(HasText(*LastJob().pages[0], L"計画：通り"));
}

TEST_F(GraphicViewPrint, ACancelledPrintDialogPrintsNothing)
{
    Portal();
    const size_t jobs = ui.PrintedJobs().size();
    UINT offered = 0;
    const PrintDialogHandler previous = SetPrintDialogHandler([&](PrintDialogRequest& r) {
        offered = r.maxPage;
        return false;
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_PRINT));
    SetPrintDialogHandler(previous);
    EXPECT_EQ(offered, 2u) << "seven diagrams of the default list on 2 x 2 cells";
    EXPECT_EQ(ui.PrintedJobs().size(), jobs);
    EXPECT_FALSE(doc->m_bPrinting);
}

TEST_F(GraphicViewPrint, TheTilesCaptionsStandClearOfTheDimensionLinesOnEveryPaper)
{
    // A frame of one bay each way, 600 by 500 cm and 350 cm high, in the
    // default view at 1 : 50: on most papers each diagram is larger than its
    // cell and is shrunk into it.
    ModelBuilder b(*doc);
    const int s = b.Section(b.Material(20500, 7900), 100, 50, 50, 500, 4000, 3000);
    int n[8];
    for (int k = 0; k < 8; ++k)
        n[k] = b.Node(k & 1 ? 600 : 0, k & 2 ? 500 : 0, k & 4 ? 350 : 0, k & 4 ? 0 : 63);
    for (int k = 0; k < 4; ++k)
        b.Member(n[k], n[k + 4], s);
    b.Member(n[4], n[5], s);
    b.Member(n[6], n[7], s);
    b.Member(n[4], n[6], s);
    b.Member(n[5], n[7], s);
    doc->m_ViewPos.m_nScale = 50;
    doc->m_bPrintDisplayedOnly = FALSE;
    std::vector<CString> captions;
    for (int k = 0; k < CountPrintViews(*doc); ++k)
        captions.push_back(doc->m_ViewPos.GetCaption(*doc, doc->m_PrintItems[k]));
    ExpectCaptionsClearOfDimensionLines(
        [&]() -> const PrintedJob* {
            const size_t jobs = ui.PrintedJobs().size();
            frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
            return ui.PrintedJobs().size() > jobs ? &LastJob() : nullptr;
        },
        captions, doc->m_PrintDiv[0] * doc->m_PrintDiv[1], {L"600", L"500", L"350"});
}

TEST_F(GraphicViewPrint, AfterThePageSetupInThePreviewThePageShownIsThePagePrinted)
{
    Portal();
    frame->SetActiveView(view);
    const preview_after_setup::Program program = Program();
    ASSERT_EQ(CountPrintViews(*doc), 7);
    for (const auto& change : preview_after_setup::SevenDiagramChanges())
        preview_after_setup::ExpectThePreviewShowsWhatPrints(program, change);
}

// The node table's preview and the drawing's, each changed from within:
// the margins of the page setup, the orientation of the printer setup, and
// the table's rows.
TEST_F(GraphicViewPrint, ThePreviewsOfTheTableAndTheDrawingShowWhatPrintsAfterTheMarginsOrTheOrientationChange)
{
    Portal();
    ModelBuilder b(*doc);
    for (int k = 0; k < 150; ++k)
        b.Node(k * 100, (k % 7) * 100, 0);
    doc->m_GridKind = CZUV3Doc::kGridNodes;
    doc->RefreshGrids(0);
    CView* grid = frame->GridPane();
    ASSERT_NE(grid, nullptr);
    preview_after_setup::ExpectTheTablePreviewFollowsTheMargins(Program(), *grid);
    auto* table = dynamic_cast<CGridView*>(grid);
    ASSERT_NE(table, nullptr);
    preview_after_setup::ExpectTheTablePreviewFollowsItsRows(Program(), *table);
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *grid});
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *view});
}

// The data title changed from the menu while the node table's preview or
// the drawing's runs: each shows the new title as a job made after it
// prints it.
TEST_F(GraphicViewPrint, ThePreviewsOfTheTableAndTheDrawingShowADataTitleChangedWhileTheyRun)
{
    Portal();
    doc->m_GridKind = CZUV3Doc::kGridNodes;
    doc->RefreshGrids(0);
    CView* grid = frame->GridPane();
    ASSERT_NE(grid, nullptr);
    const preview_after_setup::DataTitleControls title{ID_CHANGE_TITLE, IDD_STRUCT, IDC_STRUCT_FRAME};
    for (CView* shown : {grid, static_cast<CView*>(view)})
        preview_after_setup::ExpectTheNewNamesShownAsPrinted(
            {ui, *frame, *shown}, L"計画：%s",
            [&](const CString& name) { preview_after_setup::ChooseDataTitle(ui, *frame, title, name); });
}

TEST_F(GraphicViewPrint, ANewDocumentEndsThePreviewWhoseCommandIsGreyWhileItRuns)
{
    Portal();
    boxes.Plan(IDNO); // the changes are not saved
    preview_after_setup::ExpectANewDocumentEndsThePreview({ui, *frame, *view});
    EXPECT_EQ(doc->GetRecordCount<CNode>(), 0) << "the new document";
    for (const CString& text : boxes.Texts())
        EXPECT_NE(text, CString(L"コマンドの実行に失敗しました。"));
}

TEST_F(GraphicViewPrint, ThePreviewKeepsTheToolbarCombos)
{
    Portal();
    ModelBuilder b(*doc);
    b.Section(0, 10, 5, 5, 50, 400, 300);
    doc->AddViewPos(L"A");
    doc->AddViewPos(L"B");
    frame->OnDocumentReplaced();
    CComboBox* views = frame->Combo(ID_COMBO_VIEWPOINT);
    CComboBox* sections = frame->Combo(ID_COMBO_SECTION);
    CComboBox* height = frame->Combo(ID_COMBO_HEIGHT);
    ASSERT_TRUE(views && sections && height);
    views->SetCurSel(1);
    ASSERT_EQ(sections->GetCount(), 2);
    sections->SetCurSel(1);
    doc->m_nCurSect = 1;
    height->ResetContent();
    height->AddString(L"1.5");
    height->AddString(L"0.29");
    height->AddString(L"12");
    height->SetCurSel(1);

    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_PRINT_PREVIEW));
    ASSERT_TRUE(GetPrintPreview(*frame));
    EXPECT_TRUE(doc->m_bPrinting);
    EXPECT_EQ(doc->m_SavedToolbar[4], 3);
    // A second preview cannot start: the framework's message, and the one
    // shown goes on.
    boxes.Clear();
    view->OnPrintPreviewCommand();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"コマンドの実行に失敗しました。");
    boxes.Clear();
    EXPECT_TRUE(doc->m_bPrinting);
    ASSERT_TRUE(GetPrintPreview(*frame));
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, AFX_ID_PREVIEW_CLOSE) || (EndPrintPreview(*frame), true));
    ui.Pump();
    EXPECT_FALSE(GetPrintPreview(*frame));
    EXPECT_FALSE(doc->m_bPrinting);

    EXPECT_EQ(views->GetCurSel(), 1);
    EXPECT_EQ(sections->GetCurSel(), 1);
    EXPECT_EQ(doc->m_nCurSect, 1) << "the current section is the one the combo shows";
    ASSERT_EQ(height->GetCount(), 3);
    EXPECT_EQ(height->GetLBTextValue(0), L"1.50");
    EXPECT_EQ(height->GetLBTextValue(1), L"0.29");
    EXPECT_EQ(height->GetLBTextValue(2), L"12.00");
    EXPECT_EQ(height->GetCurSel(), 1);
    EXPECT_TRUE(doc->m_SavedHeightItems.empty());
}

// Frames generated while the preview is open are fitted to the view's window,
// as they are without a preview: the preview's page, drawn for the printer
// with every record visible, leaves the document's drawing state to the
// window.
TEST_F(GraphicViewPrint, AFitWhileThePreviewIsOpenFillsTheWindow)
{
    Portal();
    frame->SetActiveView(view);
    ui.Paint(*view);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_PRINT_PREVIEW));
    CPreviewView* preview = GetPrintPreview(*frame);
    ASSERT_TRUE(preview);
    ui.Paint(*preview);
    ASSERT_TRUE(preview->GetPage(1));

    CViewPos& v = doc->m_ViewPos;
    v.m_nScale = 7;
    v.m_ptOrigin = CPoint(-1234, 5678);
    const int nodes = doc->m_ZUV.m_nNode;
    ASSERT_TRUE(GenerateFrame());
    ASSERT_GT(doc->m_ZUV.m_nNode, nodes);
    ASSERT_TRUE(GetPrintPreview(*frame));
    const int fittedScale = v.m_nScale;
    const CPoint fittedOrigin = v.m_ptOrigin;
    EndPrintPreview(*frame);
    ui.Pump();
    ASSERT_FALSE(GetPrintPreview(*frame));

    // The same fit without the preview.
    v.m_nScale = 7;
    v.m_ptOrigin = CPoint(-1234, 5678);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_FIT_ALL));
    EXPECT_NE(v.m_nScale, 7);
    EXPECT_EQ(fittedScale, v.m_nScale);
    EXPECT_EQ(fittedOrigin.x, v.m_ptOrigin.x);
    EXPECT_EQ(fittedOrigin.y, v.m_ptOrigin.y);
}

// A model change made while the preview runs (the frame generated from the
// menu) is shown at once: the preview's page is the page a print job gives.
TEST_F(GraphicViewPrint, ThePreviewShowsTheFrameGeneratedWhileItRuns)
{
    Portal();
    ui.Paint(*view);
    const int nodes = doc->m_ZUV.m_nNode;
    preview_after_setup::ExpectTheChangeShownAsPrinted({ui, *frame, *view}, 1,
                                                       [&] { ASSERT_TRUE(GenerateFrame()); });
    EXPECT_GT(doc->m_ZUV.m_nNode, nodes);
}

// Forced displacements and a nodal load far beyond any page, typed in their
// dialogs at the top of the left column, with the arrows scaled by their
// values: every page of the preview of the tiled list and of the single
// view is drawn; at 1 : 1 each arrow runs from its node the way the arrow
// of a small value does, out beyond the page.
TEST_F(GraphicViewPrint, TheArrowsOfHugeLoadsArePreviewedOnTheirSide)
{
    Portal();
    frame->SetActiveView(view);
    CViewPos& v = doc->m_ViewPos;
    v.m_nSetting[CViewPos::PointLoadScale] = v.m_nSetting[CViewPos::ForcedDispScale] = 10;
    v.m_nGroup[CViewPos::LoadGroup] |= 1 | loadbit::kNodalValues | loadbit::kForcedDispValues;
    const preview_pages::TypedLoad loads[] = {
        {"dX in cm", ID_ADD_FORCED_DISP, IDD_NDISP, kNDispControls[0], L"-2147483649"},
        {"dX in cm", ID_ADD_FORCED_DISP, IDD_NDISP, kNDispControls[0], L"-21474836.49"},
        {"PX in kN", ID_ADD_NODAL_LOAD, IDD_NLOAD, kNLoadControls[0], L"-3e9"},
    };
    preview_pages::ExpectHugeLoadArrowsOnTheirSide(PreviewProgram(), loads);
}

// Records that reach far beyond the page, as the dialogs or a file give
// them: a node and a beam's face position 100 km off at 1 : 1, and a slab
// load of 2147483647 secondary beams. Every page of the preview of the tiled
// list and of the single view is drawn; the far node's number and the face
// position's stand beyond the page on the right of the portal's, and the
// slab load is drawn with the 15 beams the analysis takes.
TEST_F(GraphicViewPrint, RecordsFarBeyondThePageArePreviewed)
{
    Portal();
    frame->SetActiveView(view);
    const preview_pages::Program program = PreviewProgram();
    CSize paper;
    ModelBuilder b(*doc);
    b.Node(10000000, 0, 300);
    doc->PeekRecord<CMemb>(2)->m_nFaceY[0] = 1000000000; // 10000000 cm
    doc->m_ViewPos.m_nGroup[CViewPos::DesignGroup] |= 1 | designbit::kFaceY;
    doc->m_ViewPos.m_nScale = 1;
    const std::vector<std::vector<CString>> far = preview_pages::LinesOfBothLayouts(program, paper);
    ASSERT_FALSE(far.empty());
    const std::optional<long long> portal = preview_pages::TextOutX(far.back(), L" 1"),
                                   node = preview_pages::TextOutX(far.back(), L" 5"),
                                   face = preview_pages::TextOutX(far.back(), L"1e+07");
    ASSERT_TRUE(portal && node && face);
    EXPECT_GT(*node - *portal, paper.cx);
    EXPECT_GT(*face - *portal, paper.cx);
    doc->m_ViewPos.m_nGroup[CViewPos::DesignGroup] &= ~1;

    CMLoad slab(*doc, 2, 0, CMLoad::kSlab);
    slab.m_dP[0] = 100;
    slab.m_dP[2] = -5;
    slab.m_dP[3] = -10;
    doc->ResolveLoadPaths(doc->AddMLoad(slab));
    doc->m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
    doc->m_ViewPos.m_nScale = 50;
    auto withBeams = [&](double beams) {
        doc->PeekRecord<CMLoad>(0)->m_dP[1] = beams;
        return preview_pages::LinesOfBothLayouts(program, paper);
    };
    EXPECT_EQ(withBeams(2147483647), withBeams(15));
    EXPECT_NE(withBeams(14), withBeams(15));
}

// The sample after F5, its moment diagram of the first output case as the
// single view on A4 portrait: the sample's long title and the caption stay
// apart; a short title leaves the caption in its place.
TEST_F(GraphicViewPrint, TheSingleViewsCaptionStandsClearOfALongTitle)
{
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
    doc = app->GetDocument();
    ASSERT_TRUE(app->GetDocTarget()->OnCmdMsg(zuvui::ID_CALC_STRESS, 0, nullptr, false));
    ASSERT_TRUE(doc->m_bResults);
    CViewPos& v = doc->m_ViewPos;
    v.m_nOutputLoad = 0;
    v.m_nGroup[CViewPos::StressGroup] |= 1;
    v.m_nStressComponent = 2;
    doc->m_bPrintDisplayedOnly = TRUE;
    doc->m_nPageOptions |= printopt::kTitle;
    const CString caption = v.GetCaption(*doc, 35);
    auto print = [&]() -> const PrintedJob* {
        const size_t jobs = ui.PrintedJobs().size();
        frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
        return ui.PrintedJobs().size() > jobs ? &LastJob() : nullptr;
    };

    EXPECT_EQ(PrintTitleLine(*doc), L"サンプル：鉄骨造2階建て事務所棟とRC造付属棟");
    EXPECT_EQ(caption, L"曲げモーメント（Ｍ）図：長期[全体]");
    ExpectSingleViewCaptionClearOfTheTitle(
        print, [&] { return PrintTitleLine(*doc); }, caption, [&](const CDC& page) { return GetPrintRect(*doc, page); },
        [&] { doc->m_ZUV.m_strTitle = L"X1"; });
}

TEST_F(GraphicViewPrint, TheCopyIsThePictureCutToThePrintRange)
{
    Portal();
    doc->m_ScreenDpi[0] = doc->m_ScreenDpi[1] = 96;
    InMemoryClipboard& clip = ui.GetClipboard();

    // Without a range: the whole model at the printer's resolution.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_EDIT_COPY));
    ASSERT_TRUE(clip.picture);
    EXPECT_EQ(clip.picture->GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(clip.frame, clip.picture->GetBounds());
    EXPECT_FALSE(clip.frame.IsRectEmpty());

    // With a range: exactly the range, converted to the printer.
    doc->m_ViewPos.m_rcPrint = CRect(10, 20, 110, 70);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_EDIT_COPY));
    ASSERT_TRUE(clip.picture);
    EXPECT_EQ(clip.frame, CRect(63, 125, 688, 438));
    EXPECT_EQ(clip.picture->GetBounds(), CRect(63, 125, 688, 438));
    // The screen's resolution and visible area are back afterwards.
    EXPECT_EQ(doc->m_OutputDpi[0], 96);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(doc->m_rcVisible, client);

    // Without a printer the picture is made for the window.
    ui.hasPrinter = false;
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_EDIT_COPY));
    ASSERT_TRUE(clip.picture);
    EXPECT_EQ(clip.frame, CRect(10, 20, 110, 70));

    // A clipboard that cannot be had: nothing happens.
    clip.available = false;
    clip.picture.reset();
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_EDIT_COPY));
    EXPECT_FALSE(clip.picture);
}

TEST_F(GraphicViewPrint, PrintRangeModes)
{
    Portal();
    CViewPos& v = doc->m_ViewPos;
    doc->m_nPickMode = 1;
    // Clear and change are greyed while there is no range.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_CLEAR));
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_CHANGE));

    struct Case {
        CPoint from, to;
        CRect range;
    };
    const Case cases[] = {
        {CPoint(50, 40), CPoint(250, 160), CRect(50, 40, 250, 160)},
        // Dragged up and to the left: normalised before the 30-unit test.
        {CPoint(250, 160), CPoint(50, 40), CRect(50, 40, 250, 160)},
        {CPoint(250, 160), CPoint(50, 140), CRect()}, // 20 high
        {CPoint(50, 40), CPoint(75, 160), CRect()},   // 25 wide
    };
    for (const Case& c : cases) {
        v.m_rcPrint = CRect(1, 2, 300, 400);
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_SET));
        EXPECT_EQ(doc->m_nPickMode, 3);
        Drag(c.from, c.to);
        EXPECT_EQ(v.m_rcPrint, c.range) << c.from.x << "," << c.from.y;
        EXPECT_EQ(doc->m_nPickMode, 1) << "back to selection";
        doc->OnEditUndo();
        EXPECT_EQ(v.m_rcPrint, CRect(1, 2, 300, 400));
    }

    // The common range goes to every registered view.
    doc->AddViewPos(L"A");
    doc->AddViewPos(L"B");
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, 34039));
    EXPECT_EQ(doc->m_nPickMode, 5);
    Drag(CPoint(300, 200), CPoint(100, 60));
    EXPECT_EQ(v.m_rcPrint, CRect(100, 60, 300, 200));
    for (CViewPos* r : doc->m_ViewPosArray)
        EXPECT_EQ(r->m_rcPrint, CRect(100, 60, 300, 200));

    // Adjusting: greyed without a range; a drag of the bottom-right handle
    // (outside the range) resizes it, one undo step; a press beside the
    // range changes nothing.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_CHANGE));
    EXPECT_EQ(doc->m_nPickMode, 4);
    Drag(CPoint(302, 202), CPoint(352, 232));
    EXPECT_EQ(v.m_rcPrint, CRect(100, 60, 350, 230));
    EXPECT_EQ(doc->m_nPickMode, 1);
    doc->OnEditUndo();
    EXPECT_EQ(v.m_rcPrint, CRect(100, 60, 300, 200));
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_CHANGE));
    Drag(CPoint(400, 300), CPoint(420, 320));
    EXPECT_EQ(v.m_rcPrint, CRect(100, 60, 300, 200));
    EXPECT_EQ(doc->m_nPickMode, 1);

    // Clear: one undo step.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_PRINT_RANGE_CLEAR));
    EXPECT_TRUE(v.m_rcPrint.IsRectEmpty());
    doc->OnEditUndo();
    EXPECT_EQ(v.m_rcPrint, CRect(100, 60, 300, 200));
}

TEST_F(GraphicViewPrint, LabelAndSizeCommands)
{
    Portal();
    CRect client;
    view->GetClientRect(&client);
    // Ctrl+L: "テキスト" at the centre, fitted to its text at once.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_ADD_LABEL));
    ASSERT_EQ(doc->m_LabelArray.GetSize(), 1);
    const CLabel& added = *doc->m_LabelArray[0];
    EXPECT_EQ(added.GetText(), L"テキスト");
    EXPECT_EQ(added.m_block.rect.TopLeft(), CPoint(client.Width() / 2 - 25, client.Height() / 2 - 8));
    EXPECT_FALSE(added.m_bFit);
    EXPECT_TRUE(doc->IsModified());

    // The label commands are greyed without a selected label; with one,
    // aligning asks for two.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, 34033));
    doc->m_LabelArray[0]->m_bSelected = true;
    boxes.Clear();
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, 34033));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"２つ以上のラベルを選択して下さい。\nこの操作は無視されます。");
    boxes.Clear();
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, 34030));
    EXPECT_EQ(doc->m_LabelArray.GetSize(), 0);

    // The section list names each section with its material.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_ADD_SECTION_LIST_LABEL));
    ASSERT_EQ(doc->m_LabelArray.GetSize(), 1);
    EXPECT_EQ(doc->m_LabelArray[0]->GetText().Left(7), L"断面リスト\r\n");

    // Fonts one step larger, diagram scales one step up.
    std::vector<int> heights;
    for (const LOGFONT& f : doc->m_Font)
        heights.push_back(f.lfHeight);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_FONT_LARGER));
    for (int k = 0; k < CZUV3DocValues::kFontCount; ++k)
        EXPECT_EQ(doc->m_Font[k].lfHeight, heights[k] < 120 ? heights[k] + 5 : heights[k] < 720 ? heights[k] + 10 : heights[k]);
    const int stress = doc->m_ViewPos.m_nSetting[CViewPos::StressLength];
    ui.PressKey('2', FCONTROL);
    EXPECT_EQ(doc->m_ViewPos.m_nSetting[CViewPos::StressLength], stress + 5);

    // Grid and member axes switch.
    const BOOL grid = doc->m_bShowGrid;
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_GRID));
    EXPECT_NE(doc->m_bShowGrid, grid);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_MEMBER_AXES));
    EXPECT_NE(doc->m_nMembDisplay, 0);
}
