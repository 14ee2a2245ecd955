// Gaussian elimination without pivoting on the symmetric band (with its tall
// columns), the solution of one load vector, the displacement-limit test
// and the triangular solves of the eigen solver.
//
// After elimination the upper triangle holds the reduced rows with the pivots
// on the diagonal; a row is not divided by its pivot (the stored row k is
// d_k times row k of U in K = U^T D U, U unit upper triangular). Both
// factorisations below give this same matrix (to round-off) and report the
// same failures; FactorBand is the cache-blocked, vectorised one the engines
// use, on as many threads as asked, with the same result for any number;
// FactorBandRowByRow is the plain row-by-row elimination.
#pragma once

#include <functional>
#include <vector>

class BandMatrix;

// Called once per row with the progress position (percent); returns false
// when the run is to stop (cancel confirmed). An empty function never stops.
// It is called on the thread that called the solver.
using BandProgress = std::function<bool(int position)>;

enum class BandStatus {
    Done,
    Unstable,  // zero row with another non-zero entry, or |pivot| < 1e-20
    Cancelled, // the progress callback asked to stop
};

struct BandResult {
    BandStatus status = BandStatus::Done;
    int equation = -1; // where the frame is unstable or the run stopped
    bool ok() const { return status == BandStatus::Done; }
};

// The pivot below which the frame is unstable.
constexpr double kUnstablePivot = 1e-20;

// The rows whose diagonal is exactly 0: 'empty' those without any other
// non-zero entry (in their row or column), 'coupled' the others; both in
// equation order.
void FindZeroRows(const BandMatrix& K, std::vector<int>& empty, std::vector<int>& coupled);
// Rows whose entries are all exactly 0 get 1 on the diagonal and are appended
// to 'repaired' in equation order. A row with a zero diagonal and some other
// entry non-zero stops the scan: Unstable at it.
BandResult RepairZeroRows(BandMatrix& K, std::vector<int>& repaired);

// Progress position of elimination row k of n: trunc(k * 30 / (n - 1) + 10).
int EliminationPosition(int k, int n);
// Progress position of back-substitution row i of n:
// trunc((n - 1 - i) * span / (n - 1) + base).
int SubstitutionPosition(int i, int n, double base, double span);

struct FactorOptions {
    int threads = 1;   // threads of the blocked factorisation (the caller's included)
    int blockRows = 0; // rows of a panel; 0: the tuned default
    // Only a pivot that is exactly 0 (or not a number) is unstable, instead
    // of |pivot| < kUnstablePivot: the incremental analysis, whose hinges
    // leave pivots far below that bound that are still to be solved.
    bool exactZeroPivot = false;
    // When given, receives the envelope of the band (kernels::BandReach):
    // row i holds no non-zero beyond column (*envelope)[i], before or after
    // the elimination. SolveBand's loops may stop there.
    std::vector<int>* envelope = nullptr;
};

// Triangulates the band in place. For k = 0 .. n - 2 the pivot of row k is
// tested as soon as it is final (|pivot| < 1e-20: Unstable at k), then the
// progress is reported; finally the pivot of row n - 1 is tested.
BandResult FactorBandRowByRow(BandMatrix& K, const BandProgress& progress = {}, const FactorOptions& options = {});
// The same, cache-blocked: panels of blockRows rows are factored and then
// applied to the rest of the band as one rank update on the threads.
BandResult FactorBand(BandMatrix& K, const BandProgress& progress = {}, const FactorOptions& options = {});

// Solves the triangulated band for one load vector: reduces 'load' in place
// (it keeps the reduced vector) and writes the displacements into 'solution'
// (n doubles). Progress once per back-substitution row with
// SubstitutionPosition; Cancelled at the row where the progress asked to stop.
// 'rowLast', when given, bounds the non-zeros of every row (the envelope
// FactorBand reports): the loops stop there with the same result, bit for
// bit, and read only the envelope of the band.
BandResult SolveBand(const BandMatrix& K, double* load, double* solution, double progressBase, double progressSpan,
                     const BandProgress& progress = {}, const int* rowLast = nullptr);

// Limits of the displacement test.
struct DisplacementLimits {
    double translation = 0; // delta max, in the model's length unit
    double rotation = 0;    // theta max / 1000 (as the caller computes it)
    // The unknowns of a node are its translations and then its rotations:
    // this is the index of its first rotation (3 in space, 2 in a plane).
    int firstNodeRotation = 0;
    // One flag per group unknown: true when it is a rotation. May be null
    // when there are none.
    const bool* groupIsRotation = nullptr;
};

// The first unknown of a solution (by full index: nodeUnknowns node unknowns,
// d per node, then groupUnknowns group unknowns) whose magnitude exceeds its
// limit, in the order a back substitution over every unknown meets them:
// the node unknowns from the last one down, then the group unknowns in
// order. -1 when none does.
int FirstLimitExceeded(const double* solution, int nodeUnknowns, int unknownsPerNode, int groupUnknowns,
                       const DisplacementLimits& limits);

// With the triangulated band K = U^T D U: x := U^-1 x and x := U^-T x.
// 'rowLast', when given, holds the last non-zero column of every row
// (kernels::RowLastNonZero of K); the loops stop there.
void SolveUnitUpper(const BandMatrix& K, double* x, const int* rowLast = nullptr);
void SolveUnitUpperTransposed(const BandMatrix& K, double* x, const int* rowLast = nullptr);
