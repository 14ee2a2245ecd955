// The plane program's material, section and design-section dialogs and the
// catalogue pickers driven headless with its numbering: what the pickers
// list and read, what a catalogue entry fills in, the design text rewritten
// field by field, the values refused, and the records' edits through the
// grid's row editors in the kN and the tf system (one undo level that undo
// takes back exactly; Cancel changes nothing).
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/TestFolder.h"
#include "tests/zuv_ui/SectDimensionRefusal.h"

#include "framework/base/Services.h"
#include "zuv_common/records/SharedStringIds.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"
#include "tests/support/CStringPrinter.h"

#include <filesystem>
#include <vector>

using namespace zuv2;
using namespace zuv2::sectdlg;

namespace {

// Converts between the two unit systems: a value in kN shows as value / 9.80665 in tf, so 20500
// kN/cm² shows as about 2090.4 tf/cm².
constexpr double kGravity = 9.80665;

// Formats as the dialogs format doubles, so expected texts match the controls character for
// character.
CString Shown(double v) { return FormatDialogDouble(v); }
// ("MATERIAL", 2) gives "MATERIAL2.DAT".
CString CatalogueFile(const wchar_t* stem, int number) { return CString::Formatted(L"%s%i.DAT", stem, number); }
// Characters of a design text and what they must read.
struct TextField {
    int from, count;
    CString text;
};
// Streams the start column on failure, so a mismatch shows which field of the fixed-width text
// differs.
void ExpectTextFields(const CString& text, std::initializer_list<TextField> fields)
{
    for (const TextField& f : fields)
        EXPECT_EQ(text.Mid(f.from, f.count), f.text) << f.from;
}

// A text padded with blanks to a width.
CString Padded(const wchar_t* text, int width)
{
    // A text already at or beyond the width is returned unchanged, not cut.
    CString s = text;
    while (s.GetLength() < width)
        s += L" ";
    return s;
}

// A steel line whose slot k (from 9 on) holds k + 0.25, so that every
// property shows which slot it came from; the dimensions are a real H.
const wchar_t* const kHLine =
    L"Ｈ-200x100x5.5x8,4,200,100,5.5,8,8,7.25,8.25,9.25,10.25,11.25,12.25,13.25,14.25,15.25,16.25,17.25,"
    L"18.25,19.25,20.25,21.25,22.25,23.25";

// Two materials, SS400 (steel, index 0) and Fc24 (RC, strength 24, index 1), and one column
// section C1. The program folder points at a temporary folder, where each test writes the
// catalogue files it needs.
class CatalogueDlgTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        SetProgramFolder(files.Path());
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
        doc.AddSect(CSect(doc, L"C1", CSectBase::kColumn));
    }
    void TearDown() override
    {
        // Restores the kN system after tests that switched to tf. Driver errors and any scripted
        // dialog that never opened become failures.
        SetProgramFolder(CString());
        UseUnits(1);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // The document's unit system, as the unit option sets it.
    void UseUnits(int si)
    {
        doc.m_Unit[0] = si;
        UnitSystem::Select(si);
    }
    // Looks up the row editor registered for the grid kind and calls it on the row. When no editor
    // is registered, the test fails and FALSE is returned instead of calling null.
    BOOL EditRow(int gridKind, int row)
    {
        const RecordEditFn edit = FindGridRowEditor(gridKind);
        EXPECT_NE(edit, nullptr) << gridKind;
        return edit ? edit(doc, row, nullptr) : FALSE;
    }
    void RemoveCatalogues(const wchar_t* stem)
    {
        // Removes numbers 1 to 4, so each case starts from exactly the files it writes.
        for (int n = 1; n <= 4; ++n)
            std::filesystem::remove((files.Path() + CatalogueFile(stem, n)).ToUtf8());
    }
    // The one section the fixture adds.
    CSect& Sect0() { return *doc.m_SectArray[0]; }

    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    TestFolder files;
};

// ---- pickers ----

TEST_F(CatalogueDlgTest, ThePickerListsTheCataloguesUpToTheFirstMissingOne)
{
    // Files present; titles listed; whether OK can be pressed.
    const struct {
        // The numbers of the catalogue files written for the case.
        std::vector<int> numbers;
        std::vector<CString> titles;
        bool ok;
    } cases[] = {
        {{1, 2, 4}, {L"鋼材", L"コンクリート"}, true},
        {{2, 3}, {}, false},
        {{}, {}, false},
    };
    // Each file's first line is its title; the picker lists the text after "// ".
    const wchar_t* titles[4] = {L"// 鋼材", L"// コンクリート", L"// 木材", L"// その他"};
    // The listing stops at the first missing number: {1, 2, 4} lists only files 1 and 2, and {2,
    // 3} lists nothing because file 1 is absent.
    for (const auto& c : cases) {
        RemoveCatalogues(L"MATERIAL");
        for (int n : c.numbers)
            files.WriteText(CatalogueFile(L"MATERIAL", n), {titles[n - 1], L"//名称,種別", L"M1,0,100,40,70,0.00001,235"});
        ui.ExpectDialog(IDD_MATEPICK, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_PICK_FILES), c.titles);
            // The first file is selected when any is listed; -1 when none is.
            EXPECT_EQ(d.Selection(IDC_PICK_FILES), c.ok ? 0 : -1);
            EXPECT_EQ(d.Items(IDC_PICK_ENTRIES).size(), c.ok ? 1u : 0u);
            // With no entry chosen there is nothing to read.
            EXPECT_EQ(d.IsEnabled(IDOK), c.ok);
            d.PressCancel();
        });
        // Opened directly, with no document edit around it.
        CMateDlg2 picker;
        EXPECT_EQ(picker.DoModal(), IDCANCEL) << c.numbers.size();
    }
}

