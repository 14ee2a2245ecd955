// The plane program's options sheet (F4) and page setup driven headless
// through their commands on a small document: what each page shows and
// stores, the ranges refused, the results discarded or kept, the unit
// system, the defaults of the next start, and the page setup's values
// reaching the printouts.
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "tests/support/ScopedProfile.h"
#include "tests/zuv_ui/PreviewAfterPageSetup.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/OptionSheet.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/PlaneViewPrinting.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/OptionSheet.h"
#include "zuv_ui/PageSetupDlg.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2::planeoptions;
using namespace zuv2ui;
namespace ps = zuv2::planepagesetup;

namespace {

// Page order of the options sheet as the driver counts it: SelectPage and ActivePage take these
// values, so pens and fonts are page 0, files 1, calculation 2 and output 3.
enum OptionPage { kPensPage, kFilesPage, kCalcPage, kOutputPage };

// Drives the plane document's options sheet and page setup with no window. HeadlessBackend plays
// each queued script when the matching dialog opens, ScriptedMessageBoxes collects message texts,
// and appliedFonts records every font-size pair the document asks the frame to apply.
class PlaneOptionsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        planeoptions::RegisterTemplates();
        planepagesetup::RegisterTemplates();
        // Both template sets must be registered before Fresh, because the sheet and the page setup
        // are built from them whenever a command runs.
        Fresh();
    }
    void TearDown() override
    {
        // Errors raised inside a script, such as an unknown control id, are only collected by the
        // driver, so they are reported here as test failures.
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        // Every script queued with ExpectSheet or ExpectDialog must have been used. A command that
        // returns without opening its dialog would otherwise pass unnoticed.
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
        // The unit system is process-wide, set through the static UnitSystem. A test that picks tf
        // would otherwise leave the next test in tf, so it goes back to choice 1, the kN default
        // the calculation page shows.
        UnitSystem::Select(1);
    }
    // A new document as the frame gives it its font sizes, with results.
    void Fresh()
    {
        doc.OnNewDocument();
        // The sizes are in tenths of a point, so 100 is 10 points. They equal the pair a later
        // change reports, which lets appliedFonts record only real changes.
        doc.m_SysFontSize[0] = doc.m_SysFontSize[1] = 100;
        doc.m_bResults = TRUE;
        // The document starts unmodified, so each IsModified check below sees only what the
        // command itself did.
        doc.SetModifiedFlag(FALSE);
    }
    // Queues the sheet script, then runs the document's options command. The command returns true
    // only when OK closed the sheet. AskOptionValues gets no parent window, and the second
    // callback stands in for the frame applying the two system font sizes.
    bool RunOptions(std::function<void(SheetDriver&)> script)
    {
        ui.ExpectSheet(std::move(script));
        return doc.OnOptions([](OptionValues& v) { return AskOptionValues(v, nullptr); },
                             [this](int a, int b) { appliedFonts.push_back({a, b}); });
    }
    // previewOpen tells the command that a print preview is running, which the printer-setup
    // button depends on. A script that never presses OK makes this return false.
    bool RunPageSetup(std::function<void(DialogDriver&)> script, bool previewOpen = false)
    {
        ui.ExpectDialog(ps::IDD_PAGE_SETUP, std::move(script));
        return doc.OnPageSetup([](PageSetupEntry& e) { return AskPageSetup(e, nullptr); }, previewOpen);
    }
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::vector<std::pair<int, int>> appliedFonts;
};

// ---- the options sheet ----

