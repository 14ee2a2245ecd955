#include "zuv_common/solver/BandSolver.h"

#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/Kernels.h"
#include "zuv_common/solver/WorkerTeam.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of one panel of the blocked factorisation, and the panel size below
// which a panel is eliminated row by row.
constexpr int kDefaultBlockRows = 64;
constexpr int kRowByRowPanel = 16;

// A NaN pivot fails as well: it could only come from a broken stiffness.
bool UnstablePivot(double pivot, bool exactZero)
{
    return exactZero ? !(std::fabs(pivot) > 0.0) : !(std::fabs(pivot) >= kUnstablePivot);
}

bool Exceeds(double value, double limit)
{
    return !(std::fabs(value) <= limit);
}

// The length of the loops over row i's band after its diagonal: up to
// column rowLast[i], rounded up to a whole number of the widest vector
// blocks of kernels::Dot, so that every non-zero term falls into the same
// lane and block as over the whole band (the terms left out are zero
// products, which change no partial sum).
int BandLength(int i, int n, int B, const int* rowLast)
{
    const int full = std::min(i + B, n) - i - 1;
    if (!rowLast)
        return full;
    constexpr int kBlock = 16;
    const int needed = std::max(0, rowLast[i] - i);
    return std::min(full, (needed + kBlock - 1) / kBlock * kBlock);
}

bool Report(const BandProgress& progress, int position)
{
    return !progress || progress(position);
}

// Pivot test and progress of row k before it is eliminated; false with the
// result set when the run ends here.
bool BeginRow(const BandMatrix& K, int k, const BandProgress& progress, bool exactZero, BandResult& result)
{
    if (UnstablePivot(K.Row(k)[0], exactZero)) {
        result = {BandStatus::Unstable, k};
        return false;
    }
    if (!Report(progress, EliminationPosition(k, K.Size()))) {
        result = {BandStatus::Cancelled, k};
        return false;
    }
    return true;
}

BandResult FinishFactor(const BandMatrix& K, bool exactZero)
{
    const int last = K.Size() - 1;
    if (UnstablePivot(K.Row(last)[0], exactZero))
        return {BandStatus::Unstable, last};
    return {};
}

struct BlockedFactor {
    BandMatrix& K;
    const BandProgress& progress;
    kernels::PanelWork& work;
    WorkerTeam& team;
    bool exactZero;
    std::vector<int> active;

    // Makes rows p0 .. p1 - 1 final, given that every row above p0 has been
    // applied to them: halves are factored and applied to each other.
    bool Panel(int p0, int p1, BandResult& result)
    {
        if (p1 - p0 <= kRowByRowPanel) {
            kernels::ActiveTallColumns(K, p0, p1, active);
            for (int k = p0; k < p1; ++k) {
                if (k < K.Size() - 1 && !BeginRow(K, k, progress, exactZero, result))
                    return false;
                kernels::EliminateRow(K, k, p1, work.reach[size_t(k)], active);
            }
            return true;
        }
        const int mid = p0 + (p1 - p0) / 2;
        if (!Panel(p0, mid, result))
            return false;
        kernels::ApplyPanel(K, p0, mid, p1, false, work, team);
        return Panel(mid, p1, result);
    }
};

} // namespace

void FindZeroRows(const BandMatrix& K, std::vector<int>& empty, std::vector<int>& coupled)
{
    empty.clear();
    coupled.clear();
    for (int i = 0; i < K.Size(); ++i) {
        if (K.Row(i)[0] != 0.0)
            continue;
        (K.HasOffDiagonal(i) ? coupled : empty).push_back(i);
    }
}

BandResult RepairZeroRows(BandMatrix& K, std::vector<int>& repaired)
{
    std::vector<int> empty, coupled;
    FindZeroRows(K, empty, coupled);
    const int stop = coupled.empty() ? K.Size() : coupled.front();
    for (int i : empty) {
        if (i > stop)
            break;
        K.Row(i)[0] = 1.0;
        repaired.push_back(i);
    }
    if (!coupled.empty())
        return {BandStatus::Unstable, stop};
    return {};
}

