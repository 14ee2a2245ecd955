// The plane frame's stress analysis on regular frames: bays x storeys, fixed
// bases, a gravity case (uniform loads on every beam) and a lateral case (a
// force at every floor). Reports the time of the run and its split into
// assembly, factorisation, solution and result extraction, the half-band of
// the renumbered equations and the process's peak resident memory after the
// run (run one size per process for the peak of that size); and the
// eigenvalue analysis of the same frames.
//
// Arguments: bays, storeys.
#include "bench/PlaneFrames.h"
#include "framework/base/Services.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/StringTable.h"
#include "zuv_common/eigen/EigenModes.h"
#include "zuv_common/sections/SectionProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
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

// The eigenvalue analysis of the same frames with 50 kN on every free node:
// the six longest periods, the degrees of freedom, the time of the whole
// command work (check, assembly, Lanczos on the band) and the peak memory.
void BM_PlaneEigen(benchmark::State& state)
{
    const int bays = int(state.range(0)), storeys = int(state.range(1));
    auto doc = bench::BuildPlaneFrame(bays, storeys);
    doc->ForEachRecord<zuv2::CNode>([](zuv2::CNode& n, int) { n.addedWeight = n.restraint ? 0 : 50; });
    // The section's properties as entered: the data check keeps them.
    doc->ForEachRecord<zuv2::CSect>([](zuv2::CSect& s, int) { s.m_byShapeCode = 7; });
    ScriptedMessageBoxes boxes;
    EigenModes modes;
    int result = 0;
    for (auto _ : state) {
        const ValueQuestion six = [](const ValueRequest&, CString& typed) {
            typed = L"6";
            return true;
        };
        result = doc->ComputeEigenModes(six, modes);
    }
    if (!result || modes.ModeCount() != 6) {
        state.SkipWithError("the eigenvalue analysis failed");
        return;
    }
    state.counters["nodes"] = double(doc->GetRecordCount<zuv2::CNode>());
    state.counters["dofs"] = modes.dofCount;
    state.counters["peak_MB"] = PeakMegabytes();
    for (int k = 0; k < modes.ModeCount(); ++k)
        state.counters["T" + std::to_string(k + 1)] = modes.Period(k);
}

BENCHMARK(BM_PlaneEigen)->Args({10, 10})->Args({30, 40})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