TEST_F(PlaneOptionsTest, EachPageShowsTheDocumentsValuesAndStoresWhatOKTakes)
{
    // Each case prepares the document, runs a sheet script, and then checks the stored fields. The
    // loop below starts every case from a fresh document, so no case sees another's changes.
    struct Case {
        const char* name;
        std::function<void(CZUV2Doc&)> before;
        std::function<void(SheetDriver&)> script;
        std::function<void(const CZUV2Doc&)> check;
    } cases[] = {
        {"the pen of a row: its style, width and colour",
         [](CZUV2Doc& d) { d.m_Pen[6] = LOGPEN{1, CPoint(7, 0), 0x0000FF}; },
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             EXPECT_EQ(s.Selection(IDC_PEN_STYLE + 6), 1);
             EXPECT_EQ(s.Text(IDC_PEN_WIDTH + 6), CString(L"7"));
             EXPECT_EQ(s.Text(IDC_PEN_COLOR + 6), CString(L"255,0,0"));
             // The style combo of a pen row lists five styles.
             EXPECT_EQ(s.Items(IDC_PEN_STYLE + 6).size(), 5u);
             s.Type(IDC_PEN_WIDTH + 10, L"44");
             // Row 10's edits must reach m_Pen[10] while row 6 keeps the width it was shown with.
             s.Select(IDC_PEN_STYLE + 10, 3);
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_Pen[10].lopnWidth.x, 44);
             EXPECT_EQ(d.m_Pen[10].lopnStyle, 3u);
             EXPECT_EQ(d.m_Pen[6].lopnWidth.x, 7);
         }},
        {"the grid increments X and Z and the node mark", [](CZUV2Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             EXPECT_EQ(s.Items(IDC_FONT_LIST).size(), 11u);
             s.Type(IDC_GRID_X, L"250");
             s.Type(IDC_GRID_Z, L"10000");
             s.Type(IDC_NODE_SIZE, L"50");
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_GridPitch[0], 250);
             EXPECT_EQ(d.m_GridPitch[1], 10000);
             EXPECT_EQ(d.m_nNodeSize, 50);
         }},
        {"the pen defaults: the stress pen 3 solid blue, the selection pen 20 solid red",
         [](CZUV2Doc& d) {
             // Every pen is made different from its default first, so each field the defaults
             // button restores is proven to be written.
             for (LOGPEN& p : d.m_Pen)
                 p = LOGPEN{4, CPoint(77, 0), 123};
         },
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             s.Click(IDC_PEN_DEFAULTS);
             EXPECT_EQ(s.Text(IDC_PEN_WIDTH + 6), CString(L"3"));
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_Pen[6].lopnWidth.x, 3);
             EXPECT_EQ(d.m_Pen[6].lopnStyle, 0u);
             // 16711680 is 0xFF0000, and in COLORREF byte order (0x00BBGGRR) that is pure blue.
             // The 255 below is pure red. Pen 0 returns to width 5.
             EXPECT_EQ(d.m_Pen[6].lopnColor, 16711680u);
             EXPECT_EQ(d.m_Pen[10].lopnWidth.x, 20);
             EXPECT_EQ(d.m_Pen[10].lopnStyle, 0u);
             EXPECT_EQ(d.m_Pen[10].lopnColor, 255u);
             EXPECT_EQ(d.m_Pen[0].lopnWidth.x, 5);
         }},
        {"the font defaults: 9 points of the default face, black",
         [](CZUV2Doc& d) {
             for (int i = 0; i < CZUV2Doc::kFontCount; ++i) {
                 d.m_Font[i].lfHeight = 200;
                 d.m_Font[i].lfWeight = 700;
                 d.m_FontColor[i] = 0xFF;
             }
         },
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             // The button resets all fonts at once, height 90 and weight 400. That is 9 points in
             // tenths, at normal weight.
             s.Click(IDC_FONT_DEFAULTS);
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             for (int i = 0; i < CZUV2Doc::kFontCount; ++i) {
                 EXPECT_EQ(d.m_Font[i].lfHeight, 90) << i;
                 EXPECT_EQ(d.m_Font[i].lfWeight, 400) << i;
                 EXPECT_EQ(d.m_Font[i].lfClipPrecision, 16) << i;
                 // The face name is compared as the literal the font defaults produce.
                 EXPECT_EQ(d.m_Font[i].GetFaceName(), CString(L"ＭＳ 明朝")) << i;
                 EXPECT_EQ(d.m_FontColor[i], 0u) << i;
             }
         }},
        {"files: backup, the text report, the editors cut at 259, 100 undo levels",
         [](CZUV2Doc& d) { d.m_bBackup = TRUE; },
         [](SheetDriver& s) {
             s.SelectPage(kFilesPage);
             EXPECT_EQ(s.Check(IDC_BACKUP), 1);
             // The section-table editor option stays disabled whatever the other choices are.
             EXPECT_FALSE(s.IsEnabled(IDC_SECTION_HTML)) << "the stress table has one format";
             s.SetCheck(IDC_BACKUP, 0);
             s.Click(IDC_REPORT_TEXT);
             // A 300-character path is typed, but only 259 characters are kept, as the check on
             // m_strReportEditor shows.
             s.Type(IDC_REPORT_EDITOR, CString(L'a', 300));
             s.Type(IDC_SECTION_EDITOR, L"/usr/bin/gedit");
             s.Type(IDC_UNDO_COUNT, L"100");
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_FALSE(d.m_bBackup);
             EXPECT_EQ(d.m_nRepOut, 1);
             EXPECT_EQ(d.m_strReportEditor, CString(L'a', 259));
             EXPECT_EQ(d.m_strSectionEditor, CString(L"/usr/bin/gedit"));
             EXPECT_EQ(d.m_nUndoCount, 100);
         }},
        {"calculation: θmax shown in radians and kept in thousandths, truncated",
         [](CZUV2Doc& d) { d.m_CalcOption[8] = 1500; },
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             EXPECT_EQ(s.Text(IDC_ROTATION_LIMIT), CString(L"1.5"));
             EXPECT_EQ(s.Text(IDC_DISP_LIMIT), CString(L"1000"));
             EXPECT_EQ(s.Items(IDC_UNIT_SYSTEM).size(), 2u);
             EXPECT_EQ(s.Selection(IDC_UNIT_SYSTEM), 1) << "kN";
             // Typing 0.1239 gives 123.9 thousandths, and the fraction is dropped, not rounded, so
             // 123 is stored. δmax is m_CalcOption[7].
             s.Type(IDC_ROTATION_LIMIT, L"0.1239");
             s.Type(IDC_DISP_LIMIT, L"2500");
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_CalcOption[8], 123);
             EXPECT_EQ(d.m_CalcOption[7], 2500);
         }},
        {"output: report paging, the two checks, HTML and the column width",
         [](CZUV2Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kOutputPage);
             EXPECT_EQ(s.Text(IDC_REPORT_LINES), CString(L"65"));
             // 999999 is the top of the report-lines range. One more is refused, as the range test
             // below shows.
             s.Type(IDC_REPORT_LINES, L"999999");
             s.Type(IDC_FIRST_PAGE, L"12");
             s.SetCheck(IDC_NO_PAGE_BREAK, 1);
             s.SetCheck(IDC_FOCUS_STRESS, 1);
             s.Type(IDC_HTML_LINE, L"80");
             s.Type(IDC_HTML_FONT, L"200");
             s.Type(IDC_COL_WIDTH, L"150");
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_nReportLines, 999999);
             EXPECT_EQ(d.m_nReportFirstPage, 12);
             EXPECT_TRUE(d.m_bReportNoBreak);
             EXPECT_TRUE(d.m_bReportFocusStress);
             EXPECT_EQ(d.m_nHtmlLineHeight, 80);
             EXPECT_EQ(d.m_nHtmlFontSize, 200);
             EXPECT_EQ(d.m_nGridColWidthScale, 150);
         }},
        {"output: the render colours' defaults from the option strings",
         [](CZUV2Doc& d) {
             for (COLORREF& c : d.m_GlColor)
                 c = 1;
         },
         [](SheetDriver& s) {
             s.SelectPage(kOutputPage);
             // All five render colours were set to 1, which shows as "1,0,0" because COLORREF
             // keeps red in the low byte.
             EXPECT_EQ(s.Text(kRenderColorIds[4]), CString(L"1,0,0"));
             s.Click(IDC_RENDER_DEFAULTS);
             // The defaults come from the option strings. Entry 4, 16744319 or 0xFF7F7F, shows as
             // R 127, G 127, B 255.
             EXPECT_EQ(s.Text(kRenderColorIds[4]), CString(L"127,127,255"));
             s.PressOK();
         },
         [](const CZUV2Doc& d) {
             const COLORREF expected[5] = {7566335, 13421772, 8355711, 5023436, 16744319};
             EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), d.m_GlColor));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.before(doc);
        // An OK'd sheet must report success, must mark the document modified, and must keep the
        // results, because none of these fields is one that discards them.
        ASSERT_TRUE(RunOptions(c.script));
        c.check(doc);
        EXPECT_TRUE(doc.m_bResults) << "none of these discards the results";
        EXPECT_TRUE(doc.IsModified());
    }
}

