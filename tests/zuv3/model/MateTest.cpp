#include "tests/support/ByteFixture.h"
#include "support/DocumentArchive.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

namespace {

class MateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
    }
    void TearDown() override { UnitSystem::Select(1); }
    CZUV3Doc doc;
};

constexpr double g = 9.80665;

} // namespace

TEST_F(MateTest, DefaultsAndCopy)
{
    CMate m;
    EXPECT_EQ(m.m_strName, CString(L"SS400"));
    EXPECT_EQ(m.m_byMaterialKind, CMate::kSteel);
    EXPECT_EQ(m.m_dYoungModulus, 0);
    EXPECT_EQ(m.m_dUnitWeight, 0);

    CMate a(L"Fc24", CMate::kRC, 1, 24);
    CMate b;
    b = a;
    EXPECT_EQ(b.m_strName, a.m_strName);
    EXPECT_EQ(b.m_byMaterialKind, a.m_byMaterialKind);
    EXPECT_EQ(b.m_dYoungModulus, a.m_dYoungModulus);
    EXPECT_EQ(b.m_dShearModulus, a.m_dShearModulus);
    EXPECT_EQ(b.m_dUnitWeight, a.m_dUnitWeight);
    EXPECT_EQ(b.m_dThermalCoefficient, a.m_dThermalCoefficient);
    EXPECT_EQ(b.m_dStrength, a.m_dStrength);
}

TEST_F(MateTest, StandardConstantsByKindInBothUnitSystems)
{
    const struct {
        int kind, si;
        double F, E, G, gamma, alpha, strength;
    } cases[] = {
        // kN system
        {0, 1, 0, 20500, 7900, 78.5, 0.000012, 235},
        {0, 1, 325, 20500, 7900, 78.5, 0.000012, 325},
        // RC: 3350 (23/24)² (Fc/60)^(1/3) = 2168.2 for Fc 21, G = E / 2.4 = 903.4
        {1, 1, 0, 2168, 903, 24.0, 0.00001, 21},
        {2, 1, 24, 2266, 944, 25.0, 0.00001, 24}, // 2266.89 and 944.54
        {3, 1, 0, 980, 0, 6.0, 0, 22.2},
        {4, 1, 300, 0, 0, 0, 0, 0},
        // tf system, gravitational values times g
        {0, 0, 0, 20593.965, 7943.3865, 76.9822025, 0.000012, 235},
        {1, 0, 0, 215 * g, 92 * g, 23.53596, 0.00001, 21},   // 210 √1.05 = 215.19, × 6/14 = 92.22
        {2, 0, 30, 257 * g, 110 * g, 24.516625, 0.00001, 30}, // 210 √1.5 = 257.20, × 6/14 = 110.23
        {3, 0, 30, 980, 0, 6.0, 0, 30},
        {4, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CMate m(L"Material-1234", c.kind, c.si, c.F);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " si " << c.si << " F " << c.F);
        EXPECT_EQ(m.m_strName, CString(L"Material-1"));
        EXPECT_EQ(m.m_byMaterialKind, c.kind);
        EXPECT_NEAR(m.m_dYoungModulus, c.E, 1e-9);
        EXPECT_NEAR(m.m_dShearModulus, c.G, 1e-9);
        EXPECT_DOUBLE_EQ(m.m_dUnitWeight, c.gamma);
        EXPECT_DOUBLE_EQ(m.m_dThermalCoefficient, c.alpha);
        EXPECT_DOUBLE_EQ(m.m_dStrength, c.strength);
    }
    // A kind above 4 sets no constants but is stored.
    CMate odd;
    odd.m_dYoungModulus = 5;
    odd.InitDefaults(L"X", 7, 1, 100);
    EXPECT_EQ(odd.m_dYoungModulus, 0);
    EXPECT_EQ(odd.m_dStrength, 0);
    EXPECT_EQ(odd.m_byMaterialKind, 7);
    EXPECT_EQ(odd.GetKindName(), CString(L"??" L"?"));
}

TEST_F(MateTest, StoredLayoutAndNameCut)
{
    CMate m(L"SN490B", CMate::kSteel, 1, 325);
    ByteFixture expected;
    expected.newClass("CMate", 1).str(L"SN490B").u8(0);
    expected.f64(20500).f64(7900).f64(78.5).f64(0.000012).f64(325);
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&m);
    }
    EXPECT_EQ(f.Data(), expected.bytes());

    // Plane-frame documents hold the same layout; a long name is cut.
    ByteFixture plane;
    plane.newClass("CMate", 1).str(L"ABCDEFGHIJKLMN").u8(1);
    plane.f64(2100).f64(900).f64(24).f64(0.00001).f64(24);
    DocumentLoadingArchive in(plane.bytes(), L"old.zu2", doc);
    auto* back = static_cast<CMate*>(in.ar.ReadObject(RUNTIME_CLASS(CMate)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strName, CString(L"ABCDEFGHIJ"));
    EXPECT_EQ(back->m_byMaterialKind, 1);
    EXPECT_EQ(back->m_dYoungModulus, 2100);
    EXPECT_EQ(back->m_dShearModulus, 900);
    EXPECT_EQ(back->m_dUnitWeight, 24);
    EXPECT_EQ(back->m_dThermalCoefficient, 0.00001);
    EXPECT_EQ(back->m_dStrength, 24);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    delete back;
}