TEST_F(CatalogueDlgTest, AMaterialEntryFillsTheDialogInTheDocumentsUnits)
{
    // The line "// 普通鋼" sits between the headings and the entry, so the entry list must skip it.
    files.WriteText(CatalogueFile(L"MATERIAL", 1),
                    {L"// 鋼材", L"//名称,種別,E,G,γ,α,F", L"// 普通鋼", L"SN400B,0,20500,7900,78.5,0.000012,235"});
    // Material 0 is made RC first, so the steel check afterwards proves the catalogue set the
    // kind.
    doc.m_MateArray[0]->m_byMaterialKind = CMate::kRC;
    for (int si : {0, 1}) {
        UseUnits(si);
        // In the tf system (si 0) the catalogue's kN values are shown divided by gravity.
        const double f = si == 1 ? 1.0 : kGravity;
        const std::vector<uint8_t> before = TableBytes();
        ui.ExpectDialog(IDD_MATE, [&](DialogDriver& d) {
            // Queued inside the material dialog's script, so it is waiting when the catalogue
            // button opens the picker.
            ui.ExpectDialog(IDD_MATEPICK, [](DialogDriver& p) {
                // The comment line between the headings and the entry is
                // not listed, and the entry reads its own line.
                EXPECT_EQ(p.Items(IDC_PICK_ENTRIES), std::vector<CString>{L"SN400B"});
                p.DoubleClick(IDC_PICK_ENTRIES, 0);
            });
            d.Click(IDC_MATE_CATALOGUE);
            EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(L"SN400B"));
            EXPECT_EQ(d.Check(kMateKindControls[0]), 1);
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG), Shown(20500 / f)) << si;
            EXPECT_EQ(d.Text(IDC_MATE_SHEAR), Shown(7900 / f)) << si;
            EXPECT_EQ(d.Text(IDC_MATE_WEIGHT), Shown(78.5 / f)) << si;
            EXPECT_EQ(d.Text(IDC_MATE_THERMAL), Shown(0.000012));
            // Strength and thermal coefficient show the same text in both systems; only
            // force-based values are converted.
            EXPECT_EQ(d.Text(IDC_MATE_STRENGTH), CString(L"235"));
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG_UNIT), CString(si == 1 ? L"kN/cm^2" : L"tf/cm^2"));
            EXPECT_EQ(d.Text(IDC_MATE_WEIGHT_UNIT), CString(si == 1 ? L"kN/m^3" : L"tf/m^3"));
            EXPECT_FALSE(d.IsEnabled(IDC_MATE_RECOMPUTE));
            d.PressOK();
        });
        // After OK the stored values are back in kN whichever system was shown.
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridMaterials, 0));
        const CMate& m = *doc.m_MateArray[0];
        EXPECT_EQ(m.m_byMaterialKind, CMate::kSteel);
        EXPECT_NEAR(m.m_dYoungModulus, 20500, 1e-9) << si;
        EXPECT_NEAR(m.m_dShearModulus, 7900, 1e-9) << si;
        EXPECT_NEAR(m.m_dUnitWeight, 78.5, 1e-12) << si;
        EXPECT_DOUBLE_EQ(m.m_dThermalCoefficient, 0.000012);
        EXPECT_DOUBLE_EQ(m.m_dStrength, 235);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMaterials);
        // One undo restores the table bytes and leaves nothing to undo, so the edit made exactly
        // one undo level.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << si;
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(CatalogueDlgTest, TheSteelPickersCodeIsTheCatalogueAndTheEntry)
{
    // Three catalogues, the third with five lines after its headings, one of them the comment "//
    // 不等辺".
    files.WriteText(CatalogueFile(L"STEEL", 1), {L"// Ｈ形鋼", L"//名称", kHLine});
    files.WriteText(CatalogueFile(L"STEEL", 2), {L"// 鋼管", L"//名称", L"φ-60.5x3.2,2,60.5,3.2"});
    files.WriteText(CatalogueFile(L"STEEL", 3), {L"// 山形鋼", L"//名称", L"Ｌ-40x40x3,7,40,40,3", L"Ｌ-50x50x4,7,50,50,4",
                                                 L"// 不等辺", L"Ｌ-65x65x6,7,65,65,6,0,0,8.5,4,7.527"});
    ui.ExpectDialog(IDD_SECTPICK, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_PICK_FILES), (std::vector<CString>{L"Ｈ形鋼", L"鋼管", L"山形鋼"}));
        d.Select(IDC_PICK_FILES, 2);
        EXPECT_EQ(d.Items(IDC_PICK_ENTRIES),
                  (std::vector<CString>{L"Ｌ-40x40x3", L"Ｌ-50x50x4", L"Ｌ-65x65x6"}));
        d.Select(IDC_PICK_ENTRIES, 2);
        d.PressOK();
    });
    CSectDlg2 picker;
    ASSERT_EQ(picker.DoModal(), IDOK);
    // 2002 comes from the third file (index 2) and its third entry (index 2). In the reopen cases
    // below, 1000 stands on file 1, entry 0, which bears out 1000 × file index + entry index.
    EXPECT_EQ(picker.m_nCatalogue, 2002);
    EXPECT_EQ(picker.m_strDesignation, CString(L"Ｌ-65x65x6"));
    // Read from the last entry's own line, which follows the comment line, so the comment is not
    // counted as an entry.
    EXPECT_DOUBLE_EQ(picker.m_dBlock[9], 7.527); // its own line past the comment

    // Reopened with that code, the picker stands on that entry; a code
    // beyond the catalogues opens on the first.
    const struct {
        int code;
        int file, entry;
    } reopen[] = {{2002, 2, 2}, {1000, 1, 0}, {-1, 0, 0}, {7000, 0, 0}};
    for (const auto& c : reopen) {
        ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Selection(IDC_PICK_FILES), c.file) << c.code;
            EXPECT_EQ(d.Selection(IDC_PICK_ENTRIES), c.entry) << c.code;
            d.PressCancel();
        });
        CSectDlg2 again;
        again.m_nCatalogue = c.code;
        EXPECT_EQ(again.DoModal(), IDCANCEL);
    }
}

