// The plane program's member dialogs driven headless with its numbering:
// the member dialog through the members table's row editor in the kN and
// the tf system (what it shows, the springs enabled by the end conditions,
// the ranges and the lengths that do not fit refused with the dialog kept
// open, OK stored in one undo level that undo takes back, Cancel changing
// nothing), and the member tool dialogs run as their commands run them (the
// values they keep, their boxes, their refusals).
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Frame.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv_ui/GridView.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/MembDlg.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2::membdlg;
using namespace zuv2::membtool;

namespace {

// Frame resource loaded by the double-click test to host a grid view.
constexpr UINT kMembGridFrame = 9612;

// Parses a control's text as a double so that shown numbers can be compared with a tolerance
// rather than as formatted strings. std::stod throws when the text does not start with a number,
// and that fails the test.
double ShownNumber(const DialogDriver& d, UINT id) { return std::stod(d.Text(id).ToUtf8()); }

// One unit system per case. The stored value divided by the factor gives the shown one: for kN,
// the stored weight 0.0079 shows as 0.0079 / 0.01 = 0.79 kN/m, and the spring 5000000 as 5000000 /
// 100 = 50000.
struct UnitCase {
    const char* name;
    // Written to doc.m_Unit[0] and passed to UnitSystem::Select by UseUnits.
    int unit; // 1 kN, 0 tf
    double perLength, moment;
    const wchar_t* perLengthLabel;
};
const UnitCase kUnitCases[] = {
    {"kN", 1, 0.01, 100.0, L"kN/m"},
    {"tf", 0, 0.0980665, 980.665, L"tf/m"},
};

// Each test starts from a fresh document holding three nodes, the sections G1 and C1, a beam and a
// column, with the strings, dialog templates and record dialogs registered.
class PlaneMembDlgTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the registrations and the records that are built on
        // it.
        DocumentFixture::SetUp();
        RegisterZuv2Strings();
        RegisterPlaneDialogTemplates();
        InstallRecordDialogs();
        // A 600 cm beam from node 1 to node 2 and a 400 cm column on node 2.
        Node(0, 0);
        // Coordinates are in hundredths of a cm: 60000 puts node 2 at 600 cm from node 1, so the
        // dialog shows the length "600.000 (cm)".
        Node(60000, 0);
        Node(60000, 40000);
        Sect(L"G1");
        Sect(L"C1");
        // Joins node indices 0 and 1 with section index 1, which the dialog shows selected as C1
        // and the later checks read back as nodeI 0 and nodeJ 1.
        CMemb* beam = Memb(0, 1, 1);
        beam->weight = 0.0079;
        beam->endCode[0] = CMemb::kSemiRigid;
        beam->spring[0] = 5000000; // 50000 kN·m/rad
        // Rigid zones and focus points are also in hundredths of a cm: 2500 shows as "25", 3000 as
        // "30", and focus 10000 as "100".
        beam->rigidZone[0] = 2500;
        beam->rigidZone[1] = 3000;
        // ratio[1] keeps its default, which the dialog shows as "1".
        beam->ratio[0] = 1.5;
        beam->ratio[2] = 2.0;
        beam->focus[0] = 10000;
        beam->focus[3] = 5000;
        Memb(1, 2, 0);
        // Nodes are the current table at the start, so every path that edits a member must switch
        // to the members table itself.
        doc.m_GridKind = CZUV2Doc::kGridNodes;
    }
    // Puts the kN system back so that a tf case cannot carry its global unit selection into the
    // next test. It then turns the headless driver's errors, and any ExpectDialog script left
    // unused, into failures.
    void TearDown() override
    {
        RemoveRecordDialogs();
        UseUnits(1);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // Sets both the document's unit and the global UnitSystem; the dialog converts by the selected
    // system.
    void UseUnits(int unit)
    {
        doc.m_Unit[0] = unit;
        UnitSystem::Select(unit);
    }
    // The row edit of the members table, as the grid asks the document for
    // it.
    bool EditRow(int row)
    {
        // EditGridRow dispatches on m_GridKind, so the members table must be current. It returns
        // true only when the dialog ends with OK; the Cancel cases expect false.
        doc.m_GridKind = CZUV2Doc::kGridMembers;
        return doc.EditGridRow(row);
    }
    // Record 0 is the beam built in SetUp. Each call reads the table as it stands after an edit or
    // an undo.
    const CMemb& Beam() { return *doc.PeekRecord<CMemb>(0); }

    // ExpectDialog queues a script that runs when the matching template opens.
    HeadlessBackend ui;
    // Records the text and the flags of each message box instead of showing it.
    ScriptedMessageBoxes boxes;
};

