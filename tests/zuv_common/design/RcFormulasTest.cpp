// The reinforced-concrete formula library: bar tables and bar texts,
// concrete and rebar allowables against the numbers worked by hand, and the
// section capacities at their branch points, against an independent
// evaluation of the same closed forms (the values beside each case).
#include "zuv_common/design/RcFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RcFormulas, BarTexts)
{
    struct Case {
        const wchar_t* spec;
        double area;
        int count;
        double perimeter;
    } cases[] = {
        {L"4-D25", 20.28, 4, 32.0},
        {L"4-d25", 4 * 4.91, 4, 4 * 7.86}, // any letter but D: the plain-bar table
        {L"2-R13", 2 * 1.33, 2, 2 * 4.08},
        {L"3-D14", 0.0, 3, 0.0},           // no such size
        {L"4-D51", 4 * 20.27, 4, 64.0},    // D51 at its nominal area
        {L"12-D6", 12 * 0.32, 12, 24.0},
        {L"4D25", 0.0, 4, 0.0},            // no hyphen: the count of the whole text
        {L"", 0.0, 0, 0.0},
        {L"1234567890-D25", 0.0, 0, 0.0},  // a count of ten characters is not read
        {L"4-D1234567890", 0.0, 4, 0.0},   // nor a size of ten
        {L"4-D", 0.0, 4, 0.0},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_NEAR(GetBarTotalArea(c.spec, &count), c.area, 1e-9) << CString(c.spec).ToUtf8();
        EXPECT_EQ(count, c.count) << CString(c.spec).ToUtf8();
        EXPECT_NEAR(GetBarTotalPerimeter(c.spec), c.perimeter, 1e-9) << CString(c.spec).ToUtf8();
    }
    // One bar's area with the count and the size; a hoop field reads up to
    // its second hyphen.
    int count = 0, size = 0;
    EXPECT_NEAR(ParseBarSpec(L"43-D13-100", count, size), 1.27, 1e-12);
    EXPECT_EQ(count, 43);
    EXPECT_EQ(size, 13);
    EXPECT_EQ(ParseBarSpec(L"5", count, size), 0.0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(size, 0);
}

TEST(RcFormulas, ConcreteValues)
{
    struct Case {
        const wchar_t* spec;
        double Ec, Fc, lfc, sfc, n, lfs, sfs, lfaTop, lfaOther, sfaTop, sfaOther, fbTop, fbOther;
    } cases[] = {
        // Ec = 3.35 x 1000 x (23/24)² x 0.4^(1/3); bond min(1.6, 0.9 + 0.64)
        // and min(2.4, 1.35 + 0.96); strength 24/40 + 0.9.
        {L"FC24", 2266.8946, 24, 8, 16, 15, 0.73, 1.095, 1.54, 2.31, 2.31, 3.465, 1.2, 1.5},
        {L"fc24", 2266.8946, 24, 8, 16, 15, 0.73, 1.095, 1.54, 2.31, 2.31, 3.465, 1.2, 1.5},
        // Fc/30 up to 21, 0.49 + Fc/100 above.
        {L"FC21", 2168.2067, 21, 7, 14, 15, 0.7, 1.05, 1.4, 2.1, 2.1, 3.15, 1.14, 1.425},
        {L"FC22", 2202.0904, 22, 22.0 / 3, 44.0 / 3, 15, 0.71, 1.065, 22.0 / 15, 2.2, 2.2, 3.3, 1.16, 1.45},
        // n by Fc: 13 up to 36, 11 up to 48, 9 above; γ 23.5 above 36.
        {L"FC36", 2594.9465, 36, 12, 24, 13, 0.85, 1.275, 1.86, 2.79, 2.79, 4.185, 1.44, 1.8},
        {L"FC48", 2981.6366, 48, 16, 32, 11, 0.97, 1.455, 2.18, 3.27, 3.27, 4.905, 1.68, 2.1},
        // Three characters after "FC": FC22.5 is 22, FC100 is 100 (γ 0).
        {L"FC22.5", 2202.0904, 22, 22.0 / 3, 44.0 / 3, 15, 0.71, 1.065, 22.0 / 15, 2.2, 2.2, 3.3, 1.16, 1.45},
        {L"FC100", 0, 100, 100.0 / 3, 200.0 / 3, 9, 1.49, 2.235, 3.56667, 5.35, 5.35, 8.025, 2.72, 3.4},
        // Above 60 there is no unit weight: Ec 0, the allowables stand.
        {L"FC72", 0, 72, 24, 48, 9, 1.21, 1.815, 2.82, 4.23, 4.23, 6.345, 2.16, 2.7},
        // Lightweight concrete: γ 19 in Ec, no allowable stress, n 15.
        {L"LC27", 1608.9172, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0},
        // Nothing readable.
        {L"", 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0},
        // "FC" without a number: Fc 0, and the bond strength's constant.
        {L"FCinf", 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0.72, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.spec).ToUtf8());
        EXPECT_NEAR(GetConcreteYoung(c.spec), c.Ec, 5e-4);
        double Fc = -1, lfc = -1, sfc = -1, n = -1;
        GetConcreteCompressionAllowable(c.spec, Fc, lfc, sfc, &n);
        EXPECT_NEAR(Fc, c.Fc, 1e-12);
        EXPECT_NEAR(lfc, c.lfc, 1e-12);
        EXPECT_NEAR(sfc, c.sfc, 1e-12);
        EXPECT_EQ(n, c.n);
        double lfs = -1, sfs = -1;
        GetConcreteShearAllowable(c.spec, lfs, sfs);
        EXPECT_NEAR(lfs, c.lfs, 1e-12);
        EXPECT_NEAR(sfs, c.sfs, 1e-12);
        double a[4] = {-1, -1, -1, -1};
        GetConcreteBondAllowable(c.spec, a[0], a[1], a[2], a[3]);
        EXPECT_NEAR(a[0], c.lfaTop, 1e-5);
        EXPECT_NEAR(a[1], c.lfaOther, 1e-12);
        EXPECT_NEAR(a[2], c.sfaTop, 1e-12);
        EXPECT_NEAR(a[3], c.sfaOther, 1e-12);
        double top = -1, other = -1;
        GetConcreteBondStrength(c.spec, top, other);
        EXPECT_NEAR(top, c.fbTop, 1e-12);
        EXPECT_NEAR(other, c.fbOther, 1e-12);
    }
}

