// The plane program started headless: the status panes, the refusal to
// start without its data files, the grid's column widths over restarts with
// other font sizes, the about box's version line, the commands of the
// graphic view that the program's windows serve, the bundled sample's
// seismic case in its dialog before any analysis, and the end with nothing
// left behind.
#include "framework/base/File.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/gdi/GdiObject.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/framework/ui/EigenKeepsResults.h"
#include "tests/zuv_ui/SampleOutputLoad.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv2/ui/ZUV2View.h"
#include "framework/ui/Menu.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/GridCommands.h"
#include "framework/headless/DialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

CString PlaneResourceFolder() { return CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")); }

class PlaneProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(PlaneResourceFolder());
        gdiAtStart = GdiLiveObjectCount();
    }
    void TearDown() override
    {
        Stop();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << "windows left";
        EXPECT_EQ(GdiLiveObjectCount(), gdiAtStart) << "drawing objects left";
        SetProgramFolder(CString());
        ForgetPrinterSettings();
    }
    // Starts the program; false when it refused.
    bool Start(std::vector<CString> args = {})
    {
        app = std::make_unique<CZUV2App>();
        app->SetArguments(std::move(args));
        if (!app->InitInstance())
            return false;
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
        return true;
    }
    // Ends the program as a close of the frame does (the profile written).
    void Close()
    {
        boxes.Plan(IDNO);
        frame->OnClose();
        Stop();
    }
    void Stop()
    {
        if (app)
            app->ExitInstance();
        app.reset();
        frame = nullptr;
        doc = nullptr;
    }
    CZUV2GridView* Grid() const { return dynamic_cast<CZUV2GridView*>(frame->GridPane()); }

    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<CZUV2App> app;
    CMainFrame* frame = nullptr;
    CZUV2Doc* doc = nullptr;
    long gdiAtStart = 0;
};

TEST_F(PlaneProgramTest, StartsWithItsPanesBarsAndTitle)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame->GetWindowTextValue(), CString(L"無題 - ZUV2"));
    ASSERT_NE(dynamic_cast<CZUV2View*>(frame->GraphicPane()), nullptr);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane());
    EXPECT_EQ(doc->m_SysFontSize[0], 95);
    EXPECT_EQ(doc->m_SysFontSize[1], 110);
    CToolBar& keys = frame->Bar(4);
    EXPECT_EQ(keys.GetButtonText(5), CString(L"F5 CALC STRESS"));
    EXPECT_EQ(keys.GetButtonText(13), CString(L"F12 2DRendering"));
    // Seven combo boxes: viewpoints, sections, five stress components.
    for (UINT id = ID_COMBO_VIEWPOINT; id <= ID_COMBO_STRESS_WALL; ++id)
        EXPECT_NE(frame->Combo(id), nullptr) << id;
    EXPECT_EQ(frame->Combo(ID_COMBO_STRESS_WALL)->GetCount(), 8);
    EXPECT_EQ(frame->Combo(ID_COMBO_SECTION)->GetLBTextValue(0), CString(L"1:未定義")); // no section yet
    // The grid shows the node table with the titles of the header file.
    EXPECT_EQ(Grid()->GetColumnCount(), 15);
    EXPECT_FALSE(Grid()->GetColumnTitleText(1).IsEmpty());
}

TEST_F(PlaneProgramTest, StatusPanesShowTheCursorInCentimetresAndTheScale)
{
    ASSERT_TRUE(Start());
    CStatusBar& status = frame->StatusBar();
    EXPECT_EQ(status.GetPaneText(kPaneCoordinates), CString(L"座標"));
    frame->SendMessage(WM_APP, static_cast<WPARAM>(150), static_cast<LPARAM>(-1225));
    frame->SendMessage(WM_APP + 1, 0, 250);
    ui.Pump();
    EXPECT_EQ(status.GetShownText(kPaneCoordinates), CString(L"X:   +1.50 Z:  -12.25"));
    EXPECT_EQ(status.GetShownText(kPaneScale), CString(L"1/250"));
}

