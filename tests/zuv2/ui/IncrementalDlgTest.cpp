// The incremental analysis's settings dialog and the member-strength dialog
// driven headless: what each shows, the values it refuses with the
// framework's messages, the strength edits enabled by their boxes; one
// member's strengths edited from the member-strength table in the kN and the
// tf system with its undo; and both commands of the program run from its
// menu on the bundled sample.
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv2/ui/ZoubunDlg.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <array>
#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

using namespace zuv2;
using namespace zuv2::zoubundlg;
using namespace zuv2::strengthdlg;

namespace {

class IncrementalDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
    }
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
};

// ---- the incremental analysis's settings ----

IncrementalEntry TwoLoads()
{
    IncrementalEntry e;
    e.outputLoads = {L"長期", L"長期+地震X"};
    e.longTerm = 1;
    e.incrementLoad = 2;
    e.driftDenominator = 50;
    e.stepLimit = 0;
    return e;
}

TEST_F(IncrementalDialogs, TheSettingsShowWhatTheCallerGivesAndCalculateReturnsThem)
{
    IncrementalEntry entry = TwoLoads();
    ui.ExpectDialog(IDD_ZOUBUN, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"増分解析"));
        EXPECT_EQ(d.Text(IDOK), CString(L"計算"));
        EXPECT_EQ(d.Items(IDC_ZOUBUN_LONG_TERM), (std::vector<CString>{L"長期", L"長期+地震X"}));
        EXPECT_EQ(d.Selection(IDC_ZOUBUN_LONG_TERM), 1);
        EXPECT_EQ(d.Text(IDC_ZOUBUN_LOAD), CString(L"2"));
        EXPECT_EQ(d.Text(IDC_ZOUBUN_DRIFT), CString(L"50"));
        EXPECT_EQ(d.Text(IDC_ZOUBUN_STEPS), CString(L"0"));
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.Control(IDC_ZOUBUN_LOAD_SPIN));
        ASSERT_NE(spin, nullptr);
        int low = -1, high = -1;
        spin->GetRange32(low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 100);
        d.Select(IDC_ZOUBUN_LONG_TERM, 0);
        d.Step(IDC_ZOUBUN_LOAD_SPIN, 1);
        d.Type(IDC_ZOUBUN_DRIFT, L"100");
        d.Type(IDC_ZOUBUN_STEPS, L"25");
        d.PressOK();
    });
    ASSERT_TRUE(AskIncremental(entry));
    EXPECT_EQ(entry.longTerm, 0);
    EXPECT_EQ(entry.incrementLoad, 3);
    EXPECT_EQ(entry.driftDenominator, 100);
    EXPECT_EQ(entry.stepLimit, 25);

    // Cancel after typing: the entry as it was.
    const IncrementalEntry before = entry;
    ui.ExpectDialog(IDD_ZOUBUN, [](DialogDriver& d) {
        d.Select(IDC_ZOUBUN_LONG_TERM, 1);
        d.Type(IDC_ZOUBUN_LOAD, L"7");
        d.PressCancel();
    });
    EXPECT_FALSE(AskIncremental(entry));
    EXPECT_EQ(entry.longTerm, before.longTerm);
    EXPECT_EQ(entry.incrementLoad, before.incrementLoad);
    EXPECT_EQ(entry.driftDenominator, before.driftDenominator);
    EXPECT_EQ(entry.stepLimit, before.stepLimit);
}

