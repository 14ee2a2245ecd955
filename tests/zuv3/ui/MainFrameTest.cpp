// The program started headless: the main frame with its panes, bars and
// status texts, the "ビュー" toolbar's controls, the profile it reads and
// writes, the refusal to start without its data files, the bundled sample
// analysed with F5 through the command routing, and the end of the program
// with nothing left behind.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/base/File.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Menu.h"
#include "tests/framework/ui/EigenKeepsResults.h"
#include "tests/support/SampleFrames.h"
#include "tests/zuv_ui/SampleOutputLoad.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv3/document/PlaneFrameFile.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Version.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/AboutDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv_ui/RecentFileList.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/ui/ZUV3GridView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zuv3ui;

namespace {

// True unless the pane's style carries the SBPS_DISABLED bit, so a pane counts as enabled whatever
// its other style bits are.
bool PaneEnabled(const CStatusBar& bar, int pane) { return !(bar.GetPaneStyle(pane) & SBPS_DISABLED); }

// Each test starts its own application through Start and reads the frame and document pointers it
// stores; TearDown ends whatever application is still held and then checks that no window outlived
// it.
class MainFrameTest : public Zuv3UiTest {
protected:
    // Tests that already ended and reset their application leave app null, so ExitInstance runs
    // only once per application; the window count is checked only after the object is gone, so
    // windows it destroys on destruction count too.
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << "windows left";
        Zuv3UiTest::TearDown();
    }
    // Starts the program with the arguments; false when it refused.
    bool Start(std::vector<CString> args = {})
    {
        // Assigning a new application destroys any previous one, which lets a test call
        // ExitInstance and then Start again without a reset.
        app = std::make_unique<CZUV3App>();
        app->SetArguments(std::move(args));
        if (!app->InitInstance())
            return false;
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE; // no copy into the user's cache folder
        return true;
    }
    // A copy of the bundled sample in a private folder.
    CString SampleCopy()
    {
        const CString copy = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(copy, ResourceFolder() + L"samples/Sample3.zu3");
        return copy;
    }
    // The guard on combo makes an unknown control id yield an empty list rather than a null
    // dereference.
    std::vector<CString> ComboItems(UINT id) const
    {
        std::vector<CString> items;
        CComboBox* combo = frame->Combo(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBTextValue(i));
        return items;
    }
    // CommandToIndex turns the command id into the button's index on that bar before the enabled
    // state is read.
    bool ButtonEnabled(CToolBar& bar, UINT id) { return bar.IsButtonEnabled(bar.CommandToIndex(id)); }
    // A document of the unit system (1 kN, 0 tf) built by the function,
    // saved in the private folder; its path.
    CString SaveModel(int unit, const std::function<void(CZUV3Doc&)>& build)
    {
        const CString path = folder.Path() + L"model.zu3";
        CZUV3Doc file;
        file.OnNewDocument();
        file.m_Unit[0] = unit;
        build(file);
        EXPECT_TRUE(file.OnSaveDocument(path));
        return path;
    }
    // The graphic view in the fitted front view, picking with the mouse.
    CView* FrontViewPicking()
    {
        CView* view = frame->GraphicPane();
        ui.Paint(*view);
        ui.PressKey(VK_F11);
        ui.Paint(*view);
        doc->m_nPickMode = 1;
        return view;
    }
    // Averages the end nodes' screen points with integer division, so ends at (10,20) and (31,41)
    // give (20,30); the points are those of the last paint.
    CPoint MemberMiddle(int m) const
    {
        const CPoint a = doc->m_NodeArray[doc->m_MembArray[m]->m_nNodeI]->m_ptScreen;
        const CPoint b = doc->m_NodeArray[doc->m_MembArray[m]->m_nNodeJ]->m_ptScreen;
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    // A press and a release at the same point, with the button flag on the press only, making one
    // click rather than a drag.
    void Click(CView& view, CPoint at)
    {
        ui.Mouse(view, CWnd::MouseAction::LButtonDown, at, MK_LBUTTON);
        ui.Mouse(view, CWnd::MouseAction::LButtonUp, at, 0);
    }

    TestFolder folder;
    std::unique_ptr<CZUV3App> app;
    CMainFrame* frame = nullptr;
    CZUV3Doc* doc = nullptr;
};

TEST_F(MainFrameTest, AFirstStartWithAnEmptyProfileTakesTheDefaults)
{
    ASSERT_TRUE(Start());
    int width = 0, height = 0, minimum = 0;
    // Both calls write the current size and the minimum through their reference arguments; minimum
    // is read only to satisfy the call.
    frame->OuterSplitter().GetColumnInfo(0, width, minimum);
    frame->InnerSplitter().GetRowInfo(0, height, minimum);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(doc->m_SysFontSize[0], 95);  // menu and toolbars 9.5 pt
    EXPECT_EQ(doc->m_SysFontSize[1], 110); // tree and grid 11 pt
    // 455 is the fallback look; the visual style the fixture records is that look less 450, here
    // 5.
    EXPECT_EQ(frame->GetApplicationLook(), 455u);
    EXPECT_EQ(ui.visualStyle, 5);
    EXPECT_EQ(frame->GetWindowTextValue(), CString(L"無題 - ZUV3"));
    // The panes exist (the grid an empty view until it is built), the
    // graphic view is the active one.
    ASSERT_NE(frame->TreePane(), nullptr);
    ASSERT_NE(frame->GridPane(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane());
    EXPECT_EQ(frame->TreePane()->GetFont(), &frame->PaneFont());
    LOGFONT pane;
    frame->PaneFont().GetLogFont(&pane);
    EXPECT_EQ(CString(pane.lfFaceName), CString(L"MS Sans Serif"));
}

TEST_F(MainFrameTest, FontSizesOutsideTheirRangeAreReplaced)
{
    // FontSize 30 and FontSize1 200 both lie outside the accepted range and come back as 100,
    // while TreeWidth 220 is in range and is kept as written.
    WriteProfileInt(L"Settings", L"FontSize", 30);
    WriteProfileInt(L"Settings", L"FontSize1", 200);
    WriteProfileInt(L"Settings", L"TreeWidth", 220);
    // The stored column widths are read as given, a comma list with 40 for column 0, 100 for
    // column 1 and 200 for column 2.
    WriteProfileString(L"Grid", L"GridColWidth0", L"40,100,200,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60");
    ASSERT_TRUE(Start());
    EXPECT_EQ(doc->m_SysFontSize[0], 100);
    EXPECT_EQ(doc->m_SysFontSize[1], 100);
    // The grid scales the widths it shows; the stored ones stay as read.
    EXPECT_EQ(doc->m_GridColWidths[1], 100);
    EXPECT_EQ(doc->m_GridColWidths[2], 200);
    int width = 0, minimum = 0;
    frame->OuterSplitter().GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 220);
}

TEST_F(MainFrameTest, TheBarsCarryTheirButtonsControlsAndLabels)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame->MainToolBar().GetWindowTextValue(), CString(L"標準"));
    // Bars 0 to 4 of the frame, in this order, with the main toolbar reached apart through
    // MainToolBar.
    const wchar_t* titles[5] = {L"表示", L"ツール１", L"ツール２", L"ビュー", L"ファンクション"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame->Bar(i).GetWindowTextValue(), CString(titles[i]));
    CToolBar& function = frame->Bar(4);
    EXPECT_TRUE(function.IsBottom());
    // The function-key bar's button texts carry trailing spaces as given, and index 13 is F12
    // because separators take indexes among the twelve keys.
    EXPECT_EQ(function.GetButtonText(0), CString(L"F1 HELP  "));
    EXPECT_EQ(function.GetButtonText(13), CString(L"F12 RIGHT"));
    EXPECT_EQ(function.GetSeparatorWidth(4), 40);
    // Masking with TBBS_CHECKGROUP and comparing to the mask proves the bit is set whatever other
    // style bits the button has.
    EXPECT_EQ(frame->Bar(0).GetButtonStyle(0) & TBBS_CHECKGROUP, static_cast<UINT>(TBBS_CHECKGROUP));
    EXPECT_EQ(ComboItems(ID_COMBO_STRESS_COLUMN).size(), 14u);
    EXPECT_EQ(ComboItems(ID_COMBO_STRESS_WALL).size(), 8u);
    EXPECT_EQ(frame->Combo(ID_COMBO_STRESS_BEAM)->GetCurSel(), 0);
    EXPECT_EQ(frame->Combo(ID_COMBO_HEIGHT)->GetWindowTextValue(), CString(L"0.00"));
    EXPECT_EQ(frame->Bar(3).GetControlWidth(frame->Bar(3).CommandToIndex(ID_COMBO_VIEWPOINT)), 150);
    // On an empty document the frame combo holds only the whole-model entry and the section combo
    // only one undefined section.
    EXPECT_EQ(ComboItems(ID_COMBO_FRAME), std::vector<CString>{L"全体"});
    EXPECT_EQ(ComboItems(ID_COMBO_SECTION), std::vector<CString>{L"1:未定義"});
}

