// The plane program's generation and geometric editing dialogs driven
// headless through the dialogs its editing commands ask (the installed
// CommandDialogs): each dialog's caption, first values, ranges refused with
// the framework's message and the dialog kept open, text lengths, the
// fields enabled by boxes and modes, the values kept for the program run,
// and what the command receives in its input (the plane's X and Z as the
// axes 0 and 2).
#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/EditCommands.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/ToolDlgs.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2::tooldlg;

namespace {

// Each test starts with the program's strings and plane dialog templates registered and the
// command hooks newly installed. A test queues a script on ui for each dialog it expects, then
// calls a hook. The hook's dialog runs that script before the hook returns, so values the script
// records can be checked after the call.
class PlaneToolDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterZuv2Strings();
        RegisterPlaneDialogTemplates();
        // Installing the hooks starts the values kept for the program run from their first values.
        // The confirmed-values test relies on this when it removes and reinstalls the hooks to
        // stand for a new run.
        InstallCommandDialogs();
    }
    void TearDown() override
    {
        RemoveCommandDialogs();
        // Each error the driver recorded while running scripts becomes a non-fatal failure, so all
        // of them are reported, not only the first.
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        // A pending script means a dialog queued with ExpectDialog never opened, for example a
        // hook that returned without showing its dialog.
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // Used where a test keeps its own input object to inspect after the call; the Ask factories
    // below build their input and drop it.
    static const CommandDialogs& Hooks() { return GetCommandDialogs(); }

    // Runs the scripts queued with ExpectDialog against the dialogs the hooks open.
    HeadlessBackend ui;
    // Collects the texts of message boxes shown while a hook runs. Range checks compare these
    // texts with the expected refusal, and Clear empties the list between cases.
    ScriptedMessageBoxes boxes;
};

// Opens one dialog through its command's hook; true on OK.
using Ask = std::function<bool()>;

// Each call of the returned function builds a fresh default input, so an opening sees only what
// the dialog itself kept between openings. The input is dropped afterwards, and only the hook's
// result (true on OK, false on Cancel) comes back.
Ask AskFrame()
{
    return [] {
        FrameGenerationInput input;
        return GetCommandDialogs().askFrameGeneration(input);
    };
}
Ask AskBatch()
{
    return [] {
        MaterialSectionInput input;
        return GetCommandDialogs().askMaterialsAndSections(input);
    };
}
Ask AskArcs()
{
    return [] {
        ArcInput input;
        return GetCommandDialogs().askArc(input);
    };
}
// The cantilever dialog lists the command's sections, so two are supplied. Direction 1 opens on
// the first radio (+X), as the cantilever radio cases trace.
Ask AskCanti()
{
    return [] {
        CantileverInput input;
        input.sections = {L"C1", L"G1"};
        input.direction = 1;
        return GetCommandDialogs().askCantilever(input);
    };
}
// kind 0 asks the node copy and 1 the member copy; they show different same-state box texts and
// keep separate values. kind is captured by value because the returned function outlives this
// call.
Ask AskCopies(int kind)
{
    return [kind] {
        CopyInput input;
        return GetCommandDialogs().askCopy(kind, input);
    };
}
Ask AskDivide()
{
    return [] {
        DivisionInput input;
        return GetCommandDialogs().askDivision(input);
    };
}
Ask AskMirrors()
{
    return [] {
        MirrorInput input;
        return GetCommandDialogs().askMirror(input);
    };
}
// false means no node is selected, so the dialog shows the centre kept from the last confirmed
// rotation rather than the input's zero centre.
Ask AskRotate()
{
    return [] {
        RotationInput input;
        return GetCommandDialogs().askRotation(false, input);
    };
}
Ask AskFocus()
{
    return [] {
        FocusPointInput input;
        return GetCommandDialogs().askFocusPoints(input);
    };
}

// ---- captions and first values ----

