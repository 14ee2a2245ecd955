// The main frame both programs share, made with the plane program's layout
// over a document in memory: what each program gives as data (its data
// files, the cursor text, the function-key labels, the combo boxes of
// "ビュー", the title) shapes the frame, and the frame hands the combo boxes'
// choices to the document.
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/StringTable.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Resources.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/RecentFileList.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zuvui;

namespace {

// The texts the frame reads, as the plane program's table holds them.
const StringTableEntry kTexts[] = {
    {124, L"標準"},
    {291, L"95"},
    {292, L"110"},
    {294, L"ＭＳ 明朝"},
    {295, L"MS Sans Serif"},
    {296, L"128"},
    {2517, L"全て,M,Q,N,M+N,M+Q,Q+N,表示しない"},
    {2522, L"視点の名称"},
    {2572, L"表示,ツール１,ツール２,ビュー,ファンクション"},
    {2573, L"視点%i"},
    {3148, L"必要なファイルがありません。\nZUVを再インストールしてください。"},
    {3949, L"最近使ったファイル"},
    {0xE001, L"レディ"},
    {32904, L"1/10000"},
    {32905, L"座標"},
};

constexpr UINT kPlaneFunctionKeys[14] = {ID_HELP_FINDER, 32860, 32969,        32945, ID_SEPARATOR, 32809, 32807,
                                         32971,          32987, ID_SEPARATOR, 32793, 32848,        32980, 34050};

// Registers the plane program's texts, menu, bars and dialog control numbering in the process-wide
// resource tables. The static flag below makes every later fixture SetUp skip the work, so each
// table is filled only once per test run.
void RegisterPlaneResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterStringTable(kTexts, std::size(kTexts));
    RegisterMenu(
        IDR_MAINFRAME,
        {MenuPopup(L"ファイル(&F)",
                   {MenuItem(L"開く(&O)...\tCtrl+O", ID_FILE_OPEN), MenuItem(L"最近使ったファイル", ID_FILE_MRU_FIRST),
                    MenuItem(L"アプリケーションの終了(&X)", ID_APP_EXIT)})});
    RegisterToolbar(IDR_MAINTOOLBAR, {{ID_FILE_OPEN}});
    RegisterToolbar(IDR_DISPLAYBAR, {{ID_MODE_ADD_MEMBER, ID_MODE_SELECT}});
    RegisterToolbar(IDR_TOOLBAR1, {{32787}});
    RegisterToolbar(IDR_TOOLBAR2, {{32837}});
    RegisterToolbar(IDR_VIEWBAR,
                    {{ID_VIEWPOINT_REGISTER, ID_COMBO_VIEWPOINT, ID_VIEWPOINT_DELETE, ID_SEPARATOR, ID_COMBO_SECTION,
                      ID_SEPARATOR, ID_COMBO_STRESS_COLUMN, ID_COMBO_STRESS_BEAM, ID_COMBO_STRESS_BRACE,
                      ID_COMBO_STRESS_OTHER, ID_COMBO_STRESS_WALL}});
    ToolbarTemplate keys;
    // The fourteen commands line up one to one with the fourteen function-bar labels in
    // PlaneLayout; the two ID_SEPARATOR slots, at indexes four and nine, match the two empty
    // labels.
    keys.buttons.assign(std::begin(kPlaneFunctionKeys), std::end(kPlaneFunctionKeys));
    RegisterToolbar(IDR_FUNCTIONBAR, keys);
    // The plane program's numbering of the shared dialogs' controls.
    SharedDialogIds ids;
    ids.viewerText = 1202;
    ids.inputPrompt = 1563;
    ids.inputValue = 1202;
    ids.inputUnit = 1577;
    ids.inputHelp = IDHELP;
    ids.selectSelected = 1471;
    ids.selectAll = 1472;
    ids.selListList = 1298;
    ids.sortList = 1298;
    ids.dxfFile = 1202;
    ids.dxfBrowse = 1482;
    ids.dxfOpen = 1055;
    ids.dxfProgram = 1203;
    ids.dxfBrowseProgram = 1483;
    ids.customizeTemplate = 486;
    RegisterSharedDialogs(ids);
}

