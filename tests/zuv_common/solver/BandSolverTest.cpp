#include "zuv_common/solver/Kernels.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Shape {
    int size, halfBand, blockRows;
    // Tall columns: every 'tallEvery'-th equation from 'tallFrom' on reaches
    // back 'tallReach' rows (0: none).
    int tallFrom = 0, tallEvery = 0, tallReach = 0;
    // Every fifth equation an identity row, as rows of supports that hold.
    bool held = false;
    // Band columns of random heights (a profile well inside the band, as the
    // stiffness of a frame has), tall columns' band rows included.
    bool skyline = false;
};

BandLayout LayoutOf(const Shape& s)
{
    BandLayout layout;
    layout.size = s.size;
    layout.halfBand = s.halfBand;
    for (int t = s.tallFrom; s.tallEvery > 0 && t < s.size; t += s.tallEvery)
        if (std::max(0, t - s.tallReach) <= t - s.halfBand)
            layout.tall.push_back({t, std::max(0, t - s.tallReach)});
    return layout;
}

// A random symmetric positive definite matrix on the layout's envelope,
// kept both as a band and as a dense n x n matrix.
struct Problem {
    BandMatrix band;
    std::vector<double> dense;
    int n = 0;

    Problem(const Shape& s, unsigned seed)
    {
        band.Allocate(LayoutOf(s));
        n = band.Size();
        dense.assign(size_t(n) * n, 0.0);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        auto held = [&](int e) { return s.held && e % 5 == 2; };
        std::vector<int> height(size_t(n), n);
        if (s.skyline) {
            std::mt19937 heights(seed + 1);
            std::uniform_int_distribution<int> h(0, s.halfBand - 1);
            for (int& v : height)
                v = h(heights);
        }
        auto inProfile = [&](int i, int j) { return j - i >= s.halfBand || j - i <= height[size_t(j)]; };
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (band.Holds(i, j) && !held(i) && !held(j) && inProfile(i, j))
                    Set(i, j, u(rng));
        // Diagonal dominance makes it positive definite.
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                if (j != i)
                    sum += std::fabs(dense[size_t(i) * n + j]);
            Set(i, i, sum + 1.0 + std::fabs(u(rng)));
        }
    }
    void Set(int i, int j, double v)
    {
        *band.StiffnessAt(i, j) = v;
        dense[size_t(i) * n + j] = v;
        dense[size_t(j) * n + i] = v;
    }
};

// Plain Gaussian elimination on the full matrix.
std::vector<double> DenseSolve(std::vector<double> A, std::vector<double> b)
{
    const int n = int(b.size());
    for (int k = 0; k < n; ++k) {
        for (int i = k + 1; i < n; ++i) {
            const double f = A[size_t(i) * n + k] / A[size_t(k) * n + k];
            for (int j = k; j < n; ++j)
                A[size_t(i) * n + j] -= f * A[size_t(k) * n + j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < n; ++j)
            s -= A[size_t(i) * n + j] * x[j];
        x[i] = s / A[size_t(i) * n + i];
    }
    return x;
}

double RelativeDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double diff = 0.0, size = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        diff = std::max(diff, std::fabs(a[i] - b[i]));
        size = std::max(size, std::fabs(b[i]));
    }
    return diff / size;
}

std::vector<double> Solve(const BandMatrix& K, std::vector<double> load)
{
    std::vector<double> d(load.size());
    EXPECT_TRUE(SolveBand(K, load.data(), d.data(), 40, 60).ok());
    return d;
}

std::vector<kernels::Isa> SupportedIsas()
{
    std::vector<kernels::Isa> isas;
    for (auto isa : {kernels::Isa::Generic, kernels::Isa::Avx2, kernels::Isa::Avx512})
        if (kernels::IsaSupported(isa))
            isas.push_back(isa);
    return isas;
}

struct IsaGuard {
    ~IsaGuard() { kernels::ResetIsa(); }
};

BandResult Factor(bool blocked, BandMatrix& K, const BandProgress& progress = {}, int blockRows = 0, int threads = 1)
{
    FactorOptions options;
    options.blockRows = blockRows;
    options.threads = threads;
    return blocked ? FactorBand(K, progress, options) : FactorBandRowByRow(K, progress);
}

} // namespace