// A standard shape read from the catalogue shows the properties the section
// stores after OK: an H shape's are computed from its dimensions and
// rounded as a standard shape's (eta = i_b H / (B tf) by the section
// formulas, 6.57 for this shape, the catalogue's slot 20 being i_b itself;
// the weak axis has neither 89000 Af/h nor eta); a direct shape keeps the
// catalogue's numbers, slot by slot.
TEST_F(CatalogueDlgTest, AStandardShapeFillsTheSectionTurnedOrNot)
{
    // An angle line whose property slots hold k + 0.25, so the direct shape's properties show
    // which slot filled them.
    const wchar_t* const direct = L"Ｌ-65x65x6,7,65,65,6,0,0,7.25,8.25,9.25,10.25,11.25,12.25,13.25,14.25,15.25,16.25,"
                                  L"17.25,18.25,19.25,20.25,21.25,22.25,23.25";
    // Turned; line; shape; designation; A, Asz, Iy, Zy, i, 89000, eta
    // shown (null: as stored).
    const struct {
        // Whether the picker's "turned" box is checked.
        int turned;
        const wchar_t* line;
        int shape;
        const wchar_t* designation;
        const wchar_t* props[7];
    } cases[] = {
        {0, kHLine, 4, L"Ｈ-200x100x5.5x8", {nullptr, nullptr, nullptr, nullptr, nullptr, L"35600", L"6.57"}},
        {1, kHLine, 5, L"Hy-200x100x5.5x8", {nullptr, nullptr, nullptr, nullptr, nullptr, L"0", L"0"}},
        {0, direct, 7, L"Ｌ-65x65x6", {L"9.25", L"18.25", L"10.25", L"16.25", L"15.25", L"23.25", L"20.25"}},
    };
    // Each case rewrites STEEL1 with only its own line, so entry 0 of file 0 is the shape under
    // test.
    for (const auto& c : cases) {
        files.WriteText(CatalogueFile(L"STEEL", 1), {L"// 形鋼", L"//名称", c.line});
        const std::vector<uint8_t> before = TableBytes();
        CString shown[7];
        ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_SECTPICK, [&c](DialogDriver& p) {
                // A section not yet turned opens the picker unchecked.
                EXPECT_EQ(p.Check(IDC_PICK_TURNED), 0);
                p.SetCheck(IDC_PICK_TURNED, c.turned);
                p.PressOK();
            });
            d.Click(IDC_SECT_CATALOGUE);
            EXPECT_EQ(d.Selection(IDC_SECT_SHAPE), c.shape);
            EXPECT_EQ(d.Text(IDC_SECT_DESIGNATION), CString(c.designation));
            // P1 comes from the catalogue line: 65 for the angle, 200 for the H.
            EXPECT_EQ(d.Text(kSectDimensionControls[0]), CString(c.shape == 7 ? L"65" : L"200"));
            for (int i = 0; i < 7; ++i) {
                shown[i] = d.Text(kSectPropertyControls[i]);
                if (c.props[i])
                    EXPECT_EQ(shown[i], CString(c.props[i])) << c.designation << " property " << i;
                // Only shape 7 leaves the property fields editable; the other shapes compute them.
                EXPECT_EQ(d.IsEnabled(kSectPropertyControls[i]), c.shape == 7) << i;
            }
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridSections, 0));
        const CSect& s = Sect0();
        EXPECT_EQ(s.m_byShapeCode, c.shape);
        // A turned pick is stored with a rotation of 9000, an untouched one with 0.
        EXPECT_EQ(s.m_nRotationAngle, c.turned ? 9000 : 0);
        // The catalogue number is stored as 0 after OK; the designation is kept as the catalogue
        // name.
        EXPECT_EQ(s.m_nCatalogueNumber, 0);
        EXPECT_EQ(s.m_strCatalogueName, CString(c.designation));
        // What the dialog showed before OK must equal the stored properties formatted the same
        // way.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(shown[i], FormatDialogDouble(s.m_dProp[i])) << c.designation << " property " << i;
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSections);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << c.designation;
    }
}