TEST_F(IncrementalDialogs, TheSettingsRefuseValuesOutsideTheirRanges)
{
    struct Case {
        UINT field;
        const wchar_t* typed;
        const wchar_t* refusal; // empty: taken
    };
    const Case cases[] = {
        {IDC_ZOUBUN_LOAD, L"101", L"0 から 100 までの整数を入力してください。"},
        {IDC_ZOUBUN_LOAD, L"-1", L"0 から 100 までの整数を入力してください。"},
        {IDC_ZOUBUN_LOAD, L"1.5", L"整数を入力してください。"},
        {IDC_ZOUBUN_LOAD, L"100", L""},
        {IDC_ZOUBUN_LOAD, L"0", L""},
        {IDC_ZOUBUN_DRIFT, L"0", L"1 から 9999 までの整数を入力してください。"},
        {IDC_ZOUBUN_DRIFT, L"10000", L"1 から 9999 までの整数を入力してください。"},
        {IDC_ZOUBUN_DRIFT, L"9999", L""},
        {IDC_ZOUBUN_STEPS, L"-1", L"0 から 2147483647 までの整数を入力してください。"},
        {IDC_ZOUBUN_STEPS, L"2147483648", L"整数を入力してください。"},
        {IDC_ZOUBUN_STEPS, L"2147483647", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8() + " in " + std::to_string(c.field));
        boxes.Clear();
        IncrementalEntry entry = TwoLoads();
        const bool refused = *c.refusal != 0;
        ui.ExpectDialog(IDD_ZOUBUN, [&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.PressOK();
            if (refused) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
                EXPECT_EQ(d.FocusId(), c.field);
                d.PressCancel();
            }
        });
        EXPECT_EQ(AskIncremental(entry), !refused);
        if (!refused) {
            EXPECT_TRUE(boxes.Texts().empty());
            const int typed = static_cast<int>(std::wcstol(c.typed, nullptr, 10));
            EXPECT_EQ(c.field == IDC_ZOUBUN_LOAD ? entry.incrementLoad
                      : c.field == IDC_ZOUBUN_DRIFT ? entry.driftDenominator
                                                    : entry.stepLimit,
                      typed);
        }
    }
}

// ---- the member strengths ----

TEST_F(IncrementalDialogs, AStrengthEditIsEnabledOnlyWhileItsBoxIsTicked)
{
    // As the multi-member command offers it the first time: no box ticked.
    StrengthEntry entry;
    ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"部材耐力の設定"));
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(d.Check(kApplyControls[k]), 0) << k;
            EXPECT_FALSE(d.IsEnabled(kStrengthControls[k])) << k;
            EXPECT_EQ(d.Text(kStrengthControls[k]), CString(L"10000")) << k;
        }
        for (int k = 0; k < 8; ++k) {
            d.Click(kApplyControls[k]);
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(d.IsEnabled(kStrengthControls[i]), i == k) << "box " << k << ", edit " << i;
            d.Click(kApplyControls[k]);
            EXPECT_FALSE(d.IsEnabled(kStrengthControls[k])) << k;
        }
        // Two boxes: each edit follows its own.
        d.Click(kApplyControls[1]);
        d.Click(kApplyControls[6]);
        d.Type(kStrengthControls[6], L"380");
        d.PressOK();
    });
    ASSERT_TRUE(AskMembStrengths(entry));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(entry.checked[k], k == 1 || k == 6) << k;
    EXPECT_DOUBLE_EQ(entry.value[6], 380.0);
    EXPECT_DOUBLE_EQ(entry.value[1], 10000.0);

    // Opened again on that entry: the ticked edits are enabled from the start.
    ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(d.IsEnabled(kStrengthControls[k]), k == 1 || k == 6) << k;
        EXPECT_EQ(d.Text(kStrengthControls[6]), CString(L"380"));
        d.PressCancel();
    });
    EXPECT_FALSE(AskMembStrengths(entry));
}

TEST_F(IncrementalDialogs, AStrengthOutsideItsRangeIsRefusedTickedOrNot)
{
    const wchar_t* const range = L"1e-20 から 1e+20 までの数字を入力してください。";
    struct Case {
        const char* name;
        int slot;
        bool ticked;
        const wchar_t* typed;  // null: the value the entry brings
        double brought;        // the entry's value of the slot
        const wchar_t* refusal; // empty: taken
    };
    const Case cases[] = {
        {"0 typed", 2, true, L"0", 10000, range},
        {"0 brought in an edit without its box", 3, false, nullptr, 0, range},
        {"negative", 6, true, L"-380", 10000, range},
        {"beyond 1e20", 7, true, L"2e20", 10000, range},
        {"not a number", 0, true, L"abc", 10000, L"数字を入力してください。"},
        {"1e-20", 4, true, L"1e-20", 10000, L""},
        {"1e20", 5, true, L"1e20", 10000, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        StrengthEntry entry;
        entry.checked[c.slot] = c.ticked;
        entry.value[c.slot] = c.brought;
        const bool refused = *c.refusal != 0;
        ui.ExpectDialog(IDD_MEMB_STRENGTH, [&](DialogDriver& d) {
            if (c.typed)
                d.Type(kStrengthControls[c.slot], c.typed);
            d.PressOK();
            if (refused) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
                d.PressCancel();
            }
        });
        EXPECT_EQ(AskMembStrengths(entry), !refused);
        if (!refused)
            EXPECT_DOUBLE_EQ(entry.value[c.slot], std::wcstod(c.typed, nullptr));
    }
}

