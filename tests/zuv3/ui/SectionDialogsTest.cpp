// The material, section, design-section and lateral-restraint dialogs and
// the catalogue pickers driven as a user would, through the records' edits
// and the grid's row edit and "0:新規" choices.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/support/TestFolder.h"
#include "tests/zuv_ui/SectDimensionRefusal.h"
#include "tests/zuv3/support/ModelBuilder.h"

#include "framework/base/File.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv3/document/RecordDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/DLenbDlg.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/SectDlg.h"
#include "zuv3/ui/SectionDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace zuv3ui;

namespace {

// Standard gravity in m/s². One tonne-force is 9.80665 kN, so a value shown in tf/cm² is
// multiplied by kG to give kN/cm². The cases below use it both ways: a stored value divided by kG
// is what the tf display shows, and a typed tf value times kG is what gets stored.
constexpr double kG = 9.80665;

// Builds an expected control text with the same formatting the dialogs use for doubles, so the E,
// G and weight expectations are written as numbers rather than as hand-typed strings.
CString Shown(double v) { return FormatDialogDouble(v); }

// The file name of a catalogue.
CString CatalogueName(const wchar_t* stem, int number) { return CString::Formatted(L"%s%i.DAT", stem, number); }

// Each test gets a fresh document and has the record dialogs installed for its run. Tests then
// reach the dialogs through EditMate, EditSect, EditDLenb and the grid calls, and answer them
// through the ui fixture's expected-dialog handlers.
class SectionDialogsTest : public Zuv3UiTest {
protected:
    // The base setup runs first, then the document is made new, and only then are the record
    // dialogs installed. TearDown reverses this order: the dialogs are removed before the base
    // teardown runs.
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        InstallRecordDialogs();
    }
    void TearDown() override
    {
        RemoveRecordDialogs();
        // UnitSystem::Select is a static call, not tied to this fixture's document. Unit system 1
        // is selected here so that a test that switched to 0 through UseUnits does not leave the
        // next test in tf units.
        UnitSystem::Select(1);
        Zuv3UiTest::TearDown();
    }
    // The document's unit system, as the unit option sets it.
    void UseUnits(int si)
    {
        // The document's option and the global selection are set together. In the cases below, 1
        // gives kN labels in the material dialog and 0 gives tf labels.
        doc.m_Unit[0] = si;
        UnitSystem::Select(si);
    }
    // The document lives in the fixture by value, so every test starts with an empty document and
    // no undo history.
    CZUV3Doc doc;
};

// ---- material ----

class MateDialogTest : public SectionDialogsTest {
protected:
    // Record 0 is the steel SS400 and record 1 is a blank material named X1 of the "other" kind.
    // The tests open the dialog on whichever of the two they need.
    void SetUp() override
    {
        SectionDialogsTest::SetUp();
        CMate steel(L"SS400", CMate::kSteel, 1, 0);
        doc.AddMate(steel);
        CMate blank;
        blank.SetName(L"X1");
        blank.m_byMaterialKind = CMate::kOther;
        doc.AddMate(blank);
    }
};

// Each case opens the dialog on X1, which is of the "other" kind. It types a starting strength and
// 5 into E, G and the unit weight, clicks one kind, reads what the dialog shows, and then cancels.
TEST_F(MateDialogTest, AKindClickAppliesItsDefaultsAndRecomputesTheConstants)
{
    // Starting strength typed, kind clicked; then strength, name, E, G,
    // unit weight shown, and whether "E,G 再計算" is enabled.
    const struct {
        const wchar_t* strength;
        UINT kind;
        const wchar_t* F;
        const wchar_t* name;
        double E, G, w;
        bool recompute;
    } cases[] = {
        {L"0", IDC_MATE_KIND_S, L"235", L"SS400", 20500, 7900, 78.5, false},
        {L"0", IDC_MATE_KIND_RC, L"21", L"Fc21", 2168, 903, 24, true},
        {L"0", IDC_MATE_KIND_SRC, L"21", L"Fc21", 2168, 903, 25, true},
        {L"0", IDC_MATE_KIND_WOOD, L"22.2", L"X1", 980, 0, 6, false},
        // "その他" keeps F and the name and recomputes with that F.
        {L"300", IDC_MATE_KIND_OTHER, L"300", L"X1", 0, 0, 0, false},
        // With F 0 "その他" recomputes nothing: the typed constants stay.
        {L"0", IDC_MATE_KIND_OTHER, L"0", L"X1", 5, 5, 5, false},
    };
    // The dialog is cancelled in every case, so X1 is reopened unchanged each time and all cases
    // start from the same stored material.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_MATE, [&c](DialogDriver& d) {
            // X1 is stored as "other", and with that kind the recompute button starts disabled
            // before anything is typed.
            EXPECT_FALSE(d.IsEnabled(IDC_MATE_RECOMPUTE)) << "other at start";
            d.Type(IDC_MATE_STRENGTH, c.strength);
            // The placeholder 5 shows which clicks overwrite the constants. Kinds with defaults
            // replace it, "other" with strength 300 zeroes it by recomputing, and "other" with
            // strength 0 leaves it as typed.
            for (UINT id : {IDC_MATE_YOUNG, IDC_MATE_SHEAR, IDC_MATE_WEIGHT})
                d.Type(id, L"5");
            d.Click(c.kind);
            EXPECT_EQ(d.Text(IDC_MATE_STRENGTH), CString(c.F)) << c.kind;
            EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(c.name)) << c.kind;
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG), Shown(c.E)) << c.kind;
            EXPECT_EQ(d.Text(IDC_MATE_SHEAR), Shown(c.G)) << c.kind;
            EXPECT_EQ(d.Text(IDC_MATE_WEIGHT), Shown(c.w)) << c.kind;
            EXPECT_EQ(d.IsEnabled(IDC_MATE_RECOMPUTE), c.recompute) << c.kind;
            d.PressCancel();
        });
        // A cancelled dialog makes EditMate return false.
        EXPECT_FALSE(EditMate(doc, 1));
    }
    // Six cancelled dialogs leave no undo step behind.
    EXPECT_FALSE(doc.CanUndo());
}