// ---- the member dialog ----

TEST_F(PlaneMembDlgTest, TheMemberShowsInTheUnitsOfEachSystem)
{
    // The same stored beam is shown in both systems, and only the weight and the spring change.
    // For tf, the weight shows 0.0079 / 0.0980665 ≈ 0.0806 and the spring 5000000 / 980.665 ≈
    // 5098.6, while the lengths stay in cm.
    for (const UnitCase& u : kUnitCases) {
        SCOPED_TRACE(u.name);
        UseUnits(u.unit);
        ui.ExpectDialog(IDD_MEMB, [&u](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"部材の設定"));
            EXPECT_EQ(d.Text(IDC_MEMB_NUMBER), CString(L"1"));
            EXPECT_EQ(d.Text(IDC_MEMB_LENGTH), CString(L"600.000 (cm)"));
            EXPECT_EQ(d.Text(IDC_MEMB_END_I), CString(L" i 端:1"));
            EXPECT_EQ(d.Text(IDC_MEMB_END_J), CString(L" j 端:2"));
            EXPECT_EQ(d.Items(IDC_MEMB_SECTION), (std::vector<CString>{L"G1", L"C1"}));
            EXPECT_EQ(d.Selection(IDC_MEMB_SECTION), 1);
            EXPECT_EQ(d.Text(IDC_MEMB_WEIGHT_UNIT), CString(u.perLengthLabel));
            EXPECT_NEAR(ShownNumber(d, IDC_MEMB_WEIGHT), 0.0079 / u.perLength, 1e-12);
            // A semi-rigid i end and a rigid j end: only Ky of the i end.
            EXPECT_EQ(d.Check(kMembEndRadios[0] + 2), 1);
            // The j end's code was left at its default, which shows as radio 0, rigid.
            EXPECT_EQ(d.Check(kMembEndRadios[1]), 1);
            EXPECT_TRUE(d.IsEnabled(kMembSpringControls[0]));
            EXPECT_FALSE(d.IsEnabled(kMembSpringControls[1]));
            EXPECT_NEAR(ShownNumber(d, kMembSpringControls[0]), 5000000 / u.moment, 1e-6);
            EXPECT_EQ(d.Text(kMembRigidZoneControls[0]), CString(L"25"));
            EXPECT_EQ(d.Text(kMembRigidZoneControls[1]), CString(L"30"));
            // ratio[1] was never set and shows "1"; 1.5 and 2.0 show without trailing zeros.
            const wchar_t* ratios[3] = {L"1.5", L"1", L"2"};
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(d.Text(kMembRatioControls[k]), CString(ratios[k])) << k;
            const wchar_t* focus[6] = {L"100", L"0", L"0", L"50", L"0", L"0"};
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(d.Text(kMembFocusControls[k]), CString(focus[k])) << k;
            d.PressCancel();
        });
        // Cancel makes the row edit report false.
        EXPECT_FALSE(EditRow(0));
    }
}

TEST_F(PlaneMembDlgTest, EachSpringIsEnabledWhileItsEndIsSemiRigid)
{
    // Clicks on the end radios (end, radio 0 rigid .. 2 semi-rigid); the
    // springs of the i and the j end enabled afterwards.
    const struct {
        // The (end, radio) clicks are applied in order, and the expected springs are the state
        // after the last one. In the third case, for example, the i end pinned disables Ky of i
        // while the j end made semi-rigid enables j.
        std::vector<std::pair<int, int>> clicks;
        bool springs[2];
    } cases[] = {
        {{}, {true, false}},
        {{{0, 0}}, {false, false}},
        {{{0, 1}, {1, 2}}, {false, true}},
        {{{1, 2}}, {true, true}},
        {{{1, 2}, {1, 1}, {0, 2}}, {true, false}},
    };
    // Every case opens a new dialog from the stored beam (i semi-rigid, j rigid), because Cancel
    // stores nothing, so clicks do not pile up across cases.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_MEMB, [&c](DialogDriver& d) {
            for (const auto& [end, radio] : c.clicks)
                d.Click(kMembEndRadios[end] + radio);
            for (int e = 0; e < 2; ++e)
                EXPECT_EQ(d.IsEnabled(kMembSpringControls[e]), c.springs[e]) << c.clicks.size() << " end " << e;
            d.PressCancel();
        });
        EXPECT_FALSE(EditRow(0));
    }
}

