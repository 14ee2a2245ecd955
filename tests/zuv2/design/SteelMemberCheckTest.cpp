// The steel member check record of the plane program's steel member list
// (CSMemb) on members computed by hand: reading the two rows, the forces of
// the long-term and the seismic case, moments along the member, the moment
// gradient factor, the allowables and the ratios at the three positions;
// tension, missing lateral-buckling values, a seismic case without span
// load, the rows it refuses and a zero section value.
#include "framework/base/File.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "zuv2/design/SMemb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace zuv2_steel_member_check_test {

using namespace zuv2;

// An H 300 x 150 of SS400 (F 235), 4 m long: A 46.78 cm², As 17.33 cm²,
// I 7210 cm⁴, Z 481 cm³, i 3.29 cm, 89000·Af/h 40050, ib·h/Af 8.84 (ib 3.978
// cm).
const wchar_t* const kNames = L"SS400      H1         Ｈ-300x150x6.5x9     ";
CString ValueRow(double F = 235, double A = 46.78, double Z = 481, double afh = 40050, double ibhAf = 8.84)
{
    return CString::Formatted(L"%5i,%5i,%5i,%8u,%4u,%9.1f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,"
                              L"%9.2f,%9.2f,%9.2f\n",
                              3, 4, 7, 0u, 0u, F, 4.0, 4.0, 4.0, 0.0, 0.0, A, 17.33, 7210.0, Z, 3.29, afh, ibhAf);
}

// Long-term: a column with 300 kN compression and end moments 30 and 10
// kN·m in one sense (diagram 30 → −10). Seismic: 20 kN more compression,
// shear 10 kN, end moments 20 kN·m (no span load).
const double kLong[9] = {300, 10, 30, -300, -10, 10, 0, 0, -10};
const double kSeismic[9] = {20, 10, 20, -20, -10, 20, 0, 0, 0};

class SteelMemberCheck : public ::testing::Test {
protected:
    CSDesign design;
    CSLength length;
    CSMemb m{design, length};

    void Load(const CString& values = ValueRow())
    {
        ASSERT_TRUE(m.ReadCsvRow(kNames, values));
        m.SetForces(CMember::kLongTerm, kLong);
        m.SetForces(CMember::kSeismic, kSeismic);
    }
};

TEST_F(SteelMemberCheck, ReadsTheRowsInNewtonsAndMillimetres)
{
    Load();
    EXPECT_EQ(m.m_strMaterial, CString(L"SS400"));
    EXPECT_EQ(m.m_strSection, CString(L"H1"));
    EXPECT_EQ(m.m_strDesignation, CString(L"Ｈ-300x150x6.5x9"));
    EXPECT_EQ(m.m_strZoneDesignation[1], m.m_strDesignation);
    EXPECT_EQ(m.m_nNodeI, 4);
    EXPECT_EQ(m.m_nNodeJ, 7);
    EXPECT_DOUBLE_EQ(m.m_dLength, 4000);
    for (int z = 0; z < CSMemb::kZones; ++z) {
        EXPECT_DOUBLE_EQ(m.m_dA[z], 4678);
        EXPECT_DOUBLE_EQ(m.m_dAs[z], 1733);
        EXPECT_DOUBLE_EQ(m.m_dI[z], 7.21e7);
        EXPECT_DOUBLE_EQ(m.m_dZ[z], 481000);
        EXPECT_DOUBLE_EQ(m.m_di[z], 32.9);
        EXPECT_DOUBLE_EQ(m.m_di2[z], 9999);
        EXPECT_NEAR(m.m_dib[z], 39.78, 1e-9);
        EXPECT_DOUBLE_EQ(m.m_dAfh[z], 400500);
    }
    EXPECT_DOUBLE_EQ(m.m_dPosition[1], 2000);
    // Forces: M (Mi, −Mc, −Mj), N and Q of the j end turned to the i end's
    // sense for N only.
    EXPECT_DOUBLE_EQ(m.m_dMoment[0][0], 30e6);
    EXPECT_DOUBLE_EQ(m.m_dMoment[1][0], 10e6);
    EXPECT_DOUBLE_EQ(m.m_dMoment[2][0], -10e6);
    EXPECT_DOUBLE_EQ(m.m_dAxial[2][0], 300e3);
    EXPECT_DOUBLE_EQ(m.m_dShear[2][1], -10e3);
}