TEST_F(PlaneProgramTest, WithoutAHeaderFileTheStartShows3148AndEnds)
{
    for (const wchar_t* missing : {L"GridHeader2.txt", L"ReportHeader2.txt"}) {
        SCOPED_TRACE(CString(missing).ToUtf8());
        TestFolder folder;
        for (const wchar_t* file : {L"GridHeader2.txt", L"ReportHeader2.txt", L"ReportPage2.html"})
            if (CString(file) != missing)
                CFile::ReplaceWithCopy(folder.Path() + file, PlaneResourceFolder() + file);
        SetProgramFolder(folder.Path());
        ScriptedMessageBoxes refusals;
        EXPECT_FALSE(Start());
        ASSERT_EQ(refusals.Texts().size(), 1u);
        EXPECT_EQ(refusals.Texts()[0], CString(L"必要なファイルがありません。\nZUVを再インストールしてください。"));
        Stop();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u);
    }
}

// The stored widths of the node table's columns 1 and 2 after a close with
// the font size, and what the grid shows of them.
TEST_F(PlaneProgramTest, FontSizesScaleTheShownWidthsAndNeverTheStoredOnes)
{
    WriteProfileString(L"Grid", L"GridColWidth0", L"40,100,200,60,60,60,60,60,60,60,60,60,60,60,60");
    const struct {
        int fontSize1;
        int shown1, shown2;
    } cases[] = {{88, 80, 160}, {150, 136, 255}, {110, 100, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontSize1);
        for (int start = 0; start < 3; ++start) {
            WriteProfileInt(L"Settings", L"FontSize1", c.fontSize1);
            ASSERT_TRUE(Start());
            EXPECT_EQ(doc->m_GridColWidths[1], 100) << "start " << start;
            EXPECT_EQ(doc->m_GridColWidths[2], 200) << "start " << start;
            EXPECT_EQ(Grid()->GetColumnWidth(1), c.shown1);
            EXPECT_EQ(Grid()->GetColumnWidth(2), c.shown2);
            Close();
        }
    }
}

TEST_F(PlaneProgramTest, ADraggedWidthIsStoredUnscaled)
{
    WriteProfileInt(L"Settings", L"FontSize1", 88);
    ASSERT_TRUE(Start());
    Grid()->SetColumnWidth(3, 88);
    EXPECT_EQ(Grid()->GetColumnWidth(3), 88);
    EXPECT_EQ(doc->m_GridColWidths[3], 110);
}

TEST_F(PlaneProgramTest, TheAboutBoxNamesTheBuildsWordSize)
{
    const CString line = CZUV2App::AboutVersionLine();
    EXPECT_EQ(line.Find(L"ZUV2 Version " + CZUV2App::VersionString() + L" "), 0);
    EXPECT_TRUE(line.Right(5) == (sizeof(void*) == 8 ? CString(L"64bit") : CString(L"32bit"))) << line.ToUtf8();
    EXPECT_EQ(CZUV2App::AppIdentity().Find(L"Kestrow.ZUV2."), 0);
}

// The eigenvalue command on the sample: the mode count is asked in the
// one-value dialog (in this program's numbering) and the periods show in the
// text viewer, which offers the output stem + "-eig" to save.
TEST_F(PlaneProgramTest, TheEigenCommandAsksItsModeCountAndShowsTheList)
{
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, PlaneResourceFolder() + L"samples/Sample2.zu2");
    ASSERT_TRUE(Start({sample}));
    CString prompt, unit, list, saveName;
    ui.ExpectDialog(IDD_INPUT, [&](DialogDriver& d) {
        prompt = d.Text(zuv2ui::IDC_INPUT_PROMPT);
        unit = d.Text(zuv2ui::IDC_INPUT_UNIT);
        d.Type(zuv2ui::IDC_TEXT, L"2");
        d.PressOK();
    });
    ui.ExpectDialog(IDD_TEXTVIEWER, [&](DialogDriver& d) {
        list = d.Text(zuv2ui::IDC_TEXT);
        saveName = static_cast<CEditDlg&>(d.Dialog()).m_strFileName;
        d.PressCancel();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_EIGEN));
    EXPECT_EQ(ui.PendingScripts(), 0u);
    EXPECT_EQ(unit, CString(L"次"));
    EXPECT_GE(prompt.Find(L"固有値の次数"), 0) << prompt.ToUtf8();
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(saveName, folder.Path() + L"Sample2-eig.txt");
    EXPECT_TRUE(boxes.Texts().empty()) << (boxes.Texts().empty() ? std::string() : boxes.Texts()[0].ToUtf8());
}

