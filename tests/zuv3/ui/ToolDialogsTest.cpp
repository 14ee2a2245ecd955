// The member-edit and editing-tool dialogs driven as their commands will
// drive them: the opener sets the values, the user changes them, OK gives
// them back; ranges refused with the dialog kept open; the values a command
// keeps while the program runs; the enabling rules.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/gdi/RecordingDC.h"
#include "framework/ui/Controls.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv3/ui/ToolDlgs.h"
#include "zuv3/ui/UiIds.h"

#include <functional>
#include <memory>
#include <vector>

using namespace zuv3ui;

namespace {

// Fixture for every test here: adds one ToolDialogMemory on top of Zuv3UiTest's ui driver and
// boxes. Tests that pass `memory` to several openers in a row depend on it lasting the whole test,
// so values confirmed by one opening are what a later opening shows.
class ToolDialogsTest : public Zuv3UiTest {
protected:
    // Shared by the openers within one test. Cases that must not see each other's values build a
    // local ToolDialogMemory named kept instead.
    ToolDialogMemory memory;
};

// ---- member-end pins ----

TEST_F(ToolDialogsTest, PinPresetsAndBoxesFollowEachOther)
{
    // Clicks in order; then the preset shown and the i and j codes on OK.
    const struct {
        // Control IDs clicked in order, starting from the dialog's rigid initial state.
        std::vector<UINT> clicks;
        // Preset radio expected after the clicks; -1 means the box pattern matches no preset and
        // no radio is checked.
        int preset;
        // Expected EndCode(0) after OK, three characters built from the three i-end boxes.
        const wchar_t* i;
        const wchar_t* j;
    } cases[] = {
        {{}, 0, L"000", L"000"},
        {{kPinControls[0][1], kPinControls[0][2]}, 1, L"011", L"000"},
        {{kPinControls[0][1], kPinControls[0][2], kPinControls[0][0]}, -1, L"111", L"000"},
        {{kPinControls[0][0], IDC_PIN_PRESET + 2}, 2, L"011", L"011"},
        {{kPinControls[1][0], kPinControls[0][0], IDC_PIN_PRESET + 3}, 3, L"000", L"011"},
        {{IDC_PIN_PRESET + 2, kPinControls[0][1], kPinControls[0][2]}, 3, L"000", L"011"},
        {{kPinControls[1][2]}, -1, L"000", L"001"},
        {{IDC_PIN_PRESET + 1, IDC_PIN_PRESET}, 0, L"000", L"000"},
    };
    // Presets and boxes are kept in step both ways. In the third row, ticking box [0][0] after
    // [0][1] and [0][2] gives "111", which matches no preset, so the preset is -1. In the sixth
    // row, preset 2 sets both ends to "011". Clearing [0][1] and [0][2] then leaves only j pinned,
    // so preset 3 is shown.
    for (const auto& c : cases) {
        // A fresh dialog for each case, so clicks from one case never carry into the next.
        CMembPinDlg dlg;
        // The members field below is expected to list exactly these numbers, each followed by a
        // space.
        dlg.m_members = {1, 3};
        // The script is set up before DoModal and runs while the dialog is open.
        ui.ExpectDialog(IDD_MEMBPIN, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_PIN_MEMBERS), CString(L"部材,1 ,3 "));
            // Preset 0 is checked on opening, and the first case shows that it reads back as
            // "000", "000".
            EXPECT_EQ(d.Check(IDC_PIN_PRESET), 1) << "rigid at start";
            for (UINT id : c.clicks)
                d.Click(id);
            // The four preset radios have consecutive IDs from IDC_PIN_PRESET. Exactly one is
            // checked, or none when the expected preset is -1.
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(d.Check(IDC_PIN_PRESET + p), p == c.preset ? 1 : 0) << c.i << c.j << " preset " << p;
            d.PressOK();
        });
        // The preset and both end codes are read back only after DoModal has returned IDOK.
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPreset, c.preset);
        EXPECT_EQ(dlg.EndCode(0), CString(c.i));
        EXPECT_EQ(dlg.EndCode(1), CString(c.j));
    }
}

// Checks, preset by preset, which ends of the drawn picture get circles and which get bars.
TEST_F(ToolDialogsTest, EachPresetPictureCirclesThePinnedEndsOnly)
{
    // The centre x is 45. An ellipse whose centre lies left of it is taken as the i end, otherwise
    // the j end.
    const CRect rect(0, 0, 90, 30);
    // Preset; whether the left (i) and the right (j) end carry a circle.
    const struct {
        int preset;
        bool pinned[2];
    } cases[] = {{0, {false, false}}, {1, {true, false}}, {2, {true, true}}, {3, {false, true}}};
    for (const auto& c : cases) {
        CRecordingDC dc;
        DrawPinPreset(dc, rect, c.preset);
        bool circled[2] = {false, false};
        int bars = 0;
        // Scans every drawing call the recording DC captured for this preset.
        for (const CRecordingDC::Record& r : dc.GetRecords()) {
            if (r.op == CRecordingDC::Op::Ellipse)
                circled[r.rect.CenterPoint().x < rect.CenterPoint().x ? 0 : 1] = true;
            // A two-point line with equal x at both points is vertical, and is counted as an end
            // bar.
            if (r.op == CRecordingDC::Op::Line && r.points.size() == 2 && r.points[0].x == r.points[1].x)
                ++bars;
        }
        EXPECT_EQ(circled[0], c.pinned[0]) << c.preset;
        EXPECT_EQ(circled[1], c.pinned[1]) << c.preset;
        // Each end gets either a circle or a bar. Preset 0 draws 2 bars, preset 1 and preset 3
        // draw 1, and preset 2 draws none.
        EXPECT_EQ(bars, 2 - int(c.pinned[0]) - int(c.pinned[1])) << c.preset << ": a bar at each rigid end";
    }
}