// Each case types one value and then tries to switch pages. The page validates its fields on
// leaving, so a bad value keeps the page and shows a message box, while a good one lets the switch
// happen.
TEST_F(PlaneOptionsTest, AValueOutOfItsRangeKeepsThePageWithAMessage)
{
    struct Case {
        OptionPage page;
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {kFilesPage, IDC_UNDO_COUNT, L"100", true},      {kFilesPage, IDC_UNDO_COUNT, L"101", false},
        {kFilesPage, IDC_UNDO_COUNT, L"14", false},      {kCalcPage, IDC_ROTATION_LIMIT, L"0.05", false},
        {kCalcPage, IDC_ROTATION_LIMIT, L"3.5", false},  {kCalcPage, IDC_ROTATION_LIMIT, L"3.0", true},
        {kCalcPage, IDC_DISP_LIMIT, L"999", false},      {kCalcPage, IDC_DISP_LIMIT, L"10001", false},
        {kCalcPage, IDC_SELF_WEIGHT, L"101", false},     {kCalcPage, IDC_SELF_WEIGHT, L"100", true},
        {kPensPage, IDC_PEN_WIDTH + 4, L"201", false},   {kPensPage, IDC_NODE_SIZE, L"9", false},
        {kPensPage, IDC_GRID_X, L"9", false},            {kPensPage, IDC_GRID_Z, L"10001", false},
        {kOutputPage, IDC_REPORT_LINES, L"1000000", false}, {kOutputPage, IDC_FIRST_PAGE, L"0", false},
        {kOutputPage, IDC_FONT_SIZE, L"15.5", false},    {kOutputPage, IDC_FONT_SIZE1, L"5.5", false},
        {kOutputPage, IDC_COL_WIDTH, L"99", false},      {kOutputPage, IDC_HTML_LINE, L"79", false},
        {kOutputPage, IDC_HTML_FONT, L"201", false},     {kOutputPage, IDC_HTML_FONT, L"50", true},
    };
    for (const Case& c : cases) {
        // The trace names the text and the numeric control id, so a failing row can be found in
        // the table.
        SCOPED_TRACE(CString(c.text).ToUtf8() + " in " + std::to_string(c.id));
        Fresh();
        boxes.Clear();
        bool left = false;
        const bool ok = RunOptions([&](SheetDriver& s) {
            s.SelectPage(c.page);
            s.Type(c.id, c.text);
            // Switching to any other page triggers the validation. The pens page goes to files,
            // and every other page goes to pens.
            left = s.SelectPage(c.page == kPensPage ? kFilesPage : kPensPage);
            // An accepted switch and a refused one both leave the sheet open. Cancel then closes
            // it, so the command always returns false.
            if (s.IsOpen())
                s.PressCancel();
        });
        // The switch succeeds exactly when the value is accepted, and a message appears exactly
        // when it is not.
        EXPECT_EQ(left, c.accepted);
        EXPECT_EQ(boxes.Texts().empty(), c.accepted);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(doc.IsModified()) << "Cancel changes nothing";
    }
}

// The spin buttons have their own limits, which can be narrower than the field's range. Undo
// levels step up to 50 at most even though typing 100 is accepted. Report lines stop at 999999,
// and the node size stops at 10.
TEST_F(PlaneOptionsTest, TheSpinsStepWithinTheirRanges)
{
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kFilesPage);
        s.Type(IDC_UNDO_COUNT, L"49");
        s.Step(IDC_SPIN_A, 1);
        s.Step(IDC_SPIN_A, 1);
        // 49 plus two steps stops at 50, not 51.
        EXPECT_EQ(s.Text(IDC_UNDO_COUNT), CString(L"50")) << "the spin stops at 50, the field takes 100";
        s.SelectPage(kOutputPage);
        s.Type(IDC_REPORT_LINES, L"999998");
        s.Step(IDC_SPIN_A, 1);
        s.Step(IDC_SPIN_A, 1);
        EXPECT_EQ(s.Text(IDC_REPORT_LINES), CString(L"999999"));
        s.SelectPage(kPensPage);
        s.Type(IDC_NODE_SIZE, L"11");
        s.Step(IDC_SPIN_NODE_SIZE, -1);
        s.Step(IDC_SPIN_NODE_SIZE, -1);
        EXPECT_EQ(s.Text(IDC_NODE_SIZE), CString(L"10"));
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_nUndoCount, 50);
    EXPECT_EQ(doc.m_nReportLines, 999999);
    EXPECT_EQ(doc.m_nNodeSize, 10);
}

// Each case runs one sheet session on a fresh document. Afterwards the results flag must be
// cleared only when the self-weight load number, the shear-deformation choice or the wall option
// changed.
TEST_F(PlaneOptionsTest, OnlyTheShearSelfWeightAndWallOptionsDiscardTheResults)
{
    struct Case {
        const char* name;
        std::function<void(SheetDriver&)> script;
        bool resultsKept;
    } cases[] = {
        {"OK without a change", [](SheetDriver& s) { s.PressOK(); }, true},
        {"only the unit system",
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             s.Select(IDC_UNIT_SYSTEM, 0);
             s.PressOK();
         },
         true},
        {"δmax and θmax",
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             s.Type(IDC_DISP_LIMIT, L"3000");
             s.Type(IDC_ROTATION_LIMIT, L"1");
             s.PressOK();
         },
         true},
        {"the self-weight load number",
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             s.Type(IDC_SELF_WEIGHT, L"3");
             s.PressOK();
         },
         false},
        {"the shear deformation",
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             s.Click(IDC_SHEAR_IGNORED);
             s.PressOK();
         },
         false},
        {"the wall option",
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             EXPECT_EQ(s.Check(IDC_WALL_MOMENT), 1);
             s.SetCheck(IDC_WALL_MOMENT, 0);
             s.PressOK();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The unit case picks choice 0 away from this starting choice 1, so the session is a real
        // change that still keeps the results.
        UnitSystem::Select(1);
        ASSERT_TRUE(RunOptions(c.script));
        // m_bResults is a BOOL, so it is turned into bool before the comparison.
        EXPECT_EQ(doc.m_bResults != FALSE, c.resultsKept);
    }
}

