// Lanczos on the band against the dense solver: the same eigenvalues, and
// vectors that span the same spaces (one vector each for distinct values,
// the same plane for a repeated one), normalised the same way.
#include "zuv_common/solver/BandEigenSolver.h"

#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"
#include "zuv_common/solver/EigenSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

struct Pencil {
    BandMatrix K;
    std::vector<double> dense, mass;
    int n = 0;
};

// A banded stiffness with tall columns, diagonally dominant, and masses
// that leave every third unknown without (as rotations). With 'twin' the
// matrix has a symmetry that makes two eigenvalues equal: unknowns i and
// n/2 + i mirror each other.
Pencil MakePencil(int n, int halfBand, bool twin, unsigned seed)
{
    Pencil p;
    p.n = n;
    BandLayout layout;
    layout.size = n;
    layout.halfBand = halfBand;
    if (!twin)
        for (int t = 3 * halfBand; t < n; t += 2 * halfBand + 1)
            layout.tall.push_back({t, t - 3 * halfBand});
    p.K.Allocate(layout);
    p.dense.assign(size_t(n) * n, 0.0);
    p.mass.assign(size_t(n), 0.0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    auto set = [&](int i, int j, double v) {
        *p.K.StiffnessAt(i, j) = v;
        p.dense[size_t(i) * n + j] = p.dense[size_t(j) * n + i] = v;
    };
    const int h = n / 2;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!p.K.Holds(i, j) || (twin && (i >= h || j >= h)))
                continue;
            const double v = u(rng);
            set(i, j, v);
            if (twin && p.K.Holds(i + h, j + h))
                set(i + h, j + h, v);
        }
    for (int i = 0; i < n; ++i) {
        if (twin && i >= h)
            continue;
        double s = 0;
        for (int j = 0; j < n; ++j)
            if (j != i)
                s += std::fabs(p.dense[size_t(i) * n + j]);
        const double diag = s + 1.0 + std::fabs(u(rng)), m = i % 3 == 2 ? 0.0 : 0.5 + std::fabs(u(rng));
        set(i, i, diag);
        p.mass[size_t(i)] = m;
        if (twin) {
            set(i + h, i + h, diag);
            p.mass[size_t(i + h)] = m;
        }
    }
    return p;
}

// The largest angle (as 1 - cos^2, K-inner products) between the span of
// the band's vectors k0 .. k1 - 1 and each dense vector of the same range.
double SubspaceGap(const std::vector<double>& dense, const std::vector<double>& X, const std::vector<double>& Xd,
                   int n, int k0, int k1)
{
    auto dotK = [&](const double* a, const double* b) {
        double s = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                s += a[i] * dense[size_t(i) * n + j] * b[j];
        return s;
    };
    double worst = 0;
    for (int a = k0; a < k1; ++a) {
        double projected = 0;
        for (int b = k0; b < k1; ++b) {
            const double c = dotK(&Xd[size_t(a) * n], &X[size_t(b) * n]);
            projected += c * c;
        }
        worst = std::max(worst, std::fabs(1.0 - projected));
    }
    return worst;
}

void Compare(const Pencil& p, int m)
{
    const int n = p.n;
    BandMatrix factor = p.K;
    ASSERT_TRUE(FactorBand(factor).ok());
    std::vector<double> eig(static_cast<size_t>(m)), X(size_t(m) * n);
    BandEigenStats stats;
    ASSERT_TRUE(SolveBandEigen(factor, p.mass.data(), m, eig.data(), X.data(), 1e-13, &stats));

    std::vector<double> Kd = p.dense, Md(size_t(n) * n, 0.0), eigd(static_cast<size_t>(m)), Xd(size_t(m) * n);
    for (int i = 0; i < n; ++i)
        Md[size_t(i) * n + i] = p.mass[size_t(i)];
    ASSERT_TRUE(SolveGeneralEigen(Md.data(), Kd.data(), n, m, eigd.data(), Xd.data(), 1e-14));

    for (int k = 0; k < m; ++k)
        EXPECT_NEAR(eig[size_t(k)], eigd[size_t(k)], 1e-10 * eigd[0]) << "mode " << k;
    // K-normalised vectors spanning the dense solver's spaces: clusters of
    // equal eigenvalues together.
    int k0 = 0;
    while (k0 < m) {
        int k1 = k0 + 1;
        while (k1 < m && std::fabs(eigd[size_t(k1)] - eigd[size_t(k0)]) < 1e-9 * eigd[0])
            ++k1;
        EXPECT_LT(SubspaceGap(p.dense, X, Xd, n, k0, k1), 1e-8) << "modes " << k0 << " .. " << k1 - 1;
        k0 = k1;
    }
}

} // namespace

TEST(SolveBandEigen, AgreesWithTheDenseSolver)
{
    Compare(MakePencil(240, 24, false, 3u), 6);
    Compare(MakePencil(180, 30, false, 4u), 12);
}

TEST(SolveBandEigen, RepeatedEigenvaluesSpanTheDenseSolversPlane)
{
    Pencil p = MakePencil(200, 20, true, 5u);
    Compare(p, 6);
}

TEST(SolveBandEigen, NoRequestBeyondTheOrder)
{
    Pencil p = MakePencil(40, 8, false, 6u);
    ASSERT_TRUE(FactorBand(p.K).ok());
    std::vector<double> eig(40), X(40 * 40);
    EXPECT_FALSE(SolveBandEigen(p.K, p.mass.data(), 40, eig.data(), X.data(), 1e-12));
    EXPECT_FALSE(SolveBandEigen(p.K, p.mass.data(), 0, eig.data(), X.data(), 1e-12));
}