// Material 0 is edited once in each unit system. Its untyped fields must survive the trip, and one
// undo must take the whole edit back.
TEST_F(MateDialogTest, OKStoresTheShownValuesInKilonewtonsAsOneUndoStep)
{
    // Unit system; E typed; E stored (kN/cm²); unit labels.
    const struct {
        int si;
        const wchar_t* typed;
        double stored;
        const wchar_t* unit;
    } cases[] = {
        {1, L"20500", 20500, L"kN/cm^2"},
        {0, L"2.05", 2.05 * kG, L"tf/cm^2"},
    };
    for (const auto& c : cases) {
        // The unit system is switched before the snapshot and before the dialog opens, so the
        // dialog shows its values and labels in that system.
        UseUnits(c.si);
        // A copy of the record is taken here, because the reference below sees the edited record
        // after OK.
        const CMate before = *doc.m_MateArray[0];
        ui.ExpectDialog(IDD_MATE, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG_UNIT), CString(c.unit));
            // The weight label is built from E's label by dropping its last five characters,
            // "/cm^2", and adding "/m^3". This turns "kN/cm^2" into "kN/m^3" and "tf/cm^2" into
            // "tf/m^3".
            EXPECT_EQ(d.Text(IDC_MATE_WEIGHT_UNIT), CString(c.unit).Left(CString(c.unit).GetLength() - 5) + L"/m^3");
            d.Type(IDC_MATE_NAME, L"SN490B");
            // In tf units, a typed 2.05 must be stored as 2.05 × 9.80665 ≈ 20.10 kN/cm², while in
            // kN units the typed 20500 is stored as it is.
            d.Type(IDC_MATE_YOUNG, c.typed);
            d.Type(IDC_MATE_THERMAL, L"0.00001");
            d.PressOK();
        });
        ASSERT_TRUE(EditMate(doc, 0));
        const CMate& m = *doc.m_MateArray[0];
        EXPECT_EQ(m.GetName(), CString(L"SN490B"));
        EXPECT_DOUBLE_EQ(m.m_dYoungModulus, c.stored) << c.si;
        // Untouched fields come back as they were, whatever the unit system.
        EXPECT_NEAR(m.m_dShearModulus, before.m_dShearModulus, 1e-9) << c.si;
        EXPECT_NEAR(m.m_dUnitWeight, before.m_dUnitWeight, 1e-12) << c.si;
        EXPECT_DOUBLE_EQ(m.m_dThermalCoefficient, 0.00001);
        // A confirmed material edit also switches the document's grid to the materials table.
        EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMaterials);
        // A single undo brings back both the name and E, and after it nothing more can be undone.
        // This shows the whole OK was recorded as one step.
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_MateArray[0]->GetName(), before.GetName());
        EXPECT_EQ(doc.m_MateArray[0]->m_dYoungModulus, before.m_dYoungModulus);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(MateDialogTest, ValuesOutsideTheirRangeKeepTheDialogOpen)
{
    const struct {
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {IDC_MATE_NAME, L"1234567890", true}, {IDC_MATE_YOUNG, L"-1", false},    {IDC_MATE_WEIGHT, L"1e21", false},
        {IDC_MATE_STRENGTH, L"1e20", true},   {IDC_MATE_THERMAL, L"abc", false},
    };
    // In each case one field is given a value, and the test records whether OK closed the dialog.
    // A 10-character name and a strength of 1e20 are accepted. A negative E, a weight of 1e21 and
    // a non-numeric thermal coefficient are refused.
    for (const auto& c : cases) {
        bool open = false;
        ui.ExpectDialog(IDD_MATE, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            // If the dialog is still open after OK, the value was refused. It is then cancelled so
            // that EditMate can return.
            open = d.IsOpen();
            if (open) {
                // On refusal the focus goes to the field that held the bad value.
                EXPECT_EQ(d.FocusId(), c.id) << c.text;
                d.PressCancel();
            }
        });
        // EditMate's result is compared as a boolean, because it returns a BOOL.
        EXPECT_EQ(EditMate(doc, 0) != FALSE, c.accepted) << c.text;
        EXPECT_EQ(open, !c.accepted) << c.text;
        // Each accepted edit is undone, so the next case starts again from SS400, and the undo
        // history is empty at the end.
        if (c.accepted)
            doc.OnEditUndo();
    }
    EXPECT_FALSE(doc.CanUndo());
    // The name is still SS400, which shows the accepted 10-character name was taken back by its
    // undo.
    EXPECT_EQ(doc.m_MateArray[0]->GetName(), CString(L"SS400"));
}

TEST_F(MateDialogTest, ACatalogueEntryFillsTheDialogInTheShownUnits)
{
    // The program's first catalogue: SS400, steel, 20500, 7900, 78.5,
    // 1.2e-05, 235.
    for (int si : {1, 0}) {
        UseUnits(si);
        // This is the factor between stored kN values and shown values. In tf units the
        // catalogue's E of 20500 kN/cm² shows as 20500 / 9.80665 ≈ 2090.4.
        const double f = si ? 1.0 : kG;
        ui.ExpectDialog(IDD_MATE, [&](DialogDriver& d) {
            // The picker's handler is registered before the catalogue button is clicked, so it
            // answers the picker that the click opens from inside the material dialog.
            ui.ExpectDialog(IDD_MATEPICK, [](DialogDriver& p) {
                // With the program's own catalogues, the picker opens on the first file and its
                // first entry, SS400.
                EXPECT_EQ(p.Selection(IDC_PICK_FILES), 0);
                EXPECT_EQ(p.Selection(IDC_PICK_ENTRIES), 0);
                EXPECT_EQ(p.Items(IDC_PICK_ENTRIES).front(), CString(L"SS400"));
                p.PressOK();
            });
            d.Click(IDC_MATE_CATALOGUE);
            EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(L"SS400"));
            EXPECT_EQ(d.Check(IDC_MATE_KIND_S), 1);
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG), Shown(20500 / f)) << si;
            EXPECT_EQ(d.Text(IDC_MATE_SHEAR), Shown(7900 / f)) << si;
            EXPECT_EQ(d.Text(IDC_MATE_WEIGHT), Shown(78.5 / f)) << si;
            // The strength shows 235 in both unit systems; only E, G and the unit weight are
            // scaled by f.
            EXPECT_EQ(d.Text(IDC_MATE_STRENGTH), CString(L"235"));
            // Like clicking the steel kind, filling from a steel catalogue entry leaves recompute
            // disabled.
            EXPECT_FALSE(d.IsEnabled(IDC_MATE_RECOMPUTE));
            d.PressOK();
        });
        ASSERT_TRUE(EditMate(doc, 1));
        // In both unit systems the stored E is the catalogue's 20500 kN/cm², so the tf display
        // converts back exactly on OK.
        EXPECT_NEAR(doc.m_MateArray[1]->m_dYoungModulus, 20500, 1e-9) << si;
        EXPECT_EQ(doc.m_MateArray[1]->m_byMaterialKind, CMate::kSteel);
        // The edit is undone so that the second unit system again fills a blank X1.
        doc.OnEditUndo();
    }
}

// ---- catalogue pickers ----

class PickerTest : public SectionDialogsTest {
protected:
    void SetUp() override
    {
        SectionDialogsTest::SetUp();
        // The pickers read their catalogues from the program folder. Pointing it at an empty
        // temporary folder means only the files a test writes exist.
        SetProgramFolder(files.Path());
    }
    TestFolder files;
};

TEST_F(PickerTest, TheFileListStopsAtTheFirstMissingCatalogue)
{
    // Files present; titles listed; whether OK can be pressed.
    const struct {
        std::vector<int> numbers;
        std::vector<CString> titles;
        bool ok;
    } cases[] = {
        {{1, 2, 4}, {L"one", L"two"}, true},
        {{2, 3}, {}, false},
        {{}, {}, false},
    };
    // The earlier case's files are removed first, so each case sees exactly the catalogue numbers
    // it lists.
    for (const auto& c : cases) {
        for (int n = 1; n <= 4; ++n)
            std::filesystem::remove((files.Path() + CatalogueName(L"MATERIAL", n)).ToUtf8());
        // A file's first line, with "// " before it, becomes its title in the file list.
        const wchar_t* titles[4] = {L"// one", L"// two", L"// three", L"// four"};
        // Each file written holds a title line, a comment line and one entry row, so a listed file
        // offers exactly one entry. With files 1, 2 and 4, only one and two are listed because
        // number 3 is missing. With 2 and 3, nothing is listed because number 1 is missing.
        for (int n : c.numbers)
            files.WriteText(CatalogueName(L"MATERIAL", n),
                            {titles[n - 1], L"//name,kind", L"M1,0,100,40,70,0.00001,235"});
        ui.ExpectDialog(IDD_MATEPICK, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_PICK_FILES), c.titles);
            EXPECT_EQ(d.Items(IDC_PICK_ENTRIES).size(), c.ok ? 1u : 0u);
            EXPECT_EQ(d.IsEnabled(IDOK), c.ok);
            d.PressCancel();
        });
        // The picker is run on its own here, without the material dialog around it. Cancel makes
        // DoModal return IDCANCEL.
        CMateDlg2 picker;
        EXPECT_EQ(picker.DoModal(), IDCANCEL);
    }
}

