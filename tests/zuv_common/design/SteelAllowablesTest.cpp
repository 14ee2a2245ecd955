// The allowable-stress rules of the steel checks against hand-computed
// values, the design strengths of the grades and the acting stresses.
#include "zuv_common/design/SteelAllowables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SteelAllowables, DesignStrengthOfGrades)
{
    struct Case {
        const wchar_t* grade;
        double F;
    } cases[] = {
        {L"SS400", 235},   {L"STKR400", 235}, {L"SM490", 325},  {L"BCR295", 295},  {L"BCP235", 235},
        {L"BCP325", 325},  {L"SS490", 275},   {L"SS540", 375},  {L"SM520", 355},   {L"SM570", 400},
        {L"STK490", 325},  {L"STK500", 355},  {L"STKT540", 390}, {L"STKT590", 440}, {L"SN400", 235},
        {L"SM550", 385},   {L"SM590", 440},
        // The quality letter names toughness, not strength.
        {L"SN400B", 235},  {L"SN490C", 325},  {L"SM490A", 325}, {L"SN490B", 325},
        // Unknown names, and a short one judged as a whole.
        {L"SD345", 0},     {L"", 0},          {L"400", 235},    {L"40", 0},        {L"SS400D", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSteelF(c.grade), c.F) << c.grade;
}

TEST(SteelAllowables, TensionShearAndBuckling)
{
    const SteelBasicAllowables a = GetSteelBasicAllowables(235);
    EXPECT_NEAR(a.ftL, 156.67, 0.005);
    EXPECT_EQ(a.ftS, 235);
    EXPECT_NEAR(a.Lambda, 119.84, 0.005);
    EXPECT_NEAR(a.fsL, 90.45, 0.005); // 235 / (1.5 √3)
    EXPECT_NEAR(a.fsS, 135.68, 0.005);

    // λ = 100: μ = 0.8344, μ² = 0.6963, fcL = 235 (1 - 0.27852) / (1.5 + 0.46420).
    EXPECT_NEAR(GetCompressionAllowable(235, 100), 86.32, 0.005);
    // λ = 150 beyond Λ: 18 x 235 / (65 x 1.5667).
    EXPECT_NEAR(GetCompressionAllowable(235, 150), 41.54, 0.005);
    // Both formulas meet at Λ: 18 F / 65 = 0.2769 F.
    EXPECT_NEAR(GetCompressionAllowable(235, a.Lambda), 18.0 * 235 / 65, 1e-9);
    EXPECT_NEAR(GetCompressionAllowable(235, a.Lambda * (1 + 1e-12)), 18.0 * 235 / 65, 1e-6);
    EXPECT_NEAR(GetCompressionAllowable(235, 0), 235 / 1.5, 1e-9);
}

TEST(SteelAllowables, BendingWithLateralBuckling)
{
    const SteelBasicAllowables a = GetSteelBasicAllowables(325);
    EXPECT_NEAR(a.Lambda, 101.90, 0.005);
    // lb = 300, ib = 4 (λb = 75), 89000 Af/h = 30000: fb1 = 100, fb2 =
    // 325 (0.66667 - 0.26667 x 0.5417) below ftL = 216.67.
    SteelBendingAllowables b = GetBendingAllowables(a, 300, 4.0, 30000);
    EXPECT_EQ(b.lambdaB, 75);
    EXPECT_NEAR(b.fb1, 100.0, 1e-9);
    EXPECT_NEAR(b.fb2, 169.72, 0.005);
    EXPECT_NEAR(b.fbL, 169.72, 0.005);
    EXPECT_NEAR(b.fbS, 254.58, 0.005);

    // A closed section: no ib and no 89000 Af/h gives fb = ftL, short-term F.
    b = GetBendingAllowables(a, 300, 0, 0);
    EXPECT_EQ(b.lambdaB, 0);
    EXPECT_EQ(b.fb2, 0);
    EXPECT_NEAR(b.fbL, 216.667, 0.001);
    EXPECT_EQ(b.fbS, 325);
    // An H shape braced everywhere (lb = 0): fb1 = ftL.
    b = GetBendingAllowables(a, 0, 4.0, 30000);
    EXPECT_NEAR(b.fb1, 216.667, 0.001);
    // A short span: fb1 caps at ftL, fb2 = 325 (2/3 - 4/15 (2.5 / 101.90)²)
    // stays just below it; fb takes the larger.
    b = GetBendingAllowables(a, 10, 4.0, 30000);
    EXPECT_NEAR(b.fb1, 216.667, 0.001);
    EXPECT_NEAR(b.fb2, 216.6145, 0.0001);
    EXPECT_NEAR(b.fbL, 216.667, 0.001);
}

// The moment gradient factor C lowers the buckling term of fb2; the plane
// program's steel member list takes Λ from Euler's load at 0.6 F.
TEST(SteelAllowables, BendingWithAMomentGradientAndEulersSlenderness)
{
    const SteelBasicAllowables a = GetSteelBasicAllowables(325);
    // As above with C = 2: fb2 = 325 (2/3 - 4/15 x 0.5417 / 2).
    SteelBendingAllowables b = GetBendingAllowables(a, 300, 4.0, 30000, 2.0);
    EXPECT_NEAR(b.fb2, 193.194, 0.001);
    EXPECT_NEAR(b.fbL, 193.194, 0.001);
    // C = 0 (no C known): fb1 alone.
    b = GetBendingAllowables(a, 300, 4.0, 30000, 0.0);
    EXPECT_EQ(b.fb2, 0);
    EXPECT_NEAR(b.fbL, 100.0, 1e-9);

    // Λ = π √(205000 / (0.6 x 235)); beyond it 18 F / 65 (Λ / λ)².
    const double Lambda = GetEulerCriticalSlenderness(235);
    EXPECT_NEAR(Lambda, 119.789085, 1e-6);
    EXPECT_NEAR(GetCompressionAllowable(235, 4000 / 32.9, Lambda), 63.1732642, 1e-6);
    EXPECT_NEAR(GetCompressionAllowable(235, 0, Lambda), 235 / 1.5, 1e-9);
}

TEST(SteelAllowables, BendingCoefficientFollowsTheMomentDiagram)
{
    const struct {
        double a, m, b, C;
    } cases[] = {
        {10, 20, 5, 1.0},                            // the middle governs
        {10, -2, 4, 1.0},                            // same-sign ends, the middle on the other side
        {10, 5, -2, 1.75 + 1.05 * 0.2 + 0.3 * 0.04}, // double curvature: M1 = 10, M2 = −2
        {10, 8, 6, 1.75 - 1.05 * 0.6 + 0.3 * 0.36},  // single curvature
        {-4, -6, 8, 1.0},                            // ends of both signs, the middle beyond the start
        {8, -5, -4, 1.0},                            // ... beyond the end on the other side
        {6, 6, 6, 1.0},                              // uniform
        {6, 0, -6, 2.3},                             // double curvature, at most 2.3
        {0, 0, 0, 1.0},                              // no moment
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalcBendingCoefficient(c.a, c.m, c.b), c.C, 1e-12) << c.a << " " << c.m << " " << c.b;
}

TEST(SteelAllowables, ActingStresses)
{
    // Tension acts on Ae, compression on A.
    EXPECT_EQ(GetAxialStress(-100, 25, 20), -50);
    EXPECT_EQ(GetAxialStress(100, 25, 20), 40);
    EXPECT_EQ(GetBendingStress(50, 500), 100);
    EXPECT_EQ(GetShearStress(30, 20), 15);
    // No tension area: a zero force gives no number, which the checks catch.
    EXPECT_TRUE(std::isnan(GetAxialStress(0, 25, 0)));
}

} // namespace
