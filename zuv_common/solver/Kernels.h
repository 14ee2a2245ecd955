// Inner loops of the band factorisation and of the eigen solvers, vectorised
// for the processor found at run time (AVX-512, AVX2 with FMA, or plain SSE2,
// which every x86-64 has). The choice can be forced for tests and benchmarks.
//
// Every entry a loop updates is computed by one task, with its terms in a
// fixed order, whichever thread runs the task and however many there are:
// the results do not depend on the number of threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

class BandMatrix;
class WorkerTeam;

namespace kernels {

// The tall columns (indexes q) whose segments hold a row in [r0, r1).
void ActiveTallColumns(const BandMatrix& K, int r0, int r1, std::vector<int>& active);

// The envelope of the band: reach[k] is the last column that row k can hold
// a non-zero band entry in, now or after elimination (fill-in stays inside
// it). From the last non-zero of every row (and the band rows of every tall
// column, which the tall updates may fill), carried down the rows. Band
// entries beyond it are zero and stay zero, so loops may stop there with
// exactly the same result.
void BandReach(const BandMatrix& K, std::vector<int>& reach);
// The last column of every row's band that holds a non-zero (i when none).
void RowLastNonZero(const BandMatrix& K, std::vector<int>& last);

// Eliminates row k (already final) from rows k + 1 .. rowEnd - 1: every such
// row i with a = K(k, i) != 0 takes K(i, j) -= K(k, j) * (a / K(k, k)) over its
// band (up to column reach), and the entries (i, t) of the tall columns in
// 'active' that row k holds. Entries between two tall columns are left to
// EliminateTallPairs.
void EliminateRow(BandMatrix& K, int k, int rowEnd, int reach, const std::vector<int>& active);
// The entries (t1, t2) between tall columns that row k holds in their
// segments: K(t1, t2) -= K(k, t1) * K(k, t2) / K(k, k).
void EliminateTallPairs(BandMatrix& K, int k, const std::vector<int>& active);

// Buffers of ApplyPanel, kept between panels.
struct PanelWork {
    std::vector<double> packed, result;
    std::vector<int> rows;
    std::vector<int> active;
    std::vector<int> reach; // BandReach of the band being factored
    struct Task {
        int kind, r0, r1, c0, c1;
    };
    std::vector<Task> tasks;
};

// Applies the final rows p0 .. p1 - 1 (p1 - p0 <= B) to the rows p1 ..
// rowEnd - 1 (their band and tall entries, band columns up to work.reach of
// the panel's last row) as one rank-(p1 - p0) update, and
// with tallPairs also to the entries between the tall columns the panel
// holds. The loops run on the team.
void ApplyPanel(BandMatrix& K, int p0, int p1, int rowEnd, bool tallPairs, PanelWork& work, WorkerTeam& team);

// Multiply-adds done by the factorisation loops since the counter was last
// reset (counted only while counting is on, for benchmarks).
void CountMultiplyAdds(bool on);
double MultiplyAdds();
void ResetMultiplyAdds();

// y[j] -= x[j] * f for j < len (x and y do not overlap).
void SubtractScaled(double* y, const double* x, double f, int len);
// The sum of x[j] * y[j] for j < len.
double Dot(const double* x, const double* y, int len);

enum class Isa { Generic, Avx2, Avx512 };
bool IsaSupported(Isa isa);
Isa ActiveIsa();
// Uses the given instruction set from now on (it must be supported).
void ForceIsa(Isa isa);
// Back to the one the solver started with: the one the environment's
// ZUV_SOLVER_ISA names ("generic", "avx2", "avx512") when the processor has
// it, else the best one the processor has.
void ResetIsa();
const char* IsaName(Isa isa);

} // namespace kernels