TEST_F(PickerTest, TheChosenEntryIsReadFromItsOwnLine)
{
    // A stray comment line between the entries and a short line: entry 1 is
    // the line after the comment, and missing fields read 0.
    files.WriteText(
        CatalogueName(L"MATERIAL", 1),
        {L"// concrete", L"//name,kind,E", L"Fc21,1,2168,903,24,0.00001,21", L"// a note", L"Short,1,2200"});
    // The seven values are read in line order: the name field, which reads as 0, then kind, E, G,
    // unit weight, thermal coefficient and strength.
    const struct {
        int entry;
        CString name;
        double values[7];
    } cases[] = {
        {0, L"Fc21", {0, 1, 2168, 903, 24, 0.00001, 21}},
        {1, L"Short", {0, 1, 2200, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_MATEPICK, [&c](DialogDriver& d) {
            // The "// a note" line is not listed, so the second entry shown is "Short" and is read
            // from the last line, not from the note.
            EXPECT_EQ(d.Items(IDC_PICK_ENTRIES), (std::vector<CString>{L"Fc21", L"Short"}));
            d.DoubleClick(IDC_PICK_ENTRIES, c.entry); // acts as OK
        });
        CMateDlg2 picker;
        ASSERT_EQ(picker.DoModal(), IDOK);
        // "Short" has only three fields. The cases expect G, the unit weight, the thermal
        // coefficient and the strength to read as 0.
        EXPECT_EQ(picker.m_strName, c.name);
        for (int k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(picker.m_dValues[k], c.values[k]) << c.entry << " field " << k;
    }
}

TEST_F(PickerTest, FieldsPastTheBlockAreIgnored)
{
    // 31 fields: 0 .. 30 (the name reads 0).
    CString row = L"X";
    // Builds "X,1,2,...,30", a line of 31 fields whose field k holds the number k. That way any
    // shift in reading shows up as a wrong value.
    for (int k = 1; k <= 30; ++k)
        row += CString::Formatted(L",%i", k);
    files.WriteText(CatalogueName(L"STEEL", 1), {L"// wide", L"//name", row});
    ui.ExpectDialog(IDD_SECTPICK, [](DialogDriver& d) { d.PressOK(); });
    CSectDlg2 picker;
    // The -1 preset shows that field 0 is overwritten, with the 0 that the name reads as.
    picker.m_dBlock[0] = -1;
    ASSERT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.m_dBlock[0], 0.0);
    // Fields 1 to kBlockSize−1 hold their own index. The block takes the first kBlockSize fields
    // of the line and drops the rest.
    for (int k = 1; k < CSectDlg2::kBlockSize; ++k)
        EXPECT_EQ(picker.m_dBlock[k], k);
    // The first entry of the first file gives catalogue number 0, that is 0 × 1000 + 0.
    EXPECT_EQ(picker.m_nCatalogue, 0);
}

TEST_F(PickerTest, ADoubleClickedTitleShowsTheFileOrSaysItIsGone)
{
    files.WriteText(CatalogueName(L"MATERIAL", 1), {L"// steel", L"//name", L"SS400,0"});
    ui.ExpectDialog(IDD_MATEPICK, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_TEXTVIEWER, [](DialogDriver& v) {
            // The viewer shows the file's text with each line ended by CRLF.
            EXPECT_EQ(v.Text(IDC_TEXT), CString(L"// steel\r\n//name\r\nSS400,0\r\n"));
            v.PressCancel();
        });
        d.DoubleClick(IDC_PICK_FILES, 0);
        // While the file exists, the double click shows it and raises no message box.
        EXPECT_TRUE(boxes.Texts().empty());
        // The file is deleted while the picker is still open, so the picker has already listed an
        // entry it can no longer read.
        std::filesystem::remove((files.Path() + CatalogueName(L"MATERIAL", 1)).ToUtf8());
        // The entry can no longer be read: OK says so and stays.
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        d.DoubleClick(IDC_PICK_FILES, 0);
        // There are two messages, one from the refused OK and one from the double click on the
        // missing file.
        ASSERT_EQ(boxes.Texts().size(), 2u);
        for (const CString& text : boxes.Texts())
            EXPECT_EQ(text, CString(L"ファイルが見つかりません。"));
        // Once the file is found missing, OK is disabled, so only Cancel remains.
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.PressCancel();
    });
    CMateDlg2 picker;
    EXPECT_EQ(picker.DoModal(), IDCANCEL);
}

TEST_F(PickerTest, ACatalogueNameTooLongForAMaterialIsRefusedOnOK)
{
    // The catalogue name ABCDEFGHIJK has 11 characters. Ten were accepted in the range test above,
    // so this entry fills the dialog and is refused only when OK checks the name.
    files.WriteText(CatalogueName(L"MATERIAL", 1),
                    {L"// long", L"//name", L"ABCDEFGHIJK,0,20500,7900,78.5,0.000012,235"});
    doc.AddMate(CMate());
    ui.ExpectDialog(IDD_MATE, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_MATEPICK, [](DialogDriver& p) { p.PressOK(); });
        d.Click(IDC_MATE_CATALOGUE);
        EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(L"ABCDEFGHIJK"));
        d.PressOK();
        // The refused OK keeps the dialog open and puts the focus on the name.
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), IDC_MATE_NAME);
        d.Type(IDC_MATE_NAME, L"ABCDEFGHIJ");
        d.PressOK();
    });
    ASSERT_TRUE(EditMate(doc, 0));
    // Exactly one message box comes from the refused OK; the catalogue fill itself raised none.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.m_MateArray[0]->GetName(), CString(L"ABCDEFGHIJ"));
}

// The program's own steel catalogues.
class SteelPickerTest : public SectionDialogsTest {};

TEST_F(SteelPickerTest, TheCatalogueNumberChoosesTheFileAndTheRow)
{
    // A catalogue number is read as file × 1000 + row, so 2005 means file 2, row 5. The values -1,
    // 0 and 99000 all land on file 0, row 0. For 2999, file 2 exists but row 999 does not, so row
    // 0 of file 2 is used.
    const struct {
        int number;
        int file, row;
        const wchar_t* entry;
    } cases[] = {
        {2005, 2, 5, L"Ｌ-65x65x6"}, {-1, 0, 0, nullptr},
        {0, 0, 0, nullptr},          {99000, 0, 0, nullptr}, // no such file: the first
        {2999, 2, 0, nullptr},                               // no such row: the file's first
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Selection(IDC_PICK_FILES), c.file) << c.number;
            EXPECT_EQ(d.Selection(IDC_PICK_ENTRIES), c.row) << c.number;
            if (c.entry) {
                EXPECT_EQ(d.Items(IDC_PICK_ENTRIES)[c.row], CString(c.entry));
            }
            d.PressOK();
        });
        CSectDlg2 picker;
        picker.m_nCatalogue = c.number;
        ASSERT_EQ(picker.DoModal(), IDOK);
        // The returned number is rebuilt from the final selection. For 2005 it is 2 × 1000 + 5,
        // and for 2999 it is 2 × 1000 + 0.
        EXPECT_EQ(picker.m_nCatalogue, c.file * 1000 + c.row) << c.number;
    }
}

TEST_F(SteelPickerTest, ATurnedShapeNamesItsWeakAxis)
{
    // File, row, turned; designation returned.
    const struct {
        int file, row;
        int turned;
        const wchar_t* designation;
    } cases[] = {
        {0, 0, 0, L"Ｈ-100x50x5x7"},
        {0, 0, 1, L"Hy-100x50x5x7"},
        {2, 0, 1, L"Ｌ-40x40x3-弱軸"},
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& d) {
            d.Select(IDC_PICK_FILES, c.file);
            d.Select(IDC_PICK_ENTRIES, c.row);
            d.SetCheck(IDC_PICK_TURNED, c.turned);
            d.PressOK();
        });
        CSectDlg2 picker;
        ASSERT_EQ(picker.DoModal(), IDOK);
        EXPECT_EQ(picker.m_strDesignation, CString(c.designation));
        // m_bTurned mirrors the check box as it was when OK was pressed.
        EXPECT_EQ(picker.m_bTurned, c.turned);
    }
}

// ---- section ----