TEST_F(PlaneMembDlgTest, ValuesOutOfRangeAreRefusedAndCancelThenChangesNothing)
{
    // Each case types one value outside its field's range; the expected refusal text names that
    // range.
    const struct {
        const char* name;
        UINT field;
        const wchar_t* typed;
        const wchar_t* refusal;
    } cases[] = {
        {"φA of 0", kMembRatioControls[0], L"0", L"1e-20 から 1e+20 までの数字を入力してください。"},
        {"φIy of 0", kMembRatioControls[2], L"0", L"1e-20 から 1e+20 までの数字を入力してください。"},
        {"a weight above 1e20", IDC_MEMB_WEIGHT, L"2e20", L"-1e+20 から 1e+20 までの数字を入力してください。"},
        {"a negative Ky", kMembSpringControls[1], L"-1", L"0 から 1e+20 までの数字を入力してください。"},
        {"a negative Ly", kMembRigidZoneControls[1], L"-5", L"0 から 10000000 までの数字を入力してください。"},
        {"L5 beyond the limit", kMembFocusControls[4], L"2e7", L"0 から 10000000 までの数字を入力してください。"},
    };
    // Raw table bytes taken before any case; every case must leave them identical.
    const std::vector<uint8_t> before = TableBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the message list holds only this case's refusal.
        boxes.Clear();
        ui.ExpectDialog(IDD_MEMB, [&c, this](DialogDriver& d) {
            // A valid weight is typed as well, to show that Cancel drops it along with the refused
            // value.
            d.Type(IDC_MEMB_WEIGHT, L"3");
            // Making the j end semi-rigid enables its spring field; without this click the
            // negative-Ky case would type into a disabled control.
            d.Click(kMembEndRadios[1] + 2); // both springs enabled
            d.Type(c.field, c.typed);
            d.PressOK();
            // A refused OK leaves the dialog open with exactly one message box and puts focus on
            // the offending field.
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
            EXPECT_EQ(d.FocusId(), c.field);
            d.PressCancel();
        });
        EXPECT_FALSE(EditRow(0));
        // Nothing is stored, no undo level is made and the document stays unmodified.
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(PlaneMembDlgTest, RigidZonesOrFocusPointsThatDoNotFitKeepTheDialogOpenUntilMended)
{
    // The beam is 600 cm long. Typed first, the message, then the mended
    // entries OK takes; the stored rigid zones and focus points.
    const struct {
        // For a 600 cm beam, 400 + 300 = 700 cm of zones is refused, and mending j to 200 gives
        // exactly 600, which is taken as 40000 and 20000. A single zone of 600.01 is refused and
        // 600 is stored as 60000. A focus point at 700 is refused, with focus on the first focus
        // field. Accepted values of 12.25 and 150.5 are stored as 1225 and 15050.
        const char* name;
        std::vector<std::pair<UINT, const wchar_t*>> typed;
        const wchar_t* message; // empty: taken at once
        UINT focus;
        std::vector<std::pair<UINT, const wchar_t*>> mended;
        int rigid[2];
        int focusPoints[6];
    } cases[] = {
        {"zones summing over the length",
         {{kMembRigidZoneControls[0], L"400"}, {kMembRigidZoneControls[1], L"300"}},
         L"両端の剛域長さの合計が部材長を越えています。",
         kMembRigidZoneControls[0],
         {{kMembRigidZoneControls[1], L"200"}},
         {40000, 20000},
         {10000, 0, 0, 5000, 0, 0}},
        {"one zone over the length",
         {{kMembRigidZoneControls[1], L"600.01"}, {kMembRigidZoneControls[0], L"0"}},
         L"両端の剛域長さの合計が部材長を越えています。",
         kMembRigidZoneControls[0],
         {{kMembRigidZoneControls[1], L"600"}},
         {0, 60000},
         {10000, 0, 0, 5000, 0, 0}},
        {"a focus point beyond the member",
         {{kMembFocusControls[3], L"700"}},
         L"着目点位置が部材長を越えたものがあります。",
         kMembFocusControls[0],
         {{kMembFocusControls[3], L"600"}},
         {2500, 3000},
         {10000, 0, 0, 60000, 0, 0}},
        {"zones and focus points that fit",
         {{kMembRigidZoneControls[0], L"12.25"}, {kMembFocusControls[1], L"150.5"}},
         L"",
         0,
         {},
         {1225, 3000},
         {10000, 15050, 0, 5000, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // An empty message means the first OK is expected to close the dialog.
        const bool refused = *c.message != 0;
        // A copy taken before the dialog, to check that nothing is written while it is open and
        // that undo restores it.
        CMemb original(Beam());
        ui.ExpectDialog(IDD_MEMB, [&](DialogDriver& d) {
            for (const auto& [id, text] : c.typed)
                d.Type(id, text);
            d.PressOK();
            if (!refused)
                return;
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
            // The first message box carries the exclamation icon.
            EXPECT_EQ(boxes.Flags()[0] & MB_ICONEXCLAMATION, unsigned(MB_ICONEXCLAMATION));
            EXPECT_EQ(d.FocusId(), c.focus);
            EXPECT_EQ(Beam().rigidZone[0], original.rigidZone[0]) << "nothing stored while the dialog is open";
            for (const auto& [id, text] : c.mended)
                d.Type(id, text);
            d.PressOK();
            EXPECT_FALSE(d.IsOpen());
        });
        ASSERT_TRUE(EditRow(0));
        EXPECT_EQ(Beam().rigidZone[0], c.rigid[0]);
        EXPECT_EQ(Beam().rigidZone[1], c.rigid[1]);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Beam().focus[k], c.focusPoints[k]) << k;
        // Undo restores the SetUp beam, so every case starts from the same zones and focus points.
        doc.OnEditUndo();
        EXPECT_EQ(Beam().rigidZone[0], original.rigidZone[0]);
    }
}

// Runs once per unit system. The typed weight 2.5 is stored as 2.5 × 0.01 = 0.025 (kN) or 2.5 ×
// 0.0980665 = 0.24516625 (tf). The spring 100 becomes 100 × 100 = 10000 or 100 × 980.665 =
// 98066.5.
TEST_F(PlaneMembDlgTest, OKStoresTheConvertedValuesInOneUndoLevelThatUndoTakesBack)
{
    for (const UnitCase& u : kUnitCases) {
        SCOPED_TRACE(u.name);
        UseUnits(u.unit);
        // Cleared so that IsModified at the end reflects only this OK.
        doc.SetModifiedFlag(FALSE);
        const std::vector<uint8_t> before = TableBytes();
        // Kept to show that the whole edit takes a single undo level.
        const UINT levelBefore = doc.m_nUndoLevel;
        ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
            d.Select(IDC_MEMB_SECTION, 0);
            d.Type(IDC_MEMB_WEIGHT, L"2.5");
            d.Click(kMembEndRadios[0] + 1); // i pinned, without its rigid zone
            d.Type(kMembRigidZoneControls[0], L"0");
            d.Click(kMembEndRadios[1] + 2); // j semi-rigid
            d.Type(kMembSpringControls[1], L"100");
            d.Type(kMembRatioControls[0], L"2");
            d.Type(kMembRatioControls[1], L"3");
            d.Type(kMembRatioControls[2], L"4");
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(0));
        const CMemb& m = Beam();
        EXPECT_EQ(m.section, 0);
        EXPECT_DOUBLE_EQ(m.weight, 2.5 * u.perLength);
        EXPECT_EQ(m.endCode[0], CMemb::kPin);
        EXPECT_EQ(m.endCode[1], CMemb::kSemiRigid);
        // Switching the i end to a pin leaves spring[0] as it was.
        EXPECT_DOUBLE_EQ(m.spring[0], 5000000) << "a spring of a pinned end is kept";
        EXPECT_DOUBLE_EQ(m.spring[1], 100 * u.moment);
        EXPECT_DOUBLE_EQ(m.ratio[0], 2);
        EXPECT_DOUBLE_EQ(m.ratio[1], 3);
        EXPECT_DOUBLE_EQ(m.ratio[2], 4);
        EXPECT_EQ(m.rigidZone[0], 0);
        EXPECT_EQ(m.rigidZone[1], 3000);
        EXPECT_EQ(m.nodeI, 0);
        EXPECT_EQ(m.nodeJ, 1);
        EXPECT_TRUE(doc.IsNodePinned(0)) << "the only member end at node 1 is a pin without a rigid zone now";
        EXPECT_EQ(doc.m_nUndoLevel, levelBefore + 1);
        EXPECT_TRUE(doc.IsModified());

        // Undo restores the exact bytes and leaves nothing more to undo, so the tf pass starts
        // from the original beam.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }
}

// Section 5 lies past the two sections, so the list selects nothing (-1) and OK stores index 0.
// The member is shown with 1-based numbers: record 1 appears as member 2 on nodes 2 and 3, and
// 40000 appears as 400 cm.
TEST_F(PlaneMembDlgTest, ASectionBeyondTheListSelectsNothingAndOKStoresTheFirstAndShowsTheMemberTable)
{
    // The editor as the graphic view's element edit calls it, with another
    // table current.
    doc.PeekRecord<CMemb>(1)->section = 5;
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_MEMB_SECTION), -1);
        EXPECT_EQ(d.Text(IDC_MEMB_NUMBER), CString(L"2"));
        EXPECT_EQ(d.Text(IDC_MEMB_END_I), CString(L" i 端:2"));
        EXPECT_EQ(d.Text(IDC_MEMB_END_J), CString(L" j 端:3"));
        EXPECT_EQ(d.Text(IDC_MEMB_LENGTH), CString(L"400.000 (cm)"));
        d.PressOK();
    });
    // Looks up the editor by table kind and calls it with a row index and a null third argument.
    const RecordEditFn edit = FindGridRowEditor(CZUV2Doc::kGridMembers);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit(doc, 1, nullptr));
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->section, 0);
    // Editing through the editor makes the members table current.
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    // There are only two members, so row 2 lies past the end and -1 before the start; both return
    // false without a dialog.
    EXPECT_FALSE(edit(doc, 2, nullptr)) << "no such member: no dialog";
    EXPECT_FALSE(edit(doc, -1, nullptr));
}