TEST_F(PlaneToolDlgTest, EachDialogOpensWithItsCaptionAndFirstValues)
{
    // The dialog, its caption, and the texts or boxes it shows at the first
    // opening of the program run.
    const struct {
        const char* name;
        UINT dialog;
        Ask ask;
        const wchar_t* caption;
        std::vector<std::pair<UINT, const wchar_t*>> texts;
        std::vector<std::pair<UINT, int>> checks;
    } cases[] = {
        {"frame",
         IDD_AUTOMAKE,
         AskFrame(),
         L"フレームの自動作成",
         {{IDC_AUTO_BASE_X, L"0"},
          {IDC_AUTO_BASE_Z, L"0"},
          {IDC_AUTO_SPANS_X, L"600*3,320"},
          {IDC_AUTO_SPANS_Z, L"450,420"}},
         {{IDC_AUTO_ERASE, 1}, {IDC_AUTO_MEMBERS, 1}}},
        {"batch",
         IDD_AUTOMAKE2,
         AskBatch(),
         L"材料・断面の一括作成",
         {{IDC_AUTO2_FC, L""},
          {kAuto2SectionControls[0], L""},
          {kAuto2SectionControls[4], L""},
          {IDC_AUTO2_PREFIX, L""},
          {IDC_AUTO2_PREFIX_NAMES, L""}},
         {{kAuto2SteelControls[0], 0},
          {kAuto2SteelControls[10], 0},
          {IDC_AUTO2_ERASE_MATERIALS, 0},
          {IDC_AUTO2_ERASE_SECTIONS, 0}}},
        {"arc",
         IDD_ARCH,
         AskArcs(),
         L"部材の円弧化",
         {{IDC_ARCH_RADIUS, L"600"}, {IDC_ARCH_COUNT, L"10"}},
         {{IDC_ARCH_MODE, 1}, {IDC_ARCH_MODE + 3, 0}}},
        {"cantilever",
         IDD_CANTI,
         AskCanti(),
         L"片持ち部材の作成",
         {{IDC_CANTI_LENGTH, L"100"}},
         {{kCantiRadios[0], 1}, {kCantiRadios[1], 0}, {kCantiRadios[2], 0}, {kCantiRadios[3], 0}}},
        {"node copy",
         IDD_COPY,
         AskCopies(0),
         L"コピー",
         {{IDC_TOOL_X, L"0"}, {IDC_TOOL_Z, L"0"}, {IDC_COPY_COUNT, L"1"}, {IDC_COPY_SAME, L"支点状態を同じにする。"}},
         {{IDC_COPY_SAME, 0}, {IDC_COPY_LOADS, 0}}},
        {"member copy",
         IDD_COPY,
         AskCopies(1),
         L"コピー",
         {{IDC_COPY_COUNT, L"1"}, {IDC_COPY_SAME, L"断面を同じにする。"}},
         {{IDC_COPY_SAME, 0}, {IDC_COPY_LOADS, 0}}},
        {"division",
         IDD_DIVIDE,
         AskDivide(),
         L"部材の分割",
         {{IDC_DIVIDE_COUNT, L"2"}, {IDC_DIVIDE_POSITIONS, L"0.25,0.5"}},
         {{IDC_DIVIDE_EQUAL, 1}, {IDC_DIVIDE_POSITIONS_MODE, 0}}},
        {"mirror",
         IDD_MIRROR,
         AskMirrors(),
         L"ミラー複写",
         {{IDC_MIRROR_POSITION, L"0"}},
         {{IDC_MIRROR_X, 1}, {IDC_MIRROR_Z, 0}}},
        {"rotation",
         IDD_ROUT,
         AskRotate(),
         L"部材の回転",
         {{IDC_TOOL_X, L"0"}, {IDC_TOOL_Z, L"0"}, {IDC_ROUT_ANGLE, L"45"}, {IDC_ROUT_COUNT, L"1"}},
         {{IDC_ROUT_KEEP, 1}}},
        {"points of interest",
         IDD_CHAKU,
         AskFocus(),
         L"着目点",
         {{kChakuPositions[0], L"0"}, {kChakuPositions[5], L"0"}},
         {{kChakuChecks[0], 1}, {kChakuChecks[1], 0}, {kChakuChecks[5], 0}}},
    };
    // The script must be queued before the hook is called, because the hook opens the dialog and
    // runs the script inside the call. Each script presses Cancel, so every case expects false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing c by reference holds because the script runs inside c.ask() in this same
        // iteration.
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Dialog().GetWindowTextValue(), CString(c.caption));
            // Streaming the control id names the field that failed.
            for (const auto& [id, text] : c.texts)
                EXPECT_EQ(d.Text(id), CString(text)) << id;
            for (const auto& [id, state] : c.checks)
                EXPECT_EQ(d.Check(id), state) << id;
            d.PressCancel();
        });
        EXPECT_FALSE(c.ask());
    }
}

// ---- ranges ----