class SectDialogTest : public SectionDialogsTest {
protected:
    // Material 0 is the steel SS400 and material 1 is the concrete Fc24. Section 0 is the column
    // C1 with its defaults, which the later tests open and edit.
    void SetUp() override
    {
        SectionDialogsTest::SetUp();
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
        CSect s(doc, L"C1", CSectBase::kColumn);
        doc.AddSect(s);
    }
};

TEST_F(SectDialogTest, TheShapeEnablesTheFieldsItUses)
{
    // Shape chosen; P1..P5 enabled; the property fields enabled.
    const struct {
        int shape;
        bool dims[5];
        bool props;
    } cases[] = {
        {0, {true, true, false, false, false}, false}, {1, {true, false, false, false, false}, false},
        {2, {true, true, false, false, false}, false}, {3, {true, true, true, true, true}, false},
        {4, {true, true, true, true, true}, false},    {5, {true, true, true, true, true}, false},
        {6, {true, true, true, true, false}, false},   {7, {true, true, false, false, false}, true},
    };
    // All eight shapes are tried within one opening of the dialog. Each selection must set the
    // enabled state of the fields by itself, whatever shape was chosen before.
    ui.ExpectDialog(IDD_SECT, [&cases](DialogDriver& d) {
        // The material list shows each material as "number:name", numbered from 1, followed by the
        // new-material entry last.
        EXPECT_EQ(d.Items(IDC_SECT_MATERIAL), (std::vector<CString>{L"1:SS400", L"2:Fc24", L"新規材料"}));
        EXPECT_EQ(d.Items(IDC_SECT_SHAPE).size(), 8u);
        // Only shape 7 enables the property fields for typing. Shapes 3, 4 and 5 use all five
        // dimensions, shape 6 uses four, and shape 1 uses one.
        for (const auto& c : cases) {
            d.Select(IDC_SECT_SHAPE, c.shape);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(d.IsEnabled(kSectDimensionControls[i]), c.dims[i]) << c.shape << " P" << i + 1;
            for (UINT id : kSectPropertyControls)
                EXPECT_EQ(d.IsEnabled(id), c.props) << c.shape << " " << id;
        }
        d.PressCancel();
    });
    EXPECT_FALSE(EditSect(doc, 0));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(SectDialogTest, AShapeChangeLeavesTheStandardShapeExceptBetweenTheHAxes)
{
    // Stored shape, shape chosen; whether the designation and the catalogue
    // number stay.
    const struct {
        int from, to;
        bool kept;
    } cases[] = {{4, 5, true}, {5, 4, true}, {4, 3, false}, {0, 1, false}};
    for (const auto& c : cases) {
        CSect& s = *doc.m_SectArray[0];
        // C1 is given a stored shape, H-shape dimensions, catalogue number 12 and a designation
        // before the dialog opens, so the test can see what a shape change keeps.
        s.m_byShapeCode = static_cast<BYTE>(c.from);
        // Dimensions that give a section of every shape here.
        const int32_t dims[5] = {30000, 15000, 650, 900, 1300};
        std::copy(dims, dims + 5, s.m_nDimension);
        s.m_nCatalogueNumber = 12;
        s.m_strCatalogueName = L"Ｈ-300x150x6.5x9";
        ui.ExpectDialog(IDD_SECT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_SECT_DESIGNATION), CString(L"Ｈ-300x150x6.5x9"));
            // P1 is typed before the shape change, so the test can see whether the change keeps
            // the typed text or puts back another value.
            d.Type(kSectDimensionControls[0], L"777");
            d.Select(IDC_SECT_SHAPE, c.to);
            EXPECT_EQ(d.Text(IDC_SECT_DESIGNATION), c.kept ? CString(L"Ｈ-300x150x6.5x9") : CString());
            // Leaving the standard shape puts back what was typed since.
            EXPECT_EQ(d.Text(kSectDimensionControls[0]) == L"777", c.kept) << c.from << c.to;
            d.PressOK();
        });
        ASSERT_TRUE(EditSect(doc, 0));
        EXPECT_EQ(doc.m_SectArray[0]->m_byShapeCode, c.to);
        // Only the change between shapes 4 and 5 keeps the catalogue link. Going from 4 to 3, or
        // from 0 to 1, stores −1 and an empty designation.
        EXPECT_EQ(doc.m_SectArray[0]->m_nCatalogueNumber, c.kept ? 12 : -1) << c.from << c.to;
        EXPECT_EQ(doc.m_SectArray[0]->m_strCatalogueName.IsEmpty(), !c.kept);
        // The edit is undone so that each case starts from C1 as the fixture made it.
        doc.OnEditUndo();
    }
}

TEST_F(SectDialogTest, AStandardShapeFillsDimensionsAndPropertiesTurnedOrNot)
{
    // The first H shape: Ｈ-100x50x5x7, A 11.85, Ix 187, Iy 14.8, J 1.53,
    // Asz 4.85, Asy 7, 89000Af/h 31200; shown as the section computes and
    // stores them.
    const struct {
        int turned;
        int shape;
        const wchar_t* designation;
        const wchar_t* A;
        const wchar_t* Iy;
        const wchar_t* Iz;
        const wchar_t* Asy;
        const wchar_t* Asz;
        const wchar_t* afh;
    } cases[] = {
        {0, 4, L"Ｈ-100x50x5x7", L"11.85", L"187", L"14.8", L"7", L"4.85", L"31200"},
        // The weak axis keeps 89000 Af/h: the section stores it.
        {1, 5, L"Hy-100x50x5x7", L"11.85", L"14.8", L"187", L"4.85", L"7", L"31200"},
    };
    // The picker is answered with its first H shape, unturned in the first case and turned in the
    // second.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& p) {
                p.SetCheck(IDC_PICK_TURNED, c.turned);
                p.PressOK();
            });
            d.Click(IDC_SECT_CATALOGUE);
            // The turned H is given shape 5, the unturned one shape 4. Iy with Iz, and Asy with
            // Asz, swap places between the two cases, while A, Ix and 89000 Af/h stay the same.
            EXPECT_EQ(d.Selection(IDC_SECT_SHAPE), c.shape);
            EXPECT_EQ(d.Text(IDC_SECT_DESIGNATION), CString(c.designation));
            EXPECT_EQ(d.Text(kSectDimensionControls[0]), CString(L"100"));
            EXPECT_EQ(d.Text(kSectDimensionControls[4]), CString(L"8"));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropA]), CString(c.A));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropIx]), CString(L"1.53"));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropIy]), CString(c.Iy));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropIz]), CString(c.Iz));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropAsy]), CString(c.Asy));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropAsz]), CString(c.Asz));
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropAfh]), CString(c.afh));
            // eta = i_b H / (B tf) by the section formulas; the catalogue's
            // column beside it holds i_b (1.31).
            EXPECT_EQ(d.Text(kSectPropertyControls[kPropEta]), CString(L"3.75"));
            d.PressOK();
        });
        ASSERT_TRUE(EditSect(doc, 0));
        const CSect& s = *doc.m_SectArray[0];
        EXPECT_EQ(s.m_byShapeCode, c.shape);
        // Catalogue number 0 is file 0, row 0, the first H shape.
        EXPECT_EQ(s.m_nCatalogueNumber, 0);
        EXPECT_EQ(s.m_strCatalogueName, CString(c.designation));
        // The rotation angle is 9000 for the turned shape and 0 otherwise.
        EXPECT_EQ(s.m_nRotationAngle, c.turned ? 9000 : 0);
        // The flange width of 50 mm is stored in hundredths of a millimetre as 5000.
        EXPECT_EQ(s.m_nDimension[1], 5000);
        // The properties are computed again from the dimensions.
        EXPECT_GT(s.m_dProp[kPropA], 0.0);
        doc.OnEditUndo();
        // Undo brings back C1's catalogue number of −1 from before the pick.
        EXPECT_EQ(doc.m_SectArray[0]->m_nCatalogueNumber, -1);
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(SectDialogTest, OKStoresTheDimensionsInHundredthsAndRecomputes)
{
    const CSect before = *doc.m_SectArray[0];
    ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) {
        // A new column C1 opens showing P1 as 600 and A as 1800, which is the section as CSect's
        // constructor made it.
        EXPECT_EQ(d.Text(kSectDimensionControls[0]), CString(L"600"));
        EXPECT_EQ(d.Text(kSectPropertyControls[kPropA]), CString(L"1800"));
        d.Type(IDC_SECT_NAME, L"C2");
        // 400.005 mm is 40000.5 hundredths, and it is stored as 40001.
        d.Type(kSectDimensionControls[0], L"400.005");
        d.Type(kSectDimensionControls[1], L"200");
        // Index 1 is chosen in the kind, material and tension-only lists, so all three stored
        // fields can be seen to change.
        d.Select(IDC_SECT_KIND, 1);
        d.Select(IDC_SECT_MATERIAL, 1);
        d.Select(IDC_SECT_TENSION, 1);
        d.PressOK();
    });
    ASSERT_TRUE(EditSect(doc, 0));
    const CSect& s = *doc.m_SectArray[0];
    EXPECT_EQ(s.GetName(), CString(L"C2"));
    EXPECT_EQ(s.m_nDimension[0], 40001); // half away from zero
    EXPECT_EQ(s.m_byMemberKind, 1);
    EXPECT_EQ(s.m_nMaterial, 1);
    EXPECT_EQ(s.m_nTensionOnly, 1);
    // A is recomputed from the new dimensions: 40.001 cm × 20 cm = 800.02 cm².
    EXPECT_NEAR(s.m_dProp[kPropA], 40.001 * 20, 1e-9);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridSections);
    // A concrete section gets its design text.
    EXPECT_FALSE(s.m_strDesignText.IsEmpty());
    doc.OnEditUndo();
    const CSect& back = *doc.m_SectArray[0];
    EXPECT_EQ(back.GetName(), before.GetName());
    EXPECT_EQ(back.m_nDimension[0], before.m_nDimension[0]);
    // The same undo also brings back the old properties and the old design text, not just the
    // dimensions.
    EXPECT_EQ(back.m_dProp[kPropA], before.m_dProp[kPropA]);
    EXPECT_EQ(back.m_strDesignText, before.m_strDesignText);
    EXPECT_FALSE(doc.CanUndo());
}

