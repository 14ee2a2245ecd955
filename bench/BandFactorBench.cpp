// Factorisation of the stiffness band: the blocked, vectorised elimination on
// one or more threads against the plain row-by-row one, on the bands of
// building frames and on synthetic bands; the solution of one load vector;
// and the machine's peak rate of multiply-adds, to rate the kernels by.
//
// GFlop/s counts a multiply-add as two operations. "executed" counts what the
// kernels did (every multiply-add of their tiles, padding included, counted
// as they run); "band" is the work of the band alone, n B^2 / 2 multiply-adds;
// "envelope_share" is the part of that work inside the band's envelope, where
// the blocked factorisation stays.
#include "bench/BenchFrames.h"
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"
#include "zuv_common/solver/Kernels.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// The band of a frame, assembled and with its supports, ready to be factored.
const BandMatrix& FrameBand(int nx, int ny, int stories, bool floors)
{
    static std::map<std::tuple<int, int, int, bool>, BandMatrix> cache;
    BandMatrix& band = cache[{nx, ny, stories, floors}];
    if (band.IsAllocated())
        return band;
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(nx, ny, stories, floors);
    StressCalcRun run(*doc);
    if (!run.CheckData().ok() || !run.CreateWorkFiles().ok() || !run.BuildStiffness(true).ok())
        return band;
    run.ApplySupports();
    band = run.Work().band;
    return band;
}

void Rates(benchmark::State& state, const BandMatrix& K, double seconds, bool counted)
{
    const double n = K.Size(), B = K.HalfBand();
    state.counters["n"] = n;
    state.counters["B"] = B;
    state.counters["tall"] = K.TallCount();
    state.counters["band_MB"] = double(K.ValueCount()) * 8 / (1 << 20);
    if (counted)
        state.counters["executed_GFlops"] = 2 * kernels::MultiplyAdds() / seconds / 1e9;
    state.counters["band_GFlops"] = n * B * B / seconds / 1e9;
}

// The multiply-adds of the elimination inside the envelope (row k reaching
// to the last column whose first non-zero row is k or above) over those of
// the whole band, n B^2 / 2.
double EnvelopeShare(const BandMatrix& K)
{
    const int n = K.Size(), B = K.HalfBand();
    std::vector<int> first(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        int f = j;
        for (int i = std::max(0, j - B + 1); i < j; ++i)
            if (K.Row(i)[j - i] != 0.0) {
                f = i;
                break;
            }
        first[size_t(j)] = f;
    }
    double envelope = 0;
    int reach = 0;
    for (int k = 0, j = 0; k < n; ++k) {
        while (j < n && first[size_t(j)] <= k)
            reach = std::max(reach, j++);
        const double w = std::max(reach, k) - k + 1;
        envelope += w * w / 2;
    }
    return envelope / (double(n) * B * B / 2);
}

