// The options sheet, the page setup and the pens and fonts kept as defaults,
// driven headless against the document values they edit.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/base/Profile.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/OptionSheet.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"

#include <functional>
#include <memory>
#include <vector>

using namespace optionsheet;
using namespace pagesetup;

namespace {

// These are the page indices passed to SelectPage; the tests rely on this order matching the
// sheet's pages.
enum OptionPage { kPensPage, kFilesPage, kCalcPage, kOutputPage };

// Each test starts on a new, unmodified document whose two system font sizes are 100.
class OptionsTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        StandardFontSizes();
        // The flag is cleared so a test can tell whether OK marked the document modified.
        doc.SetModifiedFlag(FALSE);
    }
    // The font sizes the main frame gives the document at its start.
    void StandardFontSizes() { doc.m_SysFontSize[0] = doc.m_SysFontSize[1] = 100; }
    BOOL RunOptions(std::function<void(SheetDriver&)> script)
    {
        ui.ExpectSheet(std::move(script));
        // The callback records each pair of font sizes the sheet applies, so a test can count the
        // calls and check their values.
        return EditOptions(doc, nullptr, [this](int a, int b) { appliedFonts.push_back({a, b}); });
    }
    BOOL RunPageSetup(std::function<void(DialogDriver&)> script)
    {
        // The script is queued before the call, so it answers the IDD_PAGE_SETUP that
        // EditPageSetup opens.
        ui.ExpectDialog(IDD_PAGE_SETUP, std::move(script));
        return EditPageSetup(doc, nullptr);
    }
    CZUV3Doc doc;
    std::vector<std::pair<int, int>> appliedFonts;
};