// A box with a corner radius has one wall thickness: OK stores P3 as P4 too,
// as the grid keeps it.
TEST_F(SectDialogTest, ABoxWithACornerRadiusKeepsOneWallThickness)
{
    // Typed P1..P5 (mm); the stored P4 (1/100 mm) and Asy (cm²).
    const struct {
        // Each case gives the expected stored P4 and Asy. With a 10 mm corner radius, P4 is stored
        // as P3's 500 even though 1 was typed, and Asy = 2 × 0.5 × (10 − 2 × 0.5) = 9 cm². With no
        // radius, P4 keeps its 1 mm (100) and Asy = 2 × 10 × 0.1 = 2 cm².
        const wchar_t* dims[5];
        int32_t p4;
        double asy;
    } cases[] = {
        {{L"100", L"100", L"5", L"1", L"10"}, 500, 2 * 0.5 * (10 - 2 * 0.5)},
        {{L"100", L"100", L"5", L"1", L"0"}, 100, 2 * 10 * 0.1},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the typed corner radius, the only field that differs between
        // the two cases.
        SCOPED_TRACE(c.dims[4]);
        ui.ExpectDialog(IDD_SECT, [&c](DialogDriver& d) {
            d.Select(IDC_SECT_SHAPE, kShapeBox);
            for (int i = 0; i < 5; ++i)
                d.Type(kSectDimensionControls[i], c.dims[i]);
            d.PressOK();
        });
        ASSERT_TRUE(EditSect(doc, 0));
        const CSect& s = *doc.m_SectArray[0];
        // In both cases P3 is stored as typed, 5 mm as 500.
        EXPECT_EQ(s.m_nDimension[2], 500);
        EXPECT_EQ(s.m_nDimension[3], c.p4);
        EXPECT_NEAR(s.m_dProp[kPropAsy], c.asy, 1e-9);
        EXPECT_GT(s.m_dProp[kPropA], 0.0);
        doc.OnEditUndo();
    }
}

// Dimensions that give no section of the shape are refused on OK with a
// message naming the dimension and the condition; the dialog stays open
// with the focus in that field, and nothing is stored. C1 starts as the box
// □-300x300x12x12 with corners of 24 mm and its own properties.
TEST_F(SectDialogTest, DimensionsThatGiveNoSectionAreRefusedAndNothingIsStored)
{
    // C1 is made into the box described above and gets properties of its own, so the check that
    // nothing is stored compares against real values rather than defaults.
    CSect& c1 = *doc.m_SectArray[0];
    c1.m_byShapeCode = kShapeBox;
    const int32_t box[5] = {30000, 30000, 1200, 1200, 2400};
    std::copy(box, box + 5, c1.m_nDimension);
    ASSERT_TRUE(c1.UpdateProperties(doc));
    const CSect before = c1;
    // Each case gives the shape, the texts to type for P1 to P5, the expected message and the
    // index of the field that should get the focus. Worked limits: a pipe's P2 of 50.01 is over
    // half of its P1 of 100. A box's P5 of 31 is over half of its P2 of 60. In the case with
    // nullptr entries, C1's 300 mm width stays, and a P5 of 200 exceeds 150.
    const RefusedSectionDimensions cases[] = {
        {kShapeRectangle, {L"0", L"300"}, L"P1 には 0 より大きい数字を入力してください。", 0},
        {kShapeRectangle, {L"600", L"0"}, L"P2 には 0 より大きい数字を入力してください。", 1},
        {kShapeCircle, {L"0"}, L"P1 には 0 より大きい数字を入力してください。", 0},
        {kShapePipe, {L"100", L"50.01"}, L"P2 には P1 の半分以下の数字を入力してください。", 1},
        {kShapePipe, {L"100", L"0"}, L"P2 には 0 より大きい数字を入力してください。", 1},
        // The corner radius over half the width, of a new box and of C1.
        {kShapeBox, {L"100", L"60", L"5", L"5", L"31"}, L"P5 には P2 の半分以下の数字を入力してください。", 4},
        {kShapeBox, {nullptr, nullptr, nullptr, nullptr, L"200"}, L"P5 には P1 の半分以下の数字を入力してください。",
         4},
        {kShapeBox, {L"0", L"60", L"5", L"5", L"10"}, L"P1 には 0 より大きい数字を入力してください。", 0},
        {kShapeBox, {L"100", L"60", L"31", L"31", L"10"}, L"P3 には P2 の半分以下の数字を入力してください。", 2},
        // Sharp corners: no wall, walls over half the depth or the width.
        {kShapeBox, {L"100", L"100", L"0", L"0", L"0"}, L"P3 には 0 より大きい数字を入力してください。", 2},
        {kShapeBox, {L"100", L"200", L"5", L"50.5", L"0"}, L"P4 には P1 の半分以下の数字を入力してください。", 3},
        {kShapeBox, {L"200", L"100", L"50.5", L"5", L"0"}, L"P3 には P2 の半分以下の数字を入力してください。", 2},
        {kShapeH, {L"300", L"150", L"6.5", L"151", L"13"}, L"P4 には P1 の半分以下の数字を入力してください。", 3},
        {kShapeHWeak, {L"300", L"150", L"76", L"9", L"13"}, L"P3 には P2 の半分以下の数字を入力してください。", 2},
        {kShapeT, {L"200", L"10", L"90", L"0"}, L"P4 には 0 より大きい数字を入力してください。", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " " << CString(c.message).ToUtf8());
        // The recorded messages are cleared so that each case is checked against its own single
        // message.
        boxes.Clear();
        bool open = false;
        ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
            open = TypeRefusedDimensions(d, IDC_SECT_SHAPE, kSectDimensionControls, c);
        });
        // A refused dialog ends in Cancel, so EditSect returns false.
        EXPECT_FALSE(EditSect(doc, 0));
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
        const CSect& s = *doc.m_SectArray[0];
        // After each refusal, C1's shape, dimensions and properties are all still as they were set
        // up.
        EXPECT_EQ(s.m_byShapeCode, before.m_byShapeCode);
        EXPECT_TRUE(std::equal(s.m_nDimension, s.m_nDimension + 5, before.m_nDimension));
        EXPECT_TRUE(std::equal(s.m_dProp, s.m_dProp + kPropertyCount, before.m_dProp));
    }
    // None of the refusals left an undo step.
    EXPECT_FALSE(doc.CanUndo());

    // A box whose corners meet on its smaller side is stored with its own
    // properties.
    boxes.Clear();
    ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) {
        // A P5 of 30 is exactly half of P2's 60, and it is accepted because a corner radius of up
        // to half is allowed.
        const wchar_t* dims[5] = {L"100", L"60", L"5", L"5", L"30"};
        for (int i = 0; i < 5; ++i)
            d.Type(kSectDimensionControls[i], dims[i]);
        d.PressOK();
    });
    ASSERT_TRUE(EditSect(doc, 0));
    EXPECT_TRUE(boxes.Texts().empty());
    // These are the same dimensions in cm (1 cm is 100 of the stored units), passed to
    // SectionProperties directly. The stored properties must equal its result exactly.
    const double P[5] = {10, 6, 0.5, 0.5, 3};
    double own[kPropertyCount] = {};
    ASSERT_TRUE(SectionProperties(kShapeBox, P, own, false));
    EXPECT_TRUE(std::equal(own, own + kPropertyCount, doc.m_SectArray[0]->m_dProp));
}

