// The eigenvalue analysis by Lanczos on the band against the dense solver on
// the same buildings: the eigenvalues to 1e-10, the shapes to 1e-8 (up to
// sign), or, for equal periods, the same space.
#include "EigenTestModel.h"

#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv_common/solver/EigenSolver.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

class BandEigenTest : public EigenModel, public ::testing::WithParamInterface<int> {
public:
    using EigenModel::doc;
    using EigenModel::Spring;

    // A building of nx x ny column lines 500 cm apart and storeys of 350 cm,
    // every node above the base weighing 'weight' (plus 'extra' at the first
    // line's nodes, which moves the centre of mass), beams both ways, a
    // rigid floor on every storey when asked, a load at the top.
    void Building(int nx, int ny, int storeys, bool floors, double weight, double extra)
    {
        const int column = Section(200, 40000, 40000, 30000);
        const int beam = Section(100, 30000, 5000, 2000);
        std::vector<int> at(size_t((storeys + 1) * nx * ny));
        auto node = [&](int x, int y, int z) -> int& { return at[size_t((z * ny + y) * nx + x)]; };
        for (int z = 0; z <= storeys; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x)
                    node(x, y, z) = z == 0 ? Node(x * 500.0, y * 500.0, 0, 63)
                                           : WeightedNode(x * 500.0, y * 500.0, z * 350.0,
                                                          weight + (x == 0 ? extra : 0.0));
        for (int z = 1; z <= storeys; ++z) {
            std::vector<int> level;
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    Member(node(x, y, z - 1), node(x, y, z), column);
                    if (x + 1 < nx)
                        Member(node(x, y, z), node(x + 1, y, z), beam);
                    if (y + 1 < ny)
                        Member(node(x, y, z), node(x, y + 1, z), beam);
                    level.push_back(node(x, y, z));
                }
            if (floors)
                RigidFloor(level);
        }
        top = node(nx - 1, ny - 1, storeys);
        base = node(nx - 1, 0, 0);
        // The data check wants a load.
        NodalLoad(top, 0, {1, 0, 0, 0, 0, 0});
    }

    // Solves with both solvers; false when either failed.
    bool Solve(int m)
    {
        std::vector<int> map;
        std::vector<double> masses;
        int nonzero = 0;
        {
            StressCalcRun run(doc);
            if (!run.CheckData().ok() || !run.BuildEigenStiffness().ok())
                return false;
            n = run.EigenDegreesOfFreedom(map, masses, nonzero);
            if (!run.SolveEigenModes(m, map, masses, lanczosValues, lanczosShapes))
                return false;
        }
        StressCalcRun run(doc);
        if (!run.CheckData().ok() || !run.BuildEigenStiffness().ok())
            return false;
        const CString path = folder.WPath("eigen.dat");
        int written = 0;
        std::vector<int> map2;
        if (!run.WriteEigenData(path, written, nonzero, map2).ok() || written != n || map2 != map)
            return false;
        const std::string bytes = TempDir::ReadAll(path.ToUtf8());
        std::vector<double> K(size_t(n) * n), M(size_t(n) * n, 0.0);
        if (bytes.size() != (size_t(n) * n + n) * sizeof(double))
            return false;
        std::memcpy(K.data(), bytes.data(), K.size() * sizeof(double));
        for (int i = 0; i < n; ++i)
            std::memcpy(&M[size_t(i) * n + i], bytes.data() + (K.size() + i) * sizeof(double), sizeof(double));
        denseValues.assign(size_t(m), 0.0);
        denseShapes.assign(size_t(m) * n, 0.0);
        return SolveGeneralEigen(M.data(), K.data(), n, m, denseValues.data(), denseShapes.data(), 1e-14);
    }

    const double* Dense(int k) const { return denseShapes.data() + size_t(k) * n; }
    const double* Lanczos(int k) const { return lanczosShapes.data() + size_t(k) * n; }

    int top = 0, base = 0, n = 0;
    TempDir folder;
    std::vector<double> lanczosValues, lanczosShapes, denseValues, denseShapes;
};

struct EigenCase {
    const char* name;
    std::function<void(BandEigenTest&)> build;
};