TEST_F(PlaneToolDlgTest, ValuesOutsideTheirRangesAreRefusedWithTheDialogKeptOpen)
{
    // Coordinates and lengths share this refusal, and the bounds are inclusive. So -10000000 and
    // 10000000 are accepted, while -10000000.01, 10000000.01 and 10000001 are refused.
    const wchar_t* const lengths = L"-10000000 から 10000000 までの数字を入力してください。";
    const struct {
        const char* name;
        UINT dialog;
        Ask ask;
        std::vector<UINT> clicks; // before typing: a box or radio that enables the field
        UINT id;
        const wchar_t* text;
        const wchar_t* refusal; // null: accepted
    } cases[] = {
        {"arc radius",
         IDD_ARCH,
         AskArcs(),
         {},
         IDC_ARCH_RADIUS,
         L"99.9",
         L"100 から 10000000 までの数字を入力してください。"},
        {"arc radius", IDD_ARCH, AskArcs(), {}, IDC_ARCH_RADIUS, L"100", nullptr},
        {"arc radius", IDD_ARCH, AskArcs(), {}, IDC_ARCH_RADIUS, L"10000000", nullptr},
        {"arc radius",
         IDD_ARCH,
         AskArcs(),
         {},
         IDC_ARCH_RADIUS,
         L"10000000.5",
         L"100 から 10000000 までの数字を入力してください。"},
        {"arc count", IDD_ARCH, AskArcs(), {}, IDC_ARCH_COUNT, L"1", L"2 から 999 までの整数を入力してください。"},
        {"arc count", IDD_ARCH, AskArcs(), {}, IDC_ARCH_COUNT, L"2", nullptr},
        {"arc count", IDD_ARCH, AskArcs(), {}, IDC_ARCH_COUNT, L"999", nullptr},
        {"arc count", IDD_ARCH, AskArcs(), {}, IDC_ARCH_COUNT, L"1000", L"2 から 999 までの整数を入力してください。"},
        {"base X", IDD_AUTOMAKE, AskFrame(), {}, IDC_AUTO_BASE_X, L"-10000000", nullptr},
        {"base Z", IDD_AUTOMAKE, AskFrame(), {}, IDC_AUTO_BASE_Z, L"10000000.01", lengths},
        {"cantilever", IDD_CANTI, AskCanti(), {}, IDC_CANTI_LENGTH, L"-10000000", nullptr},
        {"cantilever", IDD_CANTI, AskCanti(), {}, IDC_CANTI_LENGTH, L"-10000001", lengths},
        {"copy X", IDD_COPY, AskCopies(0), {}, IDC_TOOL_X, L"10000000", nullptr},
        {"copy Z", IDD_COPY, AskCopies(1), {}, IDC_TOOL_Z, L"-10000000.5", lengths},
        {"copy count", IDD_COPY, AskCopies(0), {}, IDC_COPY_COUNT, L"0", L"1 から 100 までの整数を入力してください。"},
        {"copy count", IDD_COPY, AskCopies(0), {}, IDC_COPY_COUNT, L"100", nullptr},
        {"copy count",
         IDD_COPY,
         AskCopies(1),
         {},
         IDC_COPY_COUNT,
         L"101",
         L"1 から 100 までの整数を入力してください。"},
        {"division count",
         IDD_DIVIDE,
         AskDivide(),
         {},
         IDC_DIVIDE_COUNT,
         L"1",
         L"2 から 100 までの整数を入力してください。"},
        {"division count", IDD_DIVIDE, AskDivide(), {}, IDC_DIVIDE_COUNT, L"100", nullptr},
        {"division count",
         IDD_DIVIDE,
         AskDivide(),
         {},
         IDC_DIVIDE_COUNT,
         L"101",
         L"2 から 100 までの整数を入力してください。"},
        {"mirror", IDD_MIRROR, AskMirrors(), {IDC_MIRROR_Z}, IDC_MIRROR_POSITION, L"10000000", nullptr},
        {"mirror", IDD_MIRROR, AskMirrors(), {}, IDC_MIRROR_POSITION, L"-10000000.01", lengths},
        {"rotation centre", IDD_ROUT, AskRotate(), {}, IDC_TOOL_Z, L"10000001", lengths},
        {"rotation angle", IDD_ROUT, AskRotate(), {}, IDC_ROUT_ANGLE, L"-180", nullptr},
        {"rotation angle",
         IDD_ROUT,
         AskRotate(),
         {},
         IDC_ROUT_ANGLE,
         L"180.01",
         L"-180 から 180 までの数字を入力してください。"},
        {"rotation count",
         IDD_ROUT,
         AskRotate(),
         {},
         IDC_ROUT_COUNT,
         L"101",
         L"1 から 100 までの整数を入力してください。"},
        {"point L1",
         IDD_CHAKU,
         AskFocus(),
         {},
         kChakuPositions[0],
         L"-0.01",
         L"0 から 10000000 までの数字を入力してください。"},
        {"point L6", IDD_CHAKU, AskFocus(), {kChakuChecks[5]}, kChakuPositions[5], L"10000000", nullptr},
        {"point L6",
         IDD_CHAKU,
         AskFocus(),
         {kChakuChecks[5]},
         kChakuPositions[5],
         L"10000000.5",
         L"0 から 10000000 までの数字を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + CString(c.text).ToUtf8());
        // Cleared for every case so the single-message check sees only this case's refusal.
        boxes.Clear();
        // Written by the script while the hook runs and read after it returns, hence captured by
        // reference.
        bool open = false;
        UINT focus = 0;
        ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
            for (UINT id : c.clicks)
                d.Click(id);
            d.Type(c.id, c.text);
            d.PressOK();
            // A refused value leaves the dialog open after OK; an accepted one lets OK close it.
            open = d.IsOpen();
            if (open) {
                // The refused field holds the focus afterwards, e.g. IDC_ARCH_RADIUS after 99.9 is
                // typed.
                focus = d.FocusId();
                // Cancel closes the refused dialog, so the hook returns false.
                d.PressCancel();
            }
        });
        // For example, arc radius 100 is accepted and returns true, while 99.9 is refused and ends
        // in false through the Cancel above.
        EXPECT_EQ(c.ask(), c.refusal == nullptr);
        EXPECT_EQ(open, c.refusal != nullptr);
        if (c.refusal) {
            EXPECT_EQ(focus, c.id);
            // Exactly one message appears, the field's range text, so OK stops at the first
            // refused field.
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
    }
}