// ---- stiffness increase ratios ----

TEST_F(ToolDialogsTest, RatioFieldsAreEnabledByTheirBoxes)
{
    // Fresh `memory`, so this shows the dialog's first-ever opening.
    ui.ExpectDialog(IDD_MEMBFAI, [](DialogDriver& d) {
        for (int k = 0; k < 6; ++k) {
            // On first opening all six boxes are ticked, every ratio reads "1", and every ratio
            // field is enabled.
            EXPECT_EQ(d.Check(kFaiChecks[k]), 1) << "all ticked the first time";
            EXPECT_EQ(d.Text(kFaiRatios[k]), CString(L"1"));
            EXPECT_TRUE(d.IsEnabled(kFaiRatios[k]));
        }
        // Boxes are cleared one at a time, and each cleared box disables only its own field. For
        // example, after clearing boxes 0 to 2, only fields 3 to 5 remain enabled.
        for (int k = 0; k < 6; ++k) {
            d.Click(kFaiChecks[k]);
            for (int m = 0; m < 6; ++m)
                EXPECT_EQ(d.IsEnabled(kFaiRatios[m]), m > k) << k << " " << m;
        }
        // Cancel makes AskStiffnessRatios return FALSE.
        d.PressCancel();
    });
    EXPECT_FALSE(AskStiffnessRatios(memory.ratios, 1));
}

TEST_F(ToolDialogsTest, RatiosWithNothingToChangeSayNoDataChangedAndAreKept)
{
    // Boxes cleared, ratio typed into the first field, selected members;
    // whether there is something to change; message 3000 shown.
    const struct {
        // Indexes into kFaiChecks clicked after typing; each click clears a box that starts
        // ticked.
        std::vector<int> cleared;
        const wchar_t* ratio;
        // Number of selected members passed to AskStiffnessRatios; 0 means nothing to apply to.
        int members;
        bool change;
    } cases[] = {
        {{}, L"2", 3, true},
        {{0, 1, 2, 3, 4, 5}, L"2", 3, false},
        {{1, 2, 3, 4, 5}, L"1.5", 0, false},
        {{1, 2, 3, 4, 5}, L"1.5", 1, true},
    };
    // Trace of the rows: all boxes ticked with 3 members is a change. Every box cleared is not.
    // One ticked box with 0 members is not, and the same with 1 member is. Only the no-change rows
    // show a message.
    for (const auto& c : cases) {
        // Cleared so the size check below counts only this case's messages.
        boxes.Clear();
        // Local per case, so the reopening below reflects only this case's OK.
        CMembFaiDlg::Values kept;
        ui.ExpectDialog(IDD_MEMBFAI, [&c](DialogDriver& d) {
            d.Type(kFaiRatios[0], c.ratio);
            for (int k : c.cleared)
                d.Click(kFaiChecks[k]);
            d.PressOK();
        });
        EXPECT_EQ(AskStiffnessRatios(kept, c.members) != FALSE, c.change) << c.members;
        // A change returns TRUE with no message. No change returns FALSE with exactly one message.
        ASSERT_EQ(boxes.Texts().size(), c.change ? 0u : 1u);
        if (!c.change) {
            EXPECT_EQ(boxes.Texts()[0], CString(L"変更されたデータはありませんでした。"));
        }
        // What OK confirmed is what the next opening shows.
        ui.ExpectDialog(IDD_MEMBFAI, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(kFaiRatios[0]), CString(c.ratio));
            // Box 1 stays ticked only in the row that cleared nothing.
            EXPECT_EQ(d.Check(kFaiChecks[1]), c.cleared.empty() ? 1 : 0);
            d.PressCancel();
        });
        // Cancel on the check-only opening returns FALSE and is expected not to alter what was
        // kept.
        EXPECT_FALSE(AskStiffnessRatios(kept, c.members));
    }
}

// ---- joints ----

TEST_F(ToolDialogsTest, JointTitlesComeFromTheCallerOnlyWhenGiven)
{
    const struct {
        // Both openers show the same template IDD_JOINT, filled with different texts.
        std::function<BOOL(JointMemory&)> ask;
        const wchar_t* caption;
        const wchar_t* start;
        const wchar_t* end;
        const wchar_t* values;
    } cases[] = {
        {[](JointMemory& m) { return AskSplicePositions(m); }, L"鉄骨造はり継手位置の設定", L"始端(cm)", L"終端(cm)",
         L"0"},
        {[](JointMemory& m) { return AskBucklingFactors(m); }, L"鉄骨座屈長さ係数の設定", L"z方向（y軸回り）",
         L"y方向（z軸回り）", L"2.1"},
    };
    // A new JointMemory per case, so the fields show each opener's initial values: "0" for splice
    // positions and "2.1" for buckling factors.
    for (const auto& c : cases) {
        JointMemory joints;
        ui.ExpectDialog(IDD_JOINT, [&c](DialogDriver& d) {
            // The caption is read from the dialog window itself, not from a control.
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(c.caption));
            EXPECT_EQ(d.Text(IDC_JOINT_START_TITLE), CString(c.start));
            EXPECT_EQ(d.Text(IDC_JOINT_END_TITLE), CString(c.end));
            EXPECT_EQ(d.Text(IDC_JOINT_START), CString(c.values));
            EXPECT_EQ(d.Text(IDC_JOINT_END), CString(c.values));
            d.PressCancel();
        });
        EXPECT_FALSE(c.ask(joints));
    }
}