// Builds the layout that the frame is constructed with. The title joins programName to
// DocumentTitle, as "無題 - ZUV2", and the two required files are the ones the first test withholds.
MainFrameLayout PlaneLayout()
{
    MainFrameLayout layout;
    layout.programName = L"ZUV2";
    layout.requiredFiles = {L"GridHeader2.txt", L"ReportHeader2.txt"};
    layout.cursorFormat = L"X:%+8.02f Z:%+8.02f";
    layout.functionBarLabels = {L"F1 HELP     ",   L"F2 EDIT     ",      L"F3 VIEW     ",   L"F4 OPTION   ",   L"",
                                L"F5 CALC STRESS", L"F6 DATA CHECK",     L"F7 REDRAW   ",   L"F8 SIZEFIT  ",   L"",
                                L"F9 ADD VIEW ",   L"F10 MEMBER DESIGN", L"F11 VIEW SCALE", L"F12 2DRendering"};
    // Assumes the stress combo ids run contiguously from column to wall, giving five combos 100
    // wide. Each is filled from text 2517, whose comma list holds eight choices, so the test
    // expects eight items in each.
    for (UINT id = ID_COMBO_STRESS_COLUMN; id <= ID_COMBO_STRESS_WALL; ++id)
        layout.viewBarCombos.push_back({id, 100, CBS_DROPDOWNLIST, 2517, nullptr, true});
    // Inserted at the front, so the viewpoint and section combos come before the stress combos, in
    // the same order as the view bar's buttons.
    layout.viewBarCombos.insert(layout.viewBarCombos.begin(),
                                {{ID_COMBO_VIEWPOINT, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
                                 {ID_COMBO_SECTION, 120, CBS_DROPDOWNLIST | WS_VSCROLL}});
    return layout;
}

// The plane document as far as the frame reaches it.
struct PlaneDocument : CDocument {
    // Written by the frame through SystemFontSizes: with no profile entry the first slot becomes
    // 95, and an out-of-range profile value for the second slot becomes 100.
    int32_t fontSizes[2] = {0, 0};
    int dpi[2] = {0, 0};
    int mouseMode = 0;
    std::vector<CString> views;
    // Stays -1 until OnSectionChosen is called.
    int currentSection = -1;
    // One slot per stress combo, in id order: column, beam, brace, other, wall. A brace choice
    // lands in index 2 and a wall choice in index 4.
    int32_t stress[5] = {0, 0, 0, 0, 0};
    int redraws = 0;
    CRecentFileList recent;
};

// Routes every frame hook into the PlaneDocument fields, so tests can read what the frame did. The
// tree, graphic and grid panes are empty views.
class PlaneFrame : public CMainFrameBase {
public:
    explicit PlaneFrame(PlaneDocument& doc) : CMainFrameBase(doc, PlaneLayout()), m_doc(doc) {}

protected:
    std::unique_ptr<CView> NewTreePane() override { return std::make_unique<CEmptyPaneView>(); }
    std::unique_ptr<CView> NewGraphicPane() override { return std::make_unique<CEmptyPaneView>(); }
    std::unique_ptr<CView> NewGridPane() override { return std::make_unique<CEmptyPaneView>(); }
    CString DocumentTitle() const override { return L"無題"; }
    CString VersionText() const override { return L"2.1.0"; }
    int32_t* SystemFontSizes() override { return m_doc.fontSizes; }
    void SetScreenDpi(int dpiX, int dpiY) override
    {
        m_doc.dpi[0] = dpiX;
        m_doc.dpi[1] = dpiY;
    }
    int MouseMode() const override { return m_doc.mouseMode; }
    void SetMouseMode(int mode) override { m_doc.mouseMode = mode; }
    // Always lets the frame close or replace the document, and opening a file always fails, so no
    // test reaches real file loading.
    bool SaveModifiedDocument() override { return true; }
    BOOL OpenDocument(const CString&) override { return FALSE; }
    CRecentFileList& RecentFiles() override { return m_doc.recent; }
    void AddViewpoint(const CString& name) override { m_doc.views.push_back(name); }
    // Removes by zero-based index, the same order FillViewpoints lists the names in.
    void RemoveViewpoint(int index) override { m_doc.views.erase(m_doc.views.begin() + index); }
    void FillViewpoints(CComboBox& combo) override
    {
        combo.ResetContent();
        // Numbers entries from one, so the first name "立面" shows as "1:立面".
        for (size_t i = 0; i < m_doc.views.size(); ++i)
            combo.AddString(CString::Formatted(L"%i:%s", static_cast<int>(i) + 1, m_doc.views[i]));
    }
    void SelectViewpoint(int) override {}
    void FillSections(CComboBox& combo, int index) override
    {
        combo.ResetContent();
        combo.AddString(L"1;C1");
        combo.AddString(L"2;G1");
        // Selects the index the frame passes in, so the combo shows the refreshed section.
        combo.SetCurSel(index);
    }
    void OnSectionChosen(int index) override { m_doc.currentSection = index; }
    int32_t* StressChoices() override { return m_doc.stress; }
    void RedrawViews() override { ++m_doc.redraws; }

private:
    PlaneDocument& m_doc;
};

// Members are destroyed in reverse order, so the frame, which holds a reference to doc, goes
// before doc. Each test gets its own temporary folder and scripted message boxes.
class MainFrameBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPlaneResources();
        // Points the frame's data-file lookup at this test's folder, where WriteDataFiles puts the
        // files.
        SetProgramFolder(folder.Path());
    }
    void TearDown() override
    {
        // The frame must be gone before the count, or its own windows would still be live and the
        // check would fail.
        frame.reset();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << "windows left";
        SetProgramFolder(CString());
    }
    void WriteDataFiles(bool grid, bool report)
    {
        if (grid)
            folder.WriteText(L"GridHeader2.txt", {L"x"});
        if (report)
            folder.WriteText(L"ReportHeader2.txt", {L"x"});
    }
    // Each call builds a fresh frame, replacing any earlier one, and reports whether LoadFrame
    // succeeded.
    bool Load()
    {
        frame = std::make_unique<PlaneFrame>(doc);
        return frame->LoadFrame(IDR_MAINFRAME) != FALSE;
    }
    std::vector<CString> ComboItems(UINT id) const
    {
        std::vector<CString> items;
        // Combo yields null for an id with no combo, so the loop condition then returns an empty
        // list instead of dereferencing.
        const CComboBox* combo = frame->Combo(id);
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBTextValue(i));
        return items;
    }

    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    TestFolder folder;
    PlaneDocument doc;
    std::unique_ptr<PlaneFrame> frame;
};