TEST_F(SteelMemberCheck, ChecksTheThreePositionsAsComputedByHand)
{
    Load();
    // Λ = √(π² 205000 / (0.6 F)); λ = 4000 / 32.9 beyond it.
    EXPECT_NEAR(m.GetLambda(), 119.78908480518, 1e-9);
    const CSMemb::Result r = m.Check();
    const CSMemb::Position& i = r.at[0];
    const CSMemb::Position& c = r.at[1];
    const CSMemb::Position& j = r.at[2];
    EXPECT_NEAR(i.fcl, 63.1732642054482, 1e-9);
    EXPECT_NEAR(i.lambdaK, 121.580547112462, 1e-9);
    // C(L) from 30, 10, −10: 1.75 + 1.05/3 + 0.3/9; S1 (50, 10, −30) beyond
    // 2.3; S2 (10, 10, 10) a uniform moment.
    EXPECT_NEAR(i.CL, 2.1333333333333, 1e-12);
    EXPECT_DOUBLE_EQ(i.CS1, 2.3);
    EXPECT_DOUBLE_EQ(i.CS2, 1.0);
    // fb: 89000·Af/h / lb = 100.1 is passed by the buckling formula with C.
    EXPECT_NEAR(i.fbl, 135.968408165049, 1e-9);
    EXPECT_NEAR(i.fbs1, 206.202422954271, 1e-9);
    EXPECT_NEAR(i.fbs2, 168.765572794822, 1e-9);
    EXPECT_NEAR(i.fsl, 235 / (1.5 * std::sqrt(3.0)), 1e-12);
    EXPECT_NEAR(i.fss, 235 / std::sqrt(3.0), 1e-12);
    // The seismic case without span load: the whole seismic moment flips.
    EXPECT_NEAR(i.Ms1, 50e6, 1e-3);
    EXPECT_NEAR(i.Ms2, 10e6, 1e-3);
    EXPECT_NEAR(j.Ms1, -30e6, 1e-3);
    EXPECT_NEAR(j.Ms2, 10e6, 1e-3);
    EXPECT_NEAR(c.Ml, 10e6, 1e-3);
    // The centre takes N and Q from the j end.
    EXPECT_DOUBLE_EQ(c.Ql, -10e3);
    EXPECT_DOUBLE_EQ(c.Ns1, 320e3);
    EXPECT_DOUBLE_EQ(c.Qs, 20e3);

    const double atI[11] = {0.458710, 1.015144, 0.063795, 0.504117, 0.123189, 0.721880,
                            0.631645, 0.085060, 1.473854, 1.225997, 0.754834};
    const double atJ[11] = {0.152903, 1.015144, 0.063795, 0.302470, 0.123189, 0.721880,
                            0.631645, 0.085060, 1.168047, 1.024350, 0.754834};
    for (int k = 0; k < CSMemb::kRatios; ++k) {
        EXPECT_NEAR(i.ratio[k], atI[k], 5e-7) << k;
        EXPECT_NEAR(j.ratio[k], atJ[k], 5e-7) << k;
        EXPECT_NEAR(r.maxima[k], std::max(atI[k], atJ[k]), 5e-7) << k;
    }
    EXPECT_NEAR(r.largest, 1.473854, 5e-7);
    EXPECT_FALSE(r.incomputable);
}

// A member that carries no long-term moment gets end moments of rounding
// size from the analysis (kN·m of 1e-13 and less, of either sign): its C(L)
// is that of no moment, whatever the signs of the rounding.
TEST_F(SteelMemberCheck, AMemberWithoutMomentTakesCOfOneWhateverTheRounding)
{
    ASSERT_TRUE(m.ReadCsvRow(kNames, ValueRow()));
    const double noise[][3] = {{3e-13, 1e-13, -2e-13}, {-4e-14, 2e-13, 1e-13}, {1e-13, -1e-13, 5e-14}};
    for (const auto& n : noise) {
        const double forces[9] = {300, 0, n[0], -300, 0, n[2], 0, 0, n[1]};
        m.SetForces(CMember::kLongTerm, forces);
        m.SetForces(CMember::kSeismic, kSeismic);
        const CSMemb::Result r = m.Check();
        for (const CSMemb::Position& p : r.at)
            EXPECT_DOUBLE_EQ(p.CL, 1.0) << n[0] << " " << n[1] << " " << n[2];
    }
}

TEST_F(SteelMemberCheck, TensionAndMissingLateralBucklingValuesTakeTheirAllowables)
{
    const double ft = 235 / 1.5;
    struct Case {
        const char* what;
        double afh, ibhAf;
        double N; // long-term axial force at both ends, kN
        double fbl, fcl, fcs1;
    };
    const Case cases[] = {
        // Tension: F/1.5 long-term and F short-term instead of buckling.
        {"tension", 40050, 8.84, -300, 135.968408165049, ft, 235},
        // Without ib: no C, fb = min(89000·Af/h / lb, ft).
        {"no ib", 40050, 0, 300, 100.125, 63.1732642054482, 1.5 * 63.1732642054482},
        // Without 89000·Af/h: fb = ft.
        {"no 89000Af/h", 0, 8.84, 300, ft, 63.1732642054482, 1.5 * 63.1732642054482},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(ValueRow(235, 46.78, 481, c.afh, c.ibhAf));
        double longTerm[9];
        std::copy(kLong, kLong + 9, longTerm);
        longTerm[0] = c.N;
        longTerm[3] = -c.N;
        m.SetForces(CMember::kLongTerm, longTerm);
        const CSMemb::Result r = m.Check();
        EXPECT_NEAR(r.at[0].fbl, c.fbl, 1e-9);
        EXPECT_NEAR(r.at[0].fcl, c.fcl, 1e-9);
        // Ns1 = N + 20 keeps the sign of N.
        EXPECT_NEAR(r.at[0].fcs1, c.fcs1, 1e-9);
        if (c.ibhAf == 0)
            EXPECT_EQ(r.at[0].CL, 0.0);
        const CString sheet = m.FormatCheckSheet(r);
        EXPECT_EQ(sheet.Find(L" ib ="), c.afh != 0 && c.ibhAf != 0 ? sheet.Find(L"89000Af/h =") + 21 : -1);
        EXPECT_EQ(sheet.Find(L"89000Af/h =") >= 0, c.afh != 0);
    }
}