// Checks that the typed value is remembered but its on/off box is not.
TEST_F(ToolDialogsTest, JointValuesAreKeptWithTheirBoxesOffAtTheNextOpening)
{
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) {
        // Both value fields start disabled; each is enabled only by its own box.
        EXPECT_FALSE(d.IsEnabled(IDC_JOINT_START));
        EXPECT_FALSE(d.IsEnabled(IDC_JOINT_END));
        // Ticking the start box enables only the start field; the end field stays off.
        d.Click(IDC_JOINT_START_ON);
        EXPECT_TRUE(d.IsEnabled(IDC_JOINT_START));
        EXPECT_FALSE(d.IsEnabled(IDC_JOINT_END));
        d.Type(IDC_JOINT_START, L"1.5");
        d.PressOK();
    });
    // OK stores both the box state (useStart 1) and the typed value in the buckling half of the
    // memory.
    ASSERT_TRUE(AskBucklingFactors(memory.joints));
    EXPECT_EQ(memory.joints.buckling.useStart, 1);
    EXPECT_EQ(memory.joints.buckling.start, 1.5);
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) {
        // Although useStart was stored as 1, the box is off again at the next opening while the
        // value 1.5 is still shown.
        EXPECT_EQ(d.Check(IDC_JOINT_START_ON), 0);
        EXPECT_EQ(d.Text(IDC_JOINT_START), CString(L"1.5"));
        // The end value was never touched, so it keeps the buckling initial value.
        EXPECT_EQ(d.Text(IDC_JOINT_END), CString(L"2.1"));
        d.PressCancel();
    });
    // The buckling OK above left the splice half of the same JointMemory at its initial 0.
    EXPECT_FALSE(AskBucklingFactors(memory.joints));
    // The splice positions keep their own values.
    EXPECT_EQ(memory.joints.splice.start, 0);
}

// ---- ranges of every dialog ----

// Runs the dialog of a test case: the opener of the command, TRUE on OK.
using Opener = std::function<BOOL(ToolDialogMemory&)>;

// Builds an opener from a pointer to one ToolDialogMemory member. This lets the same memory object
// feed many dialog types, each through RunRemembered with its own Values, and each call constructs
// a new dialog.
template <class Dlg>
Opener Remembered(typename Dlg::Values ToolDialogMemory::*member)
{
    return [member](ToolDialogMemory& m) {
        Dlg dlg;
        return RunRemembered(dlg, m.*member);
    };
}

// Builds an opener for dialogs that keep nothing between openings. The memory argument is ignored
// and DoModal's result is turned into TRUE only for IDOK.
template <class Dlg>
Opener Plain()
{
    return [](ToolDialogMemory&) {
        Dlg dlg;
        return dlg.DoModal() == IDOK ? TRUE : FALSE;
    };
}

