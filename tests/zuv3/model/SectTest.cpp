#include "framework/base/Services.h"
#include "tests/support/ByteFixture.h"
#include "support/DocumentArchive.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class SectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
    }
    CZUV3Doc doc;
};

CSect Section(int shape, std::initializer_list<int> dims, int material = 0)
{
    CSect s;
    s.m_byShapeCode = static_cast<BYTE>(shape);
    int i = 0;
    for (int d : dims)
        s.m_nDimension[i++] = d;
    s.m_nMaterial = material;
    return s;
}

CString Cell(CZUV3Doc& doc, const CSect& s, int column)
{
    CString text;
    s.GetCellText(doc, column, text);
    return text;
}

std::string Utf8(const CString& s)
{
    return s.ToUtf8();
}

// The bytes of the current layout of a section.
ByteFixture CurrentLayout(const wchar_t* name, const wchar_t* catalogue, const wchar_t* text)
{
    ByteFixture b;
    b.newClass("CSect", 3).str(name).i32(1).u8(2).u8(4).i32(17).str(catalogue);
    const int dims[10] = {30000, 15000, 650, 900, 1300, 5, 6, 7, 8, 9};
    for (int d : dims)
        b.i32(d);
    for (int i = 0; i < 12; ++i)
        b.f64(i + 0.5);
    b.i32(99).i32(9000).i32(1).str(text);
    return b;
}

} // namespace

// ---- construction and copying ----