// Each row gives a shape, how many of P1..P5 it enables, and whether it enables the properties.
// Shapes 3 to 5 use all five dimensions, 6 uses four, 1 and 7 use one, and 0 and 2 use two; only 7
// enables the properties.
TEST_F(CatalogueDlgTest, TheShapeEnablesTheFieldsItUses)
{
    // Shape; P1..P5 enabled; properties enabled.
    const struct {
        int shape;
        int dims;
        bool props;
    } cases[] = {{0, 2, false}, {1, 1, false}, {2, 2, false}, {3, 5, false},
                 {4, 5, false}, {5, 5, false}, {6, 4, false}, {7, 1, true}};
    ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
        for (const auto& c : cases) {
            // Every shape is tried in one open dialog, which is then cancelled, so the row edit
            // reports no change.
            d.Select(IDC_SECT_SHAPE, c.shape);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(d.IsEnabled(kSectDimensionControls[i]), i < c.dims) << c.shape << " P" << i + 1;
            for (UINT id : kSectPropertyControls)
                EXPECT_EQ(d.IsEnabled(id), c.props) << c.shape << " " << id;
        }
        d.PressCancel();
    });
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridSections, 0));
}

// ---- design section ----

class SectionDesignDlgTest : public CatalogueDlgTest {
protected:
    // Section 0 as a member kind and shape of a material, with its default
    // design text stored.
    void Make(int material, int memberKind, int shape)
    {
        // The text is emptied before GetDesignText, so the stored text is the default for this
        // material, kind and shape and not one an earlier case left.
        CSect& s = Sect0();
        s.m_nMaterial = material;
        s.m_byMemberKind = static_cast<BYTE>(memberKind);
        s.m_byShapeCode = static_cast<BYTE>(shape);
        s.UpdateProperties(doc);
        s.m_strDesignText.Empty();
        s.m_strDesignText = s.GetDesignText(doc);
    }
};

TEST_F(SectionDesignDlgTest, FieldsAndRowLabelsFollowTheMaterialTheKindAndTheShape)
{
    // Material, member kind, shape; enabled: shape name per position, b and
    // bottom bars, D and stirrups, cover, haunches; row labels.
    const struct {
        // Per position: the shape name and its picker, b and bottom bars, and D with top bars and
        // stirrups. Then the cover and grade fields, the haunch fields and the five row labels.
        // The steel H column enables names at positions 0 and 2 only. The RC beam enables
        // everything. The RC shape-1 column enables only D at positions 0 and 2, has no haunch,
        // and leaves the b and bottom-bar labels blank.
        int material, kind, shape;
        bool steel[3], width[3], depth[3], cover, haunch;
        const wchar_t* labels[5];
    } cases[] = {
        {0, 0, 4, {true, false, true}, {}, {}, false, false, {L"ｂ", L"Ｄ", L"左右-軸筋", L"上下-軸筋", L"帯　筋"}},
        {1, 1, 0, {}, {true, true, true}, {true, true, true}, true, true, {L"ｂ", L"Ｄ", L"上端筋", L"下端筋", L"あばら筋"}},
        {1, 0, 1, {}, {}, {true, false, true}, true, false, {L"", L"Ｄ", L"全鉄筋", L"", L"帯　筋"}},
    };
    for (const auto& c : cases) {
        Make(c.material, c.kind, c.shape);
        ui.ExpectDialog(IDD_SECTION, [&c](DialogDriver& d) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(d.IsEnabled(kSectionShapeControls[k]), c.steel[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionPickButtons[k]), c.steel[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionWidthControls[k]), c.width[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionBottomBarControls[k]), c.width[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionDepthControls[k]), c.depth[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionTopBarControls[k]), c.depth[k]) << c.kind << " " << k;
                EXPECT_EQ(d.IsEnabled(kSectionStirrupControls[k]), c.depth[k]) << c.kind << " " << k;
            }
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_GRADE), c.cover);
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_COVER), c.cover);
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_HAUNCH_I), c.haunch);
            EXPECT_EQ(d.IsEnabled(IDC_SECTION_HAUNCH_J), c.haunch);
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(d.Text(kSectionRowLabels[r]), CString(c.labels[r])) << c.kind << " row " << r;
            d.PressCancel();
        });
        // Cancel gives FALSE.
        EXPECT_FALSE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    }
    // None of the cancelled dialogs left an undo level.
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(SectionDesignDlgTest, ASteelBeamsTextIsRewrittenFieldByField)
{
    // Results are set present, to show that a design-text edit keeps them.
    Make(0, CSectBase::kBeam, kShapeH);
    doc.m_bResults = TRUE;
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        d.Type(kSectionShapeControls[0], L"Ｈ-400x200x8x13");
        d.Type(kSectionShapeControls[1], L"Ｈ-350x175x7x11");
        d.Type(kSectionShapeControls[2], L"Ｈ-400x200x8x13");
        d.Type(IDC_SECTION_HAUNCH_I, L"60");
        d.Type(IDC_SECTION_HAUNCH_J, L"45.5");
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    const CString t = Sect0().m_strDesignText;
    // The text keeps its fixed length whatever was typed.
    ASSERT_EQ(t.GetLength(), CSectBase::kDesignTextLength);
    // The shape names start at 0, 120 and 240, each padded to 26 characters, followed by a
    // six-character code: "    -1" for a typed name. Materials sit at 33 and 153 and haunches at
    // 41 and 281. The middle haunch at 161 keeps 0.0, and the cover at 360 keeps 0.0.
    ExpectTextFields(t, {
        {0, 32, Padded(L"Ｈ-400x200x8x13", 26) + L"    -1"}, {33, 7, L"SS400  "},  {41, 6, L"  60.0"},
        {120, 26, Padded(L"Ｈ-350x175x7x11", 26)},          {161, 6, L"   0.0"},    {153, 7, L"SS400  "},
        {240, 26, Padded(L"Ｈ-400x200x8x13", 26)},          {281, 6, L"  45.5"},    {360, 4, L" 0.0"},
    });
    // The design text does not touch the results.
    EXPECT_TRUE(doc.m_bResults);
    // The edit leaves the grid on the design-section table.
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSectionDesign);
}

