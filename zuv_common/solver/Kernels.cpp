#include "zuv_common/solver/Kernels.h"

#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/WorkerTeam.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace kernels {
namespace {

typedef double V2 __attribute__((vector_size(16)));
typedef double V4 __attribute__((vector_size(32)));
typedef double V8 __attribute__((vector_size(64)));

#define ZUV_INLINE inline __attribute__((always_inline))

// Columns and rows of one task of the trailing update: a task's packed
// source rows stay in the second-level cache. Row blocks hold whole tiles of
// every instruction set (8, 6 and 4 rows).
constexpr int kColumnChunk = 128;
constexpr int kRowBlock = 96;
// Panel rows that reach no entry beyond the panel (identity rows of held
// unknowns, rows a panel does not couple) add nothing to the update and are
// left out of it, up to this panel size.
constexpr int kMaxSkippingPanel = 256;

std::atomic<bool> g_counting{false};
std::atomic<long long> g_multiplyAdds{0};

void Count(long long madds)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_multiplyAdds.fetch_add(madds, std::memory_order_relaxed);
}

inline int RoundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

// y[j] -= x[j] * f for j < len.
template <class V>
ZUV_INLINE void SubtractScaledBody(double* __restrict y, const double* __restrict x, double f, int len)
{
    constexpr int L = sizeof(V) / sizeof(double);
    const V fv = f - V{};
    int j = 0;
    for (; j + 2 * L <= len; j += 2 * L) {
        V x0, x1, y0, y1;
        std::memcpy(&x0, x + j, sizeof(V));
        std::memcpy(&x1, x + j + L, sizeof(V));
        std::memcpy(&y0, y + j, sizeof(V));
        std::memcpy(&y1, y + j + L, sizeof(V));
        y0 -= x0 * fv;
        y1 -= x1 * fv;
        std::memcpy(y + j, &y0, sizeof(V));
        std::memcpy(y + j + L, &y1, sizeof(V));
    }
    for (; j < len; ++j)
        y[j] -= x[j] * f;
}

template <class V>
ZUV_INLINE double DotBody(const double* __restrict x, const double* __restrict y, int len)
{
    constexpr int L = sizeof(V) / sizeof(double);
    V s0 = {}, s1 = {};
    int j = 0;
    for (; j + 2 * L <= len; j += 2 * L) {
        V x0, x1, y0, y1;
        std::memcpy(&x0, x + j, sizeof(V));
        std::memcpy(&x1, x + j + L, sizeof(V));
        std::memcpy(&y0, y + j, sizeof(V));
        std::memcpy(&y1, y + j + L, sizeof(V));
        s0 += x0 * y0;
        s1 += x1 * y1;
    }
    s0 += s1;
    double sum = 0.0;
    for (int l = 0; l < L; ++l)
        sum += s0[l];
    for (; j < len; ++j)
        sum += x[j] * y[j];
    return sum;
}

template <class V>
ZUV_INLINE void EliminateRowBody(BandMatrix& K, int k, int rowEnd, int rowReach, const std::vector<int>& active)
{
    const int B = K.HalfBand(), n = K.Size();
    const double* rk = K.Row(k);
    const double d = rk[0];
    const int reach = std::min({k + B, n, rowReach + 1});
    const int iEnd = std::min(reach, rowEnd);
    long long madds = 0;
    for (int i = k + 1; i < iEnd; ++i) {
        const double a = rk[i - k];
        if (a == 0.0)
            continue;
        SubtractScaledBody<V>(K.Row(i), rk + (i - k), a / d, reach - i);
        madds += reach - i;
    }
    for (int q : active) {
        const int first = K.TallFirst(q), last = K.TallLast(q), t = K.TallColumnOf(q);
        if (k < first || k > last)
            continue;
        double* seg = K.TallData(q);
        const double v = seg[k - first];
        if (v == 0.0)
            continue;
        for (int i = k + 1; i < iEnd; ++i) {
            const double a = rk[i - k];
            if (a == 0.0)
                continue;
            const double delta = (a / d) * v;
            if (i <= last)
                seg[i - first] -= delta;
            else
                K.Row(i)[t - i] -= delta;
            ++madds;
        }
    }
    Count(madds);
}