TEST_F(SectTest, DefaultsAndConstructors)
{
    const CSect s;
    EXPECT_EQ(s.m_strName, CString(L"新規断面"));
    EXPECT_EQ(s.m_byShapeCode, 0);
    EXPECT_EQ(Cell(doc, s, 5), CString(L"600"));
    EXPECT_EQ(Cell(doc, s, 6), CString(L"300"));
    EXPECT_EQ(s.m_dProp[kPropA], 0);
    EXPECT_EQ(s.m_nCatalogueNumber, -1);
    EXPECT_TRUE(s.m_strDesignText.IsEmpty());

    const CSect named(doc, L"ColumnC1-longer", CSect::kBeam);
    EXPECT_EQ(named.m_strName, CString(L"ColumnC1-l"));
    EXPECT_EQ(named.m_byMemberKind, CSect::kBeam);
    EXPECT_DOUBLE_EQ(named.m_dProp[kPropA], 1800);

    const CSect wall(L"W1", 1, 100, 80, 70, 60, 50, 40);
    EXPECT_EQ(wall.m_byShapeCode, kShapeDirect);
    EXPECT_EQ(wall.m_nMaterial, 1);
    const double expected[12] = {100, 80, 70, 60, 50, 40, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(wall.m_dProp[i], expected[i]) << i;
}

TEST_F(SectTest, CopyTakesEveryFieldButTheReservedOne)
{
    CSect a = Section(4, {30000, 15000, 650, 900, 1300, 1, 2, 3, 4, 5}, 1);
    a.m_strName = L"G1";
    a.m_byMemberKind = 1;
    a.m_nRotationAngle = 9000;
    a.m_strCatalogueName = L"Ｈ-300x150x6.5x9";
    a.m_nCatalogueNumber = 12;
    a.m_nTensionOnly = 1;
    a.m_strDesignText = L"text";
    a.m_nReserved = 42;
    for (int i = 0; i < 12; ++i)
        a.m_dProp[i] = i * 1.5;
    CSect b;
    b = a;
    EXPECT_EQ(b.m_strName, a.m_strName);
    EXPECT_EQ(b.m_byMemberKind, 1);
    EXPECT_EQ(b.m_byShapeCode, 4);
    EXPECT_EQ(b.m_nMaterial, 1);
    EXPECT_EQ(b.m_nRotationAngle, 9000);
    EXPECT_EQ(b.m_strCatalogueName, a.m_strCatalogueName);
    EXPECT_EQ(b.m_nCatalogueNumber, 12);
    EXPECT_EQ(b.m_nTensionOnly, 1);
    EXPECT_EQ(b.m_strDesignText, CString(L"text"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(b.m_nDimension[i], a.m_nDimension[i]);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(b.m_dProp[i], a.m_dProp[i]);
    EXPECT_EQ(b.m_nReserved, 0);
}

// ---- properties ----

TEST_F(SectTest, CatalogueSectionsCarrySteelTableDigits)
{
    // H-300x150x6.5x9 with r = 13 mm as a catalogue entry: the values of the
    // published steel table.
    CSect h = Section(4, {30000, 15000, 650, 900, 1300});
    h.m_nCatalogueNumber = 3;
    ASSERT_TRUE(h.UpdateProperties(doc));
    const struct {
        int index;
        double value;
    } table[] = {{kPropA, 46.78}, {kPropIy, 7210}, {kPropIz, 508}, {kPropZy, 481},
                 {kPropZz, 67.7}, {kPropiy, 12.4}, {kPropiz, 3.29}, {kPropAsy, 27}};
    for (auto t : table)
        EXPECT_NEAR(h.m_dProp[t.index], t.value, t.value * 1e-14) << t.index;

    // Typed by hand it keeps every digit.
    h.m_nCatalogueNumber = -1;
    ASSERT_TRUE(h.UpdateProperties(doc));
    EXPECT_NEAR(h.m_dProp[kPropA], 46.780708415, 1e-8);

    // With shear deformation by area the shear areas are the area.
    doc.ShearDeformationMode() = 1;
    ASSERT_TRUE(h.UpdateProperties(doc));
    EXPECT_EQ(h.m_dProp[kPropAsy], h.m_dProp[kPropA]);
    EXPECT_EQ(h.m_dProp[kPropAsz], h.m_dProp[kPropA]);
}

TEST_F(SectTest, UpdatePropertiesKeepsValuesItCannotCompute)
{
    CSect s(doc, L"C1", 0);
    const double area = s.m_dProp[kPropA];
    s.m_nDimension[1] = 0;
    EXPECT_FALSE(s.UpdateProperties(doc));
    EXPECT_EQ(s.m_dProp[kPropA], area);
    // The direct shape and codes beyond it keep what was typed.
    s.m_byShapeCode = kShapeDirect;
    s.m_dProp[kPropA] = 123;
    EXPECT_TRUE(s.UpdateProperties(doc));
    EXPECT_EQ(s.m_dProp[kPropA], 123);
    s.m_byShapeCode = 9;
    EXPECT_TRUE(s.UpdateProperties(doc));
    EXPECT_EQ(s.m_dProp[kPropA], 123);
}

// A typed dimension is taken as the section dialog takes it: one number,
// its absolute value up to 10,000,000 mm; any other text changes nothing.
TEST_F(SectTest, TypedDimensionsAreNumbersWithinTheDialogsRange)
{
    const struct {
        const wchar_t* text;
        CellChange change;
        int32_t stored; // P1, 1/100 mm
    } cases[] = {
        {L"abc", CellChange::Unchanged, 60000},
        {L"250mm", CellChange::Unchanged, 60000},
        {L"", CellChange::Unchanged, 60000},
        {L"1e30", CellChange::Unchanged, 60000},
        {L"10000000.01", CellChange::Unchanged, 60000},
        {L"-10000000.01", CellChange::Unchanged, 60000},
        {L"10000000", CellChange::ResultsDiscarded, 1000000000},
        {L"-250.5", CellChange::ResultsDiscarded, 25050},
        {L" 1e2 ", CellChange::ResultsDiscarded, 10000},
    };
    for (const auto& c : cases) {
        CSect s(doc, L"C1", 0);
        EXPECT_EQ(s.SetCellText(doc, CSect::kColP1, c.text), c.change) << Utf8(c.text);
        EXPECT_EQ(s.m_nDimension[0], c.stored) << Utf8(c.text);
    }
}

// The grid takes one dimension at a time, so a section can pass through
// dimensions that give no section; it then keeps the properties it had,
// and is no sound section for the commands that compute with them.
TEST_F(SectTest, ASectionWhoseDimensionsGiveNoSectionIsNotSound)
{
    CSect s = Section(kShapeBox, {20000, 20000, 5000, 5000});
    ASSERT_TRUE(s.UpdateProperties(doc));
    EXPECT_TRUE(s.IsSoundSection(doc));
    const double area = s.m_dProp[kPropA];
    EXPECT_EQ(s.SetCellText(doc, CSect::kColP5, L"150"), CellChange::ResultsDiscarded);
    EXPECT_EQ(s.m_nDimension[4], 15000);
    EXPECT_EQ(s.m_dProp[kPropA], area);
    EXPECT_FALSE(s.IsSoundSection(doc));
    EXPECT_EQ(s.m_dProp[kPropA], area) << "judged on a copy";
    EXPECT_EQ(s.SetCellText(doc, CSect::kColP5, L"100"), CellChange::ResultsDiscarded);
    EXPECT_TRUE(s.IsSoundSection(doc));
    EXPECT_LT(s.m_dProp[kPropA], area);
    // Typed properties are judged as the data check judges them.
    CSect direct(L"D", 0, 100, 80, 80, 10, 10, 10);
    EXPECT_TRUE(direct.IsSoundSection(doc));
    direct.m_dProp[kPropIy] = -1;
    EXPECT_FALSE(direct.IsSoundSection(doc));
}

TEST_F(SectTest, DepthsFollowShapeAndRotation)
{
    const struct {
        int shape;
        bool rotated;
        double y, z;
    } cases[] = {{0, false, 60, 30}, {0, true, 60, 60}, {1, false, 60, 60}, {2, true, 60, 60},
                 {3, true, 60, 60},  {4, false, 60, 30}, {5, false, 30, 60}, {5, true, 30, 60},
                 {6, false, 60, 30}, {7, false, 60, 30}, {7, true, 30, 60},  {8, false, 0, 0}};
    for (auto c : cases) {
        CSect s = Section(c.shape, {60000, 30000, 1000, 1000});
        s.m_nRotationAngle = c.rotated ? 9000 : 0;
        EXPECT_DOUBLE_EQ(s.GetDepthY(), c.y) << c.shape << c.rotated;
        EXPECT_DOUBLE_EQ(s.GetDepthZ(), c.z) << c.shape << c.rotated;
    }
}

// ---- designations ----

TEST_F(SectTest, DesignationsReadBackAsWritten)
{
    const struct {
        int shape;
        std::initializer_list<int> dims;
        const wchar_t* text;
        double width, depth;
    } cases[] = {
        {0, {60000, 30000}, L"bD-300x600", 300, 600},
        {1, {4000}, L"○-40", 40, 40},
        {2, {26740, 600}, L"φ-267.4x6", 267.4, 267.4},
        {3, {25000, 15000, 900, 900}, L"□-250x150x9x9", 150, 250},
        {3, {25000, 15000, 900, 900, 2250}, L"□-250x150x9x9-22.5", 150, 250},
        {4, {30000, 15000, 650, 900}, L"Ｈ-300x150x6.5x9", 150, 300},
        {4, {30000, 15000, 650, 900, 1300}, L"Ｈ-300x150x6.5x9-13", 150, 300},
        {5, {30000, 15000, 650, 900, 1300}, L"Hy-300x150x6.5x9-13", 300, 150},
        {6, {20000, 1000, 9000, 2000, 500}, L"Ｔ-200x10x90x20", 10, 200},
    };
    for (const auto& c : cases) {
        CSect s = Section(c.shape, c.dims);
        for (int tension : {0, 1}) {
            s.m_nTensionOnly = tension;
            const CString text = s.FormatDesignation();
            EXPECT_EQ(text, CString(c.text) + (tension ? L"[T]" : L"")) << Utf8(text);
            double w = 0, d = 0;
            EXPECT_TRUE(ParseDesignation(text, w, d)) << Utf8(text);
            EXPECT_DOUBLE_EQ(w, c.width) << Utf8(text);
            EXPECT_DOUBLE_EQ(d, c.depth) << Utf8(text);
        }
    }
    // The direct shape names its catalogue entry, else "直接入力".
    CSect direct = Section(7, {});
    direct.m_strCatalogueName = L"□-100x100x3.2";
    EXPECT_EQ(direct.FormatDesignation(), CString(L"直接入力"));
    direct.m_nCatalogueNumber = 2005;
    EXPECT_EQ(direct.FormatDesignation(), CString(L"□-100x100x3.2"));
    direct.m_strCatalogueName.Empty();
    EXPECT_EQ(direct.FormatDesignation(), CString(L"直接入力"));
    EXPECT_EQ(Section(8, {}).FormatDesignation(), CString(L"?"));
}

// ---- file layouts ----

TEST_F(SectTest, CurrentLayoutIsTheHandBuiltOne)
{
    CSect s;
    s.m_strName = L"G12";
    s.m_nMaterial = 1;
    s.m_byMemberKind = 2;
    s.m_byShapeCode = 4;
    s.m_nCatalogueNumber = 17;
    s.m_strCatalogueName = L"H-300";
    const int dims[10] = {30000, 15000, 650, 900, 1300, 5, 6, 7, 8, 9};
    std::copy(dims, dims + 10, s.m_nDimension);
    for (int i = 0; i < 12; ++i)
        s.m_dProp[i] = i + 0.5;
    s.m_nReserved = 99;
    s.m_nRotationAngle = 9000;
    s.m_nTensionOnly = 1;
    s.m_strDesignText = L"design";
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&s);
    }
    EXPECT_EQ(f.Data(), CurrentLayout(L"G12", L"H-300", L"design").bytes());
}

TEST_F(SectTest, LoadingCutsTextsToTheirFieldsAndRecomputes)
{
    const std::wstring longText(400, L'A');
    const ByteFixture b = CurrentLayout(L"ABCDEFGHIJKLM", L"0123456789012345678901234567890123", longText.c_str());
    DocumentLoadingArchive in(b.bytes(), L"a.zu3", doc);
    auto* s = static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect)));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    EXPECT_EQ(s->m_strName, CString(L"ABCDEFGHIJ"));
    EXPECT_EQ(s->m_strCatalogueName.GetLength(), 29);
    EXPECT_EQ(s->m_strDesignText, CString(std::wstring(364, L'A')));
    EXPECT_EQ(s->m_nMaterial, 1);
    EXPECT_EQ(s->m_byMemberKind, 2);
    EXPECT_EQ(s->m_nCatalogueNumber, 17);
    EXPECT_EQ(s->m_nDimension[9], 9);
    EXPECT_EQ(s->m_nReserved, 99);
    EXPECT_EQ(s->m_nRotationAngle, 9000);
    EXPECT_EQ(s->m_nTensionOnly, 1);
    // A catalogue H shape: recomputed and rounded, whatever the file held.
    EXPECT_NEAR(s->m_dProp[kPropA], 46.78, 1e-12);
    delete s;
}