class BandSolveShapes : public ::testing::TestWithParam<Shape> {};


// The instruction set the solver starts with follows ZUV_SOLVER_ISA where the
// processor has the one named (the tests name one, so that their printed
// results are the same on every machine); any other value leaves the best.
TEST(SolverIsa, TheEnvironmentNamesTheOneTheSolverStartsWith)
{
    const char* before = std::getenv("ZUV_SOLVER_ISA");
    const std::string kept = before ? before : "";
    const struct {
        const char* named;
        kernels::Isa isa;
    } cases[] = {{"generic", kernels::Isa::Generic}, {"avx2", kernels::Isa::Avx2}, {"avx512", kernels::Isa::Avx512}};
    const kernels::Isa best = SupportedIsas().back();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        setenv("ZUV_SOLVER_ISA", c.named, 1);
        kernels::ResetIsa();
        EXPECT_EQ(kernels::ActiveIsa(), kernels::IsaSupported(c.isa) ? c.isa : best);
    }
    setenv("ZUV_SOLVER_ISA", "sse9", 1);
    kernels::ResetIsa();
    EXPECT_EQ(kernels::ActiveIsa(), best);
    if (before)
        setenv("ZUV_SOLVER_ISA", kept.c_str(), 1);
    else
        unsetenv("ZUV_SOLVER_ISA");
    kernels::ResetIsa();
}
TEST_P(BandSolveShapes, BlockedRowByRowAndDenseAgree)
{
    const Shape s = GetParam();
    IsaGuard guard;
    const Problem p(s, 17u + unsigned(s.size * 31 + s.halfBand * 7 + s.tallEvery));
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    std::vector<double> load(p.n);
    for (double& v : load)
        v = u(rng);
    const std::vector<double> expected = DenseSolve(p.dense, load);

    BandMatrix reference = p.band;
    ASSERT_TRUE(FactorBandRowByRow(reference).ok());
    EXPECT_LT(RelativeDifference(Solve(reference, load), expected), 1e-12);

    for (auto isa : SupportedIsas()) {
        SCOPED_TRACE(kernels::IsaName(isa));
        kernels::ForceIsa(isa);
        BandMatrix blocked = p.band;
        ASSERT_TRUE(Factor(true, blocked, {}, s.blockRows).ok());
        // The triangulated bands themselves agree to round-off.
        double diff = 0.0, size = 0.0;
        for (size_t i = 0; i < blocked.ValueCount(); ++i) {
            diff = std::max(diff, std::fabs(blocked.Data()[i] - reference.Data()[i]));
            size = std::max(size, std::fabs(reference.Data()[i]));
        }
        EXPECT_LT(diff / size, 1e-13);
        const std::vector<double> solved = Solve(blocked, load);
        EXPECT_LT(RelativeDifference(solved, expected), 1e-12);
        // The solution that stops at the envelope FactorBand reports gives the
        // same bits as the one over the whole band.
        {
            BandMatrix again = p.band;
            std::vector<int> envelope;
            FactorOptions options;
            options.blockRows = s.blockRows;
            options.envelope = &envelope;
            ASSERT_TRUE(FactorBand(again, {}, options).ok());
            ASSERT_EQ(envelope.size(), size_t(p.n));
            std::vector<double> reduced = load, d(load.size());
            ASSERT_TRUE(SolveBand(again, reduced.data(), d.data(), 40, 60, {}, envelope.data()).ok());
            EXPECT_EQ(std::memcmp(d.data(), solved.data(), d.size() * sizeof(double)), 0);
        }
        // Any number of threads gives the same bits.
        for (int threads : {2, 4}) {
            BandMatrix team = p.band;
            ASSERT_TRUE(Factor(true, team, {}, s.blockRows, threads).ok());
            EXPECT_EQ(std::memcmp(team.Data(), blocked.Data(), blocked.ValueCount() * sizeof(double)), 0)
                << threads << " threads";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BandSolveShapes,
                         ::testing::Values(Shape{12, 12, 0},                   // too narrow to block
                                           Shape{180, 48, 0},                  // one default panel covers B
                                           Shape{240, 66, 20},                 // many panels, B not a multiple
                                           Shape{240, 66, 20, 70, 37, 150},    // tall columns
                                           Shape{72, 72, 33, 40, 11, 72},      // B = n, odd panel size
                                           Shape{420, 120, 0, 130, 19, 400},   // default panels, many tall columns
                                           Shape{300, 36, 17, 299, 1, 299},    // the last equation tall
                                           Shape{240, 66, 20, 70, 37, 150, true}, // identity rows in the panels
                                           Shape{500, 300, 0, 0, 0, 0, true},  // large panels of the trailing update
                                           Shape{420, 120, 0, 130, 19, 400, true},
                                           // Profiles inside the band: loops stop at the envelope.
                                           Shape{333, 97, 0, 0, 0, 0, false, true},
                                           Shape{501, 301, 0, 0, 0, 0, true, true},
                                           Shape{240, 66, 21, 70, 37, 150, false, true},
                                           Shape{421, 121, 0, 130, 19, 400, true, true},
                                           Shape{150, 149, 37, 0, 0, 0, false, true}));

TEST(RepairZeroRows, RepairsEmptyRowsAndStopsAtAZeroPivotWithCoupling)
{
    // Equations 6 .. 11 of 18 have no stiffness at all: six repaired rows;
    // a tall column's coupling keeps row 0 from being empty.
    BandLayout layout;
    layout.size = 18;
    layout.halfBand = 6;
    layout.tall = {{17, 0}};
    BandMatrix K;
    K.Allocate(layout);
    for (int i = 0; i < K.Size(); ++i)
        if (i / 6 != 1 && i != 3)
            *K.StiffnessAt(i, i) = 2.0;
    *K.StiffnessAt(3, 17) = 0.5; // row 3: zero diagonal, coupled in the tall column
    std::vector<int> empty, coupled;
    FindZeroRows(K, empty, coupled);
    EXPECT_EQ(empty, (std::vector<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(coupled, (std::vector<int>{3}));
    std::vector<int> repaired;
    BandResult r = RepairZeroRows(K, repaired);
    EXPECT_EQ(r.status, BandStatus::Unstable);
    EXPECT_EQ(r.equation, 3);
    EXPECT_TRUE(repaired.empty()); // the scan stopped before them

    *K.StiffnessAt(3, 3) = 2.0;
    r = RepairZeroRows(K, repaired);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(repaired, (std::vector<int>{6, 7, 8, 9, 10, 11}));
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(K.Get(i, i), 1.0);

    // A zero diagonal with one other entry above it (in an earlier row).
    BandMatrix L;
    L.Allocate(12, 12);
    for (int i = 0; i < L.Size(); ++i)
        *L.StiffnessAt(i, i) = i == 9 ? 0.0 : 1.0;
    *L.StiffnessAt(4, 9) = 0.25;
    repaired.clear();
    r = RepairZeroRows(L, repaired);
    EXPECT_EQ(r.status, BandStatus::Unstable);
    EXPECT_EQ(r.equation, 9);
}

// A matrix whose equation 'twin' repeats equation 'source': its pivot is 0
// once the first is eliminated.
BandMatrix SingularAt(const Shape& shape, int twin, int source)
{
    const Problem p(shape, 3u);
    BandMatrix K = p.band;
    for (int j = 0; j < K.Size(); ++j) {
        if (j != source && j != twin) {
            *K.StiffnessAt(twin, j) = 0.0;
            *K.StiffnessAt(source, j) = 0.0;
        }
    }
    const double v = K.Get(source, source);
    *K.StiffnessAt(twin, twin) = v;
    *K.StiffnessAt(source, twin) = v;
    return K;
}

TEST(FactorBand, UnstableEquationIsTheFirstZeroPivotInBothImplementations)
{
    IsaGuard guard;
    // With the default panels (36 rows here, halved down to 9): on a
    // sub-panel boundary, inside one, on a panel boundary, the last
    // equation, and a tall column twinning an equation far above it.
    const Shape shape{120, 36, 0, 60, 30, 60};
    const struct {
        int twin, source;
    } cases[] = {{45, 44}, {48, 47}, {72, 71}, {119, 118}, {90, 40}};
    for (const auto& c : cases) {
        for (bool blocked : {false, true}) {
            for (int threads : {1, 3}) {
                SCOPED_TRACE(::testing::Message() << "equation " << c.twin << (blocked ? " blocked" : " row by row")
                                                  << " threads " << threads);
                BandMatrix K = SingularAt(shape, c.twin, c.source);
                ASSERT_TRUE(K.Holds(c.source, c.twin));
                const BandResult r = Factor(blocked, K, {}, 0, threads);
                EXPECT_EQ(r.status, BandStatus::Unstable);
                EXPECT_EQ(r.equation, c.twin);
            }
        }
    }
}

TEST(FactorBand, ProgressOncePerRowAndCancel)
{
    BandMatrix K;
    K.Allocate(12, 12);
    for (int i = 0; i < 12; ++i)
        *K.StiffnessAt(i, i) = 1.0;
    std::vector<int> positions;
    ASSERT_TRUE(FactorBandRowByRow(K, [&](int pos) { positions.push_back(pos); return true; }).ok());
    EXPECT_EQ(positions, (std::vector<int>{10, 12, 15, 18, 20, 23, 26, 29, 31, 34, 37}));

    // The blocked factorisation reports the same positions in the same
    // order, on the calling thread.
    const Problem p({184, 60, 0, 100, 20, 90}, 9u);
    std::vector<int> rowByRow, blocked;
    BandMatrix A = p.band, B = p.band;
    ASSERT_TRUE(FactorBandRowByRow(A, [&](int pos) { rowByRow.push_back(pos); return true; }).ok());
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    ASSERT_TRUE(Factor(true, B,
                       [&](int pos) {
                           elsewhere = elsewhere || std::this_thread::get_id() != caller;
                           blocked.push_back(pos);
                           return true;
                       },
                       24, 4)
                    .ok());
    EXPECT_EQ(rowByRow.size(), size_t(p.n - 1));
    EXPECT_EQ(blocked, rowByRow);
    EXPECT_FALSE(elsewhere);

    for (bool useBlocked : {false, true}) {
        BandMatrix C = p.band;
        int calls = 0;
        const BandResult r = Factor(useBlocked, C, [&](int) { return ++calls < 50; }, 24, 2);
        EXPECT_EQ(r.status, BandStatus::Cancelled);
        EXPECT_EQ(r.equation, 49);
    }
}

TEST(SolveBand, ProgressPositionsAndCancel)
{
    BandMatrix K;
    K.Allocate(12, 12);
    for (int i = 0; i < 12; ++i)
        *K.StiffnessAt(i, i) = 1.0;
    ASSERT_TRUE(FactorBandRowByRow(K).ok());
    std::vector<double> load(12, 1.0), d(12);
    std::vector<int> positions;
    ASSERT_TRUE(SolveBand(K, load.data(), d.data(), 40, 55, [&](int pos) { positions.push_back(pos); return true; })
                    .ok());
    // trunc((11 - i) * 55 / 11 + 40) for i = 10 .. 0
    EXPECT_EQ(positions, (std::vector<int>{45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    int calls = 0;
    const BandResult r = SolveBand(K, load.data(), d.data(), 0, 100, [&](int) { return ++calls < 3; });
    EXPECT_EQ(r.status, BandStatus::Cancelled);
    EXPECT_EQ(r.equation, 8);
}

TEST(FirstLimitExceeded, InTheOrderOfABackSubstitutionOverEveryUnknown)
{
    DisplacementLimits limits;
    limits.translation = 1000;
    limits.rotation = 0.5f;
    limits.firstNodeRotation = 3;
    // Two nodes of six unknowns.
    std::vector<double> d(12, 0.0);
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 0, limits), -1);
    d[3] = 0.6; // Rx of node 0 beyond 0.5 rad
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 0, limits), 3);
    d[8] = -1000.5; // Z of node 1 is reached first (back substitution runs upwards)
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 0, limits), 8);
    d[11] = 0.51; // the last unknown (Rz) before all others
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 0, limits), 11);
    d.assign(12, 0.0);
    d[2] = 1000.0; // exactly at the limit is allowed
    d[5] = -0.5f;
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 0, limits), -1);

    // Group unknowns: tested by their own kind, after the nodes.
    const bool kinds[2] = {true, false};
    limits.groupIsRotation = kinds;
    d.assign(14, 0.0);
    d[13] = 0.6; // a translation of 0.6 is fine
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 2, limits), -1);
    d[12] = 0.6; // a rotation of 0.6 is not
    d[0] = 1200; // but node unknowns come first
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 2, limits), 0);
    d[0] = 0;
    EXPECT_EQ(FirstLimitExceeded(d.data(), 12, 6, 2, limits), 12);
}

