#include "zuv_common/geometry/GeometryHelpers.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(SegmentIntersection, CrossingParallelAndCoincident)
{
    PointD p;
    ASSERT_TRUE(SegmentIntersection(0, 0, 2, 2, 0, 2, 2, 0, p));
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 1);
    EXPECT_FALSE(SegmentIntersection(0, 0, 2, 2, 0, 1, 2, 3, p));
    ASSERT_TRUE(SegmentIntersection(0, 0, 2, 2, 3, 3, 5, 5, p));
    EXPECT_DOUBLE_EQ(p.x, 3);
    // A vertical line against a sloped one meets at the exact point.
    ASSERT_TRUE(SegmentIntersection(4, 0, 4, 10, 0, 0, 10, 5, p));
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.y, 2);
}

TEST(SegmentIntersection, DegeneratePointOnOrOffTheLine)
{
    PointD p;
    ASSERT_TRUE(SegmentIntersection(1, 1, 1, 1, 0, 0, 2, 2, p));
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 1);
    EXPECT_FALSE(SegmentIntersection(1, 0.5, 1, 0.5, 0, 0, 2, 2, p));
    EXPECT_FALSE(SegmentIntersection(1, 1.5, 1, 1.5, 0, 0, 2, 2, p));
}

TEST(BisectorPoint, RightAngleReflexAndStraight)
{
    PointD p;
    ASSERT_EQ(GetBisectorPoint(0, 10, 0, 0, 10, 0, p), 1);
    EXPECT_NEAR(p.x, 5, 1e-9);
    EXPECT_NEAR(p.y, 5, 1e-9);
    EXPECT_EQ(GetBisectorPoint(10, 0, 0, 0, 0, 10, p), -1);
    ASSERT_EQ(GetBisectorPoint(3, 0, 3, 5, 3, 9, p), 1);
    EXPECT_DOUBLE_EQ(p.x, 2);
    EXPECT_DOUBLE_EQ(p.y, 5);
}

TEST(PointLineDistance, SignTellsTheSide)
{
    EXPECT_EQ(PointLineDistance(0, 10, 0, 0, 10, 0), -10);
    EXPECT_EQ(PointLineDistance(0, -10, 0, 0, 10, 0), 10);
    EXPECT_EQ(PointLineDistance(5, 0, 0, 0, 10, 0), 0);
}

TEST(MatrixProducts, AgreeWithDirectProducts)
{
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double R[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
    double A[9] = {1, 0, 0, 0, 2, 0, 0, 0, 3};
    TransformMatrix(A, R, 3);
    // R * diag(1,2,3) * R^T computed by hand.
    EXPECT_NEAR(A[0], c * c + 2 * s * s, 1e-14);
    EXPECT_NEAR(A[1], c * s - 2 * s * c, 1e-14);
    EXPECT_NEAR(A[1], A[3], 1e-14);
    EXPECT_NEAR(A[8], 3, 1e-14);

    const double B[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    double C[9];
    MultiplyTransposedMatrix3(C, B, R); // B^T * R
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double e = 0;
            for (int k = 0; k < 3; ++k)
                e += B[k * 3 + i] * R[k * 3 + j];
            EXPECT_NEAR(C[i * 3 + j], e, 1e-14);
        }

    double D[9];
    std::copy(B, B + 9, D);
    MultiplyMatrixRight(D, R, 3); // B * R
    double E[9];
    std::copy(B, B + 9, E);
    MultiplyMatrixLeftTransposed(E, R, 3); // R^T * B
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double d = 0, e = 0;
            for (int k = 0; k < 3; ++k) {
                d += B[i * 3 + k] * R[k * 3 + j];
                e += R[k * 3 + i] * B[k * 3 + j];
            }
            EXPECT_NEAR(D[i * 3 + j], d, 1e-14);
            EXPECT_NEAR(E[i * 3 + j], e, 1e-14);
        }

    double I[4] = {1, 0, 0, 1}, M[4] = {1, 2, 3, 4};
    TransformMatrix(M, I, 2);
    EXPECT_EQ(M[1], 2);
    TransformMatrix(M, I, 0); // n = 0 touches nothing
    EXPECT_EQ(M[3], 4);
}

// T A T^T of element sizes (12 and 24 take their own vectorised loops) and
// others against the product written out, each entry summed over k in
// ascending order: the same bits.
TEST(MatrixProducts, TransformMatrixGivesTheWrittenOutSums)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-3.0, 3.0);
    for (int n : {5, 12, 24}) {
        SCOPED_TRACE(n);
        const size_t nn = size_t(n) * size_t(n);
        std::vector<double> A(nn), T(nn);
        for (double& v : A)
            v = u(rng);
        for (size_t e = 0; e < nn; ++e)
            T[e] = e % 7 == 3 ? 0.0 : u(rng); // zeros as in rotations and rigid arms
        // R = A T^T, then T R.
        std::vector<double> R(nn), expected(nn);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                double sum = 0;
                for (int k = 0; k < n; ++k)
                    sum += A[size_t(i * n + k)] * T[size_t(j * n + k)];
                R[size_t(i * n + j)] = sum;
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                double sum = 0;
                for (int k = 0; k < n; ++k)
                    sum += T[size_t(j * n + k)] * R[size_t(k * n + i)];
                expected[size_t(j * n + i)] = sum;
            }
        TransformMatrix(A.data(), T.data(), n);
        EXPECT_EQ(std::memcmp(A.data(), expected.data(), nn * sizeof(double)), 0);
    }
}
