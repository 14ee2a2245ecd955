// The stress calculation (F5) and the eigenvalue analysis on the building
// frames of BenchFrames.h.
//
// BM_StressCalc runs the whole command headless and splits its time by the
// command's own progress reports: the data check, the assembly, the load
// vectors, the boundary conditions, the factorisation, the solutions (with
// the work-file writes between elimination and substitution) and the result
// extraction (with the reaction step's work-file reads). BM_Eigen runs the
// eigenvalue analysis for six modes, every node above the base weighing
// 30 kN. Both report the process's peak resident memory after the run: run
// one case per process (bench/compare.py does) for the peak of that case.
// The thread count goes to the profile setting "Option" "SolverThreads".
//
// Arguments: nx, ny, storeys, floors (0/1), threads. The sets registered:
// the frames of the issue (10 x 10 x 9, 17 x 17 x 16, 20 x 20 x 49) and the
// cube, tall and wide series from 1,000 to 20,000 nodes.
//
// This file uses the document's commands only, so that it builds against
// earlier versions of the engine as well, for comparisons in one run.
#include "bench/BenchFrames.h"
#include "zuv3/model/Disp.h"
#include "zuv_common/eigen/EigenModes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::BuildFrame;
using bench::PeakMegabytes;

void SetThreads(int threads)
{
    WriteProfileInt(L"Option", L"SolverThreads", threads);
}

// Splits the time of the command by its progress reports.
class PhaseClock : public ProgressSink {
public:
    enum Phase { kCheck, kAssembly, kLoads, kBoundary, kFactor, kSolve, kExtract, kPhaseCount };

    void SetStatus(const CString& text) override
    {
        const auto now = Clock::now();
        if (text == L"データチェック")
            Switch(kCheck, now);
        else if (text == L"剛性マトリックス作成")
            Switch(m_phase == kCheck ? kAssembly : kLoads, now);
        else if (text.Find(L"応力計算") == 0)
            Switch(kBoundary, now);
        else
            Switch(kPhaseCount, now);
    }
    void SetPos(int percent) override
    {
        const auto now = Clock::now();
        if (percent >= 10 && percent < 40) {
            if (m_phase == kBoundary)
                Switch(kFactor, now);
            m_lastElimination = now;
        } else if (percent >= 40 && percent < 90) {
            if (m_phase == kFactor) {
                // The elimination ended at its last report.
                Charge(kFactor, m_lastElimination);
                m_phase = kSolve;
                m_since = m_lastElimination;
            } else if (m_phase == kBoundary) {
                Switch(kSolve, now);
            }
            m_lastSubstitution = now;
            if (m_phase == kSolve)
                m_pendingExtract = true;
        } else if (percent == 90 && m_phase == kSolve) {
            Charge(kSolve, m_lastSubstitution);
            Charge(kExtract, now, m_lastSubstitution);
            m_phase = kPhaseCount;
        }
    }
    bool CancelRequested() override { return false; }

    double Seconds(Phase p) const { return m_seconds[p]; }

private:
    void Switch(Phase next, Clock::time_point now)
    {
        if (m_phase == kSolve && m_pendingExtract) {
            // A new case or the end: the solution ended at its last report,
            // the results were extracted since.
            Charge(kSolve, m_lastSubstitution);
            Charge(kExtract, now, m_lastSubstitution);
            m_pendingExtract = false;
        } else if (m_phase != kPhaseCount) {
            Charge(m_phase, now);
        }
        m_phase = next;
        m_since = now;
    }
    void Charge(Phase p, Clock::time_point until) { Charge(p, until, m_since); }
    void Charge(Phase p, Clock::time_point until, Clock::time_point from)
    {
        m_seconds[p] += std::chrono::duration<double>(until - from).count();
    }

    Phase m_phase = kPhaseCount;
    Clock::time_point m_since{}, m_lastElimination{}, m_lastSubstitution{};
    bool m_pendingExtract = false;
    double m_seconds[kPhaseCount] = {};
};