TEST_F(SectTest, OlderSchemasReadTheirLayouts)
{
    for (int schema : {1, 2}) {
        ByteFixture b;
        b.newClass("CSect", static_cast<uint16_t>(schema)).str(L"C1").i32(0).u8(0).u8(0).i32(-1).str(L"");
        const int dims[10] = {40000, 40000};
        for (int d : dims)
            b.i32(d);
        for (int i = 0; i < 12; ++i)
            b.f64(0);
        b.i32(0).i32(0);
        if (schema == 1)
            b.i32(1).i32(2).i32(3).i32(4);
        else
            b.i32(1).u8(7).u8(8).u8(9);
        for (unsigned version : {219u, 220u}) {
            doc.m_nFileDataVersion = version;
            DocumentLoadingArchive in(b.bytes(), L"a.zu3", doc);
            auto* s = static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect)));
            ASSERT_NE(s, nullptr);
            SCOPED_TRACE(testing::Message() << "schema " << schema << " version " << version);
            EXPECT_EQ(in.ar.BytesRemaining(), 0u);
            EXPECT_EQ(s->m_nTensionOnly, schema == 1 ? 0 : 1);
            EXPECT_DOUBLE_EQ(s->m_dProp[kPropA], 1600);
            // From version 220 an empty text is replaced by the default one.
            if (version == 219)
                EXPECT_TRUE(s->m_strDesignText.IsEmpty());
            else
                EXPECT_EQ(s->m_strDesignText, s->BuildDesignText(doc));
            delete s;
        }
    }
}