// Each row types one value, presses OK, and expects either a normal close or a refusal that keeps
// the dialog open.
TEST_F(ToolDialogsTest, ValuesOutsideTheirRangesKeepTheDialogOpenWithTheFocusThere)
{
    // The openers are named locals because each row holds them by reference, so they must outlive
    // the cases array.
    const Opener arch = Remembered<CArchDlg>(&ToolDialogMemory::arch);
    const Opener divide = Remembered<CDivideDlg>(&ToolDialogMemory::divide);
    const Opener rotation = [](ToolDialogMemory& m) { return AskRotation(m, nullptr); };
    const Opener copy = [](ToolDialogMemory& m) { return AskCopy(m, CCopyDlg::kNodeCopy); };
    const Opener mirror = Remembered<CMirrorDlg>(&ToolDialogMemory::mirror);
    const Opener self = Remembered<CSelfLoadDlg>(&ToolDialogMemory::selfLoad);
    const Opener ratios = [](ToolDialogMemory& m) { return AskStiffnessRatios(m.ratios, 1); };
    const Opener splice = [](ToolDialogMemory& m) { return AskSplicePositions(m.joints); };
    const Opener canti = Plain<CCantiDlg>();
    const Opener automake = Remembered<CAutoMakeDlg>(&ToolDialogMemory::autoMake);
    const struct {
        const char* name;
        UINT dialog;
        // A reference to one of the openers above, not a copy.
        const Opener& open;
        // The splice end field starts disabled, so its row clicks the box first or the typing
        // would go to a disabled control.
        std::vector<UINT> clicks; // before typing (a box that enables the field)
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {"arch radius", IDD_ARCH, arch, {}, IDC_ARCH_RADIUS, L"100", true},
        {"arch radius", IDD_ARCH, arch, {}, IDC_ARCH_RADIUS, L"99.99", false},
        {"arch radius", IDD_ARCH, arch, {}, IDC_ARCH_RADIUS, L"10000000.1", false},
        {"arch count", IDD_ARCH, arch, {}, IDC_ARCH_COUNT, L"1", false},
        {"arch count", IDD_ARCH, arch, {}, IDC_ARCH_COUNT, L"2", true},
        {"arch count", IDD_ARCH, arch, {}, IDC_ARCH_COUNT, L"999", true},
        {"arch count", IDD_ARCH, arch, {}, IDC_ARCH_COUNT, L"1000", false},
        {"divide count", IDD_DIVIDE, divide, {}, IDC_DIVIDE_COUNT, L"1", false},
        {"divide count", IDD_DIVIDE, divide, {}, IDC_DIVIDE_COUNT, L"100", true},
        {"divide count", IDD_DIVIDE, divide, {}, IDC_DIVIDE_COUNT, L"101", false},
        {"rotation angle", IDD_ROUT, rotation, {}, IDC_ROUT_ANGLE, L"180", true},
        {"rotation angle", IDD_ROUT, rotation, {}, IDC_ROUT_ANGLE, L"-180.5", false},
        {"rotation angle", IDD_ROUT, rotation, {}, IDC_ROUT_ANGLE, L"181", false},
        {"rotation count", IDD_ROUT, rotation, {}, IDC_ROUT_COUNT, L"0", false},
        {"rotation centre", IDD_ROUT, rotation, {}, kToolXyzControls[2], L"-10000001", false},
        {"copy count", IDD_COPY, copy, {}, IDC_COPY_COUNT, L"100", true},
        {"copy count", IDD_COPY, copy, {}, IDC_COPY_COUNT, L"101", false},
        {"copy increment", IDD_COPY, copy, {}, kToolXyzControls[0], L"-10000000", true},
        {"mirror position", IDD_MIRROR, mirror, {}, IDC_MIRROR_POSITION, L"10000000.5", false},
        {"self weight", IDD_SELFLOAD, self, {}, kSelfLoadControls[0], L"-0.1", false},
        {"self weight", IDD_SELFLOAD, self, {}, kSelfLoadControls[3], L"0", true},
        {"ratio", IDD_MEMBFAI, ratios, {}, kFaiRatios[2], L"0", false},
        {"ratio", IDD_MEMBFAI, ratios, {}, kFaiRatios[2], L"1e-20", true},
        {"splice", IDD_JOINT, splice, {IDC_JOINT_END_ON}, IDC_JOINT_END, L"-1", false},
        {"cantilever", IDD_CANTI, canti, {}, IDC_CANTI_LENGTH, L"-10000000", true},
        {"cantilever", IDD_CANTI, canti, {}, IDC_CANTI_LENGTH, L"1e9", false},
        {"base point", IDD_AUTOMAKE, automake, {}, kAutoBaseControls[1], L"10000001", false},
    };
    // A fresh memory per row, so an accepted value from one row never becomes the starting value
    // of another.
    for (const auto& c : cases) {
        ToolDialogMemory kept;
        bool open = false;
        ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
            for (UINT id : c.clicks)
                d.Click(id);
            d.Type(c.id, c.text);
            // A refused value leaves the dialog open with the focus on the offending field, so
            // IsOpen just after OK tells refusal from acceptance.
            d.PressOK();
            open = d.IsOpen();
            if (open) {
                EXPECT_EQ(d.FocusId(), c.id) << c.name << " " << CString(c.text).ToUtf8();
                // Cancel closes a dialog that refused the value, so the opener returns FALSE for
                // that row.
                d.PressCancel();
            }
        });
        const BOOL ok = c.open(kept);
        // The arch count rows bracket its range: "1" and "1000" are refused, "2" and "999"
        // accepted, which matches the arch spin's 2..999 below.
        EXPECT_EQ(ok != FALSE, c.accepted) << c.name << " " << CString(c.text).ToUtf8();
        EXPECT_EQ(open, !c.accepted) << c.name << " " << CString(c.text).ToUtf8();
    }
}