// F5, the eigenvalue command, a save and a reopen of the sample: the result
// maxima that scale the diagrams, and the moment diagram the graphic view
// draws, are those of F5 alone at every step.
TEST_F(PlaneProgramTest, EigenvaluesAfterF5KeepTheDiagramsThroughSaveAndReopen)
{
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, PlaneResourceFolder() + L"samples/Sample2.zu2");
    ASSERT_TRUE(Start({sample}));
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    auto picture = [&] {
        const auto& h = doc->m_ZUV;
        ResultPicture p;
        for (const double* maxima : {h.maxDisp, h.maxForce, h.maxThird})
            p.maxima.insert(p.maxima.end(), maxima, maxima + 3);
        doc->m_ViewPos.SetDisplayMode(35); // the moment diagram
        frame->GraphicPane()->Invalidate();
        p.drawing = ui.Paint(*frame->GraphicPane())->GetText();
        return p;
    };
    EXPECT_GT(picture().maxima[5], 0.0) << "the largest moment";
    ExpectEigenvaluesKeepTheResults(
        ui, boxes, {ID_CALC_EIGEN, IDD_INPUT, zuv2ui::IDC_TEXT, IDD_TEXTVIEWER}, [&] { return frame; }, picture,
        [&] {
            Stop();
            ASSERT_TRUE(Start({sample}));
        });
}

// The sample as shipped, before any analysis: the row of 地震X in the
// output-load table, Ctrl+E, OK as it stands is accepted, the document
// counting the basic load cases its loads use.
TEST_F(PlaneProgramTest, TheSamplesSeismicCaseIsAcceptedInItsDialogBeforeAnyAnalysis)
{
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, PlaneResourceFolder() + L"samples/Sample2.zu2");
    ASSERT_TRUE(Start({sample}));
    ASSERT_FALSE(doc->m_bResults);
    int largest = -1;
    doc->ForEachRecord<CNLoad>([&](const CNLoad& r, int) { largest = std::max(largest, r.m_nLoadNo); });
    doc->ForEachRecord<CMLoad>([&](const CMLoad& r, int) { largest = std::max(largest, r.m_nLoadNo); });
    doc->ForEachRecord<CTLoad>([&](const CTLoad& r, int) { largest = std::max(largest, r.m_nLoadNo); });
    ASSERT_GT(largest, 0);
    EXPECT_EQ(doc->m_nBasicLoadCount, largest + 1);

    ASSERT_NE(Grid(), nullptr);
    ExpectOutputLoadAcceptedAsItStands<CComb>(ui, boxes, *doc, *Grid(), CZUV2Doc::kGridOutputLoads,
                                              smalldlg::IDD_COMB, L"地震X");
}

bool MenuItemGrey(CMenu* menu, UINT id) { return menu && (menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED); }

// The graphic view's settings sheet is served by the program while it runs;
// commands nobody handles yet stay grey, built ones follow the document.
TEST_F(PlaneProgramTest, MenusShowWhatIsBuiltAndWhatTheDocumentAllows)
{
    ASSERT_TRUE(Start());
    CMenu* file = ui.OpenMenu(*frame, 0);
    EXPECT_FALSE(MenuItemGrey(file, ID_FILE_SAVE));
    EXPECT_TRUE(MenuItemGrey(file, ID_FILE_REPORT)) << "no results yet";
    EXPECT_TRUE(MenuItemGrey(file, ID_FILE_DXF)) << "no node yet";
    CMenu* view = ui.OpenMenu(*frame, 2);
    EXPECT_FALSE(MenuItemGrey(view, ID_VIEW_SETTINGS));
    EXPECT_TRUE(MenuItemGrey(view, ID_VIEWPOINT_EDIT)) << "no registered view yet";
    EXPECT_TRUE(MenuItemGrey(view, ID_VIEW_DETAIL_STRESS)) << "no member selected";
    doc->AddViewPos(L"V1");
    view = ui.OpenMenu(*frame, 2);
    EXPECT_FALSE(MenuItemGrey(view, ID_VIEWPOINT_EDIT));
    CMenu* calc = ui.OpenMenu(*frame, 6);
    EXPECT_FALSE(MenuItemGrey(calc, ID_CALC_STRESS));
    EXPECT_FALSE(MenuItemGrey(calc, ID_CALC_DATA_CHECK));
    EXPECT_TRUE(MenuItemGrey(calc, ID_CALC_MAX_STRESS));
    CMenu* help = ui.OpenMenu(*frame, 10);
    EXPECT_TRUE(MenuItemGrey(help, ID_HELP_FINDER));
    EXPECT_FALSE(MenuItemGrey(help, ID_APP_ABOUT));
}