TEST_F(MainFrameTest, StatusPanesShowTheCursorAndTheScaleTheViewPosts)
{
    ASSERT_TRUE(Start());
    CStatusBar& status = frame->StatusBar();
    EXPECT_EQ(status.GetItemID(kPaneCoordinates), ID_INDICATOR_PANE);
    EXPECT_EQ(status.GetPaneText(kPaneCoordinates), CString(L"座標"));
    // The coordinates arrive as whole hundredths: 123456 is shown as +1234.56 and -7890 as -78.90,
    // each padded to a fixed width; WM_APP + 1 carries the scale denominator, 250 shown as 1/250.
    frame->SendMessage(WM_APP, static_cast<WPARAM>(123456), static_cast<LPARAM>(-7890));
    frame->SendMessage(WM_APP + 1, 0, 250);
    // The panes show their new text only after the posted updates are pumped.
    ui.Pump();
    EXPECT_EQ(status.GetShownText(kPaneCoordinates), CString(L"X:+1234.56 Y:  -78.90"));
    EXPECT_EQ(status.GetShownText(kPaneScale), CString(L"1/250"));
    EXPECT_EQ(status.GetPaneText(0), CString(L"レディ"));
}

TEST_F(MainFrameTest, CommandsNotBuiltStayGreyAndBuiltOnesFollowTheDocument)
{
    ASSERT_TRUE(Start());
    // Buttons are enabled and checked by the idle update, so the pump must come before any state
    // is read.
    ui.Pump();
    CToolBar& display = frame->Bar(0);
    EXPECT_TRUE(ButtonEnabled(display, ID_CALC_STRESS));
    EXPECT_FALSE(ButtonEnabled(display, ID_FILE_REPORT)); // no results yet
    EXPECT_TRUE(ButtonEnabled(display, ID_VIEW_ZOOM_IN)); // the graphic view's
    EXPECT_TRUE(ButtonEnabled(frame->Bar(1), ID_ADD_NODE));
    EXPECT_FALSE(ButtonEnabled(frame->Bar(3), ID_HEIGHT_LABEL));
    EXPECT_FALSE(ButtonEnabled(frame->Bar(3), ID_VIEWPOINT_DELETE));
    EXPECT_TRUE(frame->Combo(ID_COMBO_FRAME)->IsWindowEnabled());
    EXPECT_TRUE(display.IsButtonChecked(display.CommandToIndex(ID_MODE_ADD_MEMBER)));
    EXPECT_TRUE(PaneEnabled(frame->StatusBar(), kPaneCoordinates));

    // Menu 0 is File, 1 Edit and 10 Help; items are greyed as the menu opens, and the first
    // recent-file slot is grey because no file has been opened yet.
    CMenu* file = ui.OpenMenu(*frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->GetMenuState(ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(file->GetMenuState(ID_FILE_IMPORT_TEXT, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(file->GetMenuState(ID_FILE_MRU_FIRST, MF_BYCOMMAND) & MF_GRAYED);
    CMenu* edit = ui.OpenMenu(*frame, 1);
    EXPECT_TRUE(edit->GetMenuState(ID_EDIT_UNDO, MF_BYCOMMAND) & MF_GRAYED);
    CMenu* help = ui.OpenMenu(*frame, 10);
    EXPECT_TRUE(help->GetMenuState(ID_HELP_FINDER, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(help->GetMenuState(ID_APP_ABOUT, MF_BYCOMMAND) & MF_GRAYED);
    // ChooseMenuCommand returns false for a greyed item and runs nothing.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_HELP_FINDER));

    // The select mode checks its button instead of the draw mode's.
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_DISPLAYBAR));
    EXPECT_FALSE(display.IsShownFlag());
    display.ShowWindow(SW_SHOW);
    frame->OnCommand(ID_MODE_SELECT, CN_COMMAND, nullptr);
    // The pump lets the update handlers move the check from the draw-mode button to the select
    // button.
    ui.Pump();
    EXPECT_EQ(doc->m_nPickMode, 1);
    EXPECT_TRUE(display.IsButtonChecked(display.CommandToIndex(ID_MODE_SELECT)));
    EXPECT_FALSE(display.IsButtonChecked(display.CommandToIndex(ID_MODE_ADD_MEMBER)));
}

TEST_F(MainFrameTest, RegisteringAViewpointProposesTheNextNumberedName)
{
    ASSERT_TRUE(Start());
    // Each register command opens the input dialog once; the script types the name and presses OK,
    // so three viewpoints exist before the fourth is asked.
    for (const wchar_t* name : {L"南面", L"東面", L"俯瞰"}) {
        ui.ExpectDialog(IDD_INPUT, [name](DialogDriver& d) {
            d.Type(IDC_TEXT, name);
            d.PressOK();
        });
        frame->OnCommand(ID_VIEWPOINT_REGISTER, CN_COMMAND, nullptr);
    }
    // With three viewpoints the proposed name is the count plus one, 視点4, and the combo lists each
    // viewpoint as number:name.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"視点4"));
        EXPECT_EQ(d.Text(IDC_INPUT_PROMPT), CString(L"視点の名称"));
        d.PressOK();
    });
    frame->OnCommand(ID_VIEWPOINT_REGISTER, CN_COMMAND, nullptr);
    EXPECT_EQ(ComboItems(ID_COMBO_VIEWPOINT), (std::vector<CString>{L"1:南面", L"2:東面", L"3:俯瞰", L"4:視点4"}));
    EXPECT_EQ(frame->Combo(ID_COMBO_VIEWPOINT)->GetCurSel(), 3);
    ASSERT_EQ(doc->m_ViewPosArray.GetSize(), 4);
    EXPECT_EQ(doc->m_ViewPosArray[3]->GetName(), CString(L"視点4"));

    // Cancel registers nothing.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) { d.PressCancel(); });
    frame->OnCommand(ID_VIEWPOINT_REGISTER, CN_COMMAND, nullptr);
    EXPECT_EQ(doc->m_ViewPosArray.GetSize(), 4);
}

TEST_F(MainFrameTest, DeletingTheSecondOfThreeViewpointsNumbersTheRestAgain)
{
    ASSERT_TRUE(Start());
    for (const wchar_t* name : {L"a", L"b", L"c"})
        doc->AddViewPos(name);
    frame->OnDocumentReplaced();
    CComboBox* views = frame->Combo(ID_COMBO_VIEWPOINT);
    // Index 1 is 2:b; the pump lets the delete button become enabled for the selection before the
    // command is sent.
    views->UserSelected(1);
    ui.Pump();
    EXPECT_TRUE(frame->Bar(3).IsButtonEnabled(frame->Bar(3).CommandToIndex(ID_VIEWPOINT_DELETE)));
    frame->OnCommand(ID_VIEWPOINT_DELETE, CN_COMMAND, nullptr);
    // The remaining a and c are numbered again 1 and 2, and the combo has no selection afterwards.
    EXPECT_EQ(ComboItems(ID_COMBO_VIEWPOINT), (std::vector<CString>{L"1:a", L"2:c"}));
    EXPECT_EQ(views->GetCurSel(), -1);
    ASSERT_EQ(doc->m_ViewPosArray.GetSize(), 2);
    EXPECT_EQ(doc->m_ViewPosArray[1]->GetName(), CString(L"c"));
}

TEST_F(MainFrameTest, TheWorkingHeightIsShownWithTwoDecimalsAndStoredRounded)
{
    ASSERT_TRUE(Start());
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
        int stored;
    };
    // The height is stored in hundredths, rounded: 3.456 is 346 shown 3.46, -12.5 is -1250 shown
    // -12.50, and text that is not a number gives 0 shown 0.00.
    const Case cases[] = {{L"3.456", L"3.46", 346}, {L"0.29", L"0.29", 29}, {L"-12.5", L"-12.50", -1250},
                          {L"abc", L"0.00", 0}};
    CComboBox* height = frame->Combo(ID_COMBO_HEIGHT);
    for (const Case& c : cases) {
        height->UserTyped(c.typed);
        height->UserConfirmed();
        // Failures name the typed text, converted to UTF-8 so the stream can print it.
        EXPECT_EQ(height->GetWindowTextValue(), CString(c.shown)) << CString(c.typed).ToUtf8();
        EXPECT_EQ(doc->m_nWorkZ, c.stored) << CString(c.typed).ToUtf8();
    }
}

TEST_F(MainFrameTest, TheSampleOpensWithItsFramesSectionsAndTitle)
{
    const CString sample = SampleCopy();
    ASSERT_TRUE(Start({sample}));
    EXPECT_EQ(frame->GetWindowTextValue(), CString(L"Sample3.zu3 - ZUV3"));
    // Sections are listed as number;name in document order, ten in the sample.
    EXPECT_EQ(ComboItems(ID_COMBO_SECTION),
              (std::vector<CString>{L"1;C1", L"2;G1", L"3;G2", L"4;RG1", L"5;RG2", L"6;V1", L"7;P1", L"8;C2", L"9;G3",
                                    L"10;RG3"}));
    // The whole-model entry comes first, then the X frames, the Y frames with one leading space
    // and the Z frames with two, each as number <name>.
    EXPECT_EQ(
        ComboItems(ID_COMBO_FRAME),
        (std::vector<CString>{L"全体", L"X1 <X1>", L"X2 <X2>", L"X3 <X3>", L"X4 <X4>", L"X5 <X5>", L"X6 <X6>",
                              L" Y1 <Y1>", L" Y2 <Y2>", L"  Z1 <1FL>", L"  Z2 <2FL>", L"  Z3 <RFL>", L"  Z4 <看板>"}));
    // The returned value is the entry's index in the frame combo, 10 for the second Z frame after
    // 全体, six X, two Y and the first Z; a name not listed gives -1.
    EXPECT_EQ(frame->SelectDisplayFrame(L"  Z2 <2FL>"), 10);
    EXPECT_EQ(frame->SelectDisplayFrame(L"Y7"), -1);
    // The frame combo filters the view.
    CComboBox* frames = frame->Combo(ID_COMBO_FRAME);
    // Index 7 is the first Y frame, so the axis becomes 1 and the view position keeps the entry's
    // full text, leading space included.
    frames->UserSelected(7);
    EXPECT_EQ(doc->m_nFrameAxis, 1);
    EXPECT_EQ(doc->m_ViewPos.m_strFrame, CString(L" Y1 <Y1>"));
    // The recent files name it.
    CMenu* file = ui.OpenMenu(*frame, 0);
    CString item;
    file->GetMenuString(ID_FILE_MRU_FIRST, item, MF_BYCOMMAND);
    EXPECT_EQ(item, CString(L"&1 Sample3.zu3"));
    EXPECT_FALSE(file->GetMenuState(ID_FILE_MRU_FIRST, MF_BYCOMMAND) & MF_GRAYED);
}

// The sample's frames are numbered as its automatic frame numbering
// numbers them, each name standing once on its axis.
TEST_F(MainFrameTest, TheSampleNumbersItsFramesAsTheAutomaticNumberingDoes)
{
    ASSERT_TRUE(Start({SampleCopy()}));
    // The first function reads each node's frame numbers along the three axes in record order; the
    // second runs the automatic numbering command through the menu.
    ExpectFramesNumberedAutomatically(
        [this] {
            std::vector<std::vector<int>> frames;
            doc->ForEachRecord<CNode>([&frames](const CNode& n, int) {
                frames.push_back({n.m_byFrame[0], n.m_byFrame[1], n.m_byFrame[2]});
            });
            return frames;
        },
        [this] { return ui.ChooseMenuCommand(*frame, ID_TOOL_AUTO_FRAME_NUMBERS); });
    ExpectEveryFrameNameOnce(doc->m_FrameNames);
}

// The sample as shipped, before any analysis: the row of 地震X in the
// output-load table, Ctrl+E, OK as it stands is accepted, the document
// counting the basic load cases its loads use.
TEST_F(MainFrameTest, TheSamplesSeismicCaseIsAcceptedInItsDialogBeforeAnyAnalysis)
{
    ASSERT_TRUE(Start({SampleCopy()}));
    ASSERT_FALSE(doc->m_bResults);
    int largest = -1;
    // A generic lambda, so one body serves every load record type through its m_nLoadCase; cases
    // count from 0, so a largest case 2 means three basic cases.
    const auto use = [&largest](const auto& r, int) { largest = std::max(largest, r.m_nLoadCase); };
    doc->ForEachRecord<CNLoad>(use);
    doc->ForEachRecord<CMLoad>(use);
    doc->ForEachRecord<CTLoad>(use);
    doc->ForEachRecord<CGLoad>(use);
    doc->ForEachRecord<CSLoad>(use);
    doc->ForEachRecord<CSlab>(use);
    ASSERT_GT(largest, 0);
    EXPECT_EQ(doc->m_nBasicLoadCount, largest + 1);

    // The grid pane is an empty view until the grid is built, so the cast may give null and the
    // test stops there.
    auto* grid = dynamic_cast<CZUV3GridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    ExpectOutputLoadAcceptedAsItStands<CComb>(ui, boxes, *doc, *grid, CZUV3Doc::kGridOutputLoads, IDD_COMB, L"地震X");
}

TEST_F(MainFrameTest, F5AnalysesTheSampleUnderAProgressWindow)
{
    ASSERT_TRUE(Start({SampleCopy()}));
    ui.Pump();
    ui.PressKey(VK_F5);
    // Google Test evaluates the streamed message only on failure, so Texts()[0] is read only when
    // a box was shown.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    ASSERT_TRUE(doc->m_bResults);
    EXPECT_TRUE(frame->IsWindowEnabled());
    // The twelve bases carry what stands on them in load case 0: the floors
    // (the office 108 m² x (6.0 + 5.5) kN/m², the annex 36 m² x (9.0 +
    // 7.5) kN/m²) 1836 kN, six secondary beams of 6 m x 0.25 kN/m 9 kN, the
    // two signs 10 kN and the self weights in kN/m to two decimals (steel
    // 78.5 kN/m³, concrete 24 kN/m³): columns 62.4 m x 1.06, beams 36 m x
    // 0.56 + 24 m x 0.65 + 60 m x 0.49, braces 57.25 m x 0.22, posts 4 m x
    // 0.31, RC columns 31.2 m x 8.64 and RC beams 48 m x 6.72, 737.27 kN.
    double vertical = 0, horizontal = 0;
    // Supports 0 to 11 hold load case 0, whose vertical reactions are summed; the entries for load
    // case 1 begin m_ZUV.m_nNode entries later, and their X reactions are summed.
    for (int node = 0; node < 12; ++node) {
        vertical += doc->GetSprt(node)->m_dValue[2];
        horizontal += doc->GetSprt(doc->m_ZUV.m_nNode + node)->m_dValue[0];
    }
    // 1836 + 9 + 10 + 737.2676 = 2592.2676 kN, checked to within 0.001.
    EXPECT_NEAR(vertical, 2592.2676, 1e-3);
    // Load case 1 along X: the office's storey forces 116 kN and 164 kN, the
    // annex's 76 kN and 104 kN, the signs' 2 x 5 kN.
    EXPECT_NEAR(std::fabs(horizontal), 470.0, 1e-6);
    // The report button follows the results only after the idle update has run.
    ui.Pump();
    EXPECT_TRUE(ButtonEnabled(frame->Bar(0), ID_FILE_REPORT));
}

TEST_F(MainFrameTest, ClosingWritesThePaneSizesFontSizesAndVersionAndEndsTheProgram)
{
    ASSERT_TRUE(Start());
    // Exiting destroys the frame, asks the loop to quit and writes the profile; the values read
    // back are the first-start defaults.
    frame->OnCommand(ID_APP_EXIT, CN_COMMAND, nullptr);
    EXPECT_FALSE(frame->IsCreated());
    EXPECT_TRUE(ui.QuitRequested());
    EXPECT_EQ(GetProfileInt(L"Settings", L"TreeWidth", 0), 160);
    EXPECT_EQ(GetProfileInt(L"Settings", L"ViewHeight", 0), 300);
    EXPECT_EQ(GetProfileInt(L"Settings", L"FontSize", 0), 95);
    EXPECT_EQ(GetProfileInt(L"Settings", L"FontSize1", 0), 110);
    EXPECT_EQ(GetProfileString(L"Settings", L"Version"), GetVersionString());
}

TEST_F(MainFrameTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheProgram)
{
    ASSERT_TRUE(Start());
    doc->SetModifiedFlag(TRUE);
    // The planned answer is given to the next message box; Cancel keeps the frame alive and no
    // quit is requested.
    boxes.Plan(IDCANCEL);
    frame->OnClose();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"無題 への変更を保存しますか?"));
    EXPECT_TRUE(frame->IsCreated());
    EXPECT_FALSE(ui.QuitRequested());
    // No closes without saving and the frame is destroyed; this application is ended and checked
    // in TearDown.
    boxes.Plan(IDNO);
    frame->OnClose();
    EXPECT_FALSE(frame->IsCreated());
}