TEST(RcFormulas, RebarAllowables)
{
    struct Case {
        const wchar_t* grade;
        double mainL, mainS, hoopL, hoopS;
    } cases[] = {
        {L"SD295A", 195, 295, 195, 295}, {L"SD345", 215, 345, 195, 345}, {L"SD390", 215, 390, 195, 390},
        {L"SR235", 0, 0, 0, 0},          {L"", 0, 0, 0, 0},
        {L"345/295", 195, 295, 195, 295}, // "295" is looked for first
    };
    for (const Case& c : cases) {
        double l = -1, s = -1;
        GetRebarAllowable(c.grade, l, s);
        EXPECT_EQ(l, c.mainL) << CString(c.grade).ToUtf8();
        EXPECT_EQ(s, c.mainS) << CString(c.grade).ToUtf8();
        GetHoopAllowable(c.grade, l, s);
        EXPECT_EQ(l, c.hoopL) << CString(c.grade).ToUtf8();
        EXPECT_EQ(s, c.hoopS) << CString(c.grade).ToUtf8();
    }
}

// 60 x 60 cm with 5-D25 on each face (25.35 cm²), Fc 24 and σy 345 N/mm²
// (kN, m): M0 = 0.8 at σy D = 419.796, b D Fc = 8640, Nb = 0.396 x 8640 =
// 3421.44, Nmax = 8640 + 2 at σy = 10389.15.
TEST(RcFormulas, RectangularUltimateMoment)
{
    const double b = 0.6, D = 0.6, at = 25.35e-4, Fc = 24000, sy = 345000;
    struct Case {
        double N, Mu;
    } cases[] = {
        {0.0, 419.796},
        {1000.0, 0.5 * 1000 * 0.6 * (1 - 1000.0 / 8640) + 419.796}, // 685.074
        {-1000.0, 0.4 * -1000 * 0.6 + 419.796},                     // 179.796
        {-1749.15, 0.0},                                            // -2 at σy
        {-1749.16, 0.0},
        {3421.44, 0.12096 * 0.6 * 0.36 * 24000 + 419.796}, // at Nb: 1046.858
        {10389.15, 0.0},                                    // Nmax
        {12000.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcRectUltimateMoment(b, D, at, Fc, sy, c.N), c.Mu, 1e-6) << c.N;
    for (const double bad : {0.0, -1.0}) {
        EXPECT_EQ(CalcRectUltimateMoment(bad, D, at, Fc, sy, 0), 0.0);
        EXPECT_EQ(CalcRectUltimateMoment(b, bad, at, Fc, sy, 0), 0.0);
        EXPECT_EQ(CalcRectUltimateMoment(b, D, at, bad, sy, 0), 0.0);
        EXPECT_EQ(CalcRectUltimateMoment(b, D, at, Fc, bad, 0), 0.0);
    }
}

// The same section with n = 15 and dt = 6.805 cm: long-term (fc 8000, ft
// 215000 kN/m²) and short-term (16000, 345000). At N = 0 the cracked axis
// lies at 17.68 cm and the tension bars govern (Icr ft / (n (D - dt - xn)));
// at 1000 kN long-term the concrete edge governs with xn = 36.92 cm; far in
// compression the uncracked section (M1 with xn beyond D); in tension the
// bars alone (Δ < 0): at ft (D - 2 dt) + N (D - 2 dt) / 2.
TEST(RcFormulas, RectangularAllowableMoment)
{
    const double at = 25.35e-4;
    struct Case {
        double fc, ft, N, Ma;
    } cases[] = {
        {8000, 215000, 0, 256.29085},      {16000, 345000, 0, 411.25740},
        {8000, 215000, 1000, 245.43812},   {16000, 345000, 1000, 520.22674},
        {8000, 215000, 3000, 55.59786},    {8000, 215000, -1000, 25.35e-4 * 215000 * 0.4639 - 1000 * 0.4639 / 2},
        {16000, 345000, 6000, 111.19571},
        // Beyond the section's compression capacity and beyond the bars'
        // tension: 0.
        {8000, 215000, 4000, 0.0},         {8000, 215000, -1090.1, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcRectAllowableMoment(0.6, 0.6, 0.06805, at, at, c.fc, c.ft, c.N, 15), c.Ma, 5e-5)
            << c.fc << " " << c.N;
    // dt 0 stands for D / 10; no tension bars carry nothing without
    // compression.
    EXPECT_EQ(CalcRectAllowableMoment(0.6, 0.6, 0.0, at, at, 8000, 215000, 0, 15),
              CalcRectAllowableMoment(0.6, 0.6, 0.06, at, at, 8000, 215000, 0, 15));
    EXPECT_EQ(CalcRectAllowableMoment(0.6, 0.6, 0.06805, 0, 0, 8000, 215000, 0, 15), 0.0);
    // The column dispatch: both layers on each face, symmetric.
    EXPECT_EQ(CalcColumnAllowableMoment(L"3-D25", L"2-D25", 0.6, 0.6, 0.06805, 8000, 215000, 1000, 15),
              CalcRectAllowableMoment(0.6, 0.6, 0.06805, at, at, 8000, 215000, 1000, 15));
    EXPECT_EQ(CalcColumnUltimateMoment(L"5-D25", L"", 0.6, 0.6, 0.06805, 24000, 345000, 1000),
              CalcRectUltimateMoment(0.6, 0.6, at, 24000, 345000, 1000));
}

// A circle of 60 cm with 12-D25 in a ring 6.805 cm inside (the same values
// from an independent evaluation of the halving searches).
TEST(RcFormulas, CircularMoments)
{
    const double D = 0.6, dt = 0.06805, ab = 5.07e-4;
    struct Case {
        double N, Ma, Mu;
    } cases[] = {
        {-1000, 35.72726, 255.20876}, // large tension: the bars alone
        {0, 155.33740, 438.34146},    // the concrete edge governs
        {1000, 144.11108, 574.40731},
        {2000, 77.95258, 655.73291},  // the whole section in compression
        {4000, 0.0, 632.88358},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CalcCircleAllowableMoment(D, dt, 12, ab, 8000, 215000, c.N, 15), c.Ma, 5e-3) << c.N;
        EXPECT_NEAR(CalcCircleUltimateMoment(D, dt, 12, ab, 24000, 345000, c.N, 2.05e8, 0.003, 0.002), c.Mu, 5e-3)
            << c.N;
    }
    // The dispatch reads the bar size after the letter, whatever the
    // letter, and uses the deformed-bar area: 12-D6 is D6.
    EXPECT_EQ(CalcColumnUltimateMoment(L"12-D6", L"", 0, D, dt, 24000, 345000, 500),
              CalcCircleUltimateMoment(D, dt, 12, 0.32e-4, 24000, 345000, 500, 2.05e8, 0.003, 0.002));
    EXPECT_GT(CalcColumnUltimateMoment(L"12-D6", L"", 0, D, dt, 24000, 345000, 500),
              CalcCircleUltimateMoment(D, dt, 12, 0.0, 24000, 345000, 500, 2.05e8, 0.003, 0.002));
    EXPECT_DOUBLE_EQ(CalcColumnAllowableMoment(L"12-r25", L"9-D29", 0, D, dt, 8000, 215000, 1000, 15),
              CalcCircleAllowableMoment(D, dt, 12, ab, 8000, 215000, 1000, 15));
    // Fewer than two bars have no ring: 0.
    for (int nb : {0, 1})
        EXPECT_EQ(CalcCircleUltimateMoment(D, dt, nb, ab, 24000, 345000, 0, 2.05e8, 0.003, 0.002), 0.0) << nb;
    // A force that no neutral axis in [0, 5 D] balances (the section's full
    // compression with the bars at yield) gives 0, not the last partial
    // value.
    const double full = 3.14159265358979 * D * D / 4 * 24000 + 12 * ab * 345000;
    EXPECT_EQ(CalcCircleUltimateMoment(D, dt, 12, ab, 24000, 345000, full, 2.05e8, 0.003, 0.002), 0.0);
    // A force that is no number ends both searches with 0 (never a hang).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CalcCircleAllowableMoment(D, dt, 12, ab, 8000, 215000, nan, 15), 0.0);
    EXPECT_EQ(CalcCircleUltimateMoment(D, dt, 12, ab, 24000, 345000, nan, 2.05e8, 0.003, 0.002), 0.0);
}

} // namespace