TEST_F(PlaneToolDlgTest, RotationCountIsCheckedWhateverTheKeepBox)
{
    const CString refusal = L"1 から 100 までの整数を入力してください。";
    // One input serves both openings; only the second one is confirmed and inspected.
    RotationInput input;
    // A count out of range: the box's click reads every field and refuses
    // it at once, and so does OK with the box off.
    ui.ExpectDialog(IDD_ROUT, [](DialogDriver& d) {
        d.Type(IDC_ROUT_COUNT, L"0");
        // Keep opens ticked, so this click unticks it. The click itself reads the fields and shows
        // the count's refusal, and the dialog stays open for OK.
        d.Click(IDC_ROUT_KEEP);
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        d.PressCancel();
    });
    EXPECT_FALSE(Hooks().askRotation(false, input));
    // The click and OK each give the same refusal; the Cancel that closes the dialog adds none.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{refusal, refusal}));
    // With the box off and the count disabled, its kept value is handed over.
    boxes.Clear();
    ui.ExpectDialog(IDD_ROUT, [](DialogDriver& d) {
        d.Type(IDC_ROUT_COUNT, L"5");
        // The count is typed while still enabled. Unticking keep then disables it, yet the 5 typed
        // reaches input.count.
        d.Click(IDC_ROUT_KEEP);
        EXPECT_FALSE(d.IsEnabled(IDC_ROUT_COUNT));
        d.PressOK();
    });
    ASSERT_TRUE(Hooks().askRotation(false, input));
    EXPECT_TRUE(boxes.Texts().empty());
    // keep is false because the one click turned the ticked box off.
    EXPECT_FALSE(input.keep);
    EXPECT_EQ(input.count, 5);
}

TEST_F(PlaneToolDlgTest, TextFieldsTakeNoMoreThanTheirLengths)
{
    CString longText;
    // 25 repeats give 250 digits, more than every limit below (the largest is 200), so each field
    // cuts the text.
    for (int k = 0; k < 25; ++k)
        longText += L"1234567890";
    // The dialog, the field, the text the command receives.
    const struct {
        UINT dialog;
        UINT id;
        std::function<bool(CString&)> ask;
        int length;
    } cases[] = {
        {IDD_AUTOMAKE, IDC_AUTO_SPANS_X,
         [](CString& out) {
             FrameGenerationInput in;
             const bool ok = GetCommandDialogs().askFrameGeneration(in);
             // spans[0] is the plane's X and spans[2] its Z; the Y slot spans[1] has no field in
             // this dialog.
             out = in.spans[0];
             return ok;
         },
         200},
        {IDD_AUTOMAKE, IDC_AUTO_SPANS_Z,
         [](CString& out) {
             FrameGenerationInput in;
             const bool ok = GetCommandDialogs().askFrameGeneration(in);
             out = in.spans[2];
             return ok;
         },
         200},
        {IDD_AUTOMAKE2, IDC_AUTO2_FC,
         [](CString& out) {
             MaterialSectionInput in;
             const bool ok = GetCommandDialogs().askMaterialsAndSections(in);
             out = in.concrete;
             return ok;
         },
         14},
        {IDD_AUTOMAKE2, kAuto2SectionControls[3],
         [](CString& out) {
             MaterialSectionInput in;
             const bool ok = GetCommandDialogs().askMaterialsAndSections(in);
             out = in.sections[3];
             return ok;
         },
         100},
        {IDD_AUTOMAKE2, IDC_AUTO2_PREFIX,
         [](CString& out) {
             MaterialSectionInput in;
             const bool ok = GetCommandDialogs().askMaterialsAndSections(in);
             out = in.prefix;
             return ok;
         },
         2},
        {IDD_AUTOMAKE2, IDC_AUTO2_PREFIX_NAMES,
         [](CString& out) {
             MaterialSectionInput in;
             const bool ok = GetCommandDialogs().askMaterialsAndSections(in);
             out = in.prefixSections;
             return ok;
         },
         100},
        {IDD_DIVIDE, IDC_DIVIDE_POSITIONS,
         [](CString& out) {
             DivisionInput in;
             const bool ok = GetCommandDialogs().askDivision(in);
             out = in.text;
             return ok;
         },
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
            // The positions field is disabled until positions mode is chosen, so the mode radio is
            // clicked before typing.
            if (c.id == IDC_DIVIDE_POSITIONS)
                d.Click(IDC_DIVIDE_POSITIONS_MODE);
            d.Type(c.id, longText);
            d.PressOK();
        });
        CString received;
        ASSERT_TRUE(c.ask(received));
        // The command receives the first length characters: the prefix's 2 gives "12", and Fc's 14
        // gives "12345678901234".
        EXPECT_EQ(received, longText.Left(c.length));
    }
}

// The bounds match the count refusals in the range test, e.g. 2 to 999 for the arc count and 1 to
// 100 for the copy count.
TEST_F(PlaneToolDlgTest, SpinControlsTakeTheCountRanges)
{
    const struct {
        UINT dialog;
        Ask ask;
        int lower, upper;
    } cases[] = {
        {IDD_ARCH, AskArcs(), 2, 999},
        {IDD_COPY, AskCopies(0), 1, 100},
        {IDD_DIVIDE, AskDivide(), 2, 100},
        {IDD_ROUT, AskRotate(), 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            // Each of these four dialogs has its spin control under the shared id IDC_SPIN.
            const auto* spin = dynamic_cast<CSpinButtonCtrl*>(d.Control(IDC_SPIN));
            ASSERT_NE(spin, nullptr);
            int lower = 0, upper = 0;
            spin->GetRange32(lower, upper);
            EXPECT_EQ(lower, c.lower);
            EXPECT_EQ(upper, c.upper);
            d.PressCancel();
        });
        // The result is not checked because the script cancels.
        c.ask();
    }
}

// ---- enabling ----