TEST_F(MainFrameTest, FrameNamesGoIntoTheDocumentAndTheFrameCombo)
{
    ASSERT_TRUE(Start({SampleCopy()}));
    // Entry 1 of the X list is renamed through the edit and IDC_BUTTON_1 before OK, so the name
    // goes into the document and into the frame combo entry X1.
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        d.Select(IDC_FRAME_LIST_X, 1);
        d.Type(IDC_FRAME_EDIT_X, L"中通り");
        d.Click(IDC_BUTTON_1);
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_FRAME_NAMES));
    EXPECT_EQ(doc->m_FrameNames[0][1], CString(L"中通り"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ComboItems(ID_COMBO_FRAME)[1], CString(L"X1 <中通り>"));
}

// The lists of the analysis reach the text viewer with the file name its
// save proposes; the eigenvalue analysis asks the number of modes in the
// one-value input.
// The DXF export runs from the menu through its dialog: greyed on an empty
// model, proposing the document's stem with ".dxf" on the sample, and the
// file written is the drawing (its first section the header).
TEST_F(MainFrameTest, TheDxfExportAsksItsDialogAndWritesTheDrawing)
{
    // An empty model greys the export; this first application must end before the sample starts in
    // a new one.
    ASSERT_TRUE(Start());
    CMenu* file = ui.OpenMenu(*frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->GetMenuState(ID_FILE_DXF, MF_BYCOMMAND) & MF_GRAYED);
    app->ExitInstance();
    app.reset();

    const CString sample = SampleCopy();
    // Drops the four characters of .zu3, leaving folder and file name without extension.
    const CString stem = sample.Left(sample.GetLength() - 4);
    ASSERT_TRUE(Start({sample}));
    file = ui.OpenMenu(*frame, 0);
    EXPECT_FALSE(file->GetMenuState(ID_FILE_DXF, MF_BYCOMMAND) & MF_GRAYED);
    const CString target = folder.Path() + L"図面.dxf";
    CString proposed;
    ui.ExpectDialog(IDD_DXFFILE, [&](DialogDriver& d) {
        proposed = d.Text(IDC_DXF_FILE);
        d.Type(IDC_DXF_FILE, target);
        // Unchecking IDC_DXF_OPEN keeps the written drawing from being opened after the export.
        d.SetCheck(IDC_DXF_OPEN, BST_UNCHECKED);
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_DXF));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    EXPECT_EQ(proposed, stem + L".dxf");
    CFile written;
    ASSERT_TRUE(written.Open(target, CFile::modeRead));
    EXPECT_GT(written.GetLength(), 1000u);
    char head[20] = {};
    written.Read(head, 19);
    // A DXF file starts with group code 0 and SECTION, then group code 2, each on its own line;
    // the CRLF endings are part of what is compared.
    EXPECT_EQ(std::string(head, 19), std::string("  0\r\nSECTION\r\n  2\r\n"));
}