// A strength shows with six digits; OK keeps the value behind a text left
// as it was, and takes a changed text as typed.
TEST_F(IncrementalDialogs, AStrengthLeftAsShownKeepsItsValue)
{
    StrengthEntry entry;
    const double tf = 1000.0 / 9.80665; // 101.971621...
    for (int k = 0; k < 8; ++k) {
        entry.value[k] = tf * (k + 1);
        entry.checked[k] = true;
    }
    ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kStrengthControls[0]), CString(L"101.972"));
        d.Type(kStrengthControls[1], L"203.943"); // the same text typed again
        d.Type(kStrengthControls[2], L"305.9149");
        d.PressOK();
    });
    ASSERT_TRUE(AskMembStrengths(entry));
    EXPECT_EQ(entry.value[0], tf);
    EXPECT_EQ(entry.value[1], tf * 2);
    EXPECT_EQ(entry.value[2], 305.9149);
    for (int k = 3; k < 8; ++k)
        EXPECT_EQ(entry.value[k], tf * (k + 1)) << k;
}

// One member's strengths opened from the member-strength table's row, in
// either unit system: the eight values shown positive in its units, all
// ticked; OK stores the typed one converted and signed as one undo level
// that keeps the results and shows the table; undo restores every value
// exactly; Cancel and an OK without a change leave no level.
TEST_F(IncrementalDialogs, OneMembersStrengthsFromItsTableRowInKnAndTf)
{
    using Strengths = std::array<float, 8>;
    struct System {
        const char* name;
        int unit;
        double force, moment; // kN and kN·cm per shown unit
        const wchar_t* shown[8];
    };
    const System systems[] = {
        {"kN", 1, 1.0, 100.0, {L"3600", L"3400", L"1000", L"900", L"420", L"410", L"380", L"370"}},
        {"tf", 0, 9.80665, 980.665,
         {L"367.098", L"346.704", L"101.972", L"91.7745", L"42.8281", L"41.8084", L"38.7492", L"37.7295"}},
    };
    const RecordEditFn edit = FindGridRowEditor(CZUV2Doc::kGridMemberStrengths);
    ASSERT_NE(edit, nullptr);
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        doc.OnNewDocument();
        doc.m_Unit[0] = s.unit;
        UnitSystem::Select(s.unit);
        Frame(3);
        // Stored in kN and kN·cm, tension, Myu- at i and Myu+ at j negative.
        const float stored[8] = {3600, -3400, 1000, 900, 42000, -41000, -38000, 37000};
        CMemb& memb = *doc.PeekRecord<CMemb>(1);
        std::copy(std::begin(stored), std::end(stored), memb.strength);
        Strengths before;
        std::copy(std::begin(stored), std::end(stored), before.begin());
        doc.m_bResults = TRUE;
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        const UINT levels = doc.m_nUndoLevel;
        auto now = [&] {
            Strengths n;
            std::copy(memb.strength, memb.strength + 8, n.begin());
            return n;
        };

        ui.ExpectDialog(IDD_MEMB_STRENGTH, [&](DialogDriver& d) {
            for (int k = 0; k < 8; ++k) {
                EXPECT_EQ(d.Check(kApplyControls[k]), 1) << k;
                EXPECT_TRUE(d.IsEnabled(kStrengthControls[k])) << k;
                EXPECT_EQ(d.Text(kStrengthControls[k]), CString(s.shown[k])) << k;
            }
            d.Type(kStrengthControls[CMemb::kMyuMinusI], L"42");
            d.Type(kStrengthControls[CMemb::kNuTension], s.shown[1]); // typed back as shown
            d.PressOK();
        });
        ASSERT_TRUE(edit(doc, 1, nullptr));
        Strengths expected = before;
        expected[CMemb::kMyuMinusI] = static_cast<float>(-42 * s.moment);
        EXPECT_EQ(now(), expected);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberStrengths);
        EXPECT_TRUE(doc.m_bResults);
        EXPECT_EQ(doc.m_nUndoLevel, levels + 1);
        doc.OnEditUndo();
        EXPECT_EQ(now(), before);

        ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
            d.Type(kStrengthControls[0], L"1");
            d.PressCancel();
        });
        EXPECT_FALSE(edit(doc, 1, nullptr));
        ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) { d.PressOK(); });
        EXPECT_FALSE(edit(doc, 1, nullptr));
        EXPECT_EQ(now(), before);
        EXPECT_EQ(doc.m_nUndoLevel, levels);
        // A row beyond the table opens nothing.
        EXPECT_FALSE(edit(doc, 5, nullptr));
    }
    UnitSystem::Select(1);
}