void BM_StressCalc(benchmark::State& state)
{
    const int nx = int(state.range(0)), ny = int(state.range(1)), stories = int(state.range(2));
    std::unique_ptr<CZUV3Doc> doc = BuildFrame(nx, ny, stories, state.range(3) != 0);
    SetThreads(int(state.range(4)));
    PhaseClock clock;
    bool ok = true;
    for (auto _ : state) {
        ProgressScope scope(clock);
        doc->OnStressCalc();
        ok = ok && doc->m_bResults;
    }
    if (!ok)
        state.SkipWithError("the stress calculation failed");
    static const char* const kNames[] = {"check_s", "assembly_s", "loads_s", "bc_s", "factor_s", "solve_s", "extract_s"};
    for (int p = 0; p < PhaseClock::kPhaseCount; ++p)
        state.counters[kNames[p]] = clock.Seconds(static_cast<PhaseClock::Phase>(p)) / double(state.iterations());
    state.counters["nodes"] = doc->m_ZUV.m_nNode;
    state.counters["members"] = doc->m_ZUV.m_nMemb;
    state.counters["peak_MB"] = PeakMegabytes();
    // A displacement for comparing engines: the top corner's X in case 1.
    if (ok && doc->m_DispArray.GetSize() > 0) {
        const int N = doc->m_ZUV.m_nNode;
        state.counters["top_dx"] = doc->m_DispArray[1 * N + N - 1]->m_dValue[0];
    }
}

void BM_Eigen(benchmark::State& state)
{
    const int nx = int(state.range(0)), ny = int(state.range(1)), stories = int(state.range(2));
    std::unique_ptr<CZUV3Doc> doc = BuildFrame(nx, ny, stories, state.range(3) != 0);
    SetThreads(int(state.range(4)));
    ScriptedMessageBoxes boxes;
    EigenModes modes;
    int result = 0;
    for (auto _ : state) {
        ValueQuestion six = [](const ValueRequest&, CString& typed) {
            typed = L"6";
            return true;
        };
        result = doc->ComputeEigenModes(six, modes);
    }
    if (!result || modes.ModeCount() < 1) {
        state.SkipWithError("the eigenvalue analysis failed");
        return;
    }
    state.counters["nodes"] = doc->m_ZUV.m_nNode;
    state.counters["dofs"] = modes.dofCount;
    state.counters["peak_MB"] = PeakMegabytes();
    for (int k = 0; k < std::min(3, modes.ModeCount()); ++k)
        state.counters["T" + std::to_string(k + 1)] = modes.Period(k);
}

// nx, ny, storeys of the frames and of the series.
const std::vector<std::vector<int64_t>> kIssueFrames = {{10, 10, 9}, {17, 17, 16}, {20, 20, 49}};
const std::vector<std::vector<int64_t>> kSeries = {
    // cube
    {10, 10, 9}, {13, 13, 12}, {17, 17, 16}, {21, 21, 20}, {27, 27, 26},
    // tall
    {10, 10, 19}, {10, 10, 49}, {10, 10, 99}, {10, 10, 199},
    // wide
    {14, 14, 4}, {20, 20, 4}, {32, 32, 4}, {45, 45, 4}, {63, 63, 4}};

void Register(benchmark::internal::Benchmark* b, const std::vector<std::vector<int64_t>>& frames,
              std::initializer_list<int64_t> floors, std::initializer_list<int64_t> threads)
{
    for (const auto& f : frames)
        for (int64_t fl : floors)
            for (int64_t t : threads)
                b->Args({f[0], f[1], f[2], fl, t});
}

const bool kRegistered = [] {
    auto* issue = benchmark::RegisterBenchmark("BM_StressCalc", BM_StressCalc);
    Register(issue, kIssueFrames, {1, 0}, {1, 8});
    Register(issue, kSeries, {1}, {1, 8});
    issue->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    auto* eigen = benchmark::RegisterBenchmark("BM_Eigen", BM_Eigen);
    Register(eigen, kIssueFrames, {1}, {1, 8});
    Register(eigen, kSeries, {1}, {1, 8});
    eigen->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