int EliminationPosition(int k, int n)
{
    return int(k * 30.0 / (n - 1.0) + 10.0);
}

int SubstitutionPosition(int i, int n, double base, double span)
{
    return int(double(n - 1 - i) * span / double(n - 1) + base);
}

BandResult FactorBandRowByRow(BandMatrix& K, const BandProgress& progress, const FactorOptions& options)
{
    const int n = K.Size(), B = K.HalfBand();
    if (n == 0)
        return {};
    BandResult result;
    std::vector<int> active;
    for (int k = 0; k < n - 1; ++k) {
        if (!BeginRow(K, k, progress, options.exactZeroPivot, result))
            return result;
        // Plain loops, one row at a time: K(i, j) -= K(k, j) * K(k, i) / K(k, k).
        const double* rk = K.Row(k);
        const double d = rk[0];
        const int reach = std::min(k + B, n);
        for (int i = k + 1; i < reach; ++i) {
            const double a = rk[i - k];
            if (a == 0.0)
                continue;
            const double f = a / d;
            double* ri = K.Row(i);
            for (int j = i; j < reach; ++j)
                ri[j - i] -= rk[j - k] * f;
        }
        if (K.TallCount() == 0)
            continue;
        // The entries row k holds in tall columns.
        kernels::ActiveTallColumns(K, k, k + 1, active);
        for (int q : active) {
            const int first = K.TallFirst(q), last = K.TallLast(q), t = K.TallColumnOf(q);
            double* seg = K.TallData(q);
            const double v = seg[k - first];
            if (v == 0.0)
                continue;
            for (int i = k + 1; i < reach; ++i) {
                const double a = rk[i - k];
                if (a == 0.0)
                    continue;
                const double delta = (a / d) * v;
                if (i <= last)
                    seg[i - first] -= delta;
                else
                    K.Row(i)[t - i] -= delta;
            }
        }
        kernels::EliminateTallPairs(K, k, active);
    }
    return FinishFactor(K, options.exactZeroPivot);
}

BandResult FactorBand(BandMatrix& K, const BandProgress& progress, const FactorOptions& options)
{
    const int n = K.Size(), B = K.HalfBand();
    if (n == 0)
        return {};
    if (options.envelope)
        kernels::BandReach(K, *options.envelope);
    if (B < 2 * kRowByRowPanel)
        return FactorBandRowByRow(K, progress, options);
    const int kb = std::min(options.blockRows > 0 ? options.blockRows : kDefaultBlockRows, B);
    WorkerTeam team(std::max(1, options.threads));
    kernels::PanelWork work;
    if (options.envelope)
        work.reach = *options.envelope;
    else
        kernels::BandReach(K, work.reach);
    BlockedFactor blocked{K, progress, work, team, options.exactZeroPivot, {}};
    BandResult result;
    for (int p0 = 0; p0 < n; p0 += kb) {
        const int p1 = std::min(p0 + kb, n);
        if (!blocked.Panel(p0, p1, result))
            return result;
        kernels::ApplyPanel(K, p0, p1, n, true, work, team);
    }
    return FinishFactor(K, options.exactZeroPivot);
}