// Checks that OK gives back a long input cut down to each field's maximum length.
TEST_F(ToolDialogsTest, TextFieldsTakeNoMoreThanTheirLengths)
{
    // 210 characters, longer than any length limit checked below.
    const CString longText(L"1234567890123456789012345678901234567890123456789012345678901234567890"
                           L"1234567890123456789012345678901234567890123456789012345678901234567890"
                           L"1234567890123456789012345678901234567890123456789012345678901234567890");
    const Opener automake = Remembered<CAutoMakeDlg>(&ToolDialogMemory::autoMake);
    const Opener automake2 = Remembered<CAutoMake2Dlg>(&ToolDialogMemory::autoMake2);
    const Opener divide = Remembered<CDivideDlg>(&ToolDialogMemory::divide);
    // The dialog, the field, the value OK gives back and its longest length.
    const struct {
        UINT dialog;
        const Opener& open;
        UINT id;
        std::function<CString(const ToolDialogMemory&)> value;
        // Expected number of characters kept; the result must equal longText.Left(length).
        int length;
    } cases[] = {
        {IDD_AUTOMAKE, automake, kAutoSpanControls[0], [](const ToolDialogMemory& m) { return m.autoMake.spans[0]; },
         200},
        {IDD_AUTOMAKE2, automake2, IDC_AUTO2_FC, [](const ToolDialogMemory& m) { return m.autoMake2.concrete; }, 14},
        {IDD_AUTOMAKE2, automake2, kAuto2SectionControls[4],
         [](const ToolDialogMemory& m) { return m.autoMake2.sections[4]; }, 100},
        {IDD_AUTOMAKE2, automake2, IDC_AUTO2_PREFIX, [](const ToolDialogMemory& m) { return m.autoMake2.prefix; }, 2},
        {IDD_AUTOMAKE2, automake2, IDC_AUTO2_PREFIX_NAMES,
         [](const ToolDialogMemory& m) { return m.autoMake2.prefixSections; }, 100},
        {IDD_DIVIDE, divide, IDC_DIVIDE_POSITIONS, [](const ToolDialogMemory& m) { return m.divide.positions; }, 100},
    };
    for (const auto& c : cases) {
        ToolDialogMemory kept;
        ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
            // The positions field is disabled until its mode radio is clicked, as the enabling
            // test below shows.
            if (c.id == IDC_DIVIDE_POSITIONS)
                d.Click(IDC_DIVIDE_POSITIONS_MODE);
            d.Type(c.id, longText);
            d.PressOK();
        });
        ASSERT_TRUE(c.open(kept)) << c.id;
        // The prefix row, for example, expects only "12" back.
        EXPECT_EQ(c.value(kept), longText.Left(c.length)) << c.id;
    }
}

// Reads each dialog's spin range, which should match the count limits enforced by OK.
TEST_F(ToolDialogsTest, SpinControlsTakeTheCountRangesOfTheirFields)
{
    const struct {
        UINT dialog;
        Opener open;
        int lower, upper;
    } cases[] = {
        {IDD_ARCH, Remembered<CArchDlg>(&ToolDialogMemory::arch), 2, 999},
        {IDD_COPY, [](ToolDialogMemory& m) { return AskCopy(m, CCopyDlg::kMemberCopy); }, 1, 100},
        {IDD_ROUT, [](ToolDialogMemory& m) { return AskRotation(m, nullptr); }, 1, 100},
        {IDD_DIVIDE, Remembered<CDivideDlg>(&ToolDialogMemory::divide), 2, 100},
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            // dynamic_cast yields nullptr if IDC_TOOL_SPIN is not a spin button, and the assert
            // reports that.
            const auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.Control(IDC_TOOL_SPIN));
            ASSERT_NE(spin, nullptr) << c.dialog;
            int lower = 0, upper = 0;
            spin->GetRange32(lower, upper);
            EXPECT_EQ(lower, c.lower) << c.dialog;
            EXPECT_EQ(upper, c.upper) << c.dialog;
            d.PressCancel();
        });
        // The result is ignored; the script only inspects the spin and cancels.
        c.open(memory);
    }
}

// ---- remembered values ----

TEST_F(ToolDialogsTest, ConfirmedValuesReopenUntilTheProgramEndsAndCancelKeepsThem)
{
    // The dialog, its opener, the field changed and what the first opening
    // shows there; the second opening after OK shows the typed text, after
    // the Cancel of a third change still the typed text.
    const struct {
        UINT dialog;
        Opener open;
        // The field whose remembered value is followed through three openings.
        UINT id;
        // Text expected on first opening; an empty string means the field starts blank.
        const wchar_t* first;
        const wchar_t* typed;
    } cases[] = {
        {IDD_SELFLOAD, Remembered<CSelfLoadDlg>(&ToolDialogMemory::selfLoad), kSelfLoadControls[0], L"1.2", L"1.3"},
        {IDD_SELFLOAD, Remembered<CSelfLoadDlg>(&ToolDialogMemory::selfLoad), kSelfLoadControls[1], L"1.1", L"1"},
        {IDD_ARCH, Remembered<CArchDlg>(&ToolDialogMemory::arch), IDC_ARCH_RADIUS, L"600", L"1250.5"},
        {IDD_ARCH, Remembered<CArchDlg>(&ToolDialogMemory::arch), IDC_ARCH_COUNT, L"10", L"24"},
        {IDD_DIVIDE, Remembered<CDivideDlg>(&ToolDialogMemory::divide), IDC_DIVIDE_COUNT, L"2", L"7"},
        {IDD_AUTOMAKE, Remembered<CAutoMakeDlg>(&ToolDialogMemory::autoMake), kAutoSpanControls[0], L"600*2",
         L"300 300,600*3"},
        {IDD_AUTOMAKE, Remembered<CAutoMakeDlg>(&ToolDialogMemory::autoMake), kAutoSpanControls[1], L"450,600", L"500"},
        {IDD_AUTOMAKE, Remembered<CAutoMakeDlg>(&ToolDialogMemory::autoMake), kAutoSpanControls[2], L"400*2", L"350"},
        {IDD_AUTOMAKE2, Remembered<CAutoMake2Dlg>(&ToolDialogMemory::autoMake2), IDC_AUTO2_FC, L"", L"21,24"},
        {IDD_AUTOMAKE2, Remembered<CAutoMake2Dlg>(&ToolDialogMemory::autoMake2), kAuto2SectionControls[1], L"", L"1-3"},
        {IDD_MIRROR, Remembered<CMirrorDlg>(&ToolDialogMemory::mirror), IDC_MIRROR_POSITION, L"0", L"-250.5"},
        {IDD_COPY, [](ToolDialogMemory& m) { return AskCopy(m, CCopyDlg::kNodeCopy); }, kToolXyzControls[1], L"0",
         L"300"},
        {IDD_ROUT, [](ToolDialogMemory& m) { return AskRotation(m, nullptr); }, IDC_ROUT_ANGLE, L"45", L"-30"},
        {IDD_RIGID, [](ToolDialogMemory& m) { return AskRigidZones(m); }, kRigidLengths[3], L"0", L"35"},
        {IDD_CHAKU, [](ToolDialogMemory& m) { return AskPointsOfInterest(m); }, kChakuPositions[0], L"0", L"12.5"},
    };
    // A fresh memory per row, so each row's first opening shows the initial value.
    for (const auto& c : cases) {
        ToolDialogMemory kept;
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(c.id), CString(c.first)) << c.dialog << " " << c.id;
            if (c.id == kRigidLengths[3])
                d.Click(kRigidChecks[3]); // the length's box starts off
            // Typed before OK, so this text is what the later openings must show.
            d.Type(c.id, c.typed);
            d.PressOK();
        });
        EXPECT_TRUE(c.open(kept)) << c.dialog << " " << c.id;
        // Both later rounds must show the typed text. Round 0 types the first value back and
        // cancels, and round 1 shows that Cancel discarded that edit.
        for (int round = 0; round < 2; ++round) {
            ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
                EXPECT_EQ(d.Text(c.id), CString(c.typed)) << c.dialog << " " << c.id;
                // A field that is disabled on reopening, such as the rigid length whose box starts
                // off, cannot be typed into, so it is only checked.
                if (d.IsEnabled(c.id))
                    d.Type(c.id, c.first);
                d.PressCancel();
            });
            // Cancel returns FALSE in both rounds.
            EXPECT_FALSE(c.open(kept));
        }
    }
}