TEST_F(SectionDesignDlgTest, AConcreteBeamsTextIsRewrittenAndRestoreBringsBackTheOpeningText)
{
    // An RC beam; its default top bars at position 0 read "2-D19".
    Make(1, CSectBase::kBeam, kShapeRectangle);
    const CString opened = Sect0().m_strDesignText;
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"2-D19"));
        d.Type(kSectionWidthControls[1], L"350");
        d.Type(kSectionDepthControls[1], L"700");
        d.Type(kSectionTopBarControls[0], L"4-D25/2-D22");
        d.Type(kSectionBottomBarControls[2], L"3-D25");
        d.Type(kSectionStirrupControls[1], L"4-D13-150");
        d.SelectText(IDC_SECTION_GRADE, L"SD390");
        d.Type(IDC_SECTION_COVER, L"5");
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    const CString t = Sect0().m_strDesignText;
    ASSERT_EQ(t.GetLength(), CSectBase::kDesignTextLength);
    // b × D at 48 and 168, bars at 65, 319 and 220. The chosen grade SD390 is written at 93, 213
    // and 333 for all three positions. The concrete Fc24 is at 60 and 180, the stirrup grade SD295
    // at 113 keeps its default, and the cover is at 360.
    ExpectTextFields(t, {
        {48, 11, L"  300X  600"},        {168, 11, L"  350X  700"},    {65, 13, L"4-D25/2-D22  "},
        {319, 13, L"3-D25        "},      {220, 12, L"4-D13-150   "},  {93, 6, L"SD390 "},
        {213, 6, L"SD390 "},              {333, 6, L"SD390 "},          {60, 4, L"Fc24"},
        {180, 4, L"Fc24"},                {113, 6, L"SD295 "},          {360, 4, L" 5.0"},
    });

    // "元に戻す" after typing brings back the text the dialog opened with.
    const CString edited = t;
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        // "Default" brings back the default bars. Restore then returns the text the dialog opened
        // with, so the stirrup typed afterwards is dropped as well, and "2-D10-200" reappears.
        d.Click(IDC_SECTION_DEFAULT);
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"2-D19"));
        d.Type(kSectionStirrupControls[0], L"2-D10-100");
        d.Click(IDC_SECTION_RESTORE);
        EXPECT_EQ(d.Text(kSectionTopBarControls[0]), CString(L"4-D25/2-D22"));
        EXPECT_EQ(d.Text(kSectionStirrupControls[0]), CString(L"2-D10-200"));
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    // OK after Restore stores the same text again. Two undos bring back the text Make stored and
    // the table bytes from before both edits.
    EXPECT_EQ(Sect0().m_strDesignText, edited);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Sect0().m_strDesignText, opened);
    EXPECT_EQ(TableBytes(), before);
}