TEST_F(SectTest, PlaneFrameRecordsFillTheMissingAxis)
{
    ByteFixture b;
    b.newClass("CSect", 3).str(L"P-1").i32(0).u8(3).u8(7);
    for (int d : {0, 0, 0, 0, 0, 11})
        b.i32(d);
    b.i32(9000);
    for (double v : {100.0, 80.0, 5000.0, 250.0, 240.0, 7.0, 6.5})
        b.f64(v);
    b.i32(4).str(L"Ｈ-200x100").i32(1).str(L"design text");
    DocumentLoadingArchive in(b.bytes(), L"frame.zu2", doc);
    auto* s = static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect)));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    // The plane values A, As, I, Z, i, 89000 Af/h, eta; the other axis of a
    // direct section takes the values of the bending axis.
    const double expected[12] = {100, 80, 80, 5000, 5000, 5000, 250, 250, 240, 240, 7.0, 6.5};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s->m_dProp[i], expected[i]) << i;
    EXPECT_EQ(s->m_nDimension[5], 11);
    EXPECT_EQ(s->m_nRotationAngle, 9000);
    EXPECT_EQ(s->m_nCatalogueNumber, 4);
    EXPECT_EQ(s->m_strCatalogueName, CString(L"Ｈ-200x100"));
    EXPECT_EQ(s->m_nTensionOnly, 1);
    EXPECT_EQ(s->m_strDesignText, CString(L"design text"));
    EXPECT_EQ(s->m_byMemberKind, 3);
    delete s;

    // A computed shape is recomputed from its dimensions.
    ByteFixture r;
    r.newClass("CSect", 3).str(L"R").i32(0).u8(0).u8(0);
    for (int d : {60000, 30000, 0, 0, 0, 0})
        r.i32(d);
    r.i32(0);
    for (int i = 0; i < 7; ++i)
        r.f64(1);
    r.i32(-1).str(L"").i32(0).str(L"");
    DocumentLoadingArchive in2(r.bytes(), L"FRAME.ZU2", doc);
    auto* rect = static_cast<CSect*>(in2.ar.ReadObject(RUNTIME_CLASS(CSect)));
    ASSERT_NE(rect, nullptr);
    EXPECT_DOUBLE_EQ(rect->m_dProp[kPropA], 1800);
    EXPECT_DOUBLE_EQ(rect->m_dProp[kPropIz], 135000);
    delete rect;
}