const std::vector<EigenCase>& Cases()
{
    static const std::vector<EigenCase> cases = {
        // Square plan, equal masses: the X and Y modes share their periods.
        {"SymmetricWithFloors", [](BandEigenTest& t) { t.Building(3, 3, 4, true, 30, 0); }},
        // Heavier first line: coupled torsion; a spring, a skewed support
        // and a group tying Z of two roof corners as well.
        {"EccentricWithSpringSkewAndGroup",
         [](BandEigenTest& t) {
             t.Building(4, 3, 3, true, 30, 25);
             t.Spring(t.top, 2, 50.0);
             CNode& b = *t.doc.m_NodeArray[t.base];
             b.m_nRestraint = 1 | 2 | 4;
             b.m_bySkewOrder = 1;
             b.m_nSkew[2] = 2000;
             CGroup tie(L"T", 1u << 2);
             tie.AddNode(t.top);
             tie.AddNode(t.top - 1);
             t.doc.AddGroup(tie);
         }},
        // Without floors every node moves on its own.
        {"WithoutFloors", [](BandEigenTest& t) { t.Building(3, 2, 2, false, 20, 10); }},
    };
    return cases;
}

TEST_P(BandEigenTest, AgreesWithTheDenseSolver)
{
    Cases()[size_t(GetParam())].build(*this);
    const int m = 8;
    ASSERT_TRUE(Solve(m));
    ASSERT_GT(n, 3 * m);
    for (int k = 0; k < m; ++k)
        EXPECT_NEAR(lanczosValues[size_t(k)], denseValues[size_t(k)], 1e-10 * denseValues[0]) << "mode " << k;

    // Modes whose eigenvalues agree to 1e-8 form one cluster: each Lanczos
    // shape of a cluster lies in the span of the dense shapes of it.
    for (int k0 = 0; k0 < m;) {
        int k1 = k0 + 1;
        while (k1 < m && std::fabs(denseValues[size_t(k1)] - denseValues[size_t(k0)]) < 1e-8 * denseValues[size_t(k0)])
            ++k1;
        // An orthonormal basis of the dense cluster.
        std::vector<std::vector<double>> basis;
        for (int k = k0; k < k1; ++k) {
            std::vector<double> v(Dense(k), Dense(k) + n);
            for (const auto& b : basis) {
                double dot = 0;
                for (int i = 0; i < n; ++i)
                    dot += b[size_t(i)] * v[size_t(i)];
                for (int i = 0; i < n; ++i)
                    v[size_t(i)] -= dot * b[size_t(i)];
            }
            double norm = 0;
            for (double x : v)
                norm += x * x;
            norm = std::sqrt(norm);
            ASSERT_GT(norm, 0.0);
            for (double& x : v)
                x /= norm;
            basis.push_back(v);
        }
        for (int k = k0; k < k1; ++k) {
            std::vector<double> r(Lanczos(k), Lanczos(k) + n);
            double size = 0;
            for (double x : r)
                size = std::max(size, std::fabs(x));
            ASSERT_GT(size, 0.0) << "mode " << k;
            if (k1 - k0 == 1) {
                // An isolated mode: the same vector up to its sign.
                const double sign = r[0] * Dense(k)[0] + r[1] * Dense(k)[1] >= 0 ? 1.0 : -1.0;
                double worst = 0;
                for (int i = 0; i < n; ++i)
                    worst = std::max(worst, std::fabs(r[size_t(i)] - sign * Dense(k)[i]));
                EXPECT_LE(worst, 1e-8 * size) << "mode " << k;
                continue;
            }
            for (const auto& b : basis) {
                double dot = 0;
                for (int i = 0; i < n; ++i)
                    dot += b[size_t(i)] * r[size_t(i)];
                for (int i = 0; i < n; ++i)
                    r[size_t(i)] -= dot * b[size_t(i)];
            }
            double worst = 0;
            for (double x : r)
                worst = std::max(worst, std::fabs(x));
            EXPECT_LE(worst, 1e-8 * size) << "mode " << k << " outside the space of modes " << k0 << ".." << k1 - 1;
        }
        k0 = k1;
    }
}

INSTANTIATE_TEST_SUITE_P(Buildings, BandEigenTest, ::testing::Range(0, int(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Cases()[size_t(info.param)].name);
                         });

} // namespace