// ---- the commands of the program on its sample ----

CString PlaneResourceFolder() { return CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")); }

class IncrementalCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(PlaneResourceFolder());
        const CString sample = folder.Path() + L"Sample2.zu2";
        CFile::ReplaceWithCopy(sample, PlaneResourceFolder() + L"samples/Sample2.zu2");
        app = std::make_unique<CZUV2App>();
        app->SetArguments({sample});
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
        ui.Pump();
    }
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
        if (app)
            app->ExitInstance();
        app.reset();
        EXPECT_EQ(CWnd::LiveWindowCount(), 0u) << "windows left";
        SetProgramFolder(CString());
        ForgetPrinterSettings();
    }
    CMemb& Member(int m) { return *doc->PeekRecord<CMemb>(m); }

    ScopedProfile profile;
    TestFolder folder;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<CZUV2App> app;
    CMainFrame* frame = nullptr;
    CZUV2Doc* doc = nullptr;
};

TEST_F(IncrementalCommands, TheIncrementalAnalysisAsksItsSettingsAndCalculateRunsIt)
{
    // Without results the command is grey: nothing runs, no dialog.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_INCREMENTAL));
    EXPECT_TRUE(boxes.Texts().empty());
    // The command itself, sent past its grey item, asks for them first.
    frame->OnCmdMsg(zuv2ui::ID_CALC_INCREMENTAL, CN_COMMAND, nullptr, false);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"増分解析の前に応力計算を実行してください。"});
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    const int cases = doc->GetRecordCount<CComb>();

    // Shift+F5 opens the dialog too; Cancel runs nothing.
    boxes.Clear();
    ui.ExpectDialog(IDD_ZOUBUN, [](DialogDriver& d) {
        d.Type(IDC_ZOUBUN_STEPS, L"3");
        d.PressCancel();
    });
    frame->GraphicPane()->SetFocus(); // the user works in the view
    ui.PressKey(VK_F5, FSHIFT);
    ui.Pump();
    EXPECT_EQ(ui.PendingScripts(), 0u);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc->m_nIncrementSteps, 0);
    EXPECT_EQ(doc->GetIncStepLimit(), 0);

    // The sample's settings: long-term "長期", storey forces of load 1 raised,
    // drift 1/30, no step limit. A load number of 101 is refused first.
    ui.ExpectDialog(IDD_ZOUBUN, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_ZOUBUN_LONG_TERM),
                  (std::vector<CString>{L"長期", L"地震X", L"地震-X", L"長期+地震X", L"長期-地震X"}));
        EXPECT_EQ(d.Selection(IDC_ZOUBUN_LONG_TERM), 0);
        EXPECT_EQ(d.Text(IDC_ZOUBUN_LOAD), CString(L"1"));
        EXPECT_EQ(d.Text(IDC_ZOUBUN_DRIFT), CString(L"30"));
        EXPECT_EQ(d.Text(IDC_ZOUBUN_STEPS), CString(L"0"));
        d.Type(IDC_ZOUBUN_LOAD, L"101");
        d.PressOK();
        ASSERT_TRUE(d.IsOpen());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 100 までの整数を入力してください。"});
        d.Type(IDC_ZOUBUN_LOAD, L"1");
        d.Type(IDC_ZOUBUN_DRIFT, L"100");
        d.PressOK();
    });
    boxes.Clear();
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_INCREMENTAL));
    EXPECT_EQ(doc->GetIncDriftDenominator(), 100);
    EXPECT_EQ(doc->GetIncLoad(), 1);
    EXPECT_GT(doc->m_nIncrementSteps, 0);
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back().Find(L"計算終了ステップ："), 0) << boxes.Texts().back().ToUtf8();
    // The result is the output load "増分解析", now the one shown.
    ASSERT_EQ(doc->GetRecordCount<CComb>(), cases + 1);
    EXPECT_EQ(doc->GetComb(cases)->GetName(), CString(L"増分解析"));
    EXPECT_EQ(doc->m_ViewPos.m_nOutputLoad, cases);
}