TEST_F(MainFrameBaseTest, TheFrameRefusesToOpenWithoutTheProgramsDataFiles)
{
    const struct {
        bool grid, report;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        // Each case uses its own folder holding only the listed files. The frame is reset before
        // the folder leaves scope.
        TestFolder own;
        SetProgramFolder(own.Path());
        if (c.grid)
            own.WriteText(L"GridHeader2.txt", {L"x"});
        if (c.report)
            own.WriteText(L"ReportHeader2.txt", {L"x"});
        // Cleared per case, so exactly one message, the missing-files text, must belong to this
        // attempt.
        boxes.Clear();
        EXPECT_FALSE(Load()) << c.grid << c.report;
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(L"必要なファイルがありません。\nZUVを再インストールしてください。"));
        frame.reset();
    }
    // With both files present in the fixture folder, loading succeeds and shows no message.
    SetProgramFolder(folder.Path());
    WriteDataFiles(true, true);
    boxes.Clear();
    EXPECT_TRUE(Load());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(MainFrameBaseTest, ThePlaneLayoutShapesTheBarsTheStatusBarAndTheTitle)
{
    WriteDataFiles(true, true);
    // FontSize1 set to 200 lies outside 60 to 150, so the frame writes 100 for the second size
    // instead.
    WriteProfileInt(L"Settings", L"FontSize1", 200);
    ASSERT_TRUE(Load());
    EXPECT_EQ(frame->GetWindowTextValue(), CString(L"無題 - ZUV2"));
    EXPECT_EQ(doc.fontSizes[0], 95);
    EXPECT_EQ(doc.fontSizes[1], 100); // outside 60 .. 150
    EXPECT_GT(doc.dpi[1], 0);

    // Seven combo boxes: no viewpoint and no section chosen, the eight
    // stress choices of each member kind and of the walls from the first.
    for (UINT id = ID_COMBO_STRESS_COLUMN; id <= ID_COMBO_STRESS_WALL; ++id) {
        EXPECT_EQ(ComboItems(id).size(), 8u) << id;
        EXPECT_EQ(frame->Combo(id)->GetCurSel(), 0) << id;
    }
    EXPECT_EQ(frame->Combo(ID_COMBO_VIEWPOINT)->GetCurSel(), -1);
    // An id outside the layout's combo list has no combo, and Combo returns null.
    EXPECT_EQ(frame->Combo(40008), nullptr);
    // Bar index 3 is the view bar, the one carrying the viewpoint and section combos at their
    // layout widths.
    CToolBar& view = frame->Bar(3);
    EXPECT_EQ(view.GetControlWidth(view.CommandToIndex(ID_COMBO_VIEWPOINT)), 150);
    EXPECT_EQ(view.GetControlWidth(view.CommandToIndex(ID_COMBO_SECTION)), 120);

    // Bar index 4 is the function bar. Label 11 is F10 because the separators sit at indexes four
    // and nine, and the separator at nine is 40 wide.
    CToolBar& keys = frame->Bar(4);
    EXPECT_EQ(keys.GetButtonText(0), CString(L"F1 HELP     "));
    EXPECT_EQ(keys.GetButtonText(11), CString(L"F10 MEMBER DESIGN"));
    EXPECT_EQ(keys.GetButtonText(13), CString(L"F12 2DRendering"));
    EXPECT_EQ(keys.GetSeparatorWidth(9), 40);

    // The cursor in cm on X and Z, each signed in eight places.
    CStatusBar& status = frame->StatusBar();
    // The coordinates arrive as hundredths: 150 and -1225 become 1.50 and -12.25, formatted by
    // "%+8.02f" into "X:   +1.50 Z:  -12.25". WM_APP + 1 carries the scale denominator 500, which
    // shows as "1/500".
    frame->SendMessage(WM_APP, static_cast<WPARAM>(150), static_cast<LPARAM>(-1225));
    frame->SendMessage(WM_APP + 1, 0, 500);
    // Pumping lets the queued status-bar updates take effect before the panes are read.
    ui.Pump();
    EXPECT_EQ(status.GetShownText(kPaneCoordinates), CString(L"X:   +1.50 Z:  -12.25"));
    EXPECT_EQ(status.GetShownText(kPaneScale), CString(L"1/500"));
}