// The unit system follows the choice at once and relabels the grid titles
// and the displayed values, both ways.
TEST_F(PlaneOptionsTest, TheUnitChoiceRelabelsTheGrid)
{
    // True if any of the first 12 column titles of the nodal-load grid contains the unit text.
    auto titlesSay = [this](const wchar_t* unit) {
        for (int column = 0; column < 12; ++column)
            if (doc.GetGridHeaderText(CZUV2Doc::kGridNodalLoads, column).Find(unit) >= 0)
                return true;
        return false;
    };
    // Applies the document's unit choice to the grid titles before the first check, so they read
    // kN beforehand.
    doc.SetUnitSystem();
    ASSERT_TRUE(titlesSay(L"kN"));
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kCalcPage);
        s.Select(IDC_UNIT_SYSTEM, 0);
        // The self-weight number is changed here too, and its value 2 is checked after the second
        // session to show that the unit switch back does not reset it.
        s.Type(IDC_SELF_WEIGHT, L"2");
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_Unit[0], 0);
    EXPECT_TRUE(titlesSay(L"tf"));
    EXPECT_FALSE(titlesSay(L"kN"));
    // In tf, forces convert by 9.80665, the standard gravity. The moment factor of 980.665 is 100
    // times that.
    EXPECT_DOUBLE_EQ(UnitSystem::Factor(UnitSystem::Force), 9.80665);
    EXPECT_DOUBLE_EQ(UnitSystem::Factor(UnitSystem::Moment), 980.665);
    EXPECT_EQ(UnitSystem::Label(UnitSystem::Force), CString(L"tf"));

    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kCalcPage);
        s.Select(IDC_UNIT_SYSTEM, 1);
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_Unit[0], 1);
    EXPECT_EQ(doc.m_CalcOption[1], 2);
    EXPECT_TRUE(titlesSay(L"kN"));
    EXPECT_FALSE(titlesSay(L"tf"));
    EXPECT_DOUBLE_EQ(UnitSystem::Factor(UnitSystem::Force), 1.0);
    // Neither session leaves an undo step, so options changes cannot be undone.
    EXPECT_FALSE(doc.CanUndo()) << "the options are no undo step";
}

TEST_F(PlaneOptionsTest, FontSizesShowInHalfPointsAndAreAppliedOnlyWhenOneChanged)
{
    // 97 tenths is not a half-point value, so the field shows it rounded down to 9.5.
    doc.m_SysFontSize[0] = 97;
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kOutputPage);
        EXPECT_EQ(s.Text(IDC_FONT_SIZE), CString(L"9.5"));
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_SysFontSize[0], 95);
    // OK reads 9.5 back as 95. That differs from the stored 97, so the font is applied once with
    // the pair (95, 100), even though nothing was typed.
    ASSERT_EQ(appliedFonts.size(), 1u) << "97 shown as 9.5 comes back as 95: applied again";
    EXPECT_EQ(appliedFonts[0], std::make_pair(95, 100));

    ASSERT_TRUE(RunOptions([](SheetDriver& s) { s.PressOK(); }));
    EXPECT_EQ(appliedFonts.size(), 1u) << "nothing changed, nothing applied";

    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kOutputPage);
        // 9.7 is kept as 95 as well, so the field holds half points and drops the rest.
        s.Type(IDC_FONT_SIZE1, L"9.7");
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_SysFontSize[1], 95);
    ASSERT_EQ(appliedFonts.size(), 2u);
    EXPECT_EQ(appliedFonts[1], std::make_pair(95, 95));
}

TEST_F(PlaneOptionsTest, CancelChangesNothingAndTheLastPageClosedWithOKComesBack)
{
    // The document's saved bytes before and after are compared, which covers every stored field,
    // not only the ones checked by name.
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    EXPECT_FALSE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kCalcPage);
        s.Type(IDC_SELF_WEIGHT, L"9");
        s.PressCancel();
    }));
    EXPECT_EQ(doc.m_CalcOption[1], 0);
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.SaveDocumentData(), before);

    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kOutputPage);
        s.PressOK();
    }));
    // The sheet opens on the page last closed with OK. Switching pages and then cancelling must
    // not move that remembered page.
    EXPECT_FALSE(RunOptions([](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kOutputPage) << "the page closed with OK";
        s.SelectPage(kFilesPage);
        s.PressCancel();
    }));
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kOutputPage) << "a Cancel does not move it";
        s.SelectPage(kPensPage);
        s.PressOK();
    }));
}

// With the default check set, OK writes the pens, fonts, grid and node size to the profile. A new
// document made afterwards starts from them.
TEST_F(PlaneOptionsTest, SetAsDefaultWritesPensFontsGridAndNodeSizeForTheNextStart)
{
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kPensPage);
        s.Type(IDC_PEN_WIDTH + 7, L"22");
        s.Select(IDC_PEN_STYLE + 7, 2);
        s.Type(IDC_GRID_X, L"250");
        s.Type(IDC_GRID_Z, L"300");
        s.Type(IDC_NODE_SIZE, L"33");
        s.SetCheck(IDC_SET_DEFAULT, 1);
        s.PressOK();
    }));
    // A pen is stored as "style,width,colour" under PenStyle/PenN, so pen 7 reads "2,22," followed
    // by its unchanged colour.
    EXPECT_EQ(GetProfileString(L"PenStyle", L"Pen7"), CString::Formatted(L"2,22,%u", doc.m_Pen[7].lopnColor));
    // A second document's OnNewDocument reads the profile, which shows what the next start would
    // get.
    CZUV2Doc next;
    next.OnNewDocument();
    EXPECT_EQ(next.m_Pen[7].lopnWidth.x, 22);
    EXPECT_EQ(next.m_GridPitch[0], 250);
    EXPECT_EQ(next.m_GridPitch[1], 300);
    EXPECT_EQ(next.m_nNodeSize, 33);
}