TEST_F(IncrementalCommands, TheStrengthCommandSetsTheTickedStrengthsOnTheSelectedMembers)
{
    ASSERT_EQ(doc->m_Unit[0], 1) << "the sample is in kN";
    const int count = doc->GetRecordCount<CMemb>();
    std::vector<std::array<float, 8>> before(count);
    for (int m = 0; m < count; ++m)
        std::copy(Member(m).strength, Member(m).strength + 8, before[m].begin());
    Member(0).SetSelected(TRUE);
    Member(count - 1).SetSelected(TRUE);
    doc->UpdateSelectionFlags();

    // The first time every box is clear and every edit disabled.
    ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
        for (int k = 0; k < 8; ++k)
            EXPECT_FALSE(d.IsEnabled(kStrengthControls[k])) << k;
        d.Click(kApplyControls[CMemb::kQzuJ]);
        d.Type(kStrengthControls[CMemb::kQzuJ], L"800");
        d.Click(kApplyControls[CMemb::kMyuPlusJ]);
        d.Type(kStrengthControls[CMemb::kMyuPlusJ], L"350");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_MEMBER_STRENGTH));
    for (int m = 0; m < count; ++m) {
        std::array<float, 8> expected = before[m];
        if (m == 0 || m == count - 1) {
            expected[CMemb::kQzuJ] = 800.0f;
            expected[CMemb::kMyuPlusJ] = -35000.0f; // kN·cm, stored negative
        }
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Member(m).strength[k], expected[k]) << "member " << m << " slot " << k;
    }
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridMemberStrengths);

    // Offered again as confirmed; with every box cleared nothing changes.
    boxes.Clear();
    ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(d.IsEnabled(kStrengthControls[k]), k == CMemb::kQzuJ || k == CMemb::kMyuPlusJ) << k;
        EXPECT_EQ(d.Text(kStrengthControls[CMemb::kQzuJ]), CString(L"800"));
        d.Click(kApplyControls[CMemb::kQzuJ]);
        d.Click(kApplyControls[CMemb::kMyuPlusJ]);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_MEMBER_STRENGTH));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"変更されたデータはありませんでした。"});

    // One undo takes the change back on both members.
    doc->OnEditUndo();
    for (int m = 0; m < count; ++m)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Member(m).strength[k], before[m][k]) << "member " << m << " slot " << k;
}

// The member-strength table's row opens that member's strengths, in the kN
// and in the tf system: a double click on the row, the typed value stored
// converted, the grid showing it, one undo taking it back; Cancel changes
// nothing.
TEST_F(IncrementalCommands, AStrengthTableRowOpensItsMembersStrengthsInKnAndTf)
{
    struct System {
        const char* name;
        int unit;
        double force; // kN per shown unit
        const wchar_t* shownShear;
    };
    // Member 2 is a box column of 1130 kN shear strength.
    const System systems[] = {{"kN", 1, 1.0, L"1130"}, {"tf", 0, 9.80665, L"115.228"}};
    auto* grid = dynamic_cast<CZUV2GridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        doc->m_Unit[0] = s.unit;
        doc->SetUnitSystem();
        doc->m_GridKind = CZUV2Doc::kGridMemberStrengths;
        doc->SelectTableItem(CZUV2Doc::kGridMemberStrengths);
        doc->RefreshGrids(0);
        std::array<float, 8> before;
        std::copy(Member(1).strength, Member(1).strength + 8, before.begin());
        const CRect row = grid->GetCellRect(0, 2); // member 2's row, its number at the left
        auto doubleClick = [&] {
            ui.Mouse(*grid, CWnd::MouseAction::LButtonDblClk, CPoint(row.left + 3, row.CenterPoint().y), MK_LBUTTON);
            ui.Pump();
        };

        ui.ExpectDialog(IDD_MEMB_STRENGTH, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(kStrengthControls[CMemb::kQzuI]), CString(s.shownShear));
            d.Type(kStrengthControls[CMemb::kQzuI], L"500");
            d.PressOK();
        });
        doubleClick();
        std::array<float, 8> expected = before;
        expected[CMemb::kQzuI] = static_cast<float>(500 * s.force);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Member(1).strength[k], expected[k]) << k;
        CString cell;
        ASSERT_EQ(doc->GetGridCellText(1, 2 + CMemb::kQzuI, cell), 1);
        EXPECT_EQ(cell.Trim(), CString(L"500"));
        doc->OnEditUndo();
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Member(1).strength[k], before[k]) << k;

        ui.ExpectDialog(IDD_MEMB_STRENGTH, [](DialogDriver& d) {
            d.Type(kStrengthControls[CMemb::kQzuI], L"1");
            d.PressCancel();
        });
        doubleClick();
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Member(1).strength[k], before[k]) << k;
    }
}

} // namespace
