// The plane section: its stored layouts of every schema with the design text
// of older files, its properties, its grid, its design text and its report
// rows.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using zuv2::CSect;

namespace {

// A section record of the schema: "C1", material 1, beam, H shape
// 300 x 150 x 6.5 x 9 r 13, P6 77, rotation 9000, properties 1..7,
// catalogue number 12 "H-300x150"; schema 2 and 3 add the tension switch
// and the design text, schema 2 two more texts.
std::vector<uint8_t> SectRecord(unsigned schema, const wchar_t* designText = L"TEXT",
                                const double (&props)[7] = {1, 2, 3, 4, 5, 6, 7})
{
    ByteFixture b;
    b.newClass("CSect", static_cast<uint16_t>(schema));
    // Name, material index, member-kind byte and shape byte come first; then come six dimensions
    // in hundredths of a millimetre, with P6 last.
    b.str(L"C1").i32(1).u8(1).u8(4);
    for (int32_t p : {30000, 15000, 650, 900, 1300, 77})
        b.i32(p);
    // Rotation, then the seven stored properties, which a read replaces with computed ones.
    b.i32(9000);
    for (double p : props)
        b.f64(p);
    // Catalogue number and name end a schema 1 record; later schemas continue with the tension
    // switch and the design text.
    b.i32(12).str(L"H-300x150");
    if (schema == 1)
        return b.bytes();
    b.i32(1).str(designText);
    // Only schema 2 carries these two texts, and a schema 3 write-back contains neither of them.
    if (schema == 2)
        b.str(L"dropped 1").str(L"dropped 2");
    return b.bytes();
}

// Reads one CSect through a loading archive. The data version decides whether an old design text
// is converted, and the model, when given, supplies the material for a default text. The caller
// owns the result.
std::unique_ptr<CSect> ReadSect(const std::vector<uint8_t>& bytes, unsigned dataVersion,
                                zuv2::ModelContext* model = nullptr)
{
    LoadingArchive in(bytes, L"a.zu2");
    in.ar.m_nDataVersion = dataVersion;
    zuv2::SetArchiveModel(in.ar, model);
    return std::unique_ptr<CSect>(static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect))));
}

TEST(PlaneSection, EverySchemaReadsItsFields)
{
    const struct {
        unsigned schema;
        int32_t tension;
        const wchar_t* text;
    } rows[] = {
        {1, 0, L""}, // no tension switch nor design text: those of a new section
        {2, 1, L"TEXT"},
        {3, 1, L"TEXT"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "schema " << r.schema);
        // A file of 219 keeps a short design text as it is.
        auto s = ReadSect(SectRecord(r.schema), 219);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetName(), CString(L"C1"));
        EXPECT_EQ(s->m_nMaterial, 1);
        EXPECT_EQ(s->m_byMemberKind, 1);
        EXPECT_EQ(s->m_byShapeCode, 4);
        EXPECT_EQ(s->m_nDimension[4], 1300);
        EXPECT_EQ(s->m_nDimension[5], 77);
        EXPECT_EQ(s->m_nRotationAngle, 9000);
        EXPECT_EQ(s->m_nCatalogueNumber, 12);
        EXPECT_EQ(s->m_strCatalogueName, CString(L"H-300x150"));
        EXPECT_EQ(s->m_nTensionOnly, r.tension);
        EXPECT_EQ(s->m_strDesignText, CString(r.text));
        // The properties follow the shape, rounded as a catalogue section.
        EXPECT_NEAR(s->m_dProp[kPlanePropA], 46.78, 0.005);
        // The stored properties were 1 to 7, so a positive Afh and the area 46.78 can only come
        // from recomputing the H shape.
        EXPECT_GT(s->m_dProp[kPlanePropAfh], 0);
    }
}

TEST(PlaneSection, SchemaThreeIsWrittenAndReadBack)
{
    // 364 characters is long enough that a current file keeps the text as read.
    const std::wstring text(364, L'a');
    auto s = ReadSect(SectRecord(3, text.c_str()), zuv2::kDataVersion);
    ASSERT_NE(s, nullptr);
    // The stored properties were replaced by the computed ones; everything
    // else is written as it was read.
    double props[7];
    // The computed properties are copied so the expected bytes carry them in place of 1 to 7.
    std::copy(std::begin(s->m_dProp), std::end(s->m_dProp), props);
    EXPECT_NE(props[kPlanePropA], 1.0);
    EXPECT_EQ(StoredObject(*s, L"a.zu2"), SectRecord(3, text.c_str(), props));
    // The copy constructor must carry every stored field, including text and properties, to write
    // identical bytes.
    const CSect copy(*s);
    EXPECT_EQ(StoredObject(copy, L"a.zu2"), SectRecord(3, text.c_str(), props));
}