TEST_F(OptionsTest, OKStoresThePagesValuesAndDiscardsResultsOnlyForTheirInputs)
{
    // Each row prepares the document, scripts the sheet, says whether computed results must
    // survive OK, and checks the stored values.
    struct Case {
        const char* name;
        std::function<void(CZUV3Doc&)> before;
        std::function<void(SheetDriver&)> script;
        bool resultsKept;
        std::function<void(const CZUV3Doc&)> check;
    } cases[] = {
        {"changing only the largest displacement keeps the results", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             // The field shows the default 1000, held in m_CalcOption[7]; 2500 is stored as typed.
             EXPECT_EQ(s.Text(IDC_DISP_LIMIT), CString(L"1000"));
             s.Type(IDC_DISP_LIMIT, L"2500");
             s.PressOK();
         },
         true, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_CalcOption[7], 2500); }},
        {"the node-weight load number and the unit system keep the results", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             // The node-weight load number goes to m_CalcOption[2], and unit list index 0 goes to
             // m_Unit[0].
             s.Type(IDC_NODE_WEIGHT, L"7");
             s.Select(IDC_UNIT_SYSTEM, 0);
             s.PressOK();
         },
         true,
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_CalcOption[2], 7);
             EXPECT_EQ(d.m_Unit[0], 0);
         }},
        {"changing the self-weight load number discards them", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             // The self-weight load number goes to m_CalcOption[1]; changing it discards the
             // results.
             s.Type(IDC_SELF_WEIGHT, L"3");
             s.PressOK();
         },
         false, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_CalcOption[1], 3); }},
        {"the shear deformation choice discards them", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             // The shear-ignored choice stores 2 in m_CalcOption[0].
             s.Click(IDC_SHEAR_IGNORED);
             s.PressOK();
         },
         false, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_CalcOption[0], 2); }},
        {"the wall-moment check discards them", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             s.SetCheck(IDC_WALL_MOMENT, 0);
             s.PressOK();
         },
         false, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_CalcOption[4], 0); }},
        {"the largest rotation 0.5 is stored in thousandths", [](CZUV3Doc& d) { d.m_CalcOption[8] = 1500; },
         [](SheetDriver& s) {
             s.SelectPage(kCalcPage);
             // The value is stored in thousandths: 1500 shows as 1.5, and a typed 0.5 is stored as
             // 500.
             EXPECT_EQ(s.Text(IDC_ROTATION_LIMIT), CString(L"1.5"));
             s.Type(IDC_ROTATION_LIMIT, L"0.5");
             s.PressOK();
         },
         true, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_CalcOption[8], 500); }},
        {"font size 97 shows 9.5 and is written back as 95", [](CZUV3Doc& d) { d.m_SysFontSize[0] = 97; },
         [](SheetDriver& s) {
             s.SelectPage(kOutputPage);
             // Sizes are tenths of a point taken in half-point steps: 97 shows as 9.5, and OK
             // writes back 95 even though nothing was typed.
             EXPECT_EQ(s.Text(IDC_FONT_SIZE), CString(L"9.5"));
             s.PressOK();
         },
         true, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_SysFontSize[0], 95); }},
        {"a typed 9.7 becomes 95", [](CZUV3Doc& d) { d.m_SysFontSize[1] = 100; },
         [](SheetDriver& s) {
             s.SelectPage(kOutputPage);
             // A typed 9.7 also falls to the half point below, 9.5, and is stored as 95.
             s.Type(IDC_FONT_SIZE1, L"9.7");
             s.PressOK();
         },
         true, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_SysFontSize[1], 95); }},
        {"an editor path is cut at 259 characters", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kFilesPage);
             // 300 characters are typed, and 259 are kept.
             s.Type(IDC_REPORT_EDITOR, CString(L'a', 300));
             s.PressOK();
         },
         true, [](const CZUV3Doc& d) { EXPECT_EQ(d.m_strReportEditor, CString(L'a', 259)); }},
        {"the floor-beam row edits document pen 12", [](CZUV3Doc&) {},
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             // The controls of row 6 edit document pen 12, so row and pen numbers differ.
             s.Type(IDC_PEN_WIDTH + 6, L"44");
             s.Select(IDC_PEN_STYLE + 6, 3);
             s.PressOK();
         },
         true,
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_Pen[12].lopnWidth.x, 44);
             EXPECT_EQ(d.m_Pen[12].lopnStyle, 3u);
         }},
        {"the pen defaults give every row its default string", [](CZUV3Doc& d) {
             // Every pen is set to a value no default has, so any pen the defaults leave alone can
             // be spotted.
             for (LOGPEN& p : d.m_Pen)
                 p = LOGPEN{4, CPoint(77, 0), 123};
         },
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             s.Click(IDC_PEN_DEFAULTS);
             // The defaults fill the rows at once; row 2's width field shows 25.
             EXPECT_EQ(s.Text(IDC_PEN_WIDTH + 2), CString(L"25"));
             s.PressOK();
         },
         true,
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_Pen[2].lopnWidth.x, 25);
             EXPECT_EQ(d.m_Pen[3].lopnStyle, 3u);
             EXPECT_EQ(d.m_Pen[11].lopnColor, 255u);
             EXPECT_EQ(d.m_Pen[12].lopnColor, 65280u);
             EXPECT_EQ(d.m_Pen[13].lopnWidth.x, 77) << "pens no row shows stay";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        StandardFontSizes();
        c.before(doc);
        // Results are set before each run, so resultsKept tells whether OK discarded them.
        doc.m_bResults = TRUE;
        doc.SetModifiedFlag(FALSE);
        ASSERT_TRUE(RunOptions(c.script));
        c.check(doc);
        EXPECT_EQ(doc.m_bResults != FALSE, c.resultsKept);
        // OK marks the document modified in every row, including those that keep the results.
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(OptionsTest, ChoosersChangeARowOnlyOnOKAndTheOutputDefaultsComeBack)
{
    struct Case {
        const char* name;
        // answer is what both stubbed choosers return: true for OK, false for cancel.
        bool answer;
        std::function<void(SheetDriver&)> script;
        std::function<void(const CZUV3Doc&)> check;
    } cases[] = {
        {"a chosen colour goes to the floor-beam pen", true,
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             s.Click(IDC_PEN_COLOR + 6);
             // The chosen 0x030201 shows as "1,2,3": red, green and blue come from the low to the
             // high bytes of a COLORREF.
             EXPECT_EQ(s.Text(IDC_PEN_COLOR + 6), CString(L"1,2,3"));
             s.PressOK();
         },
         [](const CZUV3Doc& d) { EXPECT_EQ(d.m_Pen[12].lopnColor, 0x030201u); }},
        {"a cancelled colour chooser keeps the colour", false,
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             s.Click(IDC_PEN_COLOR + 6);
             s.PressOK();
         },
         [](const CZUV3Doc& d) { EXPECT_EQ(d.m_Pen[12].lopnColor, 65280u); }},
        {"a chosen font and colour go to the font of the list item", true,
         [](SheetDriver& s) {
             s.SelectPage(kPensPage);
             // A double-click on list item 4 opens the font chooser for that font only, so font 3
             // keeps weight 400.
             s.DoubleClick(IDC_FONT_LIST, 4);
             s.PressOK();
         },
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_Font[4].lfWeight, 700);
             EXPECT_EQ(d.m_FontColor[4], 0x030201u);
             EXPECT_EQ(d.m_Font[3].lfWeight, 400);
         }},
        {"the output defaults give the light 60 and the render colours back", true,
         [](SheetDriver& s) {
             s.SelectPage(kOutputPage);
             // Render colour 2 is changed through the chooser first, so the defaults have
             // something to put back.
             s.Click(kRenderColorIds[2]);
             s.Click(IDC_PEN_DEFAULTS);
             s.PressOK();
         },
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_nGlLight, 60);
             EXPECT_EQ(d.m_GlColor[2], 8355711u);
             EXPECT_EQ(d.m_GlColor[4], 16744319u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        StandardFontSizes();
        // The light and the render colours are set away from their defaults, so the output
        // defaults can be seen to restore them.
        doc.m_nGlLight = 5;
        for (COLORREF& g : doc.m_GlColor)
            g = 1;
        const bool answer = c.answer;
        // Each setter returns the previous handler. Both are put back after the run, so later
        // tests get the usual choosers.
        const ColorDialogHandler colours = SetColorDialogHandler([answer](COLORREF& colour) {
            colour = 0x030201;
            return answer;
        });
        const FontDialogHandler fonts = SetFontDialogHandler([answer](FontDialogRequest& r) {
            r.font.lfWeight = 700;
            r.color = 0x030201;
            r.pointSize = 90;
            return answer;
        });
        const BOOL ok = RunOptions(c.script);
        SetColorDialogHandler(colours);
        SetFontDialogHandler(fonts);
        EXPECT_TRUE(ok);
        c.check(doc);
    }
}