// All three rows use the fixture's `memory`, so a kind's count carries into the next row of the
// same kind.
TEST_F(ToolDialogsTest, TheNodeAndTheMemberCopyKeepTheirOwnValuesAndTexts)
{
    // The kind, the text of the box, the count shown and the count typed.
    const struct {
        // CCopyDlg::kNodeCopy, kMemberCopy, or a value that is neither.
        int kind;
        const wchar_t* same;
        const wchar_t* shown;
        const wchar_t* typed;
    } cases[] = {
        {CCopyDlg::kNodeCopy, L"支点状態を同じにする。", L"1", L"3"},
        {CCopyDlg::kMemberCopy, L"断面を同じにする。", L"1", L"4"},
        {7, L"断面を同じとする。", L"4", L"5"},
    };
    // Row 3 (kind 7) shows "4", the member copy's count typed in row 2. That shows it uses the
    // member copy's values, although its box text differs from both others.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_COPY, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_COPY_SAME), CString(c.same));
            EXPECT_EQ(d.Text(IDC_COPY_COUNT), CString(c.shown));
            d.Type(IDC_COPY_COUNT, c.typed);
            // Loads starts unticked for the node copy, so this click stores copyLoads 1.
            d.Click(IDC_COPY_LOADS);
            d.PressOK();
        });
        ASSERT_TRUE(AskCopy(memory, c.kind));
    }
    // The node count stays 3 because rows 2 and 3 wrote only the member copy's values.
    EXPECT_EQ(memory.nodeCopy.count, 3);
    EXPECT_EQ(memory.nodeCopy.copyLoads, 1);
    EXPECT_EQ(memory.memberCopy.count, 5) << "any kind but the node copy is the member copy's";
}

TEST_F(ToolDialogsTest, RotationStartsAtTheFirstSelectedNodeAndKeepsTheRest)
{
    // Coordinates of the selected node passed to the second AskRotation call.
    const double node[3] = {100, -250.5, 300};
    ui.ExpectDialog(IDD_ROUT, [](DialogDriver& d) {
        // With no node given, the centre fields start at 0.
        EXPECT_EQ(d.Text(kToolXyzControls[0]), CString(L"0"));
        EXPECT_TRUE(d.IsEnabled(IDC_ROUT_COUNT));
        // Keep starts ticked, which is why the count is enabled at first; clicking it clears the
        // box and disables the count.
        d.Click(IDC_ROUT_KEEP);
        EXPECT_FALSE(d.IsEnabled(IDC_ROUT_COUNT)) << "with the originals gone the count has no use";
        d.Click(IDC_ROUT_AXIS_Z);
        d.PressOK();
    });
    ASSERT_TRUE(AskRotation(memory, nullptr));
    // The centre shows the given node's y coordinate, while axis Z and the cleared keep box come
    // back from the previous OK.
    ui.ExpectDialog(IDD_ROUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kToolXyzControls[1]), CString(L"-250.5"));
        EXPECT_EQ(d.Check(IDC_ROUT_AXIS_Z), 1);
        EXPECT_EQ(d.Check(IDC_ROUT_KEEP), 0);
        EXPECT_FALSE(d.IsEnabled(IDC_ROUT_COUNT));
        d.PressOK();
    });
    ASSERT_TRUE(AskRotation(memory, node));
    // The node's z coordinate is what OK stores as the centre.
    EXPECT_EQ(memory.rotation.centre[2], 300);
    ui.ExpectDialog(IDD_ROUT, [](DialogDriver& d) {
        // The centre is not kept: a call without a node shows the origin again, although 300 was
        // stored.
        EXPECT_EQ(d.Text(kToolXyzControls[2]), CString(L"0")) << "no node selected: the origin";
        d.PressCancel();
    });
    EXPECT_FALSE(AskRotation(memory, nullptr));
}

