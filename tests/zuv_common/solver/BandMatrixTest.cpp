#include "zuv_common/solver/BandMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>
#include <random>
#include <vector>

namespace {

// A random symmetric matrix of the given order whose strictly lower triangle
// holds NaN, so that reading it shows.
std::vector<double> UpperOnly(int order, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-5.0, 5.0);
    std::vector<double> K(size_t(order) * order, std::numeric_limits<double>::quiet_NaN());
    for (int r = 0; r < order; ++r)
        for (int c = r; c < order; ++c)
            K[r * order + c] = u(rng);
    return K;
}

double StoredSum(const BandMatrix& K)
{
    double s = 0.0;
    for (size_t i = 0; i < K.ValueCount(); ++i)
        s += std::fabs(K.Data()[i]);
    return s;
}

// 20 equations, B = 6, tall columns 15 (from row 2) and 19 (from row 0).
BandLayout TwoTallColumns()
{
    BandLayout layout;
    layout.size = 20;
    layout.halfBand = 6;
    layout.tall = {{15, 2}, {19, 0}};
    return layout;
}

} // namespace

TEST(BandMatrix, AccessorFollowsTheStorageRules)
{
    BandMatrix K;
    K.Allocate(TwoTallColumns());
    ASSERT_EQ(K.Size(), 20);
    ASSERT_EQ(K.Width(), 6);
    // The band, then the segments: rows 2 .. 9 of column 15, 0 .. 13 of 19.
    ASSERT_EQ(K.ValueCount(), size_t(20 * 6 + 8 + 14));
    const double* base = K.Data();
    // Band: row i, slot j - i, whichever order the indexes come in.
    EXPECT_EQ(K.StiffnessAt(2, 7) - base, 2 * 6 + 5);
    EXPECT_EQ(K.StiffnessAt(7, 2), K.StiffnessAt(2, 7));
    EXPECT_EQ(K.StiffnessAt(10, 15) - base, 10 * 6 + 5); // the last row of the band reaches it
    // Tall column segments.
    EXPECT_EQ(K.StiffnessAt(2, 15) - base, 120);
    EXPECT_EQ(K.StiffnessAt(15, 9) - base, 120 + 7);
    EXPECT_EQ(K.StiffnessAt(0, 19) - base, 128);
    EXPECT_EQ(K.StiffnessAt(13, 19) - base, 128 + 13);
    EXPECT_EQ(K.TallIndex(15), 0);
    EXPECT_EQ(K.TallIndex(16), -1);
    EXPECT_EQ(K.TallLast(1), 13);

    // (0, 6) lies outside the band and (1, 15) above its column's segment:
    // the scratch cell, 0 on every access.
    for (const auto& [i, j] : {std::pair{0, 6}, std::pair{1, 15}, std::pair{7, 14}}) {
        double* scratch = K.StiffnessAt(i, j);
        EXPECT_TRUE(scratch < base || scratch >= base + K.ValueCount());
        *scratch = 5.0;
        EXPECT_EQ(*K.StiffnessAt(j, i), 0.0);
        EXPECT_EQ(K.Get(i, j), 0.0);
        EXPECT_FALSE(K.Holds(i, j));
    }
    EXPECT_EQ(StoredSum(K), 0.0);
}

TEST(BandMatrix, LayoutsThatCannotHoldAreRefused)
{
    BandLayout layout = TwoTallColumns();
    layout.tall = {{19, 0}, {15, 2}}; // not in column order
    BandMatrix K;
    EXPECT_THROW(K.Allocate(layout), std::bad_alloc);
    EXPECT_FALSE(K.IsAllocated());
    layout.tall = {{15, 10}}; // within the band: no segment
    EXPECT_THROW(K.Allocate(layout), std::bad_alloc);
    layout.tall.clear();
    layout.halfBand = 0;
    EXPECT_THROW(K.Allocate(layout), std::bad_alloc);
}