TEST_F(OptionsTest, FontSizesAreAppliedOnlyWhenOneChanged)
{
    // 97 shows as 9.5 and comes back as 95, which is a change, so the callback runs once with (95,
    // 100).
    doc.m_SysFontSize[0] = 97;
    doc.m_SysFontSize[1] = 100;
    ASSERT_TRUE(RunOptions([](SheetDriver& s) { s.PressOK(); }));
    ASSERT_EQ(appliedFonts.size(), 1u);
    EXPECT_EQ(appliedFonts[0], std::make_pair(95, 100));
    // The second run finds 95 and 100 unchanged.
    ASSERT_TRUE(RunOptions([](SheetDriver& s) { s.PressOK(); }));
    EXPECT_EQ(appliedFonts.size(), 1u) << "95 and 100 again: nothing to apply";
}

TEST_F(OptionsTest, OutOfRangeValuesKeepThePage)
{
    struct Case {
        OptionPage page;
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {kCalcPage, IDC_ROTATION_LIMIT, L"0.0015", false}, {kCalcPage, IDC_ROTATION_LIMIT, L"3", true},
        {kCalcPage, IDC_DISP_LIMIT, L"999", false},        {kCalcPage, IDC_SELF_WEIGHT, L"101", false},
        {kPensPage, IDC_PEN_WIDTH + 4, L"201", false},     {kPensPage, IDC_NODE_SIZE, L"9", false},
        {kPensPage, IDC_GRID_Z, L"10000", true},           {kFilesPage, IDC_UNDO_COUNT, L"14", false},
        {kOutputPage, IDC_FONT_SIZE, L"15.5", false},      {kOutputPage, IDC_COL_WIDTH, L"200", true},
    };
    for (const Case& c : cases) {
        doc.OnNewDocument();
        StandardFontSizes();
        const int32_t calc8 = doc.m_CalcOption[8];
        boxes.Clear();
        bool left = false;
        const BOOL ok = RunOptions([&](SheetDriver& s) {
            s.SelectPage(c.page);
            s.Type(c.id, c.text);
            // Leaving a page checks its values. The script switches to a different page (Files
            // from Pens, Pens from the others), and the switch succeeds only when the typed value
            // was accepted.
            left = s.SelectPage(c.page == kPensPage ? kFilesPage : kPensPage);
            if (s.IsOpen())
                s.PressCancel();
        });
        EXPECT_EQ(left, c.accepted) << CString(c.text).ToUtf8() << " " << c.id;
        // A refusal shows one box; an accepted value shows none.
        EXPECT_EQ(boxes.Texts().empty(), c.accepted);
        // Every run ends in Cancel, so EditOptions returns FALSE, and m_CalcOption[8] keeps its
        // value even when rotation 3 was accepted on the page.
        EXPECT_FALSE(ok);
        EXPECT_EQ(doc.m_CalcOption[8], calc8);
    }
}

