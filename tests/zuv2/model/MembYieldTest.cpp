// The load factor at which a member's end forces reach its strengths.
#include "zuv2/model/Memb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using zuv2::CMemb;

namespace {

// Factor expected where a component never reaches a bound: no increment, an increment under 1e-5,
// a zero strength, a set mark, or growth toward a zero bound.
constexpr double kNever = 1e100;
// Factor expected where a force already sits at or past the bound it grows toward, as when an
// axial 100 with increment 1 meets the bound 100.
constexpr double kAlready = 1e-5;

using Six = std::array<double, 6>;

// One table row: the eight strengths and four marks copied into the member, the six end forces F
// with their increments dF, and the six factors expected back.
struct YieldCase {
    const char* name;
    std::array<float, 8> strength;
    std::array<int, 4> marks;
    Six F, dF;
    Six expected;
};

// Axial and shear bounds of 1e10 leave only the moment bounds of 5000 within reach; in the first
// case the moment at i gives (5000 - 10) / 5 = 998.
constexpr std::array<float, 8> kDefaults = {1e10f, -1e10f, 1e10f, 1e10f, 5000.0f, -5000.0f, -5000.0f, 5000.0f};
// Distinct magnitudes let each expected factor show the bound it reached: compression at i with F
// 10 and dF 10 runs to 100 at (100 - 10) / 10 = 9.
constexpr std::array<float, 8> kSmall = {100.0f, -50.0f, 40.0f, 30.0f, 500.0f, -400.0f, -300.0f, 200.0f};
constexpr std::array<int, 4> kNoMarks = {0, 0, 0, 0};

// In the other-direction case the axial -60, already past the -50 bound, still runs on to 100 at
// (100 + 60) / 1 = 160.
const YieldCase kYieldCases[] = {
    {"defaults, small forces",
     kDefaults, kNoMarks, {1, 1, 10, -1, -1, -10}, {2, 2, 5, -2, -2, 5},
     {(1e10 - 1) / 2, (1e10 - 1) / 2, (1e10 - 1) / 2, (1e10 - 1) / 2, (5000.0 - 10) / 5, (5000.0 + 10) / 5}},
    {"no increment", kSmall, kNoMarks, {10, 5, 50, -10, -5, 20}, {0, 0, 0, 0, 0, 0},
     {kNever, kNever, kNever, kNever, kNever, kNever}},
    {"increment below 1e-5 is none", kSmall, kNoMarks, {0, 0, 0, 0, 0, 0}, {9e-6, -9e-6, 9e-6, 9e-6, -9e-6, 9e-6},
     {kNever, kNever, kNever, kNever, kNever, kNever}},
    // Growing compression at i runs to slot 0; at j the sign is opposite.
    {"compression, positive shears and moments", kSmall, kNoMarks, {10, 10, 100, -10, 10, 50}, {10, 10, 100, -10, 10, 50},
     {9, 9, 3, 2, 4, 3}},
    // The reverse directions run to tension, the negative shear bound and
    // the stored-negative moment slots.
    {"tension, negative shears and moments", kSmall, kNoMarks, {-10, -10, -100, 10, -10, -50}, {-10, -10, -100, 10, -10, -50},
     {4, 4, 3, 2, 3, 5}},
    {"already at or beyond", kSmall, kNoMarks, {100, 40, 600, -100, -30, 250}, {1, 1, 1, -1, -1, 1},
     {kAlready, kAlready, kAlready, kAlready, kAlready, kAlready}},
    {"beyond in the other direction is no bound", kSmall, kNoMarks, {-60, 0, -450, 0, 0, -350}, {1, 0, 1, 0, 0, -1},
     {160, kNever, kNever, kNever, 950, kAlready}},
    {"zero strengths never yield",
     {0, 0, 0, 0, 0, 0, 0, 0}, kNoMarks, {1, 1, 1, 1, 1, 1}, {1, -1, 1, -1, 1, -1},
     {kNever, kNever, kNever, kNever, kNever, kNever}},
    {"a zero bound leaves the other direction",
     {0, -50, 40, 0, 0, -400, 0, 200}, kNoMarks, {0, 0, 0, 0, 0, 0}, {-1, 1, -2, -1, 1, 1},
     {50, kNever, 40, kNever, 200, 200}},
    {"axial mark", kSmall, {1, 0, 0, 0}, {500, 0, 0, -500, 0, 0}, {1, 1, 1, -1, 1, 1},
     {kNever, kNever, 40, 30, 500, 200}},
    {"shear and bending marks", kSmall, {0, 1, 1, 1}, {0, 100, 900, 0, 100, 900}, {1, 1, 1, 1, 1, 1},
     {100, 50, kNever, kNever, kNever, kNever}},
};

} // namespace

TEST(PlaneMemberYield, FactorsOfEachComponent)
{
    for (const YieldCase& c : kYieldCases) {
        // All cases share one test, so the trace tags each failure with the case name.
        SCOPED_TRACE(c.name);
        CMemb m;
        std::copy(c.strength.begin(), c.strength.end(), m.strength);
        std::copy(c.marks.begin(), c.marks.end(), m.yieldMark);
        // Every slot starts at -1, which no case expects, so a slot the method leaves unwritten
        // fails.
        double factors[6] = {-1, -1, -1, -1, -1, -1};
        const double smallest = m.CalcYieldFactors(c.F.data(), c.dF.data(), factors);
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(factors[k], c.expected[k]) << "factor " << k;
        // The returned value must equal the smallest of the six factors.
        EXPECT_DOUBLE_EQ(smallest, *std::min_element(c.expected.begin(), c.expected.end()));
    }
}

// The force at the returned factor lies on the strength reached.
TEST(PlaneMemberYield, ForcesAtTheFactorReachTheStrength)
{
    // One load whose moment at j is expected to yield first, checked against the strength itself
    // rather than against a table value.
    CMemb m;
    std::copy(kSmall.begin(), kSmall.end(), m.strength);
    const double F[6] = {3, -4, 120, -3, 4, -80};
    const double dF[6] = {0.5, 0.25, -30, -0.5, -0.25, -25};
    double factors[6];
    const double lambda = m.CalcYieldFactors(F, dF, factors);
    // The smallest factor is expected to come from slot 5, the moment at j.
    EXPECT_DOUBLE_EQ(lambda, factors[5]);
    EXPECT_NEAR(F[5] + lambda * dF[5], m.strength[CMemb::kMyuPlusJ], 1e-9);
    // No other component reaches its bound before lambda.
    for (int k = 0; k < 6; ++k)
        EXPECT_GE(factors[k], lambda);
}