BandResult SolveBand(const BandMatrix& K, double* load, double* solution, double progressBase, double progressSpan,
                     const BandProgress& progress, const int* rowLast)
{
    const int n = K.Size(), B = K.HalfBand();
    if (n == 0)
        return {};
    double* P = load;
    double* d = solution;
    const bool tall = K.TallCount() > 0;

    // Forward reduction: P[j] -= P[i] * K(i, j) / K(i, i). A tall column
    // takes its terms from the rows of its segment when its own row comes.
    std::vector<double> scaled(tall ? size_t(n) : 0, 0.0);
    for (int i = 0; i < n - 1; ++i) {
        const int q = K.TallIndex(i);
        if (q >= 0)
            P[i] -= kernels::Dot(K.TallData(q), scaled.data() + K.TallFirst(q), K.TallLast(q) - K.TallFirst(q) + 1);
        if (P[i] == 0.0)
            continue;
        const double* row = K.Row(i);
        const double f = P[i] / row[0];
        if (tall)
            scaled[size_t(i)] = f;
        kernels::SubtractScaled(P + i + 1, row + 1, f, BandLength(i, n, B, rowLast));
    }
    if (const int q = K.TallIndex(n - 1); q >= 0)
        P[n - 1] -= kernels::Dot(K.TallData(q), scaled.data() + K.TallFirst(q), K.TallLast(q) - K.TallFirst(q) + 1);

    // Back substitution; a tall column's value is taken out of the rows of
    // its segment as soon as it is known.
    auto known = [&](int i) {
        const int q = K.TallIndex(i);
        if (q >= 0)
            kernels::SubtractScaled(P + K.TallFirst(q), K.TallData(q), d[i], K.TallLast(q) - K.TallFirst(q) + 1);
    };
    d[n - 1] = P[n - 1] / K.Row(n - 1)[0];
    known(n - 1);
    for (int i = n - 2; i >= 0; --i) {
        if (!Report(progress, SubstitutionPosition(i, n, progressBase, progressSpan)))
            return {BandStatus::Cancelled, i};
        const double* row = K.Row(i);
        const double sum = P[i] - kernels::Dot(row + 1, d + i + 1, BandLength(i, n, B, rowLast));
        d[i] = sum / row[0];
        known(i);
    }
    return {};
}

int FirstLimitExceeded(const double* solution, int nodeUnknowns, int unknownsPerNode, int groupUnknowns,
                       const DisplacementLimits& limits)
{
    for (int i = nodeUnknowns - 1; i >= 0; --i) {
        const bool rotation = i % unknownsPerNode >= limits.firstNodeRotation;
        if (Exceeds(solution[i], rotation ? limits.rotation : limits.translation))
            return i;
    }
    for (int b = 0; b < groupUnknowns; ++b) {
        const bool rotation = limits.groupIsRotation && limits.groupIsRotation[b];
        if (Exceeds(solution[nodeUnknowns + b], rotation ? limits.rotation : limits.translation))
            return nodeUnknowns + b;
    }
    return -1;
}

void SolveUnitUpper(const BandMatrix& K, double* x, const int* rowLast)
{
    // x_i -= sum_j>i K(i, j) x_j / K(i, i), from the last row up; a tall
    // column's terms go to the rows of its segment once its value is known.
    const int n = K.Size(), B = K.HalfBand();
    std::vector<double> tallSum(K.TallCount() > 0 ? size_t(n) : 0, 0.0);
    for (int i = n - 1; i >= 0; --i) {
        const double* row = K.Row(i);
        const int end = rowLast ? rowLast[i] + 1 : std::min(i + B, n);
        double s = kernels::Dot(row + 1, x + i + 1, end - i - 1);
        if (!tallSum.empty())
            s += tallSum[size_t(i)];
        x[i] -= s / row[0];
        if (const int q = K.TallIndex(i); q >= 0)
            kernels::SubtractScaled(tallSum.data() + K.TallFirst(q), K.TallData(q), -x[i],
                                    K.TallLast(q) - K.TallFirst(q) + 1);
    }
}

void SolveUnitUpperTransposed(const BandMatrix& K, double* x, const int* rowLast)
{
    // Row by row from the top: once x_i is final, x_j -= K(i, j) / K(i, i) x_i.
    const int n = K.Size(), B = K.HalfBand();
    std::vector<double> scaled(K.TallCount() > 0 ? size_t(n) : 0, 0.0);
    for (int i = 0; i < n; ++i) {
        if (const int q = K.TallIndex(i); q >= 0)
            x[i] -= kernels::Dot(K.TallData(q), scaled.data() + K.TallFirst(q), K.TallLast(q) - K.TallFirst(q) + 1);
        const double* row = K.Row(i);
        const double f = x[i] / row[0];
        if (!scaled.empty())
            scaled[size_t(i)] = f;
        const int end = rowLast ? rowLast[i] + 1 : std::min(i + B, n);
        if (f != 0.0)
            kernels::SubtractScaled(x + i + 1, row + 1, f, end - i - 1);
    }
}