TEST(FirstLimitExceeded, PlaneNodesHaveTwoTranslationsAndARotation)
{
    DisplacementLimits limits;
    limits.translation = 1000;
    limits.rotation = 0.5;
    limits.firstNodeRotation = 2;
    std::vector<double> d(6, 0.0);
    d[1] = 900; // a translation below its limit
    d[4] = 999; // so is this one, far above the rotation limit
    EXPECT_EQ(FirstLimitExceeded(d.data(), 6, 3, 0, limits), -1);
    d[2] = 0.6; // the rotation of node 0
    EXPECT_EQ(FirstLimitExceeded(d.data(), 6, 3, 0, limits), 2);
}

TEST(SolveUnitUpper, TheFactorsOfTheTriangulatedBand)
{
    // With K = U^T D U: U^-1 and U^-T of a vector against dense products,
    // over the whole band and stopping at each row's last non-zero.
    const struct {
        Shape shape;
        bool rowLast;
    } cases[] = {
        {{120, 30, 0, 50, 13, 80}, false},
        {{120, 30, 0, 50, 13, 80}, true},
        {{131, 41, 0, 50, 13, 80, false, true}, true},
        {{97, 37, 0, 0, 0, 0, true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.size << " rows, skyline " << c.shape.skyline << ", row ends "
                                        << c.rowLast);
        const Problem p(c.shape, 21u);
        BandMatrix K = p.band;
        ASSERT_TRUE(FactorBand(K).ok());
        std::vector<int> last;
        kernels::RowLastNonZero(K, last);
        const int* rowLast = c.rowLast ? last.data() : nullptr;
        const int n = p.n;
        std::vector<double> U(size_t(n) * n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                U[size_t(i) * n + j] = K.Get(i, j) / K.Get(i, i);
        std::mt19937 rng(2);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<double> x(n);
        for (double& v : x)
            v = u(rng);
        std::vector<double> a = x, b = x;
        SolveUnitUpper(K, a.data(), rowLast);
        SolveUnitUpperTransposed(K, b.data(), rowLast);
        for (int i = 0; i < n; ++i) {
            double ua = 0, utb = 0;
            for (int j = 0; j < n; ++j) {
                ua += U[size_t(i) * n + j] * a[size_t(j)];
                utb += U[size_t(j) * n + i] * b[size_t(j)];
            }
            EXPECT_NEAR(ua, x[size_t(i)], 1e-12);
            EXPECT_NEAR(utb, x[size_t(i)], 1e-12);
        }
    }
}

// The last non-zero of every row, with runs of zeros at the row ends of
// every length around the scan's block of eight, zeros inside the rows,
// rows cut short by the end of the matrix and rows that hold only their
// diagonal.
TEST(RowLastNonZero, FindsTheLastNonZeroOfEveryRow)
{
    const int n = 90, B = 40;
    BandMatrix K;
    K.Allocate(n, B);
    std::vector<int> expected(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const int width = std::min(B, n - i);
        // Row i keeps (i * 7) % (width + 1) entries after its diagonal.
        const int kept = (i * 7) % (width + 1);
        double* row = K.Row(i);
        row[0] = 1.0;
        for (int j = 1; j <= kept && j < width; ++j)
            row[j] = j % 5 == 0 ? 0.0 : -0.5; // a zero inside the row now and then
        int last = std::min(kept, width - 1);
        while (last > 0 && row[last] == 0.0)
            --last;
        expected[size_t(i)] = i + last;
    }
    std::vector<int> last;
    kernels::RowLastNonZero(K, last);
    EXPECT_EQ(last, expected);
}