TEST_F(PlaneMembDlgTest, ADoubleClickOnAMembersRowNumberOpensItsDialog)
{
    // The create context's view factory builds a ZUV2 grid view over the fixture's document;
    // target is only the context's current document.
    CDocument target;
    CFrameWnd frame;
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    context.m_newView = [this] { return std::make_unique<CZUV2GridView>(doc); };
    ASSERT_TRUE(frame.LoadFrame(kMembGridFrame, 0, nullptr, &context));
    frame.MoveWindow(CRect(0, 0, 800, 500));
    frame.ShowWindow(SW_SHOW);
    auto* grid = dynamic_cast<CGridView*>(frame.GetActiveView());
    ASSERT_NE(grid, nullptr);
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    // Called after the members table is made current, so that the grid fills with member rows.
    grid->OnInitialUpdate();
    ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMB_NUMBER), CString(L"2"));
        d.Type(IDC_MEMB_WEIGHT, L"1.5");
        d.PressOK();
    });
    // A point 3 px inside the left edge, at the vertical centre of the number cell in row 2.
    const CRect number = grid->GetCellRect(0, 2); // the second member's row
    ui.Mouse(*grid, CWnd::MouseAction::LButtonDblClk, CPoint(number.left + 3, number.CenterPoint().y), MK_LBUTTON);
    // Pumping dispatches the queued double-click, so the dialog script runs before the checks
    // below.
    ui.Pump();
    // 1.5 kN/m × 0.01 = 0.015, by the kN factor.
    EXPECT_DOUBLE_EQ(doc.PeekRecord<CMemb>(1)->weight, 0.015);
    EXPECT_TRUE(doc.CanUndo());
    frame.DestroyWindow();
}