// Arguments: nx, ny, storeys, blocked (0/1), threads, rigid floors (0/1).
void BM_FactorFrame(benchmark::State& state)
{
    const BandMatrix& source =
        FrameBand(int(state.range(0)), int(state.range(1)), int(state.range(2)), state.range(5) != 0);
    if (!source.IsAllocated()) {
        state.SkipWithError("no band");
        return;
    }
    const bool blocked = state.range(3) != 0;
    FactorOptions options;
    options.threads = int(state.range(4));
    BandMatrix K = source;
    double seconds = 0;
    kernels::CountMultiplyAdds(true);
    kernels::ResetMultiplyAdds();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(K.Data(), source.Data(), source.ValueCount() * sizeof(double));
        kernels::ResetMultiplyAdds();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const BandResult r = blocked ? FactorBand(K, {}, options) : FactorBandRowByRow(K);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!r.ok())
            state.SkipWithError("factorisation failed");
        benchmark::DoNotOptimize(K.Data());
    }
    // The row-by-row loops are not counted as they run.
    Rates(state, K, seconds, blocked);
    state.counters["envelope_share"] = EnvelopeShare(source);
    kernels::CountMultiplyAdds(false);
    state.SetLabel(kernels::IsaName(kernels::ActiveIsa()));
}
BENCHMARK(BM_FactorFrame)
    ->Args({17, 17, 16, 0, 1, 1})
    ->Args({17, 17, 16, 1, 1, 1})
    ->Args({17, 17, 16, 1, 2, 1})
    ->Args({17, 17, 16, 1, 4, 1})
    ->Args({17, 17, 16, 1, 8, 1})
    ->Args({20, 20, 49, 1, 1, 1})
    ->Args({20, 20, 49, 1, 8, 1})
    ->Args({20, 20, 49, 0, 1, 0})
    ->Args({20, 20, 49, 1, 1, 0})
    ->Args({20, 20, 49, 1, 8, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The peak rate of multiply-adds: independent chains in registers.
typedef double V8 __attribute__((vector_size(64)));
__attribute__((target("avx512f"), noinline)) double PeakChainsAvx512(long rounds)
{
    V8 a[16], x = {1.0000001, 1.0000001, 1.0000001, 1.0000001, 1.0000001, 1.0000001, 1.0000001, 1.0000001},
              y = x * 0.9999999;
    for (int i = 0; i < 16; ++i)
        a[i] = x * double(i);
    for (long r = 0; r < rounds; ++r)
#pragma GCC unroll 16
        for (int i = 0; i < 16; ++i)
            a[i] = a[i] * x + y;
    double s = 0;
    for (int i = 0; i < 16; ++i)
        s += a[i][0];
    return s;
}

void BM_PeakFlops(benchmark::State& state)
{
    if (!kernels::IsaSupported(kernels::Isa::Avx512)) {
        state.SkipWithError("measured with AVX-512 only");
        return;
    }
    const int threads = int(state.range(0));
    const long rounds = 20000000;
    double seconds = 0;
    for (auto _ : state) {
        std::atomic<double> sink{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> team;
        for (int t = 0; t < threads; ++t)
            team.emplace_back([&] { sink = sink + PeakChainsAvx512(rounds); });
        for (std::thread& t : team)
            t.join();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(sink.load());
    }
    state.counters["GFlops"] = 2.0 * 16 * 8 * double(rounds) * threads / seconds / 1e9;
}
BENCHMARK(BM_PeakFlops)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A diagonally dominant band of the given shape, every band entry filled (as
// the elimination fills it anyway), built once per shape.
const BandMatrix& Band(int size, int halfBand)
{
    static std::map<std::tuple<int, int>, BandMatrix> cache;
    BandMatrix& K = cache[{size, halfBand}];
    if (K.IsAllocated())
        return K;
    K.Allocate(size, halfBand);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int n = K.Size();
    std::vector<double> rowSum(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n && j - i < halfBand; ++j) {
            const double v = u(rng);
            *K.StiffnessAt(i, j) = v;
            rowSum[size_t(i)] += std::fabs(v);
            rowSum[size_t(j)] += std::fabs(v);
        }
    for (int i = 0; i < n; ++i)
        *K.StiffnessAt(i, i) = rowSum[size_t(i)] + 1.0;
    return K;
}

// Arguments: n, B, blocked, block rows, threads.
void BM_FactorSynthetic(benchmark::State& state)
{
    const BandMatrix& source = Band(int(state.range(0)), int(state.range(1)));
    BandMatrix K = source;
    FactorOptions options;
    options.blockRows = int(state.range(3));
    options.threads = int(state.range(4));
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(K.Data(), source.Data(), source.ValueCount() * sizeof(double));
        state.ResumeTiming();
        const BandResult r = state.range(2) ? FactorBand(K, {}, options) : FactorBandRowByRow(K);
        if (!r.ok())
            state.SkipWithError("factorisation failed");
        benchmark::DoNotOptimize(K.Data());
    }
    const double n = K.Size(), b = K.HalfBand();
    state.counters["band_GFlops"] =
        benchmark::Counter(n * b * b * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FactorSynthetic)
    ->Args({12000, 1200, 0, 0, 1})
    ->Args({12000, 1200, 1, 0, 1})
    ->Args({12000, 1200, 1, 48, 1})
    ->Args({12000, 1200, 1, 128, 1})
    ->Args({12000, 1200, 1, 0, 8})
    // As wide as the band of a 20 x 20 plan without rigid floors.
    ->Args({20000, 2500, 1, 0, 1})
    ->Args({20000, 2500, 1, 128, 1})
    ->Args({20000, 2500, 1, 0, 8})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SolveLoadVector(benchmark::State& state)
{
    const BandMatrix& source = Band(int(state.range(0)), int(state.range(1)));
    BandMatrix K = source;
    if (!FactorBand(K).ok()) {
        state.SkipWithError("factorisation failed");
        return;
    }
    std::vector<double> load(size_t(K.Size())), d(size_t(K.Size()));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < K.Size(); ++i)
            load[size_t(i)] = double(i % 7) - 3.0;
        state.ResumeTiming();
        SolveBand(K, load.data(), d.data(), 40, 60);
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK(BM_SolveLoadVector)->Args({12000, 1200})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