TEST(PlaneSection, UnknownSchemasAndCutRecordsEndTheLoad)
{
    // Schema 4 is beyond the known schemas, and cutting 3 bytes leaves the last field short; both
    // cases throw CArchiveException instead of returning an object.
    EXPECT_THROW(ReadSect(SectRecord(4), zuv2::kDataVersion), CArchiveException);
    std::vector<uint8_t> cut = SectRecord(3);
    cut.resize(cut.size() - 3);
    EXPECT_THROW(ReadSect(cut, zuv2::kDataVersion), CArchiveException);
}

// A design-text block as the fields lie: the designation in width columns,
// a blank, then 93 columns of the rest of the block.
std::wstring Block(const std::wstring& designation, size_t width, wchar_t mark)
{
    std::wstring b = designation;
    // resize would also cut a designation longer than width; every designation here fits.
    b.resize(width, L' ');
    b += L' ';
    // Five marks identify the block in a mismatch, and 88 dots make up the rest of the 93 columns.
    b += std::wstring(5, mark) + std::wstring(88, L'.');
    return b;
}

TEST(PlaneSection, DesignTextOfOlderFiles)
{
    // Older files counted a full-width character as two columns.
    const std::wstring two = L"ＨＴ-200x100", one = L"Ｈ-300", none = L"bD-300x600";
    // Block lengths are 24+1+93 = 118, then 119 and 120, and " 4.0" brings the total to 361; older
    // files saw all three designations as 26 columns because each full-width character counted as
    // two.
    const std::wstring older = Block(two, 24, L'1') + Block(one, 25, L'2') + Block(none, 26, L'3') + L" 4.0";
    // Widening pads each designation to 26 characters: 3 × 120 + 4 = 364.
    const std::wstring converted = Block(two, 26, L'1') + Block(one, 26, L'2') + Block(none, 26, L'3') + L" 4.0";
    // 361 + 3 = 364, exactly the full length, which a version 219 read keeps unconverted.
    const std::wstring exact = older + L"xyz";
    ASSERT_EQ(exact.size(), 364u);
    // 421 characters; widening makes 424, and the read cuts back to the 364 of converted, dropping
    // every z.
    const std::wstring tooLong = older + std::wstring(60, L'z');

    TestModel model;
    CMate steel(L"SN490", CMate::kSteel, 1, 0);
    // SectRecord stores material index 1, the second entry, so the default text checked at the end
    // is a steel one.
    model.records[TestModel::Table::Mate] = {&steel, &steel};

    const struct {
        const char* name;
        unsigned version;
        std::wstring stored, read;
    } rows[] = {
        {"widened per block", 219, older, converted},
        {"exactly 364 characters", 219, exact, exact},
        {"empty", 219, L"", L""},
        {"cut after the conversion", 219, tooLong, converted},
        {"current and long enough", 220, older, older},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto s = ReadSect(SectRecord(3, r.stored.c_str()), r.version, &model);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::wstring(s->m_strDesignText.GetString()), r.read);
    }

    // A current file with a text shorter than a block gets the default text
    // of its material.
    auto s = ReadSect(SectRecord(3, L"short"), 220, &model);
    ASSERT_NE(s, nullptr);
    // The five-character text is replaced by a full-length default text.
    EXPECT_EQ(s->m_strDesignText.GetLength(), CSectBase::kDesignTextLength);
    // The designation comes from the record's H dimensions, and [T] from the tension switch 1 that
    // schema 3 writes.
    EXPECT_EQ(s->m_strDesignText.Left(26).Trim(), CString(L"Ｈ-300x150x6.5x9-13[T]"));
    // Columns 27 to 31 hold catalogue number 12, right-aligned.
    EXPECT_EQ(s->m_strDesignText.Mid(27, 5), CString(L"   12"));
}

class PlaneSectionModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Indices 0, 1 and 2 are steel, RC and SRC; the grid shows them one higher and keeps 0 for
        // a new material.
        model.records[TestModel::Table::Mate] = {&steel, &rc, &src};
        model.names[TestModel::Table::Mate] = {L"SS400", L"FC24", L"SRC24"};
    }
    TestModel model;
    CMate steel{L"SS400", CMate::kSteel, 1, 0};
    CMate rc{L"FC24", CMate::kRC, 1, 0};
    CMate src{L"SRC24", CMate::kSRC, 1, 0};
};