TEST(BandMatrix, SymmetricElementsAddTheirUpperTriangleAndSubtractExactly)
{
    // Equations in any order, in the band and in a tall column; the space
    // frame's six unknowns per node and the plane frame's three.
    const std::vector<std::vector<int>> cases = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {6, 7, 8, 3, 4, 5}, {9, 10, 11, 15}, {0, 5, 19}, {2, 0, 1}};
    for (const std::vector<int>& eq : cases) {
        const int order = int(eq.size());
        const std::vector<double> Ke = UpperOnly(order, 1u);
        BandLayout layout = TwoTallColumns();
        layout.halfBand = 12;
        layout.tall = {{19, 0}};
        BandMatrix band;
        band.Allocate(layout);
        band.AddSymmetric(eq.data(), order, Ke.data());
        band.AddSymmetric(eq.data(), order, Ke.data());
        double expectedSum = 0.0;
        for (int r = 0; r < order; ++r) {
            for (int c = r; c < order; ++c) {
                EXPECT_EQ(band.Get(eq[r], eq[c]), 2 * Ke[r * order + c]);
                expectedSum += std::fabs(2 * Ke[r * order + c]);
            }
        }
        EXPECT_DOUBLE_EQ(StoredSum(band), expectedSum); // nothing else touched
        band.AddSymmetric(eq.data(), order, Ke.data(), -1.0);
        band.AddSymmetric(eq.data(), order, Ke.data(), -1.0);
        EXPECT_EQ(StoredSum(band), 0.0);
    }
}

TEST(BandMatrix, ElementsThatDoNotFitNeverSpillIntoOtherEntries)
{
    std::vector<double> Ke = UpperOnly(12, 2u);
    // Ends two nodes apart in a band of 12: couplings 12 or more columns
    // apart lie outside and are dropped, the rest is added.
    BandMatrix band;
    band.Allocate(24, 12);
    int eq[12];
    for (int r = 0; r < 12; ++r)
        eq[r] = r < 6 ? r : 6 + r;
    band.AddSymmetric(eq, 12, Ke.data());
    double expectedSum = 0.0;
    for (int r = 0; r < 12; ++r) {
        for (int c = r; c < 12; ++c) {
            if (eq[c] - eq[r] < 12) {
                EXPECT_EQ(band.Get(eq[r], eq[c]), Ke[r * 12 + c]);
                expectedSum += std::fabs(Ke[r * 12 + c]);
            }
        }
    }
    EXPECT_DOUBLE_EQ(StoredSum(band), expectedSum);

    // Both ends on one node: the whole element folds onto its block.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < r; ++c)
            Ke[r * 12 + c] = Ke[c * 12 + r];
    BandMatrix folded;
    folded.Allocate(12, 12);
    for (int r = 0; r < 12; ++r)
        eq[r] = 6 + r % 6;
    folded.AddSymmetric(eq, 12, Ke.data());
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c)
            EXPECT_NEAR(folded.Get(6 + r, 6 + c),
                        Ke[r * 12 + c] + Ke[(r + 6) * 12 + c + 6] + Ke[r * 12 + c + 6] + Ke[(r + 6) * 12 + c], 1e-14);
}

TEST(BandMatrix, IdentityRowsAndTheirCouplings)
{
    BandMatrix K;
    K.Allocate(TwoTallColumns());
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> u(0.5, 1.0);
    for (size_t i = 0; i < K.ValueCount(); ++i)
        K.Data()[i] = u(rng);
    // Row 9: coupled in the band and in both tall columns' segments.
    EXPECT_TRUE(K.HasOffDiagonal(9));
    K.MakeIdentity(9);
    EXPECT_EQ(K.Get(9, 9), 1.0);
    for (int j = 0; j < 20; ++j) {
        if (j != 9) {
            EXPECT_EQ(K.Get(9, j), 0.0) << j;
        }
    }
    EXPECT_FALSE(K.HasOffDiagonal(9));
    // A tall column itself: its segment and its band row and column.
    K.MakeIdentity(19);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(K.Get(i, 19), 0.0) << i;
    EXPECT_FALSE(K.HasOffDiagonal(19));
    EXPECT_TRUE(K.HasOffDiagonal(15));

    // Copies hold the same values; a moved-from matrix holds nothing.
    BandMatrix copy = K;
    ASSERT_EQ(copy.ValueCount(), K.ValueCount());
    for (size_t i = 0; i < K.ValueCount(); ++i)
        EXPECT_EQ(copy.Data()[i], K.Data()[i]);
    BandMatrix moved = std::move(copy);
    EXPECT_FALSE(copy.IsAllocated());
    EXPECT_EQ(moved.Get(2, 15), K.Get(2, 15));
}

TEST(BandMatrix, LargeMatricesComeZeroed)
{
    // Above the size that maps fresh pages.
    BandMatrix K;
    K.Allocate(20000, 100);
    double sum = 0;
    for (size_t i = 0; i < K.ValueCount(); i += 997)
        sum += std::fabs(K.Data()[i]);
    EXPECT_EQ(sum, 0.0);
    K.Data()[K.ValueCount() - 1] = 1.0;
    K.Release();
    EXPECT_FALSE(K.IsAllocated());
}