TEST_F(PlaneOptionsTest, WithoutSetAsDefaultTheGridAndPensOfTheNextStartStay)
{
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kPensPage);
        s.Type(IDC_PEN_WIDTH + 7, L"22");
        s.Type(IDC_GRID_X, L"250");
        s.PressOK();
    }));
    // Without the default check, no grid key is written. The grid of a new document stays at 100.
    EXPECT_EQ(GetProfileString(L"Grid", L"Xdiv", L"<absent>"), CString(L"<absent>"));
    CZUV2Doc next;
    next.OnNewDocument();
    EXPECT_EQ(next.m_GridPitch[0], 100);
    EXPECT_NE(next.m_Pen[7].lopnWidth.x, 22);
}

TEST_F(PlaneOptionsTest, SavePenStylesRoundTripsEveryPenAndFont)
{
    // Pen i gets style i mod 5, width 3i+1 and colour 0x10203 times i. Pen 7 therefore gives 2, 22
    // and 0x70E15, which is 462357.
    for (int i = 0; i < CZUV2Doc::kPenCount; ++i)
        doc.m_Pen[i] = LOGPEN{static_cast<UINT>(i % 5), CPoint(3 * i + 1, 0), static_cast<COLORREF>(0x10203 * i)};
    for (int i = 0; i < CZUV2Doc::kFontCount; ++i) {
        doc.m_Font[i] = MakeDefaultFont(60 + 5 * i);
        doc.m_Font[i].lfItalic = static_cast<BYTE>(i % 3 == 0);
        doc.m_Font[i].SetFaceName(CString::Formatted(L"Face %i", i));
        doc.m_FontColor[i] = static_cast<COLORREF>(0xFF00 + i);
    }
    EXPECT_TRUE(doc.SavePenStyles());
    EXPECT_EQ(GetProfileString(L"PenStyle", L"Pen7"), CString(L"2,22,462357"));
    // The key Pen11 is expected not to be written.
    EXPECT_EQ(GetProfileString(L"PenStyle", L"Pen11", L"<absent>"), CString(L"<absent>"));
    // The freshly constructed document is expected to hold every pen and font exactly as saved,
    // including the italic flag and the face name.
    CZUV2Doc read;
    for (int i = 0; i < CZUV2Doc::kPenCount; ++i) {
        EXPECT_EQ(read.m_Pen[i].lopnStyle, doc.m_Pen[i].lopnStyle) << i;
        EXPECT_EQ(read.m_Pen[i].lopnWidth.x, doc.m_Pen[i].lopnWidth.x) << i;
        EXPECT_EQ(read.m_Pen[i].lopnColor, doc.m_Pen[i].lopnColor) << i;
    }
    for (int i = 0; i < CZUV2Doc::kFontCount; ++i) {
        EXPECT_EQ(read.m_Font[i].lfHeight, doc.m_Font[i].lfHeight) << i;
        EXPECT_EQ(read.m_Font[i].lfItalic, doc.m_Font[i].lfItalic) << i;
        EXPECT_EQ(read.m_Font[i].GetFaceName(), doc.m_Font[i].GetFaceName()) << i;
        EXPECT_EQ(read.m_FontColor[i], doc.m_FontColor[i]) << i;
    }
}

// Runs once with the chooser dialogs answering OK and once with them cancelled. A cancelled
// chooser must leave its row untouched, and an OK one changes only the pen row, font row and
// render colour that were clicked.
TEST_F(PlaneOptionsTest, ChoosersChangeOnlyTheirRowAndOnlyOnTheirOK)
{
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "chosen" : "cancelled");
        Fresh();
        const COLORREF before = doc.m_Pen[3].lopnColor;
        doc.m_GlColor[1] = 13421772;
        // The handlers stand in for the colour and font dialogs. Each setter returns the previous
        // handler, and these are put back right after the session so later tests get the usual
        // dialogs.
        const ColorDialogHandler colours = SetColorDialogHandler([answer](COLORREF& colour) {
            colour = 0x030201;
            return answer;
        });
        const FontDialogHandler fonts = SetFontDialogHandler([answer](FontDialogRequest& r) {
            r.font.lfWeight = 700;
            r.color = 0x030201;
            return answer;
        });
        const bool ok = RunOptions([](SheetDriver& s) {
            s.SelectPage(kPensPage);
            s.Click(IDC_PEN_COLOR + 3);
            // Double-clicking entry 4 of the font list opens the font chooser for font 4 only.
            s.DoubleClick(IDC_FONT_LIST, 4);
            s.SelectPage(kOutputPage);
            s.Click(kRenderColorIds[1]);
            s.PressOK();
        });
        SetColorDialogHandler(colours);
        SetFontDialogHandler(fonts);
        ASSERT_TRUE(ok);
        EXPECT_EQ(doc.m_Pen[3].lopnColor, answer ? 0x030201u : before);
        EXPECT_NE(doc.m_Pen[2].lopnColor, 0x030201u) << "only the clicked row";
        EXPECT_EQ(doc.m_Font[4].lfWeight, answer ? 700 : 400);
        // When cancelled, font 4 keeps the weight 400 and the black colour that Fresh's new
        // document gives it.
        EXPECT_EQ(doc.m_FontColor[4], answer ? 0x030201u : 0u);
        EXPECT_EQ(doc.m_Font[3].lfWeight, 400);
        EXPECT_EQ(doc.m_GlColor[1], answer ? 0x030201u : 13421772u);
    }
}