// C(r, c) -= sum_k A(k, r) * Bm(k, c) for r0 <= r < r1, c0 <= c < c1 (and
// c >= r when 'upper'). A is packed in tiles of MR rows (kb x MR each), Bm
// in tiles of NR columns (kb x NR each), both padded with zeros; r0 and c0
// start tiles.
template <class V, int MR, int NV>
ZUV_INLINE void RankUpdateBlock(double* C, ptrdiff_t ldc, int r0, int r1, int c0, int c1, bool upper,
                                const double* ap, const double* bp, int kb)
{
    constexpr int L = sizeof(V) / sizeof(double);
    constexpr int NR = NV * L;
    long long tiles = 0;
    for (int rt = r0; rt < r1; rt += MR) {
        const int rc = std::min(MR, r1 - rt);
        const double* a = ap + ptrdiff_t(rt / MR) * MR * kb;
        const int cStart = upper ? std::max(c0, rt / NR * NR) : c0;
        for (int ct = cStart; ct < c1; ct += NR) {
            const int cc = std::min(NR, c1 - ct);
            const double* bm = bp + ptrdiff_t(ct / NR) * NR * kb;
            V acc[MR][NV];
#pragma GCC unroll 16
            for (int r = 0; r < MR; ++r)
#pragma GCC unroll 4
                for (int v = 0; v < NV; ++v)
                    acc[r][v] = V{};
            for (int k = 0; k < kb; ++k) {
                V bv[NV];
#pragma GCC unroll 4
                for (int v = 0; v < NV; ++v)
                    std::memcpy(&bv[v], bm + k * NR + v * L, sizeof(V));
#pragma GCC unroll 16
                for (int r = 0; r < MR; ++r) {
                    const V av = a[k * MR + r] - V{};
#pragma GCC unroll 4
                    for (int v = 0; v < NV; ++v)
                        acc[r][v] += av * bv[v];
                }
            }
            ++tiles;
            double* c = C + ptrdiff_t(rt) * ldc + ct;
            if (rc == MR && cc == NR && (!upper || ct >= rt + MR - 1)) {
#pragma GCC unroll 16
                for (int r = 0; r < MR; ++r) {
#pragma GCC unroll 4
                    for (int v = 0; v < NV; ++v) {
                        V cv;
                        std::memcpy(&cv, c + r * ldc + v * L, sizeof(V));
                        cv -= acc[r][v];
                        std::memcpy(c + r * ldc + v * L, &cv, sizeof(V));
                    }
                }
            } else {
                for (int r = 0; r < rc; ++r)
                    for (int col = upper ? std::max(0, rt + r - ct) : 0; col < cc; ++col)
                        c[r * ldc + col] -= acc[r][col / L][col % L];
            }
        }
    }
    Count(tiles * MR * NR * kb);
}

// One panel update: what its tasks read and write.
struct PanelJob {
    BandMatrix* K;
    int B, p1, cEnd, nCols, mRows, kb, na;
    const int* rows;   // kb panel rows that take part
    const int* active; // na tall columns
    int MR, NR;
    int aTiles, bTiles, btTiles, atTiles;
    double *aNode, *bNode, *bTall, *aTall, *R, *G;
    int ld; // of R and G
    const PanelWork::Task* tasks;
};

// The value of tall column 'active[s]' in row k, 0 outside its segment.
ZUV_INLINE double TallValue(const BandMatrix& K, int q, int k)
{
    return k >= K.TallFirst(q) && k <= K.TallLast(q) ? K.TallData(q)[k - K.TallFirst(q)] : 0.0;
}

// One row of a band tile: 'width' values of row k from band column p1 + x0
// on, of which the first 'count' are inside the band (divided by the pivot
// d for multipliers), the rest padding. A whole tile is one fixed-length
// loop the compiler vectorises; a vector division rounds every quotient
// exactly as a scalar one, so the packed values do not depend on the path.
template <int W, bool Divide>
ZUV_INLINE void PackBandRow(double* __restrict o, const double* __restrict src, double d, int count)
{
    if (count == W) {
        for (int l = 0; l < W; ++l)
            o[l] = Divide ? src[l] / d : src[l];
        return;
    }
    for (int l = 0; l < W; ++l)
        o[l] = l < count ? (Divide ? src[l] / d : src[l]) : 0.0;
}