TEST_F(PlaneSectionModel, NewSectionsAndTheirProperties)
{
    const CSect fresh;
    EXPECT_EQ(fresh.GetName(), CString(L"新規断面"));
    EXPECT_EQ(fresh.m_dProp[kPlanePropA], 0); // computed only when asked

    // The constructor cuts the name to 10 characters and computes properties at once for a 300 ×
    // 600 rectangle.
    const CSect g(model, L"G1-long-name", CSect::kBeam);
    EXPECT_EQ(g.GetName(), CString(L"G1-long-na"));
    EXPECT_EQ(g.m_byMemberKind, CSect::kBeam);
    // In centimetres: A = 30 × 60 = 1800, I = 30 × 60³ / 12 = 540000, Z = 30 × 60² / 6 = 18000,
    // and i uses 60 × 30³ / 12 = 135000 over A.
    EXPECT_DOUBLE_EQ(g.m_dProp[kPlanePropA], 1800);
    EXPECT_DOUBLE_EQ(g.m_dProp[kPlanePropAs], 1800 * 130.0 / 153);
    EXPECT_DOUBLE_EQ(g.m_dProp[kPlanePropI], 540000);
    EXPECT_DOUBLE_EQ(g.m_dProp[kPlanePropZ], 18000);
    EXPECT_DOUBLE_EQ(g.m_dProp[kPlanePropi], std::sqrt(135000.0 / 1800));
    EXPECT_EQ(g.FormatDesignation(), CString(L"bD-300x600"));

    // With this option the shear area equals A instead of A × 130 / 153.
    model.shearOption = TestModel::kShearAreaIsArea;
    EXPECT_DOUBLE_EQ(CSect(model, L"G", 1).m_dProp[kPlanePropAs], 1800);

    const CSect wall(L"W1", 2000, 1500, 3e6);
    EXPECT_EQ(wall.m_byShapeCode, kShapeDirect);
    EXPECT_EQ(wall.m_dProp[kPlanePropAs], 1500);
    EXPECT_EQ(wall.m_dProp[kPlanePropZ], 0);
    EXPECT_EQ(wall.FormatDesignation(), CString(L"直接入力"));

    // A catalogue section carries steel-table digits; one typed by hand not.
    CSect h;
    h.m_byShapeCode = kShapeH;
    // H 300 × 150 × 6.5 × 9 with radius 13, in hundredths of a millimetre.
    const int32_t dims[5] = {30000, 15000, 650, 900, 1300};
    std::copy(dims, dims + 5, h.m_nDimension);
    ASSERT_TRUE(h.UpdateProperties(model));
    const double exactArea = h.m_dProp[kPlanePropA];
    // Any catalogue number makes the next update round A to four significant digits.
    h.m_nCatalogueNumber = 3;
    ASSERT_TRUE(h.UpdateProperties(model));
    EXPECT_EQ(h.m_dProp[kPlanePropA], RoundSignificant(4, exactArea));
    EXPECT_NE(h.m_dProp[kPlanePropA], exactArea);

    // Invalid dimensions keep the properties and answer false.
    h.m_nDimension[1] = 0;
    // A zero width makes UpdateProperties fail and leaves the rounded area as it was.
    EXPECT_FALSE(h.UpdateProperties(model));
    EXPECT_EQ(h.m_dProp[kPlanePropA], RoundSignificant(4, exactArea));
    // There are eight shape choices, codes 0 to 7, so code 8 fails as well.
    h.m_byShapeCode = 8;
    EXPECT_FALSE(h.UpdateProperties(model));
}