// The main menu's "グリッド(&G)" holds the grid's commands. They are grey
// while the graphic view is the active view; once the user clicks a column
// title in the grid they act on it: the column sort, and on a result table
// the message that results are not sorted.
TEST_F(PlaneProgramTest, TheGridMenuSortsTheColumnTheUserClickedInTheGrid)
{
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, PlaneResourceFolder() + L"samples/Sample2.zu2");
    ASSERT_TRUE(Start({sample}));
    CMenu* bar = frame->GetMenu();
    int gridMenu = -1;
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
        CString text;
        bar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (text == L"グリッド(&G)")
            gridMenu = i;
    }
    ASSERT_GE(gridMenu, 0) << "no grid menu";
    std::vector<UINT> shown;
    CMenu* popup = ui.OpenMenu(*frame, gridMenu);
    for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        shown.push_back(popup->GetMenuItemID(i));
    using namespace gridcmd;
    EXPECT_EQ(shown,
              (std::vector<UINT>{kNewRow, kInsertRows, kDeleteRows, 0, kSelectElements, kEditRow, kSortColumn,
                                 kMoveRowUp, kMoveRowDown, 0, kCopyAppendRows, ID_EDIT_COPY, ID_EDIT_PASTE, kHelp}));
    EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane());
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, gridcmd::kNewRow));
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, gridcmd::kSortColumn));

    // The title of the X column clicked: the grid is the active view and
    // the column selected; Shift sorts from the largest X down.
    auto clickTitle = [&](int column) {
        const CRect cell = Grid()->GetCellRect(column, 0);
        const CPoint at(cell.CenterPoint().x, 5);
        ui.Mouse(*Grid(), CWnd::MouseAction::LButtonDown, at, MK_LBUTTON);
        ui.Mouse(*Grid(), CWnd::MouseAction::LButtonUp, at, 0);
        ui.Pump();
    };
    ASSERT_EQ(doc->m_GridKind, CZUV2Doc::kGridNodes);
    clickTitle(CNode::kColX);
    EXPECT_EQ(frame->GetActiveView(), Grid());
    ui.SetKeyDown(VK_SHIFT, true);
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, gridcmd::kSortColumn));
    ui.SetKeyDown(VK_SHIFT, false);
    std::vector<int> xs;
    doc->ForEachRecord<CNode>([&](const CNode& n, int) { xs.push_back(n.x); });
    ASSERT_GT(xs.size(), 1u);
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rend())) << "largest X first";
    EXPECT_NE(xs.front(), xs.back());
    EXPECT_TRUE(doc->CanUndo());

    // A result table: the user is told results are not sorted.
    ui.PressKey(VK_F5);
    ASSERT_TRUE(doc->m_bResults);
    doc->m_GridKind = CZUV2Doc::kGridDisplacements;
    doc->SelectTableItem(CZUV2Doc::kGridDisplacements);
    doc->RefreshGrids(0);
    clickTitle(1);
    boxes.Clear();
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, gridcmd::kSortColumn));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"計算結果は並び替えができません。"});
    EXPECT_TRUE(doc->m_bResults);
}

// After the end the graphic view's settings command is grey again: the
// program took its sheet away.
TEST_F(PlaneProgramTest, TheEndTakesTheSettingsSheetAwayFromTheView)
{
    ASSERT_TRUE(Start());
    Stop();
    CZUV2Doc alone;
    CZUV2View view(alone);
    struct EnableProbe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } state;
    state.m_nID = ID_VIEW_SETTINGS;
    state.DoUpdate(&view, true);
    EXPECT_FALSE(state.enabled);
}

} // namespace