// The plane program's older sections: schema 1 ends after the catalogue
// name, schema 2 holds two more texts after the design text.
TEST_F(SectTest, PlaneFrameRecordsOfOlderSchemas)
{
    for (unsigned schema : {1u, 2u}) {
        SCOPED_TRACE(schema);
        ByteFixture b;
        b.newClass("CSect", static_cast<uint16_t>(schema)).str(L"P-1").i32(0).u8(1).u8(7);
        for (int d : {0, 0, 0, 0, 0, 0})
            b.i32(d);
        b.i32(0);
        for (double v : {100.0, 80.0, 5000.0, 250.0, 240.0, 0.0, 0.0})
            b.f64(v);
        b.i32(-1).str(L"");
        if (schema == 2)
            b.i32(1).str(L"design text").str(L"one").str(L"two");
        DocumentLoadingArchive in(b.bytes(), L"frame.zu2", doc);
        std::unique_ptr<CSect> s(static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect))));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(in.ar.BytesRemaining(), 0u);
        EXPECT_EQ(s->m_dProp[kPropIy], 5000);
        EXPECT_EQ(s->m_nTensionOnly, schema == 2 ? 1 : 0);
        EXPECT_EQ(s->m_strDesignText, CString(schema == 2 ? L"design text" : L""));
    }
}