TEST_F(MainFrameTest, NodeWeightsAndEigenvaluesShowTheirListsInTheViewer)
{
    const CString sample = SampleCopy();
    const CString stem = sample.Left(sample.GetLength() - 4);
    ASSERT_TRUE(Start({sample}));
    CString shown, proposed;
    // The viewer script keeps the text shown and the file name the dialog would save to, read from
    // the CEditDlg behind the driver, and then closes it.
    auto viewer = [&](DialogDriver& d) {
        shown = d.Text(IDC_TEXT);
        proposed = static_cast<CEditDlg&>(d.Dialog()).m_strFileName;
        d.Close();
    };

    // The first box asked is answered Yes, so the node weights are computed again before their
    // list is shown.
    boxes.Plan(IDYES); // recompute the node weights
    ui.ExpectDialog(IDD_TEXTVIEWER, viewer);
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_NODE_WEIGHTS));
    EXPECT_EQ(proposed, stem + L"-nw.txt");
    EXPECT_GE(shown.GetLength(), 100);

    // The eigenvalue command first asks the number of modes in the one-value input, whose unit
    // label is 次; 2 is typed and becomes the document's mode count.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_INPUT_UNIT), CString(L"次"));
        d.Type(IDC_TEXT, L"2");
        d.PressOK();
    });
    ui.ExpectDialog(IDD_TEXTVIEWER, viewer);
    boxes.Clear();
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_EIGEN));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    EXPECT_EQ(proposed, stem + L"-eig.txt");
    EXPECT_GE(shown.GetLength(), 100);
    EXPECT_EQ(doc->ModeCountSetting(), 2);
    EXPECT_TRUE(frame->IsWindowEnabled());
}