TEST_F(SectDialogTest, ChoosingANewMaterialAddsItInTheSameStep)
{
    // Whether the material dialog is confirmed; the section's material and
    // the material count after OK.
    const struct {
        // Confirming the material dialog gives the section material 2, the new one, and a count of
        // 3. Cancelling it leaves material 0 and 2 materials, and EditSect still reports the
        // section edit as done.
        bool confirm;
        int material;
        int count;
    } cases[] = {{true, 2, 3}, {false, 0, 2}};
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) {
            // Index 2 is the new-material entry, which comes after the two materials made by the
            // fixture.
            d.Select(IDC_SECT_MATERIAL, 2);
            d.PressOK();
        });
        // The material dialog opens only after the section dialog's OK, so its handler is
        // registered second.
        ui.ExpectDialog(IDD_MATE, [&c](DialogDriver& d) {
            d.Type(IDC_MATE_NAME, L"SN400B");
            c.confirm ? d.PressOK() : d.PressCancel();
        });
        ASSERT_TRUE(EditSect(doc, 0));
        EXPECT_EQ(doc.m_SectArray[0]->m_nMaterial, c.material);
        EXPECT_EQ(doc.m_ZUV.m_nMate, c.count);
        if (c.confirm) {
            EXPECT_EQ(doc.m_MateArray[2]->GetName(), CString(L"SN400B"));
        }
        // One undo removes the added material and puts the section's material back at the same
        // time, leaving nothing more to undo.
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_ZUV.m_nMate, 2);
        EXPECT_EQ(doc.m_SectArray[0]->m_nMaterial, 0);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST(SectionShapePicture, EachShapeHasItsOutlineAndACatalogueSectionItsColour)
{
    using Op = CRecordingDC::Op;
    // Shape; the figures drawn after the white ground; whether the outline
    // is wider than high.
    const struct {
        int shape;
        std::vector<Op> figures;
        bool wide;
    } cases[] = {
        {0, {Op::Rectangle}, false},
        {1, {Op::Ellipse}, false},
        {2, {Op::Ellipse, Op::Ellipse}, false},
        {3, {Op::Rectangle, Op::Rectangle}, false},
        {4, {Op::Polygon}, false},
        {5, {Op::Polygon}, true},
        {6, {Op::Polygon}, false},
        {7, {Op::Polygon}, false},
    };
    // The frame is 71 by 72, almost square, so whether a polygon outline is wider than high
    // depends on the shape drawn, not on the frame.
    const CRect frame(0, 0, 71, 72);
    for (const auto& c : cases) {
        // These are the outline's brush colours for an ordinary section and for a catalogue
        // section of the same shape.
        COLORREF fills[2] = {};
        for (int catalogue = 0; catalogue < 2; ++catalogue) {
            CRecordingDC dc;
            DrawSectionShape(dc, frame, c.shape, catalogue != 0);
            const auto& records = dc.GetRecords();
            // The records are the white ground fill followed by the shape's figures, with nothing
            // else drawn.
            ASSERT_EQ(records.size(), c.figures.size() + 1) << c.shape;
            EXPECT_EQ(records[0].op, Op::FillSolidRect);
            for (size_t k = 0; k < c.figures.size(); ++k)
                EXPECT_EQ(records[k + 1].op, c.figures[k]) << c.shape << " " << k;
            // The first figure after the ground is the outline, and its brush colour is what the
            // catalogue flag must change.
            const CRecordingDC::Record& outline = records[1];
            fills[catalogue] = outline.state.brush.color;
            if (outline.op == Op::Polygon) {
                // The extremes start well outside the 71 × 72 frame, so the first point always
                // replaces them.
                int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
                for (const CPoint& p : outline.points) {
                    minX = std::min(minX, int(p.x));
                    maxX = std::max(maxX, int(p.x));
                    minY = std::min(minY, int(p.y));
                    maxY = std::max(maxY, int(p.y));
                }
                // Among the shapes drawn as polygons, only shape 5 is expected wider than high.
                // Every outline must also lie inside the frame.
                EXPECT_EQ(maxX - minX > maxY - minY, c.wide) << c.shape;
                EXPECT_TRUE(frame.PtInRect(CPoint(minX, minY)) && frame.PtInRect(CPoint(maxX, maxY))) << c.shape;
            }
        }
        EXPECT_NE(fills[0], fills[1]) << c.shape;
    }
}

// ---- design section ----

class SectionDialogTest : public SectDialogTest {
protected:
    // The design-section tests all work on section 0, the fixture's C1.
    CSect& Sect() { return *doc.m_SectArray[0]; }
    // Sets C1's material, member kind and shape, then stores the design text that GetDesignText
    // gives for them. The text is emptied first, so the call starts with no stored text.
    void Make(int material, int memberKind, int shape)
    {
        CSect& s = Sect();
        s.m_nMaterial = material;
        s.m_byMemberKind = static_cast<BYTE>(memberKind);
        s.m_byShapeCode = static_cast<BYTE>(shape);
        s.m_strDesignText.Empty();
        s.m_strDesignText = s.GetDesignText(doc);
    }
};