// ---- the member tool dialogs ----

TEST_F(PlaneMembDlgTest, TheRatiosShowThreeFieldsEnabledByTheirBoxesAndKeepWhatOKConfirms)
{
    // Holds the values the tool dialogs keep between openings. A fresh one opens the ratio dialog
    // with every box ticked and every ratio at 1.
    MemberToolMemory memory;
    ui.ExpectDialog(IDD_MEMBFAI, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"部材剛性増大率"));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(d.Check(kFaiChecks[k]), 1) << "all ticked the first time";
            EXPECT_EQ(d.Text(kFaiRatios[k]), CString(L"1"));
        }
        d.Click(kFaiChecks[0]);
        d.Click(kFaiChecks[1]);
        EXPECT_FALSE(d.IsEnabled(kFaiRatios[0]));
        EXPECT_FALSE(d.IsEnabled(kFaiRatios[1]));
        EXPECT_TRUE(d.IsEnabled(kFaiRatios[2]));
        d.Type(kFaiRatios[2], L"2");
        d.PressOK();
    });
    // OK with a box still ticked returns true and writes the use flags and ratios back into
    // memory.ratios.
    ASSERT_TRUE(AskStiffnessRatios(memory.ratios, 2));
    EXPECT_EQ(memory.ratios.use[0], 0);
    EXPECT_EQ(memory.ratios.use[1], 0);
    EXPECT_EQ(memory.ratios.use[2], 1);
    EXPECT_DOUBLE_EQ(memory.ratios.ratio[2], 2);

    // Kept for the next time; a 0 is refused also in a field whose box is
    // off; with no box ticked OK changes nothing.
    memory.ratios.ratio[0] = 0;
    // The second opening shows the kept state: box 0 off and ratio 2 at "2". The ratio[0] of 0 set
    // beforehand is refused even though its field is disabled.
    ui.ExpectDialog(IDD_MEMBFAI, [this](DialogDriver& d) {
        EXPECT_EQ(d.Check(kFaiChecks[0]), 0);
        EXPECT_EQ(d.Text(kFaiRatios[2]), CString(L"2"));
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"1e-20 から 1e+20 までの数字を入力してください。"});
        // Ticking the box, mending the value to 1 and unticking it again, then unticking box 2,
        // leaves no box ticked.
        d.Click(kFaiChecks[0]);
        d.Type(kFaiRatios[0], L"1");
        d.Click(kFaiChecks[0]);
        d.Click(kFaiChecks[2]);
        boxes.Clear();
        d.PressOK();
    });
    // With no box ticked the call returns false after one message box.
    EXPECT_FALSE(AskStiffnessRatios(memory.ratios, 2));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"変更されたデータはありませんでした。"});
}