// ---- the page setup ----

TEST_F(PlaneOptionsTest, ThePageSetupShowsAndStoresMarginsFlagsAndTheTiledList)
{
    struct Case {
        const char* name;
        std::function<void(CZUV2Doc&)> before;
        std::function<void(DialogDriver&)> script;
        std::function<void(const CZUV2Doc&)> check;
    } cases[] = {
        {"a margin of 12.345 mm is stored as 1234 and shown as 12.34", [](CZUV2Doc&) {},
         [](DialogDriver& d) {
             // The margins show in millimetres. The new document's top margin is 15 mm, stored as
             // 1500.
             EXPECT_EQ(d.Text(ps::IDC_MARGIN_TOP), CString(L"15"));
             // 12.345 mm is 1234.5 hundredths, and the half is dropped, so 1234 is stored. 300 mm
             // is stored as 30000.
             d.Type(ps::IDC_MARGIN_LEFT, L"12.345");
             d.Type(ps::IDC_MARGIN_BOTTOM, L"300");
             d.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_EQ(d.m_rcMargin.left, 1234);
             EXPECT_EQ(d.m_rcMargin.bottom, 30000);
             EXPECT_EQ(d.m_rcMargin.top, 1500);
         }},
        {"only the axial forces and reactions: 31, 50 and eight free entries",
         [](CZUV2Doc&) {},
         [](DialogDriver& d) {
             for (int k = 0; k < 7; ++k) {
                 EXPECT_EQ(d.Check(ps::kDrawingIds[k]), 1) << k;
                 // Only drawings 3 and 6 stay checked, and they become list codes 31 and 50. The
                 // rest of the ten-entry list is filled with -1, which marks a free entry.
                 d.SetCheck(ps::kDrawingIds[k], k == 3 || k == 6 ? 1 : 0);
             }
             d.Type(ps::IDC_ACROSS, L"2");
             d.Type(ps::IDC_DOWN, L"1");
             d.PressOK();
         },
         [](const CZUV2Doc& d) {
             const int32_t expected[10] = {31, 50, -1, -1, -1, -1, -1, -1, -1, -1};
             EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), d.m_PrintModes));
             EXPECT_EQ(d.m_PrintDiv[0], 2);
             EXPECT_EQ(d.m_PrintDiv[1], 1);
             // Two diagrams in cells of 2 across and 1 down fit on one page.
             EXPECT_EQ(CountPlanePrintPages(d), 1);
         }},
        {"every code of the list shows, past a free entry; unknown codes are dropped",
         [](CZUV2Doc& d) {
             // 0 sits behind free entries and is still read. 77 matches no check and is dropped on
             // OK.
             const int32_t items[10] = {20, -1, 50, 77, -1, -1, -1, -1, -1, 0};
             std::copy(std::begin(items), std::end(items), d.m_PrintModes);
         },
         [](DialogDriver& d) {
             EXPECT_EQ(d.Check(ps::kDrawingIds[0]), 1);
             EXPECT_EQ(d.Check(ps::kDrawingIds[1]), 0);
             EXPECT_EQ(d.Check(ps::kDrawingIds[2]), 1);
             EXPECT_EQ(d.Check(ps::kDrawingIds[6]), 1);
             d.PressOK();
         },
         [](const CZUV2Doc& d) {
             // The stored list is rebuilt in the order of the checks, not the order it was read.
             // Drawing 0 is code 0, drawing 2 is code 20 and drawing 6 is code 50.
             const int32_t expected[10] = {0, 20, 50, -1, -1, -1, -1, -1, -1, -1};
             EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), d.m_PrintModes));
         }},
        {"each check is its flag bit 1 to 6; the other bits stay",
         [](CZUV2Doc& d) { d.m_nPrintFlags = 0x100 | 0x2 | 0x1; },
         [](DialogDriver& d) {
             // Check i stands for bit i+1. Only 0x2 of the start flags is such a bit, so only
             // check 0 shows set.
             EXPECT_EQ(d.Check(ps::kOptionIds[0]), 1);
             for (int i = 1; i < 6; ++i)
                 EXPECT_EQ(d.Check(ps::kOptionIds[i]), 0) << i;
             d.SetCheck(ps::kOptionIds[0], 0);
             // Clearing check 0 removes 0x2. Checks 2 and 5 add 0x8 and 0x40. Bits 0x1 and 0x100
             // belong to no check and pass through unchanged.
             d.SetCheck(ps::kOptionIds[2], 1);
             d.SetCheck(ps::kOptionIds[5], 1);
             d.PressOK();
         },
         [](const CZUV2Doc& d) { EXPECT_EQ(d.m_nPrintFlags, 0x100 | 0x40 | 0x8 | 0x1); }},
        {"the displayed screen only disables the tiled printing",
         [](CZUV2Doc& d) { d.m_bSingleViewPrint = FALSE; },
         [](DialogDriver& d) {
             EXPECT_TRUE(d.IsEnabled(ps::IDC_ACROSS));
             // Turning on the displayed screen disables the tiling counts, the drawing checks and
             // option checks 4 and 5. Option check 0 and the margins stay enabled.
             d.Click(ps::IDC_DISPLAYED_ONLY);
             for (UINT id : std::initializer_list<UINT>{ps::IDC_ACROSS, ps::IDC_DOWN, ps::kDrawingIds[0], ps::kDrawingIds[6], ps::kOptionIds[4],
                             ps::kOptionIds[5]})
                 EXPECT_FALSE(d.IsEnabled(id)) << id;
             EXPECT_TRUE(d.IsEnabled(ps::kOptionIds[0]));
             EXPECT_TRUE(d.IsEnabled(ps::IDC_MARGIN_TOP));
             d.Click(ps::IDC_DISPLAYED_ONLY);
             EXPECT_TRUE(d.IsEnabled(ps::kDrawingIds[3]));
             // The third click leaves the option on, so OK stores m_bSingleViewPrint as TRUE, and
             // that prints as a single page.
             d.Click(ps::IDC_DISPLAYED_ONLY);
             d.PressOK();
         },
         [](const CZUV2Doc& d) {
             EXPECT_TRUE(d.m_bSingleViewPrint);
             EXPECT_EQ(CountPlanePrintPages(d), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.before(doc);
        ASSERT_TRUE(RunPageSetup(c.script));
        c.check(doc);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.m_bResults) << "the page setup keeps the results";
    }
}