TEST_F(PlaneToolDlgTest, FieldsFollowTheirBoxesAndModes)
{
    // The clicks in order and, after each, the fields enabled and disabled.
    struct Step {
        UINT click;
        std::vector<UINT> enabled, disabled;
    };
    const struct {
        const char* name;
        UINT dialog;
        Ask ask;
        // Field states before any click, as the dialog opens with its first values.
        std::vector<UINT> enabledAtOpening, disabledAtOpening;
        std::vector<Step> steps;
    } cases[] = {
        {"division",
         IDD_DIVIDE,
         AskDivide(),
         {IDC_DIVIDE_COUNT},
         {IDC_DIVIDE_POSITIONS},
         {{IDC_DIVIDE_POSITIONS_MODE, {IDC_DIVIDE_POSITIONS}, {IDC_DIVIDE_COUNT}},
          {IDC_DIVIDE_EQUAL, {IDC_DIVIDE_COUNT}, {IDC_DIVIDE_POSITIONS}}}},
        {"rotation",
         IDD_ROUT,
         AskRotate(),
         {IDC_ROUT_COUNT},
         {},
         {{IDC_ROUT_KEEP, {IDC_TOOL_X, IDC_ROUT_ANGLE}, {IDC_ROUT_COUNT}}, {IDC_ROUT_KEEP, {IDC_ROUT_COUNT}, {}}}},
        {"points of interest",
         IDD_CHAKU,
         AskFocus(),
         {kChakuPositions[0]},
         {kChakuPositions[1], kChakuPositions[2], kChakuPositions[3], kChakuPositions[4], kChakuPositions[5]},
         {{kChakuChecks[0], {}, {kChakuPositions[0]}},
          {kChakuChecks[3], {kChakuPositions[3]}, {kChakuPositions[2], kChakuPositions[4]}},
          {kChakuChecks[5], {kChakuPositions[3], kChakuPositions[5]}, {kChakuPositions[0]}},
          {kChakuChecks[3], {kChakuPositions[5]}, {kChakuPositions[3]}}}},
    };
    // Steps run in order within one opening, so each step sees what the earlier clicks left. For
    // points of interest, unticking L1 disables its position, and each later box toggles only its
    // own position: ticking 3 and then 5 leaves both enabled, and unticking 3 disables only 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            for (UINT id : c.enabledAtOpening)
                EXPECT_TRUE(d.IsEnabled(id)) << id;
            for (UINT id : c.disabledAtOpening)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            // In rotation, the first keep click disables the count and leaves the centre and angle
            // enabled; the second click enables the count again.
            for (const Step& s : c.steps) {
                d.Click(s.click);
                for (UINT id : s.enabled)
                    EXPECT_TRUE(d.IsEnabled(id)) << "after " << s.click << ": " << id;
                for (UINT id : s.disabled)
                    EXPECT_FALSE(d.IsEnabled(id)) << "after " << s.click << ": " << id;
            }
            d.PressCancel();
        });
        EXPECT_FALSE(c.ask());
    }
}

// ---- values kept for the program run ----

TEST_F(PlaneToolDlgTest, ConfirmedValuesAreOfferedAgainAndCancelKeepsThem)
{
    // The dialog, the field, what the first opening shows and what is typed:
    // the next opening after OK shows the typed text, and after a Cancel
    // that changed it, still the typed text.
    const struct {
        UINT dialog;
        Ask ask;
        UINT id;
        const wchar_t* first;
        const wchar_t* typed;
    } cases[] = {
        {IDD_AUTOMAKE, AskFrame(), IDC_AUTO_SPANS_X, L"600*3,320", L"300*2"},
        {IDD_AUTOMAKE, AskFrame(), IDC_AUTO_SPANS_Z, L"450,420", L"350*3"},
        {IDD_AUTOMAKE, AskFrame(), IDC_AUTO_BASE_Z, L"0", L"-120.5"},
        {IDD_AUTOMAKE2, AskBatch(), kAuto2SectionControls[1], L"", L"1 2 3"},
        {IDD_AUTOMAKE2, AskBatch(), IDC_AUTO2_PREFIX_NAMES, L"", L"1,2"},
        {IDD_ARCH, AskArcs(), IDC_ARCH_RADIUS, L"600", L"1250.5"},
        {IDD_ARCH, AskArcs(), IDC_ARCH_COUNT, L"10", L"24"},
        {IDD_COPY, AskCopies(0), IDC_TOOL_Z, L"0", L"300"},
        {IDD_COPY, AskCopies(1), IDC_COPY_COUNT, L"1", L"4"},
        {IDD_DIVIDE, AskDivide(), IDC_DIVIDE_COUNT, L"2", L"7"},
        {IDD_MIRROR, AskMirrors(), IDC_MIRROR_POSITION, L"0", L"-250.5"},
        {IDD_ROUT, AskRotate(), IDC_ROUT_ANGLE, L"45", L"-30"},
        {IDD_ROUT, AskRotate(), IDC_TOOL_X, L"0", L"120"},
        {IDD_CHAKU, AskFocus(), kChakuPositions[0], L"0", L"12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + " " + std::to_string(c.id));
        // Reinstalling restarts the kept values, so each case's first opening shows the first
        // value whatever earlier cases confirmed.
        RemoveCommandDialogs();
        InstallCommandDialogs(); // a new program run
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(c.id), CString(c.first));
            d.Type(c.id, c.typed);
            d.PressOK();
        });
        EXPECT_TRUE(c.ask());
        // Each round types the first value back and cancels, and the next opening still shows the
        // confirmed text. So Cancel discards edits, and a cancelled opening leaves the following
        // one unchanged.
        for (int round = 0; round < 2; ++round) {
            ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
                EXPECT_EQ(d.Text(c.id), CString(c.typed));
                d.Type(c.id, c.first);
                d.PressCancel();
            });
            EXPECT_FALSE(c.ask());
        }
    }
}