TEST_F(MateTest, GridCellsInBothUnitSystems)
{
    const CMate m(L"SS400", CMate::kSteel, 0, 0);
    const wchar_t* kn[] = {L"SS400", L"0:S", L"20594", L"7943.39", L"76.9822", L"1.2e-05", L"235", L""};
    for (int col = 1; col <= 8; ++col) {
        CString text;
        const int length = m.GetCellText(col, text);
        EXPECT_EQ(text, CString(kn[col - 1])) << col;
        EXPECT_EQ(length, text.GetLength());
    }
    UnitSystem::Select(0);
    const wchar_t* tf[] = {L"2100", L"810", L"7.85"};
    for (int col = 3; col <= 5; ++col) {
        CString text;
        m.GetCellText(col, text);
        EXPECT_EQ(text, CString(tf[col - 3])) << col;
    }

    ChoiceList choices;
    EXPECT_EQ(CMate::GetColumnChoiceCount(CMate::kColKind), 5);
    EXPECT_EQ(CMate::GetColumnChoices(CMate::kColKind, choices), 5);
    EXPECT_EQ(choices[4], CString(L"4:その他"));
    EXPECT_EQ(CMate::GetColumnChoiceCount(CMate::kColYoungModulus), 0);
    EXPECT_EQ(CMate::GetColumnChoices(CMate::kColYoungModulus, choices), 0);
}

TEST_F(MateTest, TypedCells)
{
    CMate m(L"Fc21", CMate::kRC, 1, 0);
    const double E = m.m_dYoungModulus, G = m.m_dShearModulus;
    EXPECT_EQ(m.SetCellText(CMate::kColName, L"Fc21"), CellChange::Unchanged);
    EXPECT_EQ(m.SetCellText(CMate::kColName, L"Concrete-Fc21"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_strName, CString(L"Concrete-F"));
    EXPECT_EQ(m.SetCellText(CMate::kColKind, L"-3"), CellChange::CloseDesignWindow);
    EXPECT_EQ(m.m_byMaterialKind, 3);
    EXPECT_EQ(m.SetCellText(CMate::kColKind, L"5"), CellChange::Unchanged);
    EXPECT_EQ(m.SetCellText(CMate::kColKind, L"3:WOOD"), CellChange::Unchanged);
    EXPECT_EQ(m.m_byMaterialKind, 3);
    // A new strength keeps E and G.
    EXPECT_EQ(m.SetCellText(CMate::kColStrength, L"30"), CellChange::CloseDesignWindow);
    EXPECT_EQ(m.SetCellText(CMate::kColStrength, L"30"), CellChange::Unchanged);
    EXPECT_EQ(m.m_dYoungModulus, E);
    EXPECT_EQ(m.m_dShearModulus, G);
    EXPECT_EQ(m.SetCellText(CMate::kColThermalCoefficient, L"-2e-5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_dThermalCoefficient, 2e-5);
    EXPECT_EQ(m.SetCellText(CMate::kColUnitWeight, L"23"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_dUnitWeight, 23);
    EXPECT_EQ(m.SetCellText(9, L"1"), CellChange::Unchanged);

    // Typed values in the tf system are stored in kN.
    UnitSystem::Select(0);
    EXPECT_EQ(m.SetCellText(CMate::kColYoungModulus, L"2.05"), CellChange::ResultsDiscarded);
    EXPECT_NEAR(m.m_dYoungModulus, 20.1036325, 1e-12);
    EXPECT_EQ(m.SetCellText(CMate::kColShearModulus, L"-0.9"), CellChange::ResultsDiscarded);
    EXPECT_NEAR(m.m_dShearModulus, 0.9 * g, 1e-12);
    EXPECT_EQ(m.GetReportText(0).Mid(25, 12), CString(L"       2.050"));
}

TEST_F(MateTest, ReportRows)
{
    const CMate steel(L"SS400", CMate::kSteel, 1, 0);
    EXPECT_EQ(steel.GetReportText(0),
              CString(L"    1   SS400    0:S        20500.000    7900.000      78.500      1.200e-05    235.0\n"));
    EXPECT_EQ(steel.GetReportHtml(0),
              CString(L"<tr><td>1</td><td>SS400</td><td>0:S</td><td>20500</td><td>7900</td><td>78.5</td>"
                      L"<td>1.200e-05</td><td>235</td></tr>\n"));
    CMate other(L"<a&b>", 9, 1, 0);
    EXPECT_EQ(other.GetReportHtml(11),
              CString(L"<tr><td>12</td><td>&lt;a&amp;b&gt;</td><td>??" L"?</td><td>0</td><td>0</td><td>0</td>"
                      L"<td>0.000e+00</td><td>0</td></tr>\n"));
    // A wide name counts two columns when centred.
    const CMate wood(L"杉材", CMate::kWood, 1, 0);
    EXPECT_EQ(wood.GetReportText(1).Left(23), CString(L"    2    杉材    3:WOOD  "));
}