// A margin typed with three decimals is stored truncated. Shown again, it reads "12.34", and OK
// stores 1234 unchanged, so reopening does not drift the value.
TEST_F(PlaneOptionsTest, AStoredMarginShowsAgainInHundredthsOfAMillimetre)
{
    ASSERT_TRUE(RunPageSetup([](DialogDriver& d) {
        d.Type(ps::IDC_MARGIN_RIGHT, L"12.345");
        d.PressOK();
    }));
    EXPECT_EQ(doc.m_rcMargin.right, 1234);
    ASSERT_TRUE(RunPageSetup([](DialogDriver& d) {
        EXPECT_EQ(d.Text(ps::IDC_MARGIN_RIGHT), CString(L"12.34"));
        d.PressOK();
    }));
    EXPECT_EQ(doc.m_rcMargin.right, 1234);
}

TEST_F(PlaneOptionsTest, ThePageSetupRefusesOutOfRangeValuesAndCancelKeepsEverything)
{
    struct Case {
        UINT id;
        const wchar_t* text;
    } cases[] = {{ps::IDC_MARGIN_TOP, L"300.5"}, {ps::IDC_MARGIN_RIGHT, L"-1"}, {ps::IDC_ACROSS, L"0"},
                 {ps::IDC_DOWN, L"11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        Fresh();
        boxes.Clear();
        // The margins and tiling counts are captured before the session, so after Cancel they can
        // be shown unchanged.
        const PageSetupValues before = doc.GetPageSetup();
        const bool ok = RunPageSetup([&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            // OK with a refused value shows one message and keeps the dialog open. Cancel is then
            // the only way out.
            EXPECT_TRUE(d.IsOpen());
            d.PressCancel();
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(doc.GetPageSetup().margin, before.margin);
        EXPECT_EQ(doc.GetPageSetup().division, before.division);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(PlaneOptionsTest, ThePrinterSetupWaitsForAnOpenPreviewAndTheMarginsReachThePrintout)
{
    // An A4 page at 600 dpi, printable to its edges.
    DeviceCaps a4;
    // 4960 by 7016 pixels at 600 dpi is about 210 by 297 mm, so the margins alone decide where the
    // printable rectangle lies.
    a4.logPixelsX = a4.logPixelsY = 600;
    a4.horzRes = a4.physicalWidth = 4960;
    a4.vertRes = a4.physicalHeight = 7016;
    CPageRecordingDC paper(a4);
    ASSERT_EQ(doc.m_rcMargin.top, 1500);
    ASSERT_NE(doc.m_nPrintFlags & planeprint::kTitle, 0);
    // The printable rectangle from the current 15 mm margin and the title flag, taken before the
    // page setup changes either.
    const CRect before = GetPlanePrintRect(doc, paper);
    ASSERT_TRUE(RunPageSetup(
        [](DialogDriver& d) {
            // The true passed below tells the command a preview is running, which disables the
            // printer-setup button.
            EXPECT_FALSE(d.IsEnabled(ps::IDC_PRINTER_SETUP));
            d.Type(ps::IDC_MARGIN_TOP, L"20");
            // Option check 2 is bit 0x8, and the assertion below shows it is the title flag.
            d.SetCheck(ps::kOptionIds[2], 0);
            d.PressOK();
        },
        true));
    EXPECT_EQ(doc.m_rcMargin.top, 2000);
    EXPECT_EQ(doc.m_nPrintFlags & planeprint::kTitle, 0);
    // The margins and the title flag reach the view's printout.
    EXPECT_GT(GetPlanePrintRect(doc, paper).top, before.top);

    // With no preview running, the printer-setup button is enabled again.
    ASSERT_TRUE(RunPageSetup([](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(ps::IDC_PRINTER_SETUP));
        d.PressOK();
    }));
}

// ---- the commands in the running program ----

class PlaneOptionsProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The app reads its resources from the program folder, so it points at the test resource
        // directory before InitInstance.
        SetProgramFolder(CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")));
        app = std::make_unique<CZUV2App>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
    }
    void TearDown() override
    {
        // ExitInstance runs only if the app exists, because the ASSERT in SetUp can return before
        // the frame and document pointers are set.
        if (app)
            app->ExitInstance();
        app.reset();
        // The program folder and the unit system are process-wide, so both go back to their
        // defaults for the tests that follow.
        SetProgramFolder(CString());
        UnitSystem::Select(1);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    preview_after_setup::Program Program()
    {
        // Bundles the driver, the frame and the page-setup control ids that the shared preview
        // checks need.
        return {ui,
                *frame,
                {ps::IDD_PAGE_SETUP, ps::IDC_DISPLAYED_ONLY, ps::IDC_ACROSS, ps::IDC_DOWN, ps::IDC_MARGIN_TOP,
                 ps::IDC_MARGIN_LEFT}};
    }
    // Keeps the profile writes of the running program separate, so Set-as-default from one test
    // cannot reach another.
    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<CZUV2App> app;
    CMainFrame* frame = nullptr;
    CZUV2Doc* doc = nullptr;
};

TEST_F(PlaneOptionsProgramTest, F4RunsTheSheetAndANewFontSizeReachesTheFrame)
{
    // The height of the font the frame uses for its tree and grid panes, before F4.
    const LONG before = frame->PaneFont().GetDesc().lfHeight;
    ui.ExpectSheet([](SheetDriver& s) {
        s.SelectPage(kOutputPage);
        s.Type(IDC_FONT_SIZE1, L"14");
        s.PressOK();
    });
    ui.PressKey(VK_F4);
    // 14 points is stored as 140 tenths, and the changed size is passed on to the frame's pane
    // font.
    EXPECT_EQ(doc->m_SysFontSize[1], 140);
    EXPECT_NE(frame->PaneFont().GetDesc().lfHeight, before) << "the tree and grid font follows";
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(PlaneOptionsProgramTest, ThePageSetupRenumbersARunningPreviewAndWaitsWithThePrinter)
{
    ui.ExpectDialog(ps::IDD_PAGE_SETUP, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(ps::IDC_PRINTER_SETUP));
        d.Type(ps::IDC_MARGIN_TOP, L"20");
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_PAGE_SETUP_ZUV));
    EXPECT_EQ(doc->m_rcMargin.top, 2000);

    // A model to preview: seven diagrams in cells of 2 x 2 make two pages.
    doc->AddNode(CNode(0, 0));
    doc->AddNode(CNode(60000, 0));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    doc->m_bSingleViewPrint = FALSE;
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    // Starts the drawing's preview. The page setup that follows runs while it is open.
    view->OnPrintPreviewCommand();
    CPreviewView* preview = GetPrintPreview(*frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), 2u);

    ui.ExpectDialog(ps::IDD_PAGE_SETUP, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(ps::IDC_PRINTER_SETUP)) << "no printer setup during a preview";
        for (int k = 0; k < 7; ++k)
            d.SetCheck(ps::kDrawingIds[k], k == 3 || k == 6 ? 1 : 0);
        d.Type(ps::IDC_ACROSS, L"2");
        d.Type(ps::IDC_DOWN, L"1");
        d.PressOK();
    });
    // Called directly with the running preview. The dialog must see the printer setup disabled,
    // and the preview must be renumbered when it closes.
    EditPlanePageSetup(*doc, frame);
    // With only drawings 3 and 6 left in cells of 2 by 1, the preview drops to one page.
    EXPECT_EQ(preview->GetPageCount(), 1u) << "the axial forces and the reactions in cells of 2 x 1";
    EndPrintPreview(*frame);
}