TEST_F(PlaneToolDlgTest, TheNodeAndTheMemberCopyKeepTheirOwnValues)
{
    // Node copy (kind 0) is confirmed with X 600, count 3 and the same-state box ticked.
    ui.ExpectDialog(IDD_COPY, [](DialogDriver& d) {
        d.Type(IDC_TOOL_X, L"600");
        d.Type(IDC_COPY_COUNT, L"3");
        d.Click(IDC_COPY_SAME);
        d.PressOK();
    });
    CopyInput nodes;
    ASSERT_TRUE(Hooks().askCopy(0, nodes));
    // The member copy opens on the first values, so the node copy's confirmed values are kept for
    // the node copy only.
    ui.ExpectDialog(IDD_COPY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TOOL_X), CString(L"0"));
        EXPECT_EQ(d.Text(IDC_COPY_COUNT), CString(L"1"));
        EXPECT_EQ(d.Check(IDC_COPY_SAME), 0);
        // A small negative Z that is later compared exactly with -0.019.
        d.Type(IDC_TOOL_Z, L"-0.019");
        d.Click(IDC_COPY_LOADS);
        d.PressOK();
    });
    CopyInput members;
    members.increment[1] = 7; // the plane has no Y: left as the command set it
    ASSERT_TRUE(Hooks().askCopy(1, members));
    // A node copy again: it shows its own confirmed values, and its loads box is unticked because
    // only the member copy ticked one.
    ui.ExpectDialog(IDD_COPY, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TOOL_X), CString(L"600"));
        EXPECT_EQ(d.Text(IDC_COPY_COUNT), CString(L"3"));
        EXPECT_EQ(d.Check(IDC_COPY_SAME), 1);
        EXPECT_EQ(d.Check(IDC_COPY_LOADS), 0);
        d.PressCancel();
    });
    CopyInput again;
    EXPECT_FALSE(Hooks().askCopy(0, again));

    // Node copy: X 600 typed, Z left at its first value 0. The member copy below gets X 0, Z
    // -0.019 and count 1, its own first value.
    EXPECT_EQ(nodes.increment[0], 600);
    EXPECT_EQ(nodes.increment[2], 0);
    EXPECT_EQ(nodes.count, 3);
    EXPECT_TRUE(nodes.keepSame);
    EXPECT_FALSE(nodes.copyLoads);
    EXPECT_EQ(members.increment[0], 0);
    EXPECT_EQ(members.increment[1], 7);
    EXPECT_EQ(members.increment[2], -0.019);
    EXPECT_EQ(members.count, 1);
    EXPECT_TRUE(members.copyLoads);
    EXPECT_FALSE(members.keepSame);
}

// ---- what the commands receive ----

TEST_F(PlaneToolDlgTest, CantileverRadiosAreThePlaneDirections)
{
    // The direction the command passes, the radio shown, the radio clicked
    // and the direction the command receives.
    const struct {
        int passed;
        int shown;
        int clicked;
        int received;
    } cases[] = {
        {1, 0, 0, 1}, // +X
        {1, 0, 1, 0}, // -X
        {1, 0, 2, 5}, // +Z
        {1, 0, 3, 4}, // -Z
        {4, 3, 2, 5}, // opens on -Z
        {0, 1, 1, 0}, // opens on -X
        {3, 0, 3, 4}, // +Y is not offered: the first radio
    };
    // Directions are the axis times two, plus one for the positive sense: +X 1, -X 0, +Z 2*2+1=5,
    // -Z 4. The four radios offer only X and Z, so passing 4 opens on radio 3, 0 on radio 1, and
    // +Y (3) on the first radio.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.passed) + " -> " + std::to_string(c.clicked));
        CantileverInput input;
        // Three sections with index 1 preselected: the combo shows the list and selection, and the
        // script moves it to 2.
        input.sections = {L"C1", L"G1", L"G2"};
        input.section = 1;
        input.direction = c.passed;
        ui.ExpectDialog(IDD_CANTI, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_CANTI_SECTION), (std::vector<CString>{L"C1", L"G1", L"G2"}));
            EXPECT_EQ(d.Selection(IDC_CANTI_SECTION), 1);
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(d.Check(kCantiRadios[r]), r == c.shown ? 1 : 0) << r;
            // Clicking radio index 2, for instance, hands over direction 5; section 2 and length
            // 2.5 come back with it.
            d.Click(kCantiRadios[c.clicked]);
            d.Select(IDC_CANTI_SECTION, 2);
            d.Type(IDC_CANTI_LENGTH, L"2.5");
            d.PressOK();
        });
        ASSERT_TRUE(Hooks().askCantilever(input));
        EXPECT_EQ(input.direction, c.received);
        EXPECT_EQ(input.section, 2);
        EXPECT_EQ(input.length, 2.5);
    }
    // Cancel leaves the input as the command set it.
    CantileverInput input;
    input.direction = 1;
    ui.ExpectDialog(IDD_CANTI, [](DialogDriver& d) {
        d.Click(kCantiRadios[3]);
        d.PressCancel();
    });
    // The -Z click made before Cancel does not reach input.direction.
    EXPECT_FALSE(Hooks().askCantilever(input));
    EXPECT_EQ(input.direction, 1);
    EXPECT_EQ(input.length, 100);
}