TEST_F(SectionDesignDlgTest, ShapeNamesAndCoverAreKeptWithinTheirColumns)
{
    // Material (0 steel, 1 concrete); the field typed in and its text;
    // refused or not; the stored text's characters that show it (a name
    // cannot be typed past its column).
    const struct {
        // Material, field typed, text, whether OK is refused, and where the stored text starts.
        int material;
        UINT id;
        const wchar_t* text;
        bool refused;
        int from;
        const wchar_t* stored;
    } cases[] = {
        {0, kSectionShapeControls[0], L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0", false, 0, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {0, kSectionShapeControls[2], L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 240, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {1, IDC_SECTION_COVER, L"100", true, 0, nullptr},
        {1, IDC_SECTION_COVER, L"99.9", false, 360, L"99.9"},
        {1, IDC_SECTION_COVER, L"-1", true, 0, nullptr},
    };
    for (const auto& c : cases) {
        Make(c.material, CSectBase::kColumn, c.material == 0 ? kShapeH : kShapeRectangle);
        const CString before = Sect0().m_strDesignText;
        boxes.Clear();
        ui.ExpectDialog(IDD_SECTION, [&c](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            // A refused OK leaves the dialog open with one message, and the script cancels it, so
            // the row edit returns FALSE.
            EXPECT_EQ(d.IsOpen(), c.refused) << c.text;
            if (d.IsOpen())
                d.PressCancel();
        });
        EXPECT_EQ(EditRow(CZUV2Doc::kGridSectionDesign, 0), !c.refused) << c.text;
        EXPECT_EQ(boxes.Texts().size(), c.refused ? 1u : 0u) << c.text;
        const CString& after = Sect0().m_strDesignText;
        // Accepted or refused, the text keeps its fixed length.
        ASSERT_EQ(after.GetLength(), CSectBase::kDesignTextLength) << c.text;
        if (c.refused)
            EXPECT_EQ(after, before) << c.text;
        else
            EXPECT_EQ(after.Mid(c.from, CString(c.stored).GetLength()), CString(c.stored)) << c.text;
        // The columns after the field stay where they were.
        EXPECT_EQ(after.Mid(27, 5), before.Mid(27, 5)) << c.text;
    }
}

TEST_F(SectionDesignDlgTest, AJisButtonPutsTheShapeAndItsCodeAtItsPosition)
{
    files.WriteText(CatalogueFile(L"STEEL", 1), {L"// Ｈ形鋼", L"//名称", kHLine});
    Make(0, CSectBase::kBeam, kShapeH);
    // Puts the turned name "Hy-100x50x5x7" over the 13 characters at 240, so the picker at
    // position 2 opens with "turned" checked.
    Sect0().m_strDesignText = Sect0().m_strDesignText.Left(240) + L"Hy-100x50x5x7" + Sect0().m_strDesignText.Mid(253);
    ui.ExpectDialog(IDD_SECTION, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_SECTPICK, [](DialogDriver& p) {
            EXPECT_EQ(p.Check(IDC_PICK_TURNED), 1);
            p.PressOK();
        });
        d.Click(kSectionPickButtons[2]);
        EXPECT_EQ(d.Text(kSectionShapeControls[2]), CString(L"Hy-200x100x5.5x8"));
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    // A picked name ends in the code "     0" (file 0, entry 0), unlike the "-1" of a typed name.
    EXPECT_EQ(Sect0().m_strDesignText.Mid(240, 32), Padded(L"Hy-200x100x5.5x8", 26) + L"     0");

    // A catalogue name longer than the column is refused on OK: the text
    // would lose its end.
    files.WriteText(CatalogueFile(L"STEEL", 1),
                    {L"// Ｈ形鋼", L"//名称", kHLine, L"Ｈ-900x300x16x28(SN490B)-BUILT,4,900,300,16,28,18"});
    // The text before the refused edit, which must survive it.
    const CString kept = Sect0().m_strDesignText;
    ui.ExpectDialog(IDD_SECTION, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_SECTPICK, [](DialogDriver& p) {
            p.SetCheck(IDC_PICK_TURNED, 0);
            p.Select(IDC_PICK_ENTRIES, 1);
            p.PressOK();
        });
        d.Click(kSectionPickButtons[0]);
        // The name is longer than its 26-character column; the dialog shows it in full, but OK is
        // refused with one message.
        EXPECT_EQ(d.Text(kSectionShapeControls[0]), CString(L"Ｈ-900x300x16x28(SN490B)-BUILT"));
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        d.PressCancel();
    });
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(Sect0().m_strDesignText, kept);
}

TEST_F(SectionDesignDlgTest, WithoutAMaterialTheEditIsRefused)
{
    // Material 5 lies beyond the two materials, so the edit is refused with a message before any
    // dialog opens, leaving nothing to undo.
    Sect0().m_nMaterial = 5;
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"材料が定義されていません\nこの操作は無視されます。"));
    EXPECT_FALSE(doc.CanUndo());
}

// ---- the records' edits ----

TEST_F(CatalogueDlgTest, CancelChangesNothing)
{
    // Table; dialog.
    const struct {
        // The grid table, the dialog its row edit opens, and the field typed before cancelling.
        int gridKind;
        UINT dialog;
        UINT field;
    } cases[] = {
        {CZUV2Doc::kGridMaterials, IDD_MATE, IDC_MATE_NAME},
        {CZUV2Doc::kGridSections, IDD_SECT, IDC_SECT_NAME},
    };
    // Results are set present, to show that a cancelled edit does not clear them.
    doc.m_bResults = TRUE;
    const std::vector<uint8_t> before = TableBytes();
    for (const auto& c : cases) {
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            d.Type(c.field, L"X9");
            d.PressCancel();
        });
        EXPECT_FALSE(EditRow(c.gridKind, 0));
    }
    ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
        d.Type(kSectionShapeControls[0], L"X9");
        // Closing the design dialog, not cancelling it, also changes nothing.
        d.Close();
    });
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridSectionDesign, 0));
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.m_bResults);
}