TEST_F(PlaneOptionsProgramTest, AfterThePageSetupInThePreviewThePageShownIsThePagePrinted)
{
    doc->AddNode(CNode(0, 0));
    doc->AddNode(CNode(60000, 0));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    frame->SetActiveView(view);
    // Each of the seven diagram changes is made through the page setup inside a running preview.
    // The shared check then compares the page shown with the page printed.
    const preview_after_setup::Program program = Program();
    for (const auto& change : preview_after_setup::SevenDiagramChanges())
        preview_after_setup::ExpectThePreviewShowsWhatPrints(program, change);
}

// The node table's preview and the drawing's, each changed from within:
// the margins of the page setup, the orientation of the printer setup, and
// the table's rows.
TEST_F(PlaneOptionsProgramTest, ThePreviewsOfTheTableAndTheDrawingShowWhatPrintsAfterTheMarginsOrTheOrientationChange)
{
    // 150 nodes make the node table long enough for its preview to span pages, so margin and row
    // changes alter the paging.
    for (int k = 0; k < 150; ++k)
        doc->AddNode(CNode(k * 100, (k % 7) * 100));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    doc->m_GridKind = 0;
    // Grid kind 0 is shown and refreshed before the table preview is taken from the grid pane.
    doc->RefreshGrids(0);
    CView* grid = frame->GridPane();
    CView* view = frame->GraphicPane();
    ASSERT_TRUE(grid && view);
    preview_after_setup::ExpectTheTablePreviewFollowsTheMargins(Program(), *grid);
    auto* table = dynamic_cast<CGridView*>(grid);
    ASSERT_NE(table, nullptr);
    preview_after_setup::ExpectTheTablePreviewFollowsItsRows(Program(), *table);
    // The orientation check runs on both panes, first the table and then the drawing.
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *grid});
    preview_after_setup::ExpectThePreviewFollowsTheOrientation({ui, *frame, *view});
}

// The data title changed from the menu while the node table's preview or
// the drawing's runs: each shows the new title as a job made after it
// prints it.
TEST_F(PlaneOptionsProgramTest, ThePreviewsOfTheTableAndTheDrawingShowADataTitleChangedWhileTheyRun)
{
    for (int k = 0; k < 20; ++k)
        doc->AddNode(CNode(k * 100, (k % 7) * 100));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    // The expected heading below is this project text, a separator and the newly chosen name.
    doc->m_ZUV.project = L"計画";
    doc->m_GridKind = 0;
    doc->RefreshGrids(0);
    CView* grid = frame->GridPane();
    CView* view = frame->GraphicPane();
    ASSERT_TRUE(grid && view);
    // The menu command and the small dialog controls used to set a new data title while the
    // preview runs.
    const preview_after_setup::DataTitleControls title{ID_CHANGE_TITLE, smalldlg::IDD_STRUCT,
                                                       smalldlg::IDC_STRUCT_FRAME};
    for (CView* shown : {grid, view})
        preview_after_setup::ExpectTheNewNamesShownAsPrinted(
            {ui, *frame, *shown}, L"計画：%s",
            [&](const CString& name) { preview_after_setup::ChooseDataTitle(ui, *frame, title, name); });
}

TEST_F(PlaneOptionsProgramTest, ANewDocumentEndsThePreviewWhoseCommandIsGreyWhileItRuns)
{
    doc->AddNode(CNode(0, 0));
    doc->AddNode(CNode(60000, 0));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    // Answers the save prompt of the new-document command with No, so the model with nodes and a
    // member is dropped.
    boxes.Plan(IDNO); // the changes are not saved
    CView* view = frame->GraphicPane();
    ASSERT_NE(view, nullptr);
    frame->SetActiveView(view);
    preview_after_setup::ExpectANewDocumentEndsThePreview({ui, *frame, *view});
    // The preview must end and the new document must have no nodes.
    EXPECT_EQ(doc->GetRecordCount<CNode>(), 0) << "the new document";
    // No message box may report the failure text, which would mean the command ran against the
    // ended preview.
    for (const CString& text : boxes.Texts())
        EXPECT_NE(text, CString(L"コマンドの実行に失敗しました。"));
}

} // namespace