TEST_F(PlaneToolDlgTest, MirrorRotationAndFrameGenerationGiveTheXAndZAxes)
{
    // Mirroring about Z hands over the axis index 2 with position 300.
    ui.ExpectDialog(IDD_MIRROR, [](DialogDriver& d) {
        d.Click(IDC_MIRROR_Z);
        d.Type(IDC_MIRROR_POSITION, L"300");
        d.PressOK();
    });
    MirrorInput mirror;
    ASSERT_TRUE(Hooks().askMirror(mirror));
    EXPECT_EQ(mirror.direction, 2) << "Z";
    EXPECT_EQ(mirror.position, 300);
    // The second opening reuses mirror and starts with Z still chosen; clicking X gives direction
    // 0.
    ui.ExpectDialog(IDD_MIRROR, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_MIRROR_Z), 1) << "the direction is kept";
        d.Click(IDC_MIRROR_X);
        d.PressOK();
    });
    ASSERT_TRUE(Hooks().askMirror(mirror));
    EXPECT_EQ(mirror.direction, 0) << "X";

    // The members box opens ticked, so one click unticks it: makeMembers comes back false, while
    // erase keeps its ticked first state.
    ui.ExpectDialog(IDD_AUTOMAKE, [](DialogDriver& d) {
        d.Type(IDC_AUTO_BASE_X, L"100");
        d.Type(IDC_AUTO_BASE_Z, L"-50");
        d.Click(IDC_AUTO_MEMBERS);
        d.PressOK();
    });
    FrameGenerationInput frame;
    // Set beforehand and expected unchanged, since the dialog has no Y span field.
    frame.spans[1] = L"kept";
    ASSERT_TRUE(Hooks().askFrameGeneration(frame));
    EXPECT_EQ(frame.base[0], 100);
    EXPECT_EQ(frame.base[2], -50);
    // The spans were not typed, so the first values come through.
    EXPECT_EQ(frame.spans[0], CString(L"600*3,320"));
    EXPECT_EQ(frame.spans[1], CString(L"kept"));
    EXPECT_EQ(frame.spans[2], CString(L"450,420"));
    EXPECT_TRUE(frame.eraseExisting);
    EXPECT_FALSE(frame.makeMembers);
}

TEST_F(PlaneToolDlgTest, RotationOpensOnTheSelectedNodeOrOnTheCentreTypedLast)
{
    // Whether a node is selected (its coordinates passed), the centre shown,
    // the centre typed; then what the command receives.
    const struct {
        // The cases share the hooks' kept centre and run in order. The second opens on the Z 250
        // confirmed by the first, and the fourth on the node centre 100, -300.5 confirmed by the
        // third.
        bool node;
        double centre[3];
        const wchar_t* shownX;
        const wchar_t* shownZ;
        const wchar_t* typedZ;
        double receivedX, receivedZ;
    } cases[] = {
        {false, {0, 0, 0}, L"0", L"0", L"250", 0, 250},
        {false, {0, 0, 0}, L"0", L"250", nullptr, 0, 250}, // no node: the centre typed last
        {true, {100, 9, -300.5}, L"100", L"-300.5", nullptr, 100, -300.5},
        {false, {0, 0, 0}, L"100", L"-300.5", L"40", 100, 40},
    };
    for (const auto& c : cases) {
        RotationInput input;
        for (int a = 0; a < 3; ++a)
            input.centre[a] = c.centre[a];
        // The axis is passed in and must come back unchanged.
        input.axis = 1;
        ui.ExpectDialog(IDD_ROUT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TOOL_X), CString(c.shownX));
            EXPECT_EQ(d.Text(IDC_TOOL_Z), CString(c.shownZ));
            if (c.typedZ)
                d.Type(IDC_TOOL_Z, c.typedZ);
            d.PressOK();
        });
        // With node true the dialog opens on the input's centre, e.g. X 100 and Z -300.5, ignoring
        // its Y of 9.
        ASSERT_TRUE(Hooks().askRotation(c.node, input));
        EXPECT_EQ(input.centre[0], c.receivedX);
        EXPECT_EQ(input.centre[2], c.receivedZ);
        EXPECT_EQ(input.axis, 1) << "no axis to choose in the plane";
        // The angle 45 and the ticked keep box are first values that no case changes.
        EXPECT_EQ(input.angle, 45);
        EXPECT_TRUE(input.keep);
    }
}