// The plane program's section dialog keeps a box with a corner radius at one
// wall thickness on OK, and refuses dimensions that give no section of the
// shape with a message naming the condition: the dialog stays open with the
// focus in the field, and the section keeps what it held.
TEST_F(CatalogueDlgTest, ABoxWithACornerRadiusKeepsOneWallThickness)
{
    // A radius above half of P2, a radius above half of P1, a wall above half of P1, and an H with
    // P4 of 0. Each case carries its message and the index of the field that keeps the focus.
    const RefusedSectionDimensions refused[] = {
        {kShapeBox, {L"100", L"60", L"5", L"5", L"31"}, L"P5 には P2 の半分以下の数字を入力してください。", 4},
        {kShapeBox, {L"100", L"13", L"5", L"1", L"1168.27"}, L"P5 には P1 の半分以下の数字を入力してください。", 4},
        {kShapeBox, {L"100", L"100", L"60", L"60", L"0"}, L"P4 には P1 の半分以下の数字を入力してください。", 3},
        {kShapeH, {L"300", L"150", L"6.5", L"0", L"13"}, L"P4 には 0 より大きい数字を入力してください。", 3},
    };
    const std::vector<uint8_t> before = TableBytes();
    for (const auto& c : refused) {
        SCOPED_TRACE(CString(c.message).ToUtf8());
        boxes.Clear();
        bool open = false;
        ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
            // Reports whether the dialog stayed open after the refused OK.
            open = TypeRefusedDimensions(d, IDC_SECT_SHAPE, kSectDimensionControls, c);
        });
        EXPECT_FALSE(EditRow(CZUV2Doc::kGridSections, 0));
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
    }
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());

    boxes.Clear();
    ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) {
        d.Select(IDC_SECT_SHAPE, kShapeBox);
        // Typed in mm: P3 is 5 and P4 is 1, but the box is stored with P4 equal to P3, a single
        // wall thickness.
        const wchar_t* dims[5] = {L"100", L"100", L"5", L"1", L"10"};
        for (int i = 0; i < 5; ++i)
            d.Type(kSectDimensionControls[i], dims[i]);
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridSections, 0));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Sect0().m_nDimension[3], Sect0().m_nDimension[2]);
    const double P[5] = {10, 10, 0.5, 0.5, 1};
    double own[kPlanePropertyCount] = {};
    ASSERT_TRUE(PlaneSectionProperties(kShapeBox, P, own, false));
    EXPECT_EQ(Sect0().m_dProp[kPlanePropA], own[kPlanePropA]);
    EXPECT_EQ(Sect0().m_dProp[kPlanePropI], own[kPlanePropI]);
}

TEST_F(CatalogueDlgTest, ASectionEditWithANewMaterialIsOneUndoLevelInEitherUnitSystem)
{
    // kN first, then tf; each pass ends with nothing left to undo.
    for (int si : {1, 0}) {
        UseUnits(si);
        const double f = si == 1 ? 1.0 : kGravity;
        doc.m_bResults = TRUE;
        const std::vector<uint8_t> before = TableBytes();
        ui.ExpectDialog(IDD_SECT, [&](DialogDriver& d) {
            // Materials are listed as number:name from 1, and "新規材料" is the last choice, at index
            // 2.
            EXPECT_EQ(d.Items(IDC_SECT_MATERIAL), (std::vector<CString>{L"1:SS400", L"2:Fc24", L"新規材料"}));
            EXPECT_EQ(d.Selection(IDC_SECT_MATERIAL), 0);
            d.Type(IDC_SECT_NAME, L"G1");
            d.Select(IDC_SECT_KIND, CSectBase::kBeam);
            d.Type(kSectDimensionControls[0], L"700");
            // Dimensions are stored in hundredths of a mm, so 350.004 becomes 35000 and the extra
            // 0.004 is lost.
            d.Type(kSectDimensionControls[1], L"350.004");
            d.Select(IDC_SECT_MATERIAL, 2);
            // The new material comes after OK, in the force unit shown.
            ui.ExpectDialog(IDD_MATE, [&](DialogDriver& m) {
                EXPECT_EQ(m.Text(IDC_MATE_NAME), CString(L"SS400"));
                // Choosing RC changes the proposed name from SS400 to Fc21.
                m.Click(kMateKindControls[1]);
                EXPECT_EQ(m.Text(IDC_MATE_NAME), CString(L"Fc21"));
                // 2100 kN/cm² typed as shown: about 214.1 tf/cm² in the tf system, stored as 2100.
                m.Type(IDC_MATE_YOUNG, Shown(2100 / f));
                m.PressOK();
            });
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridSections, 0));
        ASSERT_EQ(doc.m_MateArray.GetSize(), 3);
        EXPECT_NEAR(doc.m_MateArray[2]->m_dYoungModulus, 2100, 1e-9) << si;
        const CSect& s = Sect0();
        EXPECT_EQ(s.GetName(), CString(L"G1"));
        EXPECT_EQ(s.m_nMaterial, 2);
        EXPECT_EQ(s.m_byMemberKind, CSectBase::kBeam);
        EXPECT_EQ(s.m_nDimension[0], 70000);
        EXPECT_EQ(s.m_nDimension[1], 35000);
        // A 70 × 35 cm rectangle: A = 2450 cm².
        EXPECT_NEAR(s.m_dProp[0], 70 * 35, 1e-9);
        // A section edit clears the results, while a design-text edit keeps them.
        EXPECT_FALSE(doc.m_bResults);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << si;
        EXPECT_FALSE(doc.CanUndo());
    }
}

// ---- through the grid's services ----

// The document's row edit and "0:新規" with the dialogs the program installs.
class GridDialogTest : public CatalogueDlgTest {
protected:
    // Installs the program's record dialogs, so the document's EditGridRow and the grid's "0:新規"
    // choice reach the dialogs scripted below.
    void SetUp() override
    {
        CatalogueDlgTest::SetUp();
        InstallRecordDialogs();
        Frame(2);
    }
    void TearDown() override
    {
        RemoveRecordDialogs();
        CatalogueDlgTest::TearDown();
    }
};

