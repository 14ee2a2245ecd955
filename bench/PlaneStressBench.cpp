// The plane frame's stress analysis on regular frames: bays x storeys, fixed
// bases, a gravity case (uniform loads on every beam) and a lateral case (a
// force at every floor). Reports the time of the run and its split into
// assembly, factorisation, solution and result extraction, the half-band of
// the renumbered equations and the process's peak resident memory after the
// run (run one size per process for the peak of that size).
//
// Arguments: bays, storeys.
#include "bench/PlaneFrames.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sys/resource.h>

namespace {

double PeakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void BM_PlaneStressCalc(benchmark::State& state)
{
    const int bays = int(state.range(0)), storeys = int(state.range(1));
    auto doc = bench::BuildPlaneFrame(bays, storeys);
    zuv2::PlaneStressRun::Times total;
    int halfBand = 0;
    for (auto _ : state) {
        zuv2::PlaneStressRun run(*doc, {});
        if (!run.Run().ok()) {
            state.SkipWithError("the run failed");
            return;
        }
        halfBand = run.HalfBand();
        const auto& t = run.StepTimes();
        total.assembly += t.assembly;
        total.factorisation += t.factorisation;
        total.solution += t.solution;
        total.extraction += t.extraction;
    }
    const double n = double(state.iterations());
    state.counters["nodes"] = double(doc->GetRecordCount<zuv2::CNode>());
    state.counters["halfBand"] = halfBand;
    state.counters["assembly_ms"] = 1000 * total.assembly / n;
    state.counters["factor_ms"] = 1000 * total.factorisation / n;
    state.counters["solve_ms"] = 1000 * total.solution / n;
    state.counters["extract_ms"] = 1000 * total.extraction / n;
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(BM_PlaneStressCalc)->Args({10, 10})->Args({30, 40})->Args({60, 80})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