// Packs one tile: multipliers K(k, i) / K(k, k) by target row, source values
// K(k, j) by target column, and the same for the tall columns.
template <int MR, int NR>
ZUV_INLINE void PackTile(const PanelJob& j, int tile)
{
    const BandMatrix& K = *j.K;
    const int kb = j.kb;
    int kind = 0;
    if (tile >= j.aTiles) {
        tile -= j.aTiles;
        kind = 1;
        if (tile >= j.bTiles) {
            tile -= j.bTiles;
            kind = 2;
            if (tile >= j.btTiles) {
                tile -= j.btTiles;
                kind = 3;
            }
        }
    }
    const int width = kind == 0 || kind == 3 ? MR : NR;
    double* out = (kind == 0 ? j.aNode : kind == 1 ? j.bNode : kind == 2 ? j.bTall : j.aTall) +
                  ptrdiff_t(tile) * width * kb;
    const int x0 = tile * width;
    for (int kk = 0; kk < kb; ++kk) {
        const int k = j.rows[kk];
        const double* rk = K.Row(k);
        const double d = rk[0];
        const int lim = std::min(k + j.B, j.cEnd) - j.p1; // band columns p1 + c, c < lim, of row k
        double* o = out + kk * width;
        if (kind == 0) {
            const int count = std::clamp(std::min(j.mRows, lim) - x0, 0, MR);
            PackBandRow<MR, true>(o, rk + (j.p1 + x0 - k), d, count);
            continue;
        }
        if (kind == 1) {
            const int count = std::clamp(std::min(j.nCols, lim) - x0, 0, NR);
            PackBandRow<NR, false>(o, rk + (j.p1 + x0 - k), d, count);
            continue;
        }
        for (int l = 0; l < width; ++l) {
            const int x = x0 + l;
            double v = 0.0;
            if (x < j.na)
                v = kind == 2 ? TallValue(K, j.active[x], k) : TallValue(K, j.active[x], k) / d;
            o[l] = v;
        }
    }
}

template <class V, int MR, int NV>
ZUV_INLINE void ComputeTask(const PanelJob& j, int index)
{
    const PanelWork::Task& t = j.tasks[index];
    switch (t.kind) {
    case 0: // band rows x band columns: entry (p1 + r, p1 + c) at Row(p1) + r * (W - 1) + c
        RankUpdateBlock<V, MR, NV>(j.K->Row(j.p1), j.B - 1, t.r0, t.r1, t.c0, t.c1, true, j.aNode, j.bNode, j.kb);
        break;
    case 1: // band rows x tall columns, into R
        RankUpdateBlock<V, MR, NV>(j.R, j.ld, t.r0, t.r1, t.c0, t.c1, false, j.aNode, j.bTall, j.kb);
        break;
    default: // tall columns x tall columns, into G
        RankUpdateBlock<V, MR, NV>(j.G, j.ld, t.r0, t.r1, t.c0, t.c1, true, j.aTall, j.bTall, j.kb);
        break;
    }
}

// One instantiation per instruction set. Tile sizes keep the accumulators in
// registers: AVX-512 8 x 16 (16 of 32 registers), AVX2 6 x 8 (12 of 16), SSE2
// 4 x 4 (8 of 16).
#define ZUV_AVX512 __attribute__((target("avx512f,avx2,fma")))
#define ZUV_AVX2 __attribute__((target("avx2,fma")))

ZUV_AVX512 void EliminateRowAvx512(BandMatrix& K, int k, int rowEnd, int reach, const std::vector<int>& active)
{
    EliminateRowBody<V8>(K, k, rowEnd, reach, active);
}
ZUV_AVX2 void EliminateRowAvx2(BandMatrix& K, int k, int rowEnd, int reach, const std::vector<int>& active)
{
    EliminateRowBody<V4>(K, k, rowEnd, reach, active);
}
void EliminateRowGeneric(BandMatrix& K, int k, int rowEnd, int reach, const std::vector<int>& active)
{
    EliminateRowBody<V2>(K, k, rowEnd, reach, active);
}

ZUV_AVX512 void SubtractScaledAvx512(double* y, const double* x, double f, int len)
{
    SubtractScaledBody<V8>(y, x, f, len);
}
ZUV_AVX2 void SubtractScaledAvx2(double* y, const double* x, double f, int len)
{
    SubtractScaledBody<V4>(y, x, f, len);
}
void SubtractScaledGeneric(double* y, const double* x, double f, int len)
{
    SubtractScaledBody<V2>(y, x, f, len);
}

ZUV_AVX512 double DotAvx512(const double* x, const double* y, int len)
{
    return DotBody<V8>(x, y, len);
}
ZUV_AVX2 double DotAvx2(const double* x, const double* y, int len)
{
    return DotBody<V4>(x, y, len);
}
double DotGeneric(const double* x, const double* y, int len)
{
    return DotBody<V2>(x, y, len);
}