TEST_F(PlaneSectionModel, GridColumnsParseRefuseAndAnswer)
{
    using C = CellChange;
    // The rows run in order on one section: the second "3" in column 2 is Unchanged because the
    // first already set it. A minus sign is dropped, so "-5" stores material 5, which lies past
    // the table and shows as missing.
    CSect s(model, L"C1", CSect::kColumn);
    ExpectCellRows(
        {
            {1, L"C1", C::Unchanged, L"C1"},
            {1, L"C2-0123456789", C::ResultsKept, L"C2-0123456"},
            {2, L"FC24", C::ResultsDiscarded, L"2:FC24"}, // by name
            {2, L"3", C::ResultsDiscarded, L"3:SRC24"},   // by number
            {2, L"3", C::Unchanged, L"3:SRC24"},
            {2, L"0:新規", C::Unchanged, L"3:SRC24"},     // a new material is the dialog's
            {2, L"-5", C::ResultsDiscarded, L"5: ?"},    // beyond the table: kept, shown missing
            {2, L"1", C::ResultsDiscarded, L"1:SS400"},
            {3, L"4", C::Unchanged, L"0:柱"},
            {3, L"-1", C::CloseDesignWindow, L"1:梁"},
            {4, L"8", C::Unchanged, L"0:矩形"},
            {4, L"3", C::ResultsDiscarded, L"3:箱形"},
            {5, L"-400", C::ResultsDiscarded, L"400"},
            // What the dialog refuses: text that is no number, beyond 10,000,000 mm.
            {5, L"abc", C::Unchanged, L"400"},
            {5, L"1e30", C::Unchanged, L"400"},
            {5, L"10000000.5", C::Unchanged, L"400"},
            {6, L"-300.5", C::ResultsDiscarded, L"300.5"},
            {7, L"12", C::ResultsDiscarded, L"12"},
            {8, L"12", C::ResultsDiscarded, L"12"},
            {9, L"0", C::Unchanged, L"0"},
            {9, L"30", C::ResultsDiscarded, L"30"},
            {7, L"16", C::ResultsDiscarded, L"16"}, // unequal walls lose the corner radius
            {9, L"0", C::Unchanged, L"0"},
            {8, L"9", C::ResultsDiscarded, L"9"},
            {9, L"20", C::ResultsDiscarded, L"20"}, // a radius copies P3 into P4
            {8, L"16", C::Unchanged, L"16"},
            {13, L"1", C::ResultsDiscarded, L"1:テンション"},
            {13, L"-1", C::Unchanged, L"1:テンション"},
            {14, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return s.SetCellText(model, column, text); },
        [&](int column) { return s.GetCellText(model, column); });
    // A box 400 × 300.5 with walls of 16 and radius 20; [T] comes from the tension switch set in
    // column 13.
    EXPECT_EQ(s.FormatDesignation(), CString(L"□-400x300.5x16x16-20[T]"));
    // The steel design text followed the shape and the dimensions (the
    // tension switch refreshes nothing).
    EXPECT_EQ(s.m_strDesignText.Left(26).Trim(), CString(L"□-400x300.5x16x16-20"));
    // Columns 33 to 39 hold the material name, here material 1 as typed in the grid.
    EXPECT_EQ(s.m_strDesignText.Mid(33, 7), CString(L"SS400  "));
    double P[5];
    // With no catalogue number nothing is rounded, so the section's area equals the one
    // PlaneSectionProperties gives for the same centimetre dimensions.
    s.GetDimensionsCm(P);
    double expected[kPlanePropertyCount] = {};
    ASSERT_TRUE(PlaneSectionProperties(kShapeBox, P, expected, false));
    EXPECT_EQ(s.m_dProp[kPlanePropA], expected[kPlanePropA]);
}

TEST_F(PlaneSectionModel, DimensionsShownByShape)
{
    const struct {
        BYTE shape;
        const wchar_t* shown[5];
    } rows[] = {
        {kShapeRectangle, {L"600", L"300", L"-", L"-", L"-"}},
        {kShapeCircle, {L"600", L"-", L"-", L"-", L"-"}},
        {kShapeBox, {L"600", L"300", L"0", L"0", L"0"}},
        {kShapeT, {L"600", L"300", L"0", L"0", L"-"}},
        {kShapeDirect, {L"600", L"300", L"-", L"-", L"-"}},
    };
    for (const auto& r : rows) {
        CSect s;
        // A default section shows 600 and 300 for its first two dimensions, and a dash marks a
        // dimension the shape does not use.
        s.m_byShapeCode = r.shape;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(s.GetCellText(model, CSect::kColP1 + k), CString(r.shown[k])) << int(r.shape) << " P" << k + 1;
    }
}

TEST_F(PlaneSectionModel, ShapeChangesAndTypedProperties)
{
    CSect h;
    h.m_byShapeCode = kShapeH;
    h.m_nCatalogueNumber = 40;
    h.m_strCatalogueName = L"H-600x200";
    h.m_strDesignText = L"some text";
    // Between the two H shapes the catalogue entry stays.
    EXPECT_EQ(h.SetCellText(model, CSect::kColShape, L"5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_nCatalogueNumber, 40);
    // The text was cleared and built anew for the steel.
    EXPECT_EQ(h.m_strDesignText.Left(2), CString(L"Hy"));
    // Code 7 is direct input, which drops the catalogue number to -1.
    EXPECT_EQ(h.SetCellText(model, CSect::kColShape, L"7"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_nCatalogueNumber, -1);
    EXPECT_EQ(h.FormatDesignation(), CString(L"直接入力"));

    CSect g(model, L"G1", CSect::kBeam);
    g.m_nCatalogueNumber = 2;
    // Typing a property switches the section to direct input, keeps the absolute value and clears
    // the catalogue number; typing the same value again changes nothing.
    EXPECT_EQ(g.SetCellText(model, CSect::kColI, L"-123.5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(g.SetCellText(model, CSect::kColI, L"123.5"), CellChange::Unchanged);
    EXPECT_EQ(g.m_byShapeCode, kShapeDirect);
    EXPECT_EQ(g.m_nCatalogueNumber, -1);
    EXPECT_EQ(g.m_dProp[kPlanePropA], 1800);
    EXPECT_EQ(g.m_dProp[kPlanePropI], 123.5);
    for (int k = kPlanePropZ; k < kPlanePropertyCount; ++k)
        EXPECT_EQ(g.m_dProp[k], 0) << k;
    EXPECT_EQ(g.GetCellText(model, CSect::kColA), CString(L"1800"));
    EXPECT_EQ(g.GetCellText(model, CSect::kColI), CString(L"123.5"));
}

TEST_F(PlaneSectionModel, ChoiceCountsAndLists)
{
    // Materials give the three table entries plus "0:新規"; kind, shape and tension have fixed
    // lists, and a numeric column has none.
    EXPECT_EQ(CSect::GetColumnChoiceCount(model, CSect::kColMaterial), 4);
    EXPECT_EQ(CSect::GetColumnChoiceCount(model, CSect::kColMemberKind), 4);
    EXPECT_EQ(CSect::GetColumnChoiceCount(model, CSect::kColShape), 8);
    EXPECT_EQ(CSect::GetColumnChoiceCount(model, CSect::kColTension), 2);
    EXPECT_EQ(CSect::GetColumnChoiceCount(model, CSect::kColA), 0);
    ChoiceList list;
    ASSERT_EQ(CSect::GetColumnChoices(model, CSect::kColMaterial, list), 4);
    EXPECT_EQ(list[0], CString(L"0:新規"));
    EXPECT_EQ(list[2], CString(L"2:FC24"));
    ASSERT_EQ(CSect::GetColumnChoices(model, CSect::kColShape, list), 8);
    EXPECT_EQ(list[5], CString(L"5:Ｈ形弱軸"));
    EXPECT_EQ(CSect::GetColumnChoices(model, CSect::kColP1, list), 0);
}

TEST_F(PlaneSectionModel, DefaultDesignTexts)
{
    // Material and shape are set after construction, so BuildDesignText sees them in place of the
    // constructor's choices.
    auto text = [&](const wchar_t* name, int material, int kind, BYTE shape = kShapeRectangle) {
        CSect s(model, name, kind);
        s.m_nMaterial = material;
        s.m_byShapeCode = shape;
        return s.BuildDesignText(model);
    };
    auto pad = [](const wchar_t* t, size_t n) {
        std::wstring w = t;
        w.resize(n, L' ');
        return w;
    };
    // Four padded fields of 14, 14, 7 and 13 characters, then a grade; the beam and column rows
    // differ only in the fourth field.
    const std::wstring rcBeamBars = pad(L"2-D19", 14) + pad(L"2-D19", 14) + pad(L"SD345", 7) + pad(L"2-D10-200", 13) + L"SD295";
    const std::wstring rcColumnBars = pad(L"2-D19", 14) + pad(L"2-D19", 14) + pad(L"SD345", 7) + pad(L"22-D10-100", 13) + L"SD295";
    const std::wstring noBars = pad(L"", 28) + pad(L"SD345", 7) + pad(L"", 13) + L"SD295";
    // The steel head holds the designation in 27 columns, catalogue number -1 in five columns and
    // a blank, and the material name in 8 columns.
    const std::wstring steelHead = pad(L"bD-300x600", 27) + L"   -1 " + pad(L"SS400", 8) + L"   0.0 " + L"    0X    0";
    const std::wstring srcHead = pad(L"bD-300x600", 27) + L"   -1 " + pad(L"SRC24", 8) + L"   0.0 " + L"  300X  600 SRC2 2-D19";
    const struct {
        const char* name;
        CString text;
        int column;
        std::wstring field;
    } rows[] = {
        {"RC beam: cover by the name", text(L"FG1", 1, 1), 360, L" 5.0"},
        {"RC beam named G", text(L"G1", 1, 1), 360, L" 4.0"},
        {"RC beam bars", text(L"G1", 1, 1), 65, rcBeamBars},
        {"RC beam bars at the j end", text(L"G1", 1, 1), 305, rcBeamBars},
        {"RC beam outline", text(L"G1", 1, 1), 48, L"  300X  600 FC24"},
        {"RC column hoops", text(L"C1", 1, 0), 65, rcColumnBars},
        {"RC column centre without bars", text(L"C1", 1, 0), 185, noBars},
        {"RC circular column", text(L"C1", 1, 0, kShapeCircle), 48, L"    0X  600 FC24 " + pad(L"8-D19", 14) + L"8-D19"},
        {"SRC: cover 4.0 whatever the name", text(L"FC1", 2, 0), 360, L" 4.0"},
        {"SRC column hoops", text(L"FC1", 2, 0), 100, L"22-D10-200"},
        {"SRC beam", text(L"FG1", 2, 1), 0, srcHead},
        {"steel", text(L"G1", 0, 1), 0, steelHead},
        {"steel cover", text(L"FG1", 0, 1), 360, L" 0.0"},
        {"no material", text(L"G1", 7, 1), 0, L""},
    };
    // An empty field stands for a material past the table, whose text must be empty; every other
    // text must be full length with the field at its column.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const CString field(r.field.c_str());
        if (field.IsEmpty()) {
            EXPECT_TRUE(r.text.IsEmpty());
            continue;
        }
        ASSERT_EQ(r.text.GetLength(), CSectBase::kDesignTextLength);
        EXPECT_EQ(r.text.Mid(r.column, field.GetLength()), field);
    }
}

TEST_F(PlaneSectionModel, ReportRowsAndTheDesignTable)
{
    // Row index 2 prints as number 3, and the name is centred in 11 columns.
    CSect s(model, L"G<1>", CSect::kBeam);
    s.m_nMaterial = 1;
    // The second value, 1529.41, is 1800 × 130 / 153.
    EXPECT_EQ(s.GetReportText(model, 2),
              CString(L"    3 ") + CenterToWidth(L"G<1>", 11) + L" " + CenterToWidth(L"FC24", 11) +
                  L"    1800.00    1529.41    540000.00   bD-300x600\n");
    EXPECT_EQ(s.GetReportHtml(model, 2),
              CString(L"<tr><td>3</td><td>G&lt;1&gt;</td><td>FC24</td><td class = \"textr\">1800.00</td>"
                      L"<td class = \"textr\">1529.41</td><td class = \"textr\">540000.00</td>"
                      L"<td class = \"textl\">bD-300x600</td></tr>\n"));
    s.m_nMaterial = 3;
    // Index 3 is past the three materials, so the name falls back to "Undefined".
    EXPECT_EQ(s.GetMateName(model), CString(L"Undefined"));
    EXPECT_NE(s.GetReportText(model, 0).Find(L"Undefined"), -1);

    CString cell;
    // Design column 2 gives the designation, and column 3 gives a fixed prompt.
    s.GetDesignCellText(2, cell);
    EXPECT_EQ(cell, CString(L"bD-300x600"));
    s.GetDesignCellText(3, cell);
    EXPECT_EQ(cell, CString(L"行番号をダブルクリック"));
}

TEST_F(PlaneSectionModel, EndDepthsAndHaunches)
{
    CSect g(model, L"G1", CSect::kBeam);
    g.m_nMaterial = 1;
    double i = 0, j = 0;
    // A depth of 600 mm at both ends reads back as 60.
    g.GetEndDepths(model, i, j); // builds the text first
    EXPECT_EQ(i, 60);
    EXPECT_EQ(j, 60);
    std::wstring text = g.m_strDesignText.GetString();
    // Six characters at column 41 set the i-end haunch to 45.0, and five at column 294 set the
    // j-end depth to 800 mm, read back as 80.
    text.replace(41, 6, L"  45.0");
    text.replace(294, 5, L"  800");
    g.m_strDesignText = text.c_str();
    g.GetEndDepths(model, i, j);
    EXPECT_EQ(j, 80);
    double haunch[2];
    g.GetHaunchLengths(haunch);
    EXPECT_EQ(haunch[0], 45);
    // The j-end haunch field was left as built, so it reads 0.
    EXPECT_EQ(haunch[1], 0);
}

} // namespace