TEST_F(GridDialogTest, TheRowEditOfEachTableOpensItsDialogInEitherUnitSystem)
{
    for (int si : {1, 0}) {
        UseUnits(si);
        const double f = si == 1 ? 1.0 : kGravity;
        doc.m_bResults = TRUE;
        const std::vector<uint8_t> before = TableBytes();
        doc.m_GridKind = CZUV2Doc::kGridMaterials;
        ASSERT_TRUE(doc.CanEditGridRow());
        ui.ExpectDialog(IDD_MATE, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(L"Fc24"));
            EXPECT_EQ(d.Check(kMateKindControls[1]), 1);
            EXPECT_EQ(d.Text(IDC_MATE_STRENGTH), CString(L"24"));
            // Young's modulus is shown in the current system: divided by gravity in tf.
            EXPECT_EQ(d.Text(IDC_MATE_YOUNG), Shown(doc.m_MateArray[1]->m_dYoungModulus / f));
            d.Type(IDC_MATE_WEIGHT, Shown(24.5 / f));
            d.PressOK();
        });
        ASSERT_TRUE(doc.EditGridRow(1));
        EXPECT_NEAR(doc.m_MateArray[1]->m_dUnitWeight, 24.5, 1e-12) << si;
        EXPECT_FALSE(doc.m_bResults);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << si;

        doc.m_GridKind = CZUV2Doc::kGridSectionDesign;
        ASSERT_TRUE(doc.CanEditGridRow());
        doc.m_bResults = TRUE;
        ui.ExpectDialog(IDD_SECTION, [](DialogDriver& d) {
            d.Type(kSectionShapeControls[0], L"□-300x300x12x12");
            d.PressOK();
        });
        ASSERT_TRUE(doc.EditGridRow(0));
        EXPECT_EQ(Sect0().m_strDesignText.Left(15), CString(L"□-300x300x12x12"));
        // Through the grid as well, a design-text edit keeps the results, while the material edit
        // above cleared them.
        EXPECT_TRUE(doc.m_bResults);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << si;
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(GridDialogTest, TheNewChoiceOpensTheDialogAndACancelIsNoChange)
{
    // The grid's new-record choice, read from the string resources.
    const CString choice = LoadResString(strid::kNewMaterialChoice);
    // Table, column; the dialog "0:新規" opens; its name field.
    const struct {
        int gridKind;
        int column;
        UINT dialog;
        UINT name;
        // The new material becomes the third (3:N1); the new section becomes the second (2:N1).
        const wchar_t* cell; // the row's cell once the new record is confirmed
    } cases[] = {
        {CZUV2Doc::kGridSections, CSect::kColMaterial, IDD_MATE, IDC_MATE_NAME, L"3:N1"},
        {CZUV2Doc::kGridMembers, 3, IDD_SECT, IDC_SECT_NAME, L"2:N1"},
    };
    UseUnits(0);
    for (const auto& c : cases) {
        doc.m_GridKind = c.gridKind;
        doc.m_bResults = TRUE;
        const UINT levels = doc.m_nUndoLevel;
        const std::vector<uint8_t> before = TableBytes();
        ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressCancel(); });
        // The cell edit reports 1 even when the dialog is cancelled, but adds no undo level, keeps
        // the results and leaves the table bytes as they were.
        EXPECT_EQ(doc.SetGridCellText(0, c.column, choice, 1), 1);
        EXPECT_EQ(doc.m_nUndoLevel, levels) << c.gridKind;
        EXPECT_TRUE(doc.m_bResults) << c.gridKind;
        EXPECT_EQ(TableBytes(), before) << c.gridKind;

        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            d.Type(c.name, L"N1");
            d.PressOK();
        });
        EXPECT_EQ(doc.SetGridCellText(0, c.column, choice, 1), 1);
        CString cell;
        doc.GetGridCellText(0, c.column, cell);
        EXPECT_EQ(cell, CString(c.cell)) << c.gridKind;
        EXPECT_FALSE(doc.m_bResults);
        // One undo removes the new record and the cell change together and brings the undo level
        // back to where it started.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << c.gridKind;
        EXPECT_EQ(doc.m_nUndoLevel, levels);
    }
    // The new material in the tf system: the standard steel constants of a
    // new row, shown in tf and stored in kN.
    doc.m_GridKind = CZUV2Doc::kGridSections;
    // In the tf system, 2100 typed as tf/cm² is stored as 2100 × 9.80665, about 20594 kN/cm².
    ui.ExpectDialog(IDD_MATE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MATE_YOUNG_UNIT), CString(L"tf/cm^2"));
        d.Type(IDC_MATE_YOUNG, L"2100");
        d.PressOK();
    });
    EXPECT_EQ(doc.SetGridCellText(0, CSect::kColMaterial, choice, 1), 1);
    ASSERT_EQ(doc.m_MateArray.GetSize(), 3);
    EXPECT_NEAR(doc.m_MateArray[2]->m_dYoungModulus, 2100 * kGravity, 1e-9);
    // Section 0 now refers to the new material at index 2.
    EXPECT_EQ(Sect0().m_nMaterial, 2);
}

} // namespace