ZUV_AVX512 void PackAvx512(const PanelJob& j, int tile)
{
    PackTile<8, 16>(j, tile);
}
ZUV_AVX2 void PackAvx2(const PanelJob& j, int tile)
{
    PackTile<6, 8>(j, tile);
}
void PackGeneric(const PanelJob& j, int tile)
{
    PackTile<4, 4>(j, tile);
}

ZUV_AVX512 void ComputeAvx512(const PanelJob& j, int t)
{
    ComputeTask<V8, 8, 2>(j, t);
}
ZUV_AVX2 void ComputeAvx2(const PanelJob& j, int t)
{
    ComputeTask<V4, 6, 2>(j, t);
}
void ComputeGeneric(const PanelJob& j, int t)
{
    ComputeTask<V2, 4, 2>(j, t);
}

struct TileShape {
    int MR, NR;
};

Isa BestIsa()
{
    if (IsaSupported(Isa::Avx512))
        return Isa::Avx512;
    if (IsaSupported(Isa::Avx2))
        return Isa::Avx2;
    return Isa::Generic;
}

// The instruction set the solver starts with: the one ZUV_SOLVER_ISA names
// ("generic", "avx2" or "avx512") when the processor has it, else the best
// it has. The instruction sets sum in different orders, so results differ
// in their last bits (a zero's sign among them); the tests name "generic",
// so that what they print does not depend on the machine.
Isa StartIsa()
{
    if (const char* named = std::getenv("ZUV_SOLVER_ISA")) {
        for (Isa isa : {Isa::Generic, Isa::Avx2, Isa::Avx512}) {
            const char* name = isa == Isa::Generic ? "generic" : isa == Isa::Avx2 ? "avx2" : "avx512";
            if (std::strcmp(named, name) == 0 && IsaSupported(isa))
                return isa;
        }
    }
    return BestIsa();
}

std::atomic<int>& ChosenIsa()
{
    static std::atomic<int> isa{int(StartIsa())};
    return isa;
}

TileShape ShapeOf(Isa isa)
{
    switch (isa) {
    case Isa::Avx512:
        return {8, 16};
    case Isa::Avx2:
        return {6, 8};
    case Isa::Generic:
        break;
    }
    return {4, 4};
}



} // namespace

void RowLastNonZero(const BandMatrix& K, std::vector<int>& last)
{
    const int n = K.Size(), B = K.HalfBand();
    last.assign(size_t(n), 0);
    constexpr int kStep = 8;
    for (int i = 0; i < n; ++i) {
        const double* row = K.Row(i);
        int j = std::min(B, n - i) - 1;
        // The zeros at the end of the row, a block at a time (a frame's band
        // ends in long runs of them), then one at a time.
        while (j >= kStep) {
            bool zero = true;
            for (int l = 0; l < kStep; ++l)
                zero &= row[j - l] == 0.0;
            if (!zero)
                break;
            j -= kStep;
        }
        while (j > 0 && row[j] == 0.0)
            --j;
        last[size_t(i)] = i + j;
    }
}

void BandReach(const BandMatrix& K, std::vector<int>& reach)
{
    const int n = K.Size(), B = K.HalfBand();
    RowLastNonZero(K, reach);
    for (int q = 0; q < K.TallCount(); ++q) {
        const int t = K.TallColumnOf(q), i = std::max(0, t - B + 1);
        reach[size_t(i)] = std::max(reach[size_t(i)], t);
    }
    for (int i = 1; i < n; ++i)
        reach[size_t(i)] = std::max(reach[size_t(i)], reach[size_t(i - 1)]);
}

void ActiveTallColumns(const BandMatrix& K, int r0, int r1, std::vector<int>& active)
{
    active.clear();
    for (int q = 0; q < K.TallCount(); ++q)
        if (K.TallFirst(q) < r1 && K.TallLast(q) >= r0)
            active.push_back(q);
}

bool IsaSupported(Isa isa)
{
    __builtin_cpu_init();
    switch (isa) {
    case Isa::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Isa::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Isa::Generic:
        return true;
    }
    return false;
}

Isa ActiveIsa()
{
    return Isa(ChosenIsa().load(std::memory_order_relaxed));
}

void ForceIsa(Isa isa)
{
    if (IsaSupported(isa))
        ChosenIsa().store(int(isa), std::memory_order_relaxed);
}

void ResetIsa()
{
    ChosenIsa().store(int(StartIsa()), std::memory_order_relaxed);
}