TEST_F(OptionsTest, CancelChangesNothingAndOKStoresTheCalculationOptionsOutsideTheUndoHistory)
{
    const BOOL cancelled = RunOptions([](SheetDriver& s) {
        s.SelectPage(kCalcPage);
        s.Type(IDC_SELF_WEIGHT, L"9");
        s.PressCancel();
    });
    EXPECT_FALSE(cancelled);
    // Cancel after typing leaves the self-weight load number at 0 and the document unmodified.
    EXPECT_EQ(doc.m_CalcOption[1], 0);
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kCalcPage);
        s.Type(IDC_SELF_WEIGHT, L"9");
        s.Type(IDC_ROTATION_LIMIT, L"2");
        s.PressOK();
    }));
    EXPECT_EQ(doc.m_CalcOption[1], 9);
    // A typed rotation limit of 2 is stored in thousandths as 2000.
    EXPECT_EQ(doc.m_CalcOption[8], 2000);
    EXPECT_TRUE(doc.IsModified());
    // Option changes are not undo steps: CanUndo stays false even though the document is now
    // modified.
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(OptionsTest, SetAsDefaultWritesPensFontsGridAndNodeSizeForTheNextStart)
{
    ASSERT_TRUE(RunOptions([](SheetDriver& s) {
        s.SelectPage(kPensPage);
        s.Type(IDC_PEN_WIDTH + 0, L"12");
        s.Type(IDC_GRID_X, L"250");
        s.Type(IDC_NODE_SIZE, L"33");
        // With this box checked, OK also writes the pens, grid and node size to the profile, where
        // the next document's OnNewDocument picks them up.
        s.SetCheck(IDC_SET_DEFAULT, 1);
        s.PressOK();
    }));
    CZUV3Doc next;
    next.OnNewDocument();
    EXPECT_EQ(next.m_Pen[0].lopnWidth.x, 12);
    EXPECT_EQ(next.m_GridDiv[0], 250);
    EXPECT_EQ(next.m_nNodeSize, 33);
}

// ---- pens and fonts in the profile ----