// The node weights, F5, the eigenvalue command, a save and a reopen of the
// sample: the result maxima that scale the diagrams, and the moment diagram
// the graphic view draws, are those of F5 alone at every step.
TEST_F(MainFrameTest, EigenvaluesAfterF5KeepTheDiagramsThroughSaveAndReopen)
{
    const CString sample = SampleCopy();
    ASSERT_TRUE(Start({sample}));
    // The node weights must be computed before the stress analysis, so the masses come from them
    // rather than the stored values; the Yes answers the recompute question.
    boxes.Plan(IDYES); // recompute the node weights: the sample's masses
    ui.ExpectDialog(IDD_TEXTVIEWER, [](DialogDriver& d) { d.Close(); });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_NODE_WEIGHTS));
    boxes.Clear();
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    // Each picture gathers eighteen maxima, six each for displacements, stresses and the third
    // result set, then switches the view to display mode 35 and repaints so the drawing's text can
    // be compared between steps.
    auto picture = [&] {
        const auto& z = doc->m_ZUV;
        ResultPicture p;
        for (const double* maxima : {z.m_dMaxDisp, z.m_dMaxStrs, z.m_dMaxThird})
            p.maxima.insert(p.maxima.end(), maxima, maxima + 6);
        doc->m_ViewPos.SetDisplayMode(35); // the moment diagram
        frame->GraphicPane()->Invalidate();
        p.drawing = ui.Paint(*frame->GraphicPane())->GetText();
        return p;
    };
    // A positive largest displacement shows the F5 results are present before the eigenvalue run
    // starts.
    EXPECT_GT(picture().maxima[0], 0.0) << "the largest displacement";
    ExpectEigenvaluesKeepTheResults(
        ui, boxes, {ID_CALC_EIGEN, IDD_INPUT, IDC_TEXT, IDD_TEXTVIEWER}, [&] { return frame; }, picture,
        [&] {
            // Reopening ends the current application and starts a new one on the same copy.
            app->ExitInstance();
            app.reset();
            ASSERT_TRUE(Start({sample}));
        });
}

TEST_F(MainFrameTest, TheFirstSaveOfAPlaneFrameDocumentAsksBeforeReplacingItsZu3Namesake)
{
    ASSERT_TRUE(Start());
    const CString plane = folder.Path() + L"frame.zu2";
    const CString namesake = folder.Path() + L"frame.zu3";
    // A plane-frame file and a .zu3 file of the same stem holding four bytes; opening the first
    // gives the document the second's path.
    const std::vector<uint8_t> bytes = PlaneFrame(Zu2Fields());
    CFile::ReplaceWithBytes(plane, bytes.data(), bytes.size());
    CFile::ReplaceWithBytes(namesake, "keep", 4);
    ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(plane));
    ASSERT_EQ(doc->GetPathName(), namesake);
    // The graphic view's start leaves the name the document gave.
    const int recent = app->GetDocTarget()->RecentFiles().GetCount();
    // Running the view's initial update again must neither rename the document nor add a recent
    // file.
    frame->GraphicPane()->OnInitialUpdate();
    EXPECT_EQ(doc->GetPathName(), namesake);
    EXPECT_EQ(app->GetDocTarget()->RecentFiles().GetCount(), recent);
    doc->m_bBackup = FALSE;

    // No: the save-as dialog instead (cancelled here), the namesake stays.
    boxes.Clear();
    boxes.Plan(IDNO);
    // The save-as dialog is replaced by a handler that reports a cancel; the previous handler is
    // kept so it can be restored.
    SaveFileHandler previous = SetSaveFileHandler([](const SaveFileRequest&, CString&) { return false; });
    EXPECT_FALSE(app->GetDocTarget()->DoFileSave());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], namesake + L" は既に存在します。\n上書きしますか?");
    // The namesake still holds its four bytes after the No and the cancelled save-as.
    std::string kept(4, '\0');
    {
        CFile file(namesake, CFile::modeRead);
        file.Read(kept.data(), 4);
    }
    EXPECT_EQ(kept, "keep");

    // Yes: it is replaced; the next save asks nothing.
    boxes.Clear();
    // After Yes the file is written; a further save shows no second box, so the question is asked
    // only on the first save.
    boxes.Plan(IDYES);
    EXPECT_TRUE(app->GetDocTarget()->DoFileSave());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(app->GetDocTarget()->DoFileSave());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    SetSaveFileHandler(previous);
    // The namesake grew beyond its four bytes, so the document replaced it.
    EXPECT_GT(CFile(namesake, CFile::modeRead).GetLength(), 4u);
}

TEST_F(MainFrameTest, UserToolbarsAreMadeInTheCustomizeDialogAndKeptInTheProfile)
{
    ASSERT_TRUE(Start());
    // Delete is disabled before a user toolbar exists; the script names a new bar and adds three
    // commands by their menu text.
    ui.ExpectDialog(IDD_CUSTOMIZE, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_CUSTOM_DELETE));
        d.Type(IDC_CUSTOM_NAME, L"よく使う");
        d.Click(IDC_CUSTOM_NEW);
        d.SelectText(IDC_CUSTOM_COMMANDS, L"応力計算");
        d.Click(IDC_CUSTOM_ADD);
        d.SelectText(IDC_CUSTOM_COMMANDS, L"データチェック");
        d.Click(IDC_CUSTOM_ADD);
        d.SelectText(IDC_CUSTOM_COMMANDS, L"全視点共通設定");
        d.Click(IDC_CUSTOM_ADD);
        EXPECT_EQ(d.Items(IDC_CUSTOM_BUTTONS), (std::vector<CString>{L"応力計算", L"データチェック", L"全視点共通設定"}));
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEW_CUSTOMIZE));
    ASSERT_EQ(frame->UserToolBars().size(), 1u);
    CToolBar& bar = *frame->UserToolBars()[0];
    EXPECT_EQ(bar.GetWindowTextValue(), CString(L"よく使う"));
    EXPECT_EQ(bar.GetItemID(0), static_cast<UINT>(ID_CALC_STRESS));
    EXPECT_EQ(bar.GetItemID(1), static_cast<UINT>(ID_CALC_DATA_CHECK));
    // A command without a tooltip string shows its menu text.
    EXPECT_EQ(bar.GetItemID(2), 34039u);
    EXPECT_EQ(bar.GetButtonText(2), CString(L"全視点共通設定"));
    // A later start finds them again.
    app->ExitInstance();
    ASSERT_TRUE(Start());
    ASSERT_EQ(frame->UserToolBars().size(), 1u);
    EXPECT_EQ(frame->UserToolBars()[0]->GetCount(), 3);
}