const char* IsaName(Isa isa)
{
    switch (isa) {
    case Isa::Avx512:
        return "AVX-512";
    case Isa::Avx2:
        return "AVX2";
    case Isa::Generic:
        return "SSE2";
    }
    return "";
}

void CountMultiplyAdds(bool on)
{
    g_counting.store(on, std::memory_order_relaxed);
}

double MultiplyAdds()
{
    return double(g_multiplyAdds.load(std::memory_order_relaxed));
}

void ResetMultiplyAdds()
{
    g_multiplyAdds.store(0, std::memory_order_relaxed);
}

void EliminateRow(BandMatrix& K, int k, int rowEnd, int reach, const std::vector<int>& active)
{
    switch (ActiveIsa()) {
    case Isa::Avx512:
        EliminateRowAvx512(K, k, rowEnd, reach, active);
        break;
    case Isa::Avx2:
        EliminateRowAvx2(K, k, rowEnd, reach, active);
        break;
    case Isa::Generic:
        EliminateRowGeneric(K, k, rowEnd, reach, active);
        break;
    }
}

void EliminateTallPairs(BandMatrix& K, int k, const std::vector<int>& active)
{
    const int B = K.HalfBand();
    const double d = K.Row(k)[0];
    for (size_t a = 0; a < active.size(); ++a) {
        const int q1 = active[a];
        const double v1 = TallValue(K, q1, k);
        if (v1 == 0.0)
            continue;
        const double f = v1 / d;
        const int t1 = K.TallColumnOf(q1);
        for (size_t b = a; b < active.size(); ++b) {
            const int q2 = active[b];
            const double v2 = TallValue(K, q2, k);
            if (v2 == 0.0)
                continue;
            const int t2 = K.TallColumnOf(q2);
            if (t2 - t1 < B)
                K.Row(t1)[t2 - t1] -= f * v2;
            else if (t1 >= K.TallFirst(q2))
                K.TallData(q2)[t1 - K.TallFirst(q2)] -= f * v2;
        }
    }
}