TEST_F(OptionsTest, SavePenStylesRoundTripsEveryPenAndFont)
{
    // Pen i gets style i%5, width 3i+1 and colour 0x10203·i, so every pen differs from the others.
    for (int i = 0; i < CZUV3Doc::kPenCount; ++i)
        doc.m_Pen[i] = LOGPEN{static_cast<UINT>(i % 5), CPoint(3 * i + 1, 0), static_cast<COLORREF>(0x10203 * i)};
    for (int i = 0; i < CZUV3Doc::kFontCount; ++i) {
        doc.m_Font[i] = MakeDefaultFont(60 + 5 * i);
        doc.m_Font[i].lfWeight = i % 2 ? 700 : 400;
        doc.m_Font[i].lfItalic = static_cast<BYTE>(i % 3 == 0);
        doc.m_Font[i].SetFaceName(CString::Formatted(L"Face %i", i));
        doc.m_FontColor[i] = static_cast<COLORREF>(0xFF00 + i);
    }
    EXPECT_TRUE(doc.SavePenStyles());
    // Each pen is written as "style,width,colour" in decimal. For pen 7 that is 7%5 = 2, 3·7+1 =
    // 22 and 0x10203·7 = 462357.
    EXPECT_EQ(GetProfileString(L"PenStyle", L"Pen7"), CString(L"2,22,462357"));

    // A newly constructed document reads the profile back without OnNewDocument.
    CZUV3Doc read;
    for (int i = 0; i < CZUV3Doc::kPenCount; ++i) {
        EXPECT_EQ(read.m_Pen[i].lopnStyle, doc.m_Pen[i].lopnStyle) << i;
        EXPECT_EQ(read.m_Pen[i].lopnWidth.x, doc.m_Pen[i].lopnWidth.x) << i;
        EXPECT_EQ(read.m_Pen[i].lopnColor, doc.m_Pen[i].lopnColor) << i;
    }
    for (int i = 0; i < CZUV3Doc::kFontCount; ++i) {
        EXPECT_EQ(read.m_Font[i].lfHeight, doc.m_Font[i].lfHeight) << i;
        EXPECT_EQ(read.m_Font[i].lfWeight, doc.m_Font[i].lfWeight) << i;
        EXPECT_EQ(read.m_Font[i].lfItalic, doc.m_Font[i].lfItalic) << i;
        EXPECT_EQ(read.m_Font[i].GetFaceName(), doc.m_Font[i].GetFaceName()) << i;
        EXPECT_EQ(read.m_FontColor[i], doc.m_FontColor[i]) << i;
    }
}

TEST_F(OptionsTest, TheReaderTakesAPenEntryOnlyWithThreeNumbersAndAWidthNotNegative)
{
    struct Case {
        const wchar_t* entry;
        bool taken;
    } cases[] = {
        {L"1,30,255", true}, {L"1,-3,255", false}, {L"1,30", false}, {L"x,30,255", false}, {L"0,0x10,7", true},
    };
    for (const Case& c : cases) {
        WriteProfileString(L"PenStyle", L"Pen4", c.entry);
        CZUV3Doc read;
        // A taken entry shows up as style 1 or width 16; "0,0x10,7" reaches width 16 through the
        // hex prefix.
        const bool taken = read.m_Pen[4].lopnStyle == 1 || read.m_Pen[4].lopnWidth.x == 16;
        EXPECT_EQ(taken, c.taken) << CString(c.entry).ToUtf8();
    }
}

// ---- page setup ----