// The look of the profile applies at start (one outside 450..464 gives the
// default); a look chosen in the menu applies at once and is kept.
TEST_F(MainFrameTest, TheApplicationLookComesFromTheProfileAndIsKept)
{
    struct Case {
        int stored;
        UINT look;
    };
    // 450 and 464 are the bounds kept as stored; 449, 465 and -1 lie outside and give 455.
    const Case cases[] = {{450, 450}, {461, 461}, {464, 464}, {449, 455}, {465, 455}, {-1, 455}};
    for (const Case& c : cases) {
        WriteProfileInt(L"Workspace", L"ApplicationLook", c.stored);
        ASSERT_TRUE(Start());
        EXPECT_EQ(frame->GetApplicationLook(), c.look) << c.stored;
        EXPECT_EQ(ui.visualStyle, static_cast<int>(c.look) - 450) << c.stored;
        app->ExitInstance();
        app.reset();
    }

    ASSERT_TRUE(Start());
    // Choosing 462 sets the visual style to 462 - 450 = 12 at once and writes 462 to the profile.
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, 462));
    EXPECT_EQ(ui.visualStyle, 12);
    EXPECT_EQ(GetProfileInt(L"Workspace", L"ApplicationLook", 0), 462);
    EXPECT_EQ(frame->GetApplicationLook(), 462u);
}

TEST_F(MainFrameTest, RecentFilesKeepTheEightNewestFirstEachOnce)
{
    // The paths only name files; the list stores the strings and never opens them.
    auto path = [](int i) { return CString::Formatted(L"/data/m%i.zu3", i); };
    struct Case {
        const char* name;
        std::vector<int> added;    // in this order; -1 an empty path
        std::vector<int> expected; // newest first
    };
    // Eight entries at most, newest first; adding a path already listed moves it to the top
    // without a duplicate, and an empty path is dropped.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"an empty path is not kept", {1, -1}, {1}},
        {"opened again moves to the top", {1, 2, 3, 1}, {1, 3, 2}},
        {"the ninth drops the oldest", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2}},
        {"an old one opened again keeps the rest", {1, 2, 3, 4, 5, 6, 7, 8, 1}, {1, 8, 7, 6, 5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        CRecentFileList list;
        for (int i : c.added)
            list.Add(i < 0 ? CString() : path(i));
        // The list is written to the profile and read into a new list, so each case checks what
        // survives a save and a load.
        list.Save();
        CRecentFileList read;
        read.Load();
        std::vector<CString> expected, got;
        for (int i : c.expected)
            expected.push_back(path(i));
        for (int i = 0; i < read.GetCount(); ++i)
            got.push_back(read[i]);
        EXPECT_EQ(got, expected) << c.name;
    }
}

// A dropped file opens like File Open; a recent file that is gone gives the
// document's message and leaves the list.
TEST_F(MainFrameTest, DroppedFilesOpenAndARecentFileThatIsGoneLeavesTheList)
{
    const CString first = SampleCopy();
    const CString second = folder.Path() + L"Second.zu3";
    CFile::ReplaceWithCopy(second, first);
    ASSERT_TRUE(Start({first}));
    // The dropped file opens like File Open, becoming the document path and the title and taking
    // the top of the recent list.
    frame->OnDropFiles({second});
    EXPECT_EQ(doc->GetPathName(), second);
    EXPECT_EQ(frame->GetWindowTextValue(), CString(L"Second.zu3 - ZUV3"));
    const CRecentFileList& recent = app->GetDocTarget()->RecentFiles();
    ASSERT_EQ(recent.GetCount(), 2);
    EXPECT_EQ(recent[0], second);

    std::remove(first.ToUtf8().c_str());
    boxes.Clear();
    // ID_FILE_MRU_FIRST + 1 is the second entry, the deleted first file; opening it shows one
    // message, keeps the current document and removes the entry.
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_MRU_FIRST + 1));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc->GetPathName(), second);
    ASSERT_EQ(recent.GetCount(), 1);
    EXPECT_EQ(recent[0], second);
}

// The data files beside the program: a start without one of them, or with a
// header file that is wrong, ends with a message that says why.
TEST_F(MainFrameTest, TheProgramDoesNotStartWithoutItsDataFiles)
{
    struct Case {
        const char* what;
        bool header, report;
        // headerLine, when set, makes the grid header a two-line file instead of the bundled one;
        // the message is matched as a substring.
        const wchar_t* headerLine; // a spoilt title in slot 0
        const wchar_t* message;    // part of the message
    };
    const Case cases[] = {
        {"no report template", true, false, nullptr, L"必要なファイルがありません。"},
        {"no header file", false, true, nullptr, L"必要なファイルがありません。"},
        {"a header file that is too short", true, true, L"", L" 行目"},
    };
    for (const Case& c : cases) {
        TestFolder data;
        if (c.report)
            CFile::ReplaceWithCopy(data.Path() + L"ReportHeader3.txt", ResourceFolder() + L"ReportHeader3.txt");
        if (c.header && !c.headerLine)
            CFile::ReplaceWithCopy(data.Path() + L"GridHeader3.txt", ResourceFolder() + L"GridHeader3.txt");
        if (c.header && c.headerLine)
            data.WriteText(L"GridHeader3.txt", {L"No.", L"X"});
        // The program looks for its data files in this folder, which holds only the files each
        // case wrote.
        SetProgramFolder(data.Path());
        boxes.Clear();
        EXPECT_FALSE(Start()) << c.what;
        ASSERT_EQ(boxes.Texts().size(), 1u) << c.what;
        EXPECT_GE(boxes.Texts()[0].Find(c.message), 0) << c.what << ": " << boxes.Texts()[0].ToUtf8();
        // The refused application is ended here as well, so no windows remain after each case.
        app->ExitInstance();
        app.reset();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << c.what;
    }
}

TEST_F(MainFrameTest, TheAboutBoxNamesTheVersionAndTheWordSizeOfThisBuild)
{
    // The identity is the fixed prefix followed by the version string with every dot removed.
    EXPECT_EQ(CZUV3App::AppIdentity(), L"Kestrow.ZUV3." + [] {
        CString v = GetVersionString();
        v.Remove(L'.');
        return v;
    }());
    // The word size is the pointer size in bits, so a 64-bit build shows 64bit.
    EXPECT_EQ(CAboutDlg::VersionText(),
              CString::Formatted(L"ZUV3 Version %s %ibit", GetVersionString(), static_cast<int>(sizeof(void*) * 8)));
    ASSERT_TRUE(Start());
    ui.ExpectDialog(IDD_ABOUTBOX, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ABOUT_VERSION), CAboutDlg::VersionText());
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_APP_ABOUT));
}

// The stored fields of a node that its dialog shows or keeps.
std::vector<double> NodeFields(const CNode& n)
{
    return {double(n.m_nX),          double(n.m_nY),          double(n.m_nZ),
            double(n.m_nRestraint),  double(n.m_bySkewOrder), double(n.m_nSkew[0]),
            double(n.m_nSkew[1]),    double(n.m_nSkew[2]),    n.m_dUplift,
            double(n.m_nState),      double(n.m_byFrame[0]),  n.m_dWeight,
            double(n.m_nFloorHeight)};
}