TEST_F(PlaneMembDlgTest, TheEndRestraintListsTheMembersAndAnswersTheChosenPicture)
{
    const struct {
        // Radio ids are IDC_PIN_RESTRAINT + 0..3, and the last click wins. Cancel leaves restraint
        // at -1 even after a click.
        std::vector<UINT> clicks;
        bool ok;
        int restraint;
    } cases[] = {
        {{}, true, CMembPinDlg::kBothRigid},
        {{IDC_PIN_RESTRAINT + 1}, true, CMembPinDlg::kPinI},
        {{IDC_PIN_RESTRAINT + 3, IDC_PIN_RESTRAINT + 2}, true, CMembPinDlg::kBothPinned},
        {{IDC_PIN_RESTRAINT + 3}, true, CMembPinDlg::kPinJ},
        {{IDC_PIN_RESTRAINT + 2}, false, -1},
    };
    for (const auto& c : cases) {
        int restraint = -1;
        ui.ExpectDialog(IDD_MEMBPIN, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(L"部材端拘束"));
            EXPECT_EQ(d.Text(IDC_PIN_PROMPT), CString(L"部材,1 ,3 "));
            EXPECT_EQ(d.Check(IDC_PIN_RESTRAINT), 1) << "the first ticked on opening";
            for (UINT id : c.clicks)
                d.Click(id);
            if (c.ok)
                d.PressOK();
            else
                d.PressCancel();
        });
        // The member numbers passed in appear in the prompt as "部材,1 ,3 ".
        EXPECT_EQ(AskMemberEnds({1, 3}, restraint) != FALSE, c.ok);
        EXPECT_EQ(restraint, c.restraint);
    }
}