TEST_F(OptionsTest, PageSetupStoresMarginsOptionsAndTheTiledListInItsFixedOrder)
{
    struct Case {
        const char* name;
        std::function<void(CZUV3Doc&)> before;
        std::function<void(DialogDriver&)> script;
        std::function<void(const CZUV3Doc&)> check;
    } cases[] = {
        {"a list 20, 0 shows both checked and is stored in the fixed order",
         [](CZUV3Doc& d) {
             // The list ends at the first -1, so the 50 after it does not count.
             const int32_t items[10] = {20, 0, -1, 50, -1, -1, -1, -1, -1, -1};
             std::copy(std::begin(items), std::end(items), d.m_PrintItems);
         },
         [](DialogDriver& dd) {
             EXPECT_EQ(dd.Check(kDrawingIds[0]), 1);
             EXPECT_EQ(dd.Check(kDrawingIds[2]), 1);
             EXPECT_EQ(dd.Check(kDrawingIds[6]), 0) << "entries after the first -1 do not count";
             dd.PressOK();
         },
         [](const CZUV3Doc& d) {
             // OK stores the checked items in the fixed order, 0 before 20, and fills the rest
             // with -1.
             const int32_t expected[10] = {0, 20, -1, -1, -1, -1, -1, -1, -1, -1};
             EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), d.m_PrintItems));
         }},
        {"a margin of 12.345 mm is stored as 1234", [](CZUV3Doc&) {},
         [](DialogDriver& dd) {
             // Margins are typed in millimetres and stored in hundredths. 12.345 becomes 1234,
             // with the rest dropped, and 300, the largest accepted, becomes 30000.
             dd.Type(IDC_MARGIN_LEFT, L"12.345");
             dd.Type(IDC_MARGIN_BOTTOM, L"300");
             dd.PressOK();
         },
         [](const CZUV3Doc& d) {
             EXPECT_EQ(d.m_rcMargin.left, 1234);
             EXPECT_EQ(d.m_rcMargin.bottom, 30000);
         }},
        {"the option bits follow their checks, higher bits stay",
         [](CZUV3Doc& d) { d.m_nPageOptions = 0x40 | 0x1; },
         [](DialogDriver& dd) {
             EXPECT_EQ(dd.Check(kOptionIds[0]), 1);
             // kOptionIds[0] maps to bit 0x1 and kOptionIds[5] to bit 0x20; bit 0x40 is left as it
             // was.
             dd.SetCheck(kOptionIds[0], 0);
             dd.SetCheck(kOptionIds[5], 1);
             dd.PressOK();
         },
         [](const CZUV3Doc& d) { EXPECT_EQ(d.m_nPageOptions, 0x40 | 0x20); }},
        {"the single-view choice disables the tiled-print controls",
         [](CZUV3Doc& d) { d.m_bPrintDisplayedOnly = FALSE; },
         [](DialogDriver& dd) {
             EXPECT_TRUE(dd.IsEnabled(IDC_ACROSS));
             dd.Click(IDC_DISPLAYED_ONLY);
             for (UINT id : std::initializer_list<UINT>{IDC_ACROSS, IDC_DOWN, kDrawingIds[0], kDrawingIds[6], kOptionIds[4], kOptionIds[5]})
                 EXPECT_FALSE(dd.IsEnabled(id)) << id;
             // The tiled-print controls are disabled, but option 0 stays enabled.
             EXPECT_TRUE(dd.IsEnabled(kOptionIds[0]));
             dd.PressOK();
         },
         [](const CZUV3Doc& d) { EXPECT_TRUE(d.m_bPrintDisplayedOnly); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        c.before(doc);
        // The flag is cleared, so each row checks that OK sets it.
        doc.SetModifiedFlag(FALSE);
        ASSERT_TRUE(RunPageSetup(c.script));
        c.check(doc);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(OptionsTest, PageSetupRefusesAMarginOver300AndCancelKeepsEverything)
{
    const PageSetupValues before = doc.GetPageSetup();
    const BOOL ok = RunPageSetup([](DialogDriver& dd) {
        dd.Type(IDC_MARGIN_TOP, L"300.5");
        // OK with 300.5 shows one box and leaves the dialog open.
        dd.PressOK();
        EXPECT_TRUE(dd.IsOpen());
        dd.PressCancel();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // After the Cancel the margins match those read before the run.
    EXPECT_EQ(doc.GetPageSetup().margin, before.margin);
    EXPECT_FALSE(doc.IsModified());
}

// ---- the commands in the running program ----

using OptionsProgramTest = Zuv3ProgramTest;

TEST_F(OptionsProgramTest, F4RunsTheOptionsAndANewFontSizeReachesTheFrame)
{
    Start();
    const LONG before = frame->PaneFont().GetDesc().lfHeight;
    ui.ExpectSheet([](SheetDriver& s) {
        s.SelectPage(kOutputPage);
        s.Type(IDC_FONT_SIZE1, L"12");
        s.PressOK();
    });
    // F4 opens the options sheet, which the script above answers.
    ui.PressKey(VK_F4);
    // A typed 12 is stored in tenths of a point as 120.
    EXPECT_EQ(doc->m_SysFontSize[1], 120);
    EXPECT_NE(frame->PaneFont().GetDesc().lfHeight, before) << "the tree and grid font follows";
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(OptionsProgramTest, ThePageSetupCommandStoresTheSetup)
{
    Start();
    ui.ExpectDialog(IDD_PAGE_SETUP, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDC_PRINTER_SETUP));
        d.Type(IDC_MARGIN_TOP, L"20");
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, zuv3ui::ID_FILE_PAGE_SETUP_ZUV));
    // The 20 mm top margin is stored in hundredths as 2000.
    EXPECT_EQ(doc->m_rcMargin.top, 2000);
}

} // namespace