TEST_F(MainFrameBaseTest, TheCombosHandTheirChoicesToTheDocument)
{
    WriteDataFiles(true, true);
    ASSERT_TRUE(Load());
    // Choice 3 on the brace combo sets stress[2] and choice 7 on the wall combo sets stress[4].
    // Each choice calls RedrawViews once, so the count is 2.
    frame->Combo(ID_COMBO_STRESS_BRACE)->UserSelected(3);
    frame->Combo(ID_COMBO_STRESS_WALL)->UserSelected(7);
    EXPECT_EQ(std::vector<int32_t>(doc.stress, doc.stress + 5), (std::vector<int32_t>{0, 0, 3, 0, 7}));
    EXPECT_EQ(doc.redraws, 2);

    // The refresh fills the section list and selects item 1; the user's later pick of 0 reaches
    // OnSectionChosen.
    frame->OnRefreshSectionCombo(1);
    frame->Combo(ID_COMBO_SECTION)->UserSelected(0);
    EXPECT_EQ(doc.currentSection, 0);

    // The mode commands and their check marks.
    frame->OnCommand(ID_MODE_SELECT, CN_COMMAND, nullptr);
    ui.Pump();
    EXPECT_EQ(doc.mouseMode, 1);
    CToolBar& display = frame->Bar(0);
    EXPECT_TRUE(display.IsButtonChecked(display.CommandToIndex(ID_MODE_SELECT)));
    EXPECT_FALSE(display.IsButtonChecked(display.CommandToIndex(ID_MODE_ADD_MEMBER)));

    // A viewpoint registered with the plane program's input dialog.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1563), CString(L"視点の名称"));
        EXPECT_EQ(d.Text(1202), CString(L"視点1"));
        d.Type(1202, L"立面");
        d.PressOK();
    });
    frame->OnCommand(ID_VIEWPOINT_REGISTER, CN_COMMAND, nullptr);
    EXPECT_EQ(ComboItems(ID_COMBO_VIEWPOINT), std::vector<CString>{L"1:立面"});
    EXPECT_EQ(doc.views, std::vector<CString>{L"立面"});
    // Zero pending scripts proves the input dialog really opened and consumed the script.
    EXPECT_EQ(ui.PendingScripts(), 0u);
}

} // namespace
