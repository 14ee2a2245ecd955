// The incremental analysis on regular plane frames (bench/PlaneFrames.h):
// fixed bases, equal bending strengths in every member, the gravity case as
// the long-term load and the storey forces as the increment, run until the
// frame collapses. Reports the steps, the time of the run and the time per
// step with its parts (band copy, factorisation, solution, yield pass), the
// equations and half-band, and the step time over nodes x half-band², which
// stays flat when a step costs what the band elimination allows.
//
// Arguments: bays, storeys.
#include "bench/PlaneFrames.h"
#include "zuv2/analysis/PlaneIncremental.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/model/Comb.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_PlaneIncremental(benchmark::State& state)
{
    const int bays = int(state.range(0)), storeys = int(state.range(1));
    auto doc = bench::BuildPlaneFrame(bays, storeys);
    doc->m_CalcOption[7] = 1000; // the usual displacement limits
    doc->m_CalcOption[8] = 500;
    const float mp = 40000.0f; // kN cm, every end, both senses
    doc->ForEachRecord<zuv2::CMemb>([&](zuv2::CMemb& m, int) {
        m.strength[zuv2::CMemb::kMyuPlusI] = mp;
        m.strength[zuv2::CMemb::kMyuMinusI] = -mp;
        m.strength[zuv2::CMemb::kMyuPlusJ] = -mp;
        m.strength[zuv2::CMemb::kMyuMinusJ] = mp;
    });
    {
        zuv2::PlaneStressRun stress(*doc, {});
        if (!stress.Run().ok()) {
            state.SkipWithError("the stress analysis failed");
            return;
        }
    }
    doc->AddComb(L"G", 0, 1.0);
    zuv2::IncrementalSettings settings;
    settings.longTerm = doc->GetRecordCount<zuv2::CComb>() - 1;
    settings.incrementLoad = 1;
    settings.driftDenominator = 1; // no drift limit before the collapse
    settings.stepLimit = 0;

    zuv2::PlaneIncrementalRun::Times parts;
    zuv2::IncrementalOutcome last;
    double seconds = 0;
    int equations = 0, halfBand = 0;
    for (auto _ : state) {
        zuv2::PlaneIncrementalRun run(*doc, {});
        const auto start = std::chrono::steady_clock::now();
        last = run.Run(settings);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!last.status.ok() || last.longTermBeyond) {
            state.SkipWithError("the incremental analysis was refused");
            return;
        }
        const auto& t = run.StepTimes();
        parts.bandCopy += t.bandCopy;
        parts.factorisation += t.factorisation;
        parts.solution += t.solution;
        parts.yieldPass += t.yieldPass;
        equations = run.EquationCount();
        halfBand = run.HalfBand();
    }
    const double runs = double(state.iterations());
    const double steps = std::max(1, last.steps);
    const double nodes = double(doc->GetRecordCount<zuv2::CNode>());
    const double stepMs = 1000 * seconds / runs / steps;
    state.counters["steps"] = last.steps;
    state.counters["reason"] = int(last.reason);
    state.counters["factor"] = last.totalFactor;
    state.counters["eqs"] = equations;
    state.counters["halfBand"] = halfBand;
    state.counters["run_s"] = seconds / runs;
    state.counters["step_ms"] = stepMs;
    state.counters["copy_ms"] = 1000 * parts.bandCopy / runs / steps;
    state.counters["factor_ms"] = 1000 * parts.factorisation / runs / steps;
    state.counters["solve_ms"] = 1000 * parts.solution / runs / steps;
    state.counters["yield_ms"] = 1000 * parts.yieldPass / runs / steps;
    // Milliseconds per step per 10^6 (nodes x half-band²).
    state.counters["step_per_nb2"] = stepMs / (nodes * double(halfBand) * halfBand / 1e6);
}

BENCHMARK(BM_PlaneIncremental)
    ->Args({10, 10})
    ->Args({20, 20})
    ->Args({30, 40})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