TEST_F(PlaneMembDlgTest, RigidZonesAndJointsOfferTheKeptValuesWithTheirBoxesOff)
{
    MemberToolMemory memory;
    const struct {
        const char* name;
        UINT templateId;
        // Adapts the differing signatures: AskRigidZones takes the whole memory, while the other
        // two take m.joints.
        std::function<BOOL(MemberToolMemory&)> ask;
        const wchar_t* caption;
        const wchar_t* titles[2];
        const wchar_t* first; // the values the first opening shows
        // Picks the Values that the case's dialog writes: rigidZones, joints.splice or
        // joints.buckling.
        std::function<const CJointDlg::Values&(const MemberToolMemory&)> kept;
    } cases[] = {
        {"rigid zones", IDD_RIGID, [](MemberToolMemory& m) { return AskRigidZones(m); }, L"剛域の設定",
         {L"i 端(cm)", L"j 端(cm)"}, L"0", [](const MemberToolMemory& m) -> const CJointDlg::Values& {
             return m.rigidZones;
         }},
        {"splices", IDD_JOINT, [](MemberToolMemory& m) { return AskSplicePositions(m.joints); },
         L"鉄骨造はり継手位置の設定", {L"始端(cm)", L"終端(cm)"}, L"0",
         [](const MemberToolMemory& m) -> const CJointDlg::Values& { return m.joints.splice; }},
        {"buckling factors", IDD_JOINT, [](MemberToolMemory& m) { return AskBucklingFactors(m.joints); },
         L"鉄骨座屈長さ係数の設定", {L"z方向（y軸回り）", L"y方向（z軸回り）"}, L"2.1",
         [](const MemberToolMemory& m) -> const CJointDlg::Values& { return m.joints.buckling; }},
    };
    // Each case has its own Values, so its first opening shows that case's defaults.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        ui.ExpectDialog(c.templateId, [&c, this](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(c.caption));
            EXPECT_EQ(d.Text(IDC_PAIR_START_TITLE), CString(c.titles[0]));
            EXPECT_EQ(d.Text(IDC_PAIR_END_TITLE), CString(c.titles[1]));
            EXPECT_EQ(d.Text(IDC_PAIR_START), CString(c.first));
            EXPECT_EQ(d.Text(IDC_PAIR_END), CString(c.first));
            // Both fields start disabled; ticking the end box enables only the end field.
            EXPECT_FALSE(d.IsEnabled(IDC_PAIR_START));
            EXPECT_FALSE(d.IsEnabled(IDC_PAIR_END));
            d.Click(IDC_PAIR_END_ON);
            EXPECT_FALSE(d.IsEnabled(IDC_PAIR_START));
            EXPECT_TRUE(d.IsEnabled(IDC_PAIR_END));
            // -1 is refused with the range message; 45.5 is then accepted and closes the dialog.
            d.Type(IDC_PAIR_END, L"-1");
            d.PressOK();
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 10000000 までの数字を入力してください。"});
            d.Type(IDC_PAIR_END, L"45.5");
            d.PressOK();
        });
        ASSERT_TRUE(c.ask(memory));
        // The end box and its value are kept in the case's Values.
        EXPECT_EQ(c.kept(memory).useEnd, 1);
        EXPECT_DOUBLE_EQ(c.kept(memory).end, 45.5);

        // The second opening offers the kept 45.5 with its box off again; the start field still
        // shows the default.
        ui.ExpectDialog(c.templateId, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Check(IDC_PAIR_END_ON), 0) << "the boxes start off each time";
            EXPECT_EQ(d.Text(IDC_PAIR_END), CString(L"45.5"));
            EXPECT_EQ(d.Text(IDC_PAIR_START), CString(c.first));
            d.Click(IDC_PAIR_END_ON);
            d.Type(IDC_PAIR_END, L"10");
            d.PressCancel();
        });
        // Cancel returns false, and the typed 10 is not kept.
        EXPECT_FALSE(c.ask(memory));
        EXPECT_DOUBLE_EQ(c.kept(memory).end, 45.5) << "Cancel keeps nothing";
    }
}

} // namespace