TEST_F(MainFrameTest, DoubleClickingANodeEditsItInTheDocumentsUnitsAsOneUndoStep)
{
    const struct {
        int unit;
        const wchar_t* label;
        double factor;
    } systems[] = {{1, L"kN", 1.0}, {0, L"tf", 9.80665}};
    for (const auto& sys : systems) {
        SCOPED_TRACE(CString(sys.label).ToUtf8());
        const CString path = SaveModel(sys.unit, [&sys](CZUV3Doc& file) {
            CNode a, b;
            b.m_nX = 100000;
            // The restraint carries the uplift bit besides 7, which is why the dialog checks the
            // uplift box.
            b.m_nRestraint = 7 | CNode::kUpliftMask;
            b.m_dUplift = 2.5 * sys.factor;
            b.m_byFrame[0] = 4;
            file.AddNode(a);
            file.AddNode(b);
        });
        ASSERT_TRUE(Start({path}));
        CView* view = FrontViewPicking();
        const CPoint at = doc->m_NodeArray[1]->m_ptScreen;
        Click(*view, at);
        ASSERT_TRUE(doc->m_NodeArray[1]->IsSelected());
        view->SetFocus();
        CMenu* edit = ui.OpenMenu(*frame, 1);
        ASSERT_NE(edit, nullptr);
        // With a node selected the Edit menu enables the command 34008, which opens the selected
        // item's dialog.
        EXPECT_FALSE(edit->GetMenuState(34008, MF_BYCOMMAND) & MF_GRAYED);

        const std::vector<double> before = NodeFields(*doc->m_NodeArray[1]);
        const size_t levels = doc->GetUndoList().size();
        const BOOL modified = doc->IsModified();

        // Cancel changes nothing, typed values included.
        ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
            d.Type(IDC_NODE_X, L"1");
            d.PressCancel();
        });
        // The double click opens the node dialog, which the script fills and then cancels.
        ui.Mouse(*view, CWnd::MouseAction::LButtonDblClk, at, MK_LBUTTON);
        EXPECT_EQ(NodeFields(*doc->m_NodeArray[1]), before);
        EXPECT_EQ(doc->GetUndoList().size(), levels);
        EXPECT_EQ(doc->IsModified(), modified);

        // OK stores the converted values.
        doc->m_GridKind = 5;
        ui.ExpectDialog(IDD_NODE, [&sys](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_NODE_NUMBER), CString(L"節点番号：2"));
            EXPECT_EQ(d.Text(IDC_NODE_X), CString(L"1000"));
            EXPECT_EQ(d.Text(IDC_NODE_UPLIFT_FORCE), CString(L"2.5"));
            EXPECT_EQ(d.Text(IDC_NODE_FORCE_UNIT), CString(sys.label));
            EXPECT_EQ(d.Check(IDC_NODE_UPLIFT), 1);
            d.Type(IDC_NODE_X, L"1234.567");
            d.Type(IDC_NODE_Y, L"-20.004");
            d.Click(IDC_NODE_FIX_RX);
            d.Select(IDC_NODE_SKEW_ORDER, 3);
            d.Type(IDC_NODE_SKEW_RY, L"30.125");
            d.Type(IDC_NODE_UPLIFT_FORCE, L"3");
            d.PressOK();
        });
        ui.Mouse(*view, CWnd::MouseAction::LButtonDblClk, at, MK_LBUTTON);
        const CNode& node = *doc->m_NodeArray[1];
        // Coordinates are stored in hundredths, rounded: 1234.567 gives 123457, -20.004 gives
        // -2000 and skew 30.125 gives 3013; 100000 is shown as 1000.
        EXPECT_EQ(node.m_nX, 123457);
        EXPECT_EQ(node.m_nY, -2000);
        // Clicking the RX fix adds the bit 8 to 7, making 15, and the uplift bit stays.
        EXPECT_EQ(node.m_nRestraint, 15 | CNode::kUpliftMask);
        EXPECT_EQ(node.m_bySkewOrder, 3);
        EXPECT_EQ(node.m_nSkew[1], 3013);
        EXPECT_DOUBLE_EQ(node.m_dUplift, 3 * sys.factor);
        EXPECT_EQ(node.m_byFrame[0], 4) << "kept";
        EXPECT_EQ(node.m_ptScreen, doc->ProjectToScreen(node.m_nX, node.m_nY, node.m_nZ));
        EXPECT_EQ(doc->m_GridKind, 0);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->GetUndoList().size(), levels + 1);

        // One undo brings back every field, since the dialog's changes form a single undo step.
        doc->OnEditUndo();
        EXPECT_EQ(NodeFields(*doc->m_NodeArray[1]), before);
        EXPECT_FALSE(doc->CanUndo());

        app->ExitInstance();
        app.reset();
    }
}

TEST_F(MainFrameTest, DoubleClickingAMemberEditsItInTheDocumentsUnitsAsOneUndoStep)
{
    const struct {
        int unit;
        const wchar_t* weightUnit;
        double weightFactor, momentFactor;
    } systems[] = {{1, L"kN/m", 0.01, 100.0}, {0, L"tf/m", 0.0980665, 980.665}};
    for (const auto& sys : systems) {
        SCOPED_TRACE(CString(sys.weightUnit).ToUtf8());
        const CString path = SaveModel(sys.unit, [&sys](CZUV3Doc& file) {
            ModelBuilder b(file);
            const int s = b.Section(b.Material(20500, 7900), 100, 50, 50, 500, 4000, 3000, L"C1");
            b.Memb(b.Member(b.Node(0), b.Node(400), s)).m_dWeightPerLength = 2 * sys.weightFactor;
        });
        ASSERT_TRUE(Start({path}));
        CView* view = FrontViewPicking();
        // The member just built is the last one, so its index is the member count less one.
        const int m = doc->m_ZUV.m_nMemb - 1;
        const CPoint mid = MemberMiddle(m);
        Click(*view, mid);
        ASSERT_TRUE(doc->m_MembArray[m]->m_bSelected);
        const CMemb before = *doc->m_MembArray[m];
        const size_t levels = doc->GetUndoList().size();

        ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
            d.Type(IDC_MEMB_WEIGHT, L"7");
            d.PressCancel();
        });
        ui.Mouse(*view, CWnd::MouseAction::LButtonDblClk, mid, MK_LBUTTON);
        EXPECT_EQ(doc->m_MembArray[m]->m_dWeightPerLength, before.m_dWeightPerLength);
        EXPECT_EQ(doc->GetUndoList().size(), levels);

        doc->m_GridKind = 5;
        ui.ExpectDialog(IDD_MEMB, [&sys](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MEMB_WEIGHT), CString(L"2"));
            EXPECT_EQ(d.Text(IDC_MEMB_WEIGHT_UNIT), CString(sys.weightUnit));
            EXPECT_EQ(d.Text(IDC_MEMB_LENGTH), CString(L"400.000 (cm)"));
            d.Type(IDC_MEMB_WEIGHT, L"3.5");
            // The radio in the J end group that the offset picks makes the J end code 020.
            d.Click(kMembEndRadios[1][1] + 2);
            d.Type(kMembSpringControls[1][0], L"12");
            // 30.125 becomes 3013 in index 1 of the rigid-zone array.
            d.Type(kMembRigidZoneControls[0][0], L"30.125");
            d.PressOK();
        });
        ui.Mouse(*view, CWnd::MouseAction::LButtonDblClk, mid, MK_LBUTTON);
        const CMemb& memb = *doc->m_MembArray[m];
        EXPECT_DOUBLE_EQ(memb.m_dWeightPerLength, 3.5 * sys.weightFactor);
        EXPECT_STREQ(memb.m_szEndCodeJ, "020");
        EXPECT_DOUBLE_EQ(memb.m_dEndSpring[4], 12 * sys.momentFactor);
        EXPECT_EQ(memb.m_nRigidZone[1], 3013);
        // A member edit sets the grid kind to 1, where a node edit set it to 0.
        EXPECT_EQ(doc->m_GridKind, 1);
        EXPECT_EQ(doc->GetUndoList().size(), levels + 1);

        doc->OnEditUndo();
        const CMemb& back = *doc->m_MembArray[m];
        EXPECT_EQ(back.m_dWeightPerLength, before.m_dWeightPerLength);
        EXPECT_STREQ(back.m_szEndCodeJ, before.m_szEndCodeJ);
        EXPECT_EQ(back.m_dEndSpring[4], before.m_dEndSpring[4]);
        // All six rigid-zone values must return to what they were, not only the one typed.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(back.m_nRigidZone[k], before.m_nRigidZone[k]) << k;
        EXPECT_FALSE(doc->CanUndo());

        app->ExitInstance();
        app.reset();
    }
}

} // namespace