TEST_F(SectionDialogTest, FieldsAreEnabledByMaterialMemberKindAndShape)
{
    // Material, member kind, shape; enabled: designation per position,
    // width per position, depth per position, cover, haunches; row labels.
    const struct {
        // Some controls are enabled together. The designation field and its pick button share the
        // steel flag, the width and bottom-bar fields share the width flag, and the depth and
        // stirrup fields share the depth flag, each at three positions.
        int material, kind, shape;
        bool steel[3], width[3], depth[3], cover, haunch;
        const wchar_t* labels[5];
    } cases[] = {
        {0, 0, 4, {true, false, true}, {}, {}, false, false, {L"ｂ", L"Ｄ", L"X-軸筋", L"Y-軸筋", L"帯　筋"}},
        {0, 2, 4, {false, true, false}, {}, {}, false, false, {L"ｂ", L"Ｄ", L"上端筋", L"下端筋", L"あばら筋"}},
        {0, 1, 4, {true, true, true}, {}, {}, false, true, {L"ｂ", L"Ｄ", L"上端筋", L"下端筋", L"あばら筋"}},
        {1, 0, 1, {}, {}, {true, false, true}, true, false, {L"", L"Ｄ", L"全鉄筋", L"", L"帯　筋"}},
        {1,
         0,
         0,
         {},
         {true, false, true},
         {true, false, true},
         true,
         false,
         {L"ｂ", L"Ｄ", L"X-軸筋", L"Y-軸筋", L"帯　筋"}},
        {1, 1, 2, {}, {}, {true, true, true}, true, true, {L"", L"Ｄ", L"全鉄筋", L"", L"あばら筋"}},
    };
    // Material 0 is steel and material 1 is concrete. Only the concrete cases enable the cover,
    // and only kind 1 enables the haunches.
    for (const auto& c : cases) {
        Make(c.material, c.kind, c.shape);
        ui.ExpectDialog(IDD_SECTION, [&c](DialogDriver& d) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(d.IsEnabled(kSectionShapeControls[k]), c.steel[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionPickButtons[k]), c.steel[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionWidthControls[k]), c.width[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionBottomBarControls[k]), c.width[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionDepthControls[k]), c.depth[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionStirrupControls[k]), c.depth[k]) << c.kind << " " << k;
            }
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_COVER), c.cover);
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_HAUNCH_I), c.haunch);
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_HAUNCH_J), c.haunch);
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(d.Text(kSectionRowLabels[r]), CString(c.labels[r])) << c.kind << " row " << r;
            d.PressCancel();
        });
        // Each case is cancelled, so no design text is written and no undo step is left.
        EXPECT_FALSE(EditSectDesignText(doc, 0));
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(SectionDialogTest, RestoreBringsBackTheTextOfOpeningAfterDefault)
{
    Make(1, 1, 0); // a reinforced-concrete beam
    const CString opened = Sect().m_strDesignText;
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        // A new concrete beam opens with 3-D22 as its first top bar and a cover of 4.
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"3-D22"));
        EXPECT_EQ(d.Text(IDC_SECTION_COVER), CString(L"4"));
        d.Type(kSectionTopBarControls[0], L"5-D25");
        d.Type(IDC_SECTION_COVER, L"6");
        // "元に戻す" throws away what was typed and brings back the text the dialog opened with.
        d.Click(IDC_SECTION_RESTORE);
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"3-D22"));
        d.Type(kSectionTopBarControls[0], L"5-D25");
        d.PressOK();
    });
    ASSERT_TRUE(EditSectDesignText(doc, 0));
    const CString edited = Sect().m_strDesignText;
    // The first top-bar value sits in characters 65 to 77 of the fixed-length text, padded with
    // spaces to 13 characters.
    EXPECT_EQ(edited.Mid(65, 13), CString(L"5-D25        "));
    EXPECT_EQ(edited.GetLength(), CSectBase::kDesignTextLength);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridSectionDesign);

    // After "デフォルト", "元に戻す" shows the edited text again.
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        // "デフォルト" brings back the default 3-D22. "元に戻す" then brings back the text this opening
        // started with, which is now the edited 5-D25.
        d.Click(IDC_SECTION_DEFAULT);
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"3-D22"));
        d.Click(IDC_SECTION_RESTORE);
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"5-D25"));
        d.PressOK();
    });
    ASSERT_TRUE(EditSectDesignText(doc, 0));
    // Confirming the restored text writes the same text that the first edit stored.
    EXPECT_EQ(Sect().m_strDesignText, edited);
    // Two undos, one for each confirmed edit, bring back the text from before the first edit.
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Sect().m_strDesignText, opened);
}

TEST_F(SectionDialogTest, OKWritesEveryValueBackAndKeepsTheResults)
{
    // A composite section reads and writes back both its steel and its
    // concrete values, untouched ones unchanged.
    doc.AddMate(CMate(L"SRC", CMate::kSRC, 1, 24));
    // Material 2 is the composite SRC added above, used here with kind 1 and shape 4.
    Make(2, 1, 4);
    const CString opened = Sect().m_strDesignText;
    // The results flag is set so the test can show that a confirmed design-text edit keeps it. A
    // confirmed "0:新規" edit further down clears it.
    doc.m_bResults = TRUE;
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) { d.PressOK(); });
    ASSERT_TRUE(EditSectDesignText(doc, 0));
    // OK with nothing typed writes back exactly the text that was opened.
    EXPECT_EQ(Sect().m_strDesignText, opened);
    EXPECT_TRUE(doc.m_bResults);
    doc.OnEditUndo();
    EXPECT_EQ(Sect().m_strDesignText, opened);
}

TEST_F(SectionDialogTest, TheShapePickerStartsTurnedForAWeakAxisDesignation)
{
    Make(0, 1, 4);
    // Designation typed at the i end; the picker's check at start; the
    // designation after the picker (unturned, row 0 of file 0).
    const struct {
        const wchar_t* typed;
        int turned;
    } cases[] = {{L"Hy-100x50x5x7", 1}, {L"Ｌ-40x40x3-弱軸", 1}, {L"Ｈ-100x50x5x7", 0}};
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_SECTION, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& p) {
                // The picker starts with its check set for an "Hy-" designation or one ending in
                // "-弱軸", and unset for a plain H. Unchecking it and taking file 0 makes every case
                // end with Ｈ-100x50x5x7.
                EXPECT_EQ(p.Check(IDC_PICK_TURNED), c.turned) << c.typed;
                p.SetCheck(IDC_PICK_TURNED, 0);
                p.Select(IDC_PICK_FILES, 0);
                p.PressOK();
            });
            d.Type(kSectionShapeControls[0], c.typed);
            d.Click(kSectionPickButtons[0]);
            EXPECT_EQ(d.Text(kSectionShapeControls[0]), CString(L"Ｈ-100x50x5x7"));
            d.PressCancel();
        });
        // The dialog is cancelled, so the picked designation is never stored.
        EXPECT_FALSE(EditSectDesignText(doc, 0));
    }
}

TEST_F(SectionDialogTest, WithoutAMaterialTheEditIsRefused)
{
    // The fixture has only two materials, so index 5 has none. The edit is refused with one
    // message before any dialog opens.
    Sect().m_nMaterial = 5;
    EXPECT_FALSE(EditSectDesignText(doc, 0));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"材料が定義されていません\nこの操作は無視されます。"));
}

// ---- lateral restraints ----

TEST_F(SectionDialogsTest, LateralRestraintsAreStoredTruncatedToThousandths)
{
    doc.AddDLenb(CDLenb());
    // The typed value is stored times 1000 with the fraction cut off. So 1.2345 gives 1234, not
    // 1235, and 0.25 gives 250. 1000000 is accepted as 1000000000, while 1000000.5 and −1 are
    // refused.
    const struct {
        const wchar_t* typed;
        bool accepted;
        int32_t stored;
    } cases[] = {
        {L"1.2345", true, 1234}, {L"0.25", true, 250},     {L"1000000", true, 1000000000},
        {L"-1", false, 0},       {L"1000000.5", false, 0},
    };
    for (const auto& c : cases) {
        bool open = false;
        ui.ExpectDialog(IDD_DLENB, [&](DialogDriver& d) {
            // Every case opens on 0, because each accepted value is undone before the next case.
            EXPECT_EQ(d.Text(kDLenbControls[0]), CString(L"0"));
            d.Type(kDLenbControls[0], c.typed);
            d.PressOK();
            open = d.IsOpen();
            if (open)
                d.PressCancel();
        });
        EXPECT_EQ(EditDLenb(doc, 0) != FALSE, c.accepted) << c.typed;
        EXPECT_EQ(open, !c.accepted);
        // A refused value leaves the stored restraint at 0.
        EXPECT_EQ(doc.m_DLenbArray[0]->m_nLb[0], c.stored) << c.typed;
        if (c.accepted) {
            // A confirmed edit switches the grid to the lateral-restraint table.
            EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridLateralBracing);
            doc.OnEditUndo();
            EXPECT_EQ(doc.m_DLenbArray[0]->m_nLb[0], 0);
        }
    }
    EXPECT_FALSE(doc.CanUndo());
}