TEST_F(SteelMemberCheck, RefusesRowsItCannotRead)
{
    const struct {
        const wchar_t* names;
        bool ok;
    } cases[] = {
        {L"SS400      H1         Ｈ-300x150x6.5x9", true},
        {L"SS400ABCDEF H1 Ｈ-300", false},                  // material of 11 characters
        {L"SS400 H1234567890 Ｈ-300", false},               // section of 11
        {L"SS400 H1 Ｈ-1000x1000x100x100x12", false},       // designation of 22
        {L"SS400      G 1        Ｈ-300x150x6.5x9", false}, // a blank inside a name
        {L"SS400                 Ｈ-300x150x6.5x9", false}, // an empty name
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.ReadCsvRow(c.names, ValueRow()), c.ok) << CString(c.names).ToUtf8();
    // Seventeen values.
    CString shortRow = ValueRow();
    shortRow.Truncate(shortRow.ReverseFind(L','));
    EXPECT_FALSE(m.ReadCsvRow(kNames, shortRow));

    // A refused row leaves the member as it was.
    ASSERT_TRUE(m.ReadCsvRow(kNames, ValueRow()));
    EXPECT_FALSE(m.ReadCsvRow(L"SS400 G 1 Ｈ-200", ValueRow(325, 10, 100)));
    EXPECT_EQ(m.m_strSection, CString(L"H1"));
    EXPECT_DOUBLE_EQ(m.m_dF, 235);
    EXPECT_DOUBLE_EQ(m.m_dZ[0], 481000);
}

// The row is written with a decimal point; a process locale with a decimal
// comma does not change how it reads.
TEST_F(SteelMemberCheck, TheRowReadsAlikeUnderADecimalCommaLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const bool read = m.ReadCsvRow(kNames, ValueRow(235.5, 46.78));
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(m.m_dF, 235.5);
    EXPECT_DOUBLE_EQ(m.m_dA[0], 4678);
    EXPECT_DOUBLE_EQ(m.m_dZ[0], 481000);
}

TEST_F(SteelMemberCheck, AZeroSectionValueIsReportedAndTheMemberFails)
{
    // Z = 0 as a section given by A, As and I alone.
    Load(ValueRow(235, 46.78, 0));
    const CSMemb::Result r = m.Check();
    EXPECT_TRUE(std::isnan(r.at[0].ratio[0]));
    EXPECT_TRUE(std::isnan(r.maxima[3]));
    EXPECT_TRUE(r.incomputable);
    // The axial ratio is still computed.
    EXPECT_NEAR(r.maxima[1], 1.015144, 5e-7);
    TestFolder folder;
    const CString path = folder.Path() + L"list.txt";
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        EXPECT_TRUE(m.WriteCheckSheet(file));
    }
    const CString text = ReadCp932File(path);
    EXPECT_EQ(text.Find(L"inf"), -1);
    EXPECT_GE(text.Find(L"最大 #######    1.02"), 0) << text.ToUtf8();
    EXPECT_GE(text.Find(L"◆◆Z が0のため算定できない検定値（#）があります。◆◆\r\n"), 0) << text.ToUtf8();
}

TEST_F(SteelMemberCheck, ALargestRatioOfExactlyOneIsNotReported)
{
    Load();
    m.m_nDetailed = 0;
    CSMemb::Result r;
    for (double& v : r.maxima)
        v = 1.0;
    r.largest = 1.0;
    const CString sheet = m.FormatCheckSheet(r);
    EXPECT_EQ(sheet.Find(L"◆◆"), -1);
    // Without detailed output: the header and the ratio table only.
    EXPECT_EQ(sheet.Find(L"断面定数"), -1);
    EXPECT_EQ(
        sheet.Find(L"部材符号：H1(4-7) Ｌ＝ 400.0cm 断面：Ｈ-300x150x6.5x9 材料：SS400 Ｆ値：235N/mm2 Λ＝ 119.8\n"), 0);
    EXPECT_EQ(sheet.Right(2), CString(L"\n\n"));
}

} // namespace zuv2_steel_member_check_test