// ---- enabling by boxes and modes ----

TEST_F(ToolDialogsTest, FieldsFollowTheirBoxesAndModes)
{
    // The dialog's opener, the click, and the fields enabled before and
    // after it.
    const struct {
        const char* name;
        UINT dialog;
        Opener open;
        UINT click;
        std::vector<UINT> fields;
        // Enabled state of every listed field before the click; each must be the opposite after
        // it.
        bool before;
    } cases[] = {
        {"divide by positions",
         IDD_DIVIDE,
         Remembered<CDivideDlg>(&ToolDialogMemory::divide),
         IDC_DIVIDE_POSITIONS_MODE,
         {IDC_DIVIDE_POSITIONS},
         false},
        {"divide by positions",
         IDD_DIVIDE,
         Remembered<CDivideDlg>(&ToolDialogMemory::divide),
         IDC_DIVIDE_POSITIONS_MODE,
         {IDC_DIVIDE_COUNT, IDC_TOOL_SPIN},
         true},
        {"rigid i y",
         IDD_RIGID,
         [](ToolDialogMemory& m) { return AskRigidZones(m); },
         kRigidChecks[1],
         {kRigidLengths[1]},
         false},
        {"point L4",
         IDD_CHAKU,
         [](ToolDialogMemory& m) { return AskPointsOfInterest(m); },
         kChakuChecks[3],
         {kChakuPositions[3]},
         false},
        {"point L1",
         IDD_CHAKU,
         [](ToolDialogMemory& m) { return AskPointsOfInterest(m); },
         kChakuChecks[0],
         {kChakuPositions[0]},
         true},
    };
    // Every case cancels, so the shared `memory` is left as it was and each case starts from the
    // same state.
    for (const auto& c : cases) {
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            for (UINT id : c.fields)
                EXPECT_EQ(d.IsEnabled(id), c.before) << c.name << " " << id;
            d.Click(c.click);
            for (UINT id : c.fields)
                EXPECT_EQ(d.IsEnabled(id), !c.before) << c.name << " " << id;
            d.PressCancel();
        });
        c.open(memory);
    }
}

// Rigid boxes start off at every opening, even right after a confirmed tick, while their lengths
// are kept. Points-of-interest box 5 behaves the same, and box 0 starts ticked.
TEST_F(ToolDialogsTest, BoxesThatStartOffAtEveryOpeningDoSoAfterBeingConfirmed)
{
    ui.ExpectDialog(IDD_RIGID, [](DialogDriver& d) {
        d.Click(kRigidChecks[0]);
        d.Type(kRigidLengths[0], L"40");
        d.PressOK();
    });
    ASSERT_TRUE(AskRigidZones(memory));
    // The box state reaches memory, but is not used to set the box at the next opening.
    EXPECT_EQ(memory.rigid.use[0], 1);
    ui.ExpectDialog(IDD_CHAKU, [](DialogDriver& d) {
        d.Click(kChakuChecks[5]);
        d.Type(kChakuPositions[5], L"80");
        d.PressOK();
    });
    ASSERT_TRUE(AskPointsOfInterest(memory));
    ui.ExpectDialog(IDD_RIGID, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(kRigidChecks[0]), 0);
        // With its box off, the length field is disabled yet still shows the confirmed 40.
        EXPECT_FALSE(d.IsEnabled(kRigidLengths[0]));
        EXPECT_EQ(d.Text(kRigidLengths[0]), CString(L"40"));
        d.PressCancel();
    });
    EXPECT_FALSE(AskRigidZones(memory));
    ui.ExpectDialog(IDD_CHAKU, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(kChakuChecks[0]), 1);
        EXPECT_EQ(d.Check(kChakuChecks[5]), 0);
        EXPECT_EQ(d.Text(kChakuPositions[5]), CString(L"80"));
        d.PressCancel();
    });
    EXPECT_FALSE(AskPointsOfInterest(memory));
}

// OK with points of interest unticked returns FALSE and shows one message. That message has the
// same text as the no-change ratio case.
TEST_F(ToolDialogsTest, PointsOfInterestWithNoBoxTickedChangeNothing)
{
    ui.ExpectDialog(IDD_CHAKU, [](DialogDriver& d) {
        // Box 0 starts ticked, so this click clears it.
        d.Click(kChakuChecks[0]);
        d.PressOK();
    });
    EXPECT_FALSE(AskPointsOfInterest(memory));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"変更されたデータはありませんでした。"));
}

// ---- dialogs without kept values ----