void ApplyPanel(BandMatrix& K, int p0, int p1, int rowEnd, bool tallPairs, PanelWork& work, WorkerTeam& team)
{
    const Isa isa = ActiveIsa();
    const TileShape shape = ShapeOf(isa);
    const int MR = shape.MR, NR = shape.NR;
    const int B = K.HalfBand(), n = K.Size();
    // Band columns reached by the panel.
    const int cEnd = std::min({p1 - 1 + B, n, work.reach.empty() ? n : work.reach[size_t(p1 - 1)] + 1});
    PanelJob j{};
    j.K = &K;
    j.B = B;
    j.p1 = p1;
    j.cEnd = cEnd;
    j.nCols = std::max(0, cEnd - p1);
    j.mRows = std::max(0, std::min(rowEnd, cEnd) - p1);
    j.MR = MR;
    j.NR = NR;

    ActiveTallColumns(K, p0, p1, work.active);
    j.na = int(work.active.size());
    j.active = work.active.data();

    // The rows that take part (all of them in a panel too large to sort).
    work.rows.clear();
    const bool skipping = p1 - p0 <= kMaxSkippingPanel;
    for (int k = p0; k < p1; ++k) {
        bool reaches = !skipping;
        const double* rk = K.Row(k);
        const int lim = std::min(k + B, cEnd) - p1;
        for (int c = 0; c < lim && !reaches; ++c)
            reaches = rk[p1 + c - k] != 0.0;
        for (int s = 0; s < j.na && !reaches; ++s)
            reaches = TallValue(K, work.active[size_t(s)], k) != 0.0;
        if (reaches)
            work.rows.push_back(k);
    }
    j.kb = int(work.rows.size());
    if (j.kb == 0)
        return;
    j.rows = work.rows.data();

    const int kb = j.kb;
    const int mPad = RoundUp(j.mRows, MR), nPad = RoundUp(j.nCols, NR);
    const int naN = RoundUp(j.na, NR), naM = RoundUp(j.na, MR);
    const bool pairs = tallPairs && j.na > 0;
    j.aTiles = mPad / MR;
    j.bTiles = nPad / NR;
    j.btTiles = naN / NR;
    j.atTiles = pairs ? naM / MR : 0;
    j.ld = naN;
    const size_t packed = size_t(mPad + nPad + naN + (pairs ? naM : 0)) * size_t(kb);
    if (work.packed.size() < packed)
        work.packed.resize(packed);
    j.aNode = work.packed.data();
    j.bNode = j.aNode + ptrdiff_t(mPad) * kb;
    j.bTall = j.bNode + ptrdiff_t(nPad) * kb;
    j.aTall = j.bTall + ptrdiff_t(naN) * kb;
    const size_t resultSize = j.na > 0 ? size_t(mPad + (pairs ? naM : 0)) * size_t(naN) : 0;
    if (work.result.size() < resultSize)
        work.result.resize(resultSize);
    j.R = work.result.data();
    j.G = j.R + ptrdiff_t(mPad) * naN;
    std::fill(work.result.begin(), work.result.begin() + ptrdiff_t(resultSize), 0.0);

    // The tasks: blocks of rows by chunks of columns.
    work.tasks.clear();
    for (int jc = 0; jc < j.nCols; jc += kColumnChunk) {
        const int jcEnd = std::min(j.nCols, jc + kColumnChunk);
        const int rowLimit = std::min(jcEnd, j.mRows);
        for (int rb = 0; rb < rowLimit; rb += kRowBlock)
            work.tasks.push_back({0, rb, std::min(rb + kRowBlock, rowLimit), jc, jcEnd});
    }
    for (int qc = 0; qc < j.na; qc += kColumnChunk) {
        const int qcEnd = std::min(j.na, qc + kColumnChunk);
        for (int rb = 0; rb < j.mRows; rb += kRowBlock)
            work.tasks.push_back({1, rb, std::min(rb + kRowBlock, j.mRows), qc, qcEnd});
        if (pairs)
            for (int rb = 0; rb < qcEnd; rb += kRowBlock)
                work.tasks.push_back({2, rb, std::min(rb + kRowBlock, qcEnd), qc, qcEnd});
    }
    j.tasks = work.tasks.data();

    const int tiles = j.aTiles + j.bTiles + j.btTiles + j.atTiles;
    switch (isa) {
    case Isa::Avx512:
        team.Run(tiles, [&j](int tile) { PackAvx512(j, tile); });
        team.Run(int(work.tasks.size()), [&j](int t) { ComputeAvx512(j, t); });
        break;
    case Isa::Avx2:
        team.Run(tiles, [&j](int tile) { PackAvx2(j, tile); });
        team.Run(int(work.tasks.size()), [&j](int t) { ComputeAvx2(j, t); });
        break;
    case Isa::Generic:
        team.Run(tiles, [&j](int tile) { PackGeneric(j, tile); });
        team.Run(int(work.tasks.size()), [&j](int t) { ComputeGeneric(j, t); });
        break;
    }

    // The tall results into their entries, in a fixed order.
    for (int s = 0; s < j.na; ++s) {
        const int q = j.active[s];
        const int t = K.TallColumnOf(q), first = K.TallFirst(q), last = K.TallLast(q);
        double* seg = K.TallData(q);
        for (int r = 0; r < j.mRows; ++r) {
            const int i = p1 + r;
            if (i >= t)
                break;
            const double v = j.R[ptrdiff_t(r) * j.ld + s];
            if (v == 0.0)
                continue;
            if (i <= last)
                seg[i - first] += v;
            else
                K.Row(i)[t - i] += v;
        }
    }
    if (pairs) {
        for (int s1 = 0; s1 < j.na; ++s1) {
            const int t1 = K.TallColumnOf(j.active[s1]);
            for (int s2 = s1; s2 < j.na; ++s2) {
                const double v = j.G[ptrdiff_t(s1) * j.ld + s2];
                if (v == 0.0)
                    continue;
                const int q2 = j.active[s2], t2 = K.TallColumnOf(q2);
                if (t2 - t1 < B)
                    K.Row(t1)[t2 - t1] += v;
                else if (t1 >= K.TallFirst(q2))
                    K.TallData(q2)[t1 - K.TallFirst(q2)] += v;
            }
        }
    }
}

void SubtractScaled(double* y, const double* x, double f, int len)
{
    switch (ActiveIsa()) {
    case Isa::Avx512:
        SubtractScaledAvx512(y, x, f, len);
        break;
    case Isa::Avx2:
        SubtractScaledAvx2(y, x, f, len);
        break;
    case Isa::Generic:
        SubtractScaledGeneric(y, x, f, len);
        break;
    }
}

double Dot(const double* x, const double* y, int len)
{
    switch (ActiveIsa()) {
    case Isa::Avx512:
        return DotAvx512(x, y, len);
    case Isa::Avx2:
        return DotAvx2(x, y, len);
    case Isa::Generic:
        break;
    }
    return DotGeneric(x, y, len);
}

} // namespace kernels