// ---- the grid's row edit and "0:新規" ----

class GridDialogTest : public SectDialogTest {
protected:
    void SetUp() override
    {
        SectDialogTest::SetUp();
        // Four nodes are made, one member joins the first two with section 0, and there is one
        // lateral-restraint record and a wall W1 over the four nodes. This gives every table below
        // a row 0.
        ModelBuilder b(doc);
        const int n[4] = {b.Node(0), b.Node(300), b.Node(300, 0, 300), b.Node(0, 0, 300)};
        b.Member(n[0], n[1], 0);
        doc.AddDLenb(CDLenb());
        doc.AddWall(CWall(L"W1", 0, 0, n, 15, 1));
    }
};

TEST_F(GridDialogTest, ARowEditOpensTheDialogOfItsTable)
{
    // Table; the dialog expected (0: none), the message expected.
    const struct {
        int kind;
        UINT dialog;
        bool refused;
    } cases[] = {
        {CZUV3Doc::kGridMaterials, IDD_MATE, false},
        {CZUV3Doc::kGridSections, IDD_SECT, false},
        {CZUV3Doc::kGridSectionDesign, IDD_SECTION, false},
        {CZUV3Doc::kGridLateralBracing, IDD_DLENB, false},
        {CZUV3Doc::kGridMembers, IDD_MEMB, false},
        {CZUV3Doc::kGridNodes, IDD_NODE, false},
        {CZUV3Doc::kGridHinjis, 0, true},
        {CZUV3Doc::kGridDisplacements, 0, true},
        {CZUV3Doc::kGridStresses, 0, true},
        {CZUV3Doc::kGridReactions, 0, true},
        {CZUV3Doc::kGridMemberDesign, 0, true},
        {CZUV3Doc::kGridNone, 0, false},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        doc.m_GridKind = c.kind;
        // The grid's command is offered where a dialog or a message comes.
        EXPECT_EQ(doc.CanEditGridRow(), c.dialog != 0 || c.refused) << c.kind;
        if (c.dialog != 0)
            ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressCancel(); });
        // EditGridRow returns false in every case, because each dialog is cancelled and each
        // refused table opens none.
        EXPECT_FALSE(doc.EditGridRow(0)) << c.kind;
        EXPECT_EQ(boxes.Texts().size(), c.refused ? 1u : 0u) << c.kind;
        if (c.refused) {
            EXPECT_EQ(boxes.Texts()[0], CString(L"このデータはダイアログ編集できません。"));
        }
    }
    // No row: nothing opens.
    doc.m_GridKind = CZUV3Doc::kGridSections;
    // The sections table has only row 0, so rows −1 and 1 open nothing and return false.
    EXPECT_FALSE(doc.EditGridRow(-1));
    EXPECT_FALSE(doc.EditGridRow(1));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(GridDialogTest, AConfirmedRowEditIsOneUndoStep)
{
    doc.m_GridKind = CZUV3Doc::kGridSections;
    ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) {
        d.Type(IDC_SECT_NAME, L"C9");
        d.PressOK();
    });
    // A confirmed row edit returns true, and the single undo after it leaves an empty history.
    EXPECT_TRUE(doc.EditGridRow(0));
    EXPECT_EQ(doc.m_SectArray[0]->GetName(), CString(L"C9"));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_SectArray[0]->GetName(), CString(L"C1"));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(GridDialogTest, TheNewChoiceAddsARecordThroughItsDialog)
{
    // Table and column; the dialog; the count of materials and sections
    // after a confirmed dialog; the row's reference after it.
    const struct {
        // Each case gives the table, the column that gets "0:新規", the dialog expected, and the
        // material and section counts after confirming.
        int kind, column;
        UINT dialog;
        int mates, sects;
    } cases[] = {
        {CZUV3Doc::kGridSections, CSect::kColMaterial, IDD_MATE, 3, 1},
        {CZUV3Doc::kGridMembers, CMemb::kColSection, IDD_SECT, 2, 2},
        {CZUV3Doc::kGridWalls, CWall::kColMaterial, IDD_MATE, 3, 1},
    };
    for (const auto& c : cases) {
        doc.m_GridKind = c.kind;
        // The results flag is set so the test can see that a cancelled choice keeps it and a
        // confirmed one clears it.
        doc.m_bResults = TRUE;
        // Cancelled: no change, no undo step, the results kept.
        ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressCancel(); });
        // SetGridCellText returns 1 whether the dialog is cancelled or confirmed.
        EXPECT_EQ(doc.SetGridCellText(0, c.column, L"0:新規", 1), 1);
        EXPECT_FALSE(doc.CanUndo()) << c.kind;
        EXPECT_TRUE(doc.m_bResults);
        EXPECT_EQ(doc.m_ZUV.m_nMate, 2);
        EXPECT_EQ(doc.m_ZUV.m_nSect, 1);
        // Confirmed: the new record is added and chosen in one step.
        ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressOK(); });
        EXPECT_EQ(doc.SetGridCellText(0, c.column, L"0:新規", 1), 1);
        EXPECT_EQ(doc.m_ZUV.m_nMate, c.mates);
        EXPECT_EQ(doc.m_ZUV.m_nSect, c.sects);
        // The new record gets the next index: material 2 after SS400 and Fc24, or section 1 after
        // C1. That index is stored in the row that was edited.
        if (c.kind == CZUV3Doc::kGridSections)
            EXPECT_EQ(doc.m_SectArray[0]->m_nMaterial, 2);
        else if (c.kind == CZUV3Doc::kGridWalls)
            EXPECT_EQ(doc.m_WallArray[0]->m_nMaterial, 2);
        else
            EXPECT_EQ(doc.m_MembArray[0]->m_nSection, 1);
        EXPECT_FALSE(doc.m_bResults);
        // One undo removes the added record and puts the row's reference back to 0. This shows the
        // record was added and chosen in a single step.
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_ZUV.m_nMate, 2);
        EXPECT_EQ(doc.m_ZUV.m_nSect, 1);
        EXPECT_EQ(doc.m_SectArray[0]->m_nMaterial, 0);
        EXPECT_EQ(doc.m_MembArray[0]->m_nSection, 0);
        EXPECT_EQ(doc.m_WallArray[0]->m_nMaterial, 0);
        EXPECT_FALSE(doc.CanUndo());
    }
}

} // namespace

namespace {

// The program started: its row edit reaches the dialogs, and leaves them
// at exit.
class ProgramRowEditTest : public Zuv3ProgramTest {};

TEST_F(ProgramRowEditTest, TheStartedProgramEditsARowInItsDialog)
{
    // The whole program is started here, and the row edit goes through the application's own
    // document.
    Start();
    doc->AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
    doc->m_GridKind = CZUV3Doc::kGridMaterials;
    ui.ExpectDialog(IDD_MATE, [](DialogDriver& d) {
        d.Type(IDC_MATE_NAME, L"SM490");
        d.PressOK();
    });
    EXPECT_TRUE(doc->EditGridRow(0));
    EXPECT_EQ(doc->m_MateArray[0]->GetName(), CString(L"SM490"));
    // After the program exits and is destroyed, the registered record dialogs are expected to be
    // gone, with both editRow and hasRowEditor empty.
    app->ExitInstance();
    app.reset();
    EXPECT_FALSE(GetRecordDialogs<CZUV3Doc>().editRow);
    EXPECT_FALSE(GetRecordDialogs<CZUV3Doc>().hasRowEditor);
}

} // namespace