TEST_F(ToolDialogsTest, OpenersSetTheValuesAndReadThemBack)
{
    {
        CCantiDlg dlg;
        // Three section names for the combo box; m_nSection selects the initial entry.
        dlg.m_sections = {L"C1", L"G1", L"G2"};
        dlg.m_nSection = 1;
        ui.ExpectDialog(IDD_CANTI, [](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_CANTI_SECTION).size(), 3u);
            EXPECT_EQ(d.Selection(IDC_CANTI_SECTION), 1);
            // No length was set by the caller, so "100" is the dialog's own starting value.
            EXPECT_EQ(d.Text(IDC_CANTI_LENGTH), CString(L"100"));
            EXPECT_EQ(d.Check(IDC_CANTI_DIRECTION), 1) << "-X";
            d.Select(IDC_CANTI_SECTION, 2);
            // The direction radios have consecutive IDs, and the offset from IDC_CANTI_DIRECTION
            // is the m_nDirection read back.
            d.Click(IDC_CANTI_DIRECTION + 5);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nSection, 2);
        EXPECT_EQ(dlg.m_nDirection, 5);
    }
    {
        // Node and member order radios start at offset 2 and are read back as the offset clicked;
        // the sort box is untouched, so it stays 1.
        CRenumDlg dlg;
        ui.ExpectDialog(IDD_RENUM, [](DialogDriver& d) {
            EXPECT_EQ(d.Check(IDC_RENUM_NODES + 2), 1);
            EXPECT_EQ(d.Check(IDC_RENUM_MEMBERS + 2), 1);
            EXPECT_EQ(d.Check(IDC_RENUM_SECTIONS), 1);
            d.Click(IDC_RENUM_NODES + 1);
            d.Click(IDC_RENUM_MEMBERS);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nNodeOrder, 1);
        EXPECT_EQ(dlg.m_nMemberOrder, 0);
        EXPECT_EQ(dlg.m_bSortSections, 1);
    }
    {
        CStructDlg dlg;
        dlg.m_strProject = L"倉庫";
        // m_nKind picks which of kStructKindControls starts checked, and clicking index 4 makes
        // m_nKind 4.
        dlg.m_nKind = 1;
        ui.ExpectDialog(IDD_STRUCT, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_STRUCT_PROJECT), CString(L"倉庫"));
            EXPECT_EQ(d.Check(kStructKindControls[1]), 1);
            d.Type(IDC_STRUCT_PERSON, L"設計担当");
            d.Click(kStructKindControls[4]);
            // The show box starts off, so this click yields m_bShowAtStart 1.
            d.Click(IDC_STRUCT_SHOW);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strPerson, CString(L"設計担当"));
        EXPECT_EQ(dlg.m_nKind, 4);
        EXPECT_EQ(dlg.m_bShowAtStart, 1);
    }
    {
        ui.ExpectDialog(IDD_SELFLOAD, [](DialogDriver& d) {
            // The fifth self-weight field starts disabled, showing "1".
            EXPECT_FALSE(d.IsEnabled(kSelfLoadControls[4])) << "walls";
            EXPECT_EQ(d.Text(kSelfLoadControls[4]), CString(L"1"));
            d.PressCancel();
        });
        CSelfLoadDlg dlg;
        // Without RunRemembered the dialog runs on its own values, and Cancel gives IDCANCEL.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    {
        ui.ExpectDialog(IDD_AUTOMAKE2, [](DialogDriver& d) {
            d.Click(kAuto2SteelControls[10]);
            d.Type(IDC_AUTO2_PREFIX, L"SB");
            d.Type(IDC_AUTO2_PREFIX_NAMES, L"1,2");
            d.Click(IDC_AUTO2_ERASE_SECTIONS);
            d.PressOK();
        });
        // The dialog is a heap temporary that lasts only until the end of this statement; only the
        // remembered values are checked afterwards.
        ASSERT_TRUE(RunRemembered(*std::make_unique<CAutoMake2Dlg>(), memory.autoMake2));
        // Only steel[10] was clicked, so steel[0] keeps its initial 0 and only the clicked erase
        // box becomes 1.
        EXPECT_EQ(memory.autoMake2.steel[10], 1);
        EXPECT_EQ(memory.autoMake2.steel[0], 0);
        EXPECT_EQ(memory.autoMake2.prefix, CString(L"SB"));
        EXPECT_EQ(memory.autoMake2.eraseSections, 1);
        EXPECT_EQ(memory.autoMake2.eraseMaterials, 0);
    }
}

// StoredPosition holds hundredths. 250.125 becomes 25012.5, which rounds away from zero to 25013
// (negative to -25013). 0.004 becomes 0.4, which rounds to 0.
TEST_F(ToolDialogsTest, TheMirrorPlaneIsRoundedToTheCoordinatesHundredthsHalfAwayFromZero)
{
    const struct {
        int direction;
        const wchar_t* typed;
        int stored;
    } cases[] = {{0, L"250.125", 25013}, {1, L"-250.125", -25013}, {2, L"0.004", 0}};
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_MIRROR, [&c](DialogDriver& d) {
            // Direction 0, 1 and 2 map to the X, Y and Z radios; the clicked one is stored as the
            // direction.
            d.Click(c.direction == 0 ? IDC_MIRROR_X : c.direction == 1 ? IDC_MIRROR_Y : IDC_MIRROR_Z);
            d.Type(IDC_MIRROR_POSITION, c.typed);
            d.PressOK();
        });
        CMirrorDlg dlg;
        // RunRemembered writes the confirmed direction and position into the fixture's
        // `memory.mirror`, which each case overwrites.
        ASSERT_TRUE(RunRemembered(dlg, memory.mirror));
        EXPECT_EQ(memory.mirror.direction, c.direction);
        EXPECT_EQ(memory.mirror.StoredPosition(), c.stored);
    }
}

} // namespace