TEST_F(MainFrameTest, FunctionKeysTurnTheViewAndFitTheModel)
{
    ASSERT_TRUE(Start());
    CNode a, b;
    b.m_nX = 100000;
    b.m_nY = 50000;
    b.m_nZ = 70000;
    doc->AddNode(a);
    doc->AddNode(b);
    ui.Paint(*frame->GraphicPane());
    frame->GraphicPane()->SetFocus();
    const struct {
        UINT key;
        int tilt, roll, plan;
    } keys[] = {{VK_F10, -90, 0, 0}, {VK_F11, 0, 0, 0}, {VK_F12, 0, 0, 90}, {VK_F9, -15, 0, -15}};
    for (const auto& k : keys) {
        // A scale of 3 before every key shows that the key fitted the model anew.
        doc->m_ViewPos.m_nScale = 3;
        ui.PressKey(k.key);
        EXPECT_EQ(doc->m_ViewPos.m_nTilt, k.tilt) << k.key;
        EXPECT_EQ(doc->m_ViewPos.m_nInPlane, k.roll) << k.key;
        EXPECT_EQ(doc->m_ViewPos.m_nPlan, k.plan) << k.key;
        EXPECT_NE(doc->m_ViewPos.m_nScale, 3) << "fitted";
        // The vertical scroll bar follows the tilt and the horizontal one the plan angle.
        EXPECT_EQ(frame->GraphicPane()->GetScrollPos(SB_VERT), k.tilt) << "the bars follow";
        EXPECT_EQ(frame->GraphicPane()->GetScrollPos(SB_HORZ), k.plan);
    }
    // F8 fits without turning.
    doc->m_ViewPos.m_nScale = 3;
    ui.PressKey(VK_F8);
    EXPECT_NE(doc->m_ViewPos.m_nScale, 3);
    EXPECT_EQ(doc->m_ViewPos.m_nTilt, -15);
    CRect client;
    frame->GraphicPane()->GetClientRect(&client);
    // After the fit both nodes lie inside the client area.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(client.PtInRect(doc->m_NodeArray[i]->m_ptScreen)) << i;
}

TEST_F(MainFrameTest, DoubleClickingAMemberOpensItsDialogAndAFloorLoadOutsideTheShownCaseStaysGrey)
{
    ASSERT_TRUE(Start());
    CNode a, b, c, d;
    b.m_nX = 100000;
    c.m_nX = 100000;
    c.m_nZ = 50000;
    d.m_nZ = 50000;
    for (const CNode* n : {&a, &b, &c, &d})
        doc->AddNode(*n);
    // A member from node 0 to node 1, the bottom edge of the four corners.
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    CView* view = FrontViewPicking();
    const CPoint mid = MemberMiddle(0);
    Click(*view, mid);
    ASSERT_TRUE(doc->m_MembArray[0]->m_bSelected);
    view->SetFocus();
    CMenu* edit = ui.OpenMenu(*frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->GetMenuState(34008, MF_BYCOMMAND) & MF_GRAYED);
    const size_t undo = doc->GetUndoList().size();
    ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMB_NUMBER), CString(L"1"));
        d.PressCancel();
    });
    ui.Mouse(*view, CWnd::MouseAction::LButtonDblClk, mid, MK_LBUTTON);
    // A cancelled member dialog adds no undo level and leaves the member selected.
    EXPECT_EQ(doc->GetUndoList().size(), undo);
    EXPECT_TRUE(doc->m_MembArray[0]->m_bSelected);

    // A selected wall opens the wall dialog.
    CWall wall;
    const int corners[4] = {0, 1, 2, 3};
    std::copy(std::begin(corners), std::end(corners), wall.m_nCorner);
    doc->AddWall(wall);
    doc->m_MembArray[0]->m_bSelected = FALSE;
    doc->m_WallArray[0]->m_bSelected = TRUE;
    // The selection flags are set directly, so the document's summary of them is updated before
    // the Edit menu is read.
    doc->UpdateSelectionFlags();
    const size_t withWall = doc->GetUndoList().size();
    edit = ui.OpenMenu(*frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->GetMenuState(34008, MF_BYCOMMAND) & MF_GRAYED);
    ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) { d.PressCancel(); });
    // The command is sent to the view directly, because the selected item decides which dialog
    // opens.
    view->OnCmdMsg(34008, CN_COMMAND, nullptr, false);
    EXPECT_EQ(doc->GetUndoList().size(), withWall);

    // A selected floor load opens its dialog while the frame is shown.
    int slots[CSLoad::kSlotCount];
    std::fill(std::begin(slots), std::end(slots), -1);
    // The first four corner slots take nodes 0 to 3 and the rest stay -1.
    for (int k = 0; k < 4; ++k)
        slots[k] = k;
    doc->AddSLoad(CSLoad(L"FL", CSLoad::kBothWays, CSLoad::kGlobalZ, slots, 0.0005, 0.0));
    doc->m_WallArray[0]->m_bSelected = FALSE;
    doc->m_SLoadArray[0]->m_bSelected = TRUE;
    doc->UpdateSelectionFlags();
    doc->m_nSelSLoad = 1; // as the grid's row selection marks it
    // The frame group must be active, as the floor load's dialog opens only while the frame is
    // shown.
    ASSERT_TRUE(doc->m_ViewPos.IsGroupActive(CViewPos::FrameGroup));
    const size_t withFloor = doc->GetUndoList().size();
    edit = ui.OpenMenu(*frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->GetMenuState(34008, MF_BYCOMMAND) & MF_GRAYED);
    ui.ExpectDialog(IDD_SLOAD, [](DialogDriver& d) { d.PressCancel(); });
    view->OnCmdMsg(34008, CN_COMMAND, nullptr, false);
    EXPECT_EQ(doc->GetUndoList().size(), withFloor);

    // With an output load case shown that does not hold its load number:
    // the command is grey and does nothing.
    doc->AddComb(L"L3", 3, 1.0);
    doc->m_ViewPos.m_nOutputLoad = doc->m_ZUV.m_nComb - 1;
    const size_t withCase = doc->GetUndoList().size();
    edit = ui.OpenMenu(*frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->GetMenuState(34008, MF_BYCOMMAND) & MF_GRAYED);
    view->OnCmdMsg(34008, CN_COMMAND, nullptr, false);
    // The command does nothing, so no dialog appears that no script was waiting for.
    EXPECT_TRUE(ui.Unscripted().empty()) << "no dialog";
    EXPECT_EQ(doc->GetUndoList().size(), withCase);
}