TEST_F(PlaneToolDlgTest, PointsOfInterestOpenWithL1TickedAndNeedATickedBox)
{
    // The boxes clicked and the positions typed; what the command receives,
    // or nothing with the message that nothing changed.
    ui.ExpectDialog(IDD_CHAKU, [](DialogDriver& d) {
        // L1's box opens ticked, so its position is typed at once; box 2 must be ticked before its
        // position can be typed.
        d.Type(kChakuPositions[0], L"150");
        d.Click(kChakuChecks[2]);
        d.Type(kChakuPositions[2], L"300");
        d.PressOK();
    });
    FocusPointInput input;
    ASSERT_TRUE(Hooks().askFocusPoints(input));
    // use follows the ticked boxes, here 0 and 2.
    const bool used[6] = {true, false, true, false, false, false};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(input.use[k], used[k]) << k;
    EXPECT_EQ(input.position[0], 150);
    EXPECT_EQ(input.position[2], 300);

    // The positions are kept; the boxes open as at first.
    ui.ExpectDialog(IDD_CHAKU, [](DialogDriver& d) {
        // The boxes reopen as at first, with only L1 ticked; position 2 is disabled but holds the
        // kept 300.
        EXPECT_EQ(d.Check(kChakuChecks[0]), 1);
        EXPECT_EQ(d.Check(kChakuChecks[2]), 0);
        EXPECT_FALSE(d.IsEnabled(kChakuPositions[2]));
        EXPECT_EQ(d.Text(kChakuPositions[2]), CString(L"300"));
        // Unticking L1 leaves no box ticked, so OK ends in false with the nothing-changed message
        // instead of handing over points.
        d.Click(kChakuChecks[0]);
        d.PressOK();
    });
    FocusPointInput none;
    EXPECT_FALSE(Hooks().askFocusPoints(none));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"変更されたデータはありませんでした。"});
}

TEST_F(PlaneToolDlgTest, BatchCreationTakesTheCommandsPresetsAndKeepsTheRest)
{
    // The command presets the Fc list and SS400 at every call; the other
    // boxes and lists keep what was confirmed.
    MaterialSectionInput input;
    input.concrete = L"21";
    input.steel[0] = true;
    ui.ExpectDialog(IDD_AUTOMAKE2, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_AUTO2_FC), CString(L"21"));
        EXPECT_EQ(d.Check(kAuto2SteelControls[0]), 1);
        // Steel box 0 opens ticked by the preset, so this click unticks it; box 4 is then ticked.
        d.Click(kAuto2SteelControls[0]);
        d.Click(kAuto2SteelControls[4]);
        d.Type(IDC_AUTO2_FC, L"24 27");
        d.Type(kAuto2SectionControls[0], L"1");
        d.Type(IDC_AUTO2_PREFIX, L"SB");
        d.Click(IDC_AUTO2_ERASE_SECTIONS);
        d.PressOK();
    });
    ASSERT_TRUE(Hooks().askMaterialsAndSections(input));
    EXPECT_EQ(input.concrete, CString(L"24 27"));
    EXPECT_FALSE(input.steel[0]);
    EXPECT_TRUE(input.steel[4]) << "SN490";
    EXPECT_EQ(input.sections[0], CString(L"1"));
    EXPECT_EQ(input.prefix, CString(L"SB"));
    EXPECT_TRUE(input.eraseSections);
    EXPECT_FALSE(input.eraseMaterials);

    // Same presets for the second call. Fc shows the preset 21 rather than the confirmed "24 27",
    // and steel box 0 is ticked again by the preset. Box 4, section list 0 and erase-sections keep
    // the confirmed values.
    MaterialSectionInput next;
    next.concrete = L"21";
    next.steel[0] = true;
    ui.ExpectDialog(IDD_AUTOMAKE2, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_AUTO2_FC), CString(L"21"));
        EXPECT_EQ(d.Check(kAuto2SteelControls[0]), 1);
        EXPECT_EQ(d.Check(kAuto2SteelControls[4]), 1);
        EXPECT_EQ(d.Text(kAuto2SectionControls[0]), CString(L"1"));
        EXPECT_EQ(d.Check(IDC_AUTO2_ERASE_SECTIONS), 1);
        d.PressCancel();
    });
    EXPECT_FALSE(Hooks().askMaterialsAndSections(next));
}

TEST_F(PlaneToolDlgTest, ArcAndDivisionHandOverTheirModes)
{
    ui.ExpectDialog(IDD_ARCH, [](DialogDriver& d) {
        // The mode radios are numbered up from IDC_ARCH_MODE, and offset 2 hands over mode 2. The
        // radius and count, left alone, give 600 and 10.
        d.Click(IDC_ARCH_MODE + 2);
        d.PressOK();
    });
    ArcInput arc;
    ASSERT_TRUE(Hooks().askArc(arc));
    EXPECT_EQ(arc.mode, 2);
    EXPECT_EQ(arc.radius, 600);
    EXPECT_EQ(arc.count, 10);

    ui.ExpectDialog(IDD_DIVIDE, [](DialogDriver& d) {
        // Positions mode hands over mode 1 with the typed list as text.
        d.Click(IDC_DIVIDE_POSITIONS_MODE);
        d.Type(IDC_DIVIDE_POSITIONS, L"200,300");
        d.PressOK();
    });
    DivisionInput division;
    ASSERT_TRUE(Hooks().askDivision(division));
    EXPECT_EQ(division.mode, 1);
    EXPECT_EQ(division.text, CString(L"200,300"));
    // The next opening restores positions mode, with the count disabled and the positions enabled.
    ui.ExpectDialog(IDD_DIVIDE, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_DIVIDE_POSITIONS_MODE), 1);
        EXPECT_FALSE(d.IsEnabled(IDC_DIVIDE_COUNT));
        EXPECT_TRUE(d.IsEnabled(IDC_DIVIDE_POSITIONS));
        d.PressCancel();
    });
    // Cancelled, so the hook returns false and the division values checked above are not asserted
    // again.
    EXPECT_FALSE(Hooks().askDivision(division));
}

} // namespace
