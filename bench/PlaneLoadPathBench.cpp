// The member-length graph and the placing of member loads of the plane
// program on a large plane frame: 50 bays by 60 storeys (3,111 nodes, 6,060
// members), a uniform load on every member and loads over two to five bays
// of the beams (chain loads). The counterpart of ShortPathBench.
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/loads/LoadPaths.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/resources/StringTable.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <random>

namespace {

constexpr int kBays = 50, kStoreys = 60;
constexpr int kNx = kBays + 1;
constexpr int kSpacing = 60000; // hundredths of a cm: 6 m bays
constexpr int kStorey = 40000;

int NodeIndex(int x, int z) { return z * kNx + x; }

struct Frame {
    TestModel model;
    std::deque<zuv2::CMLoad> loads;
};

Frame& LoadedFrame(int chainLoads)
{
    static std::unique_ptr<Frame> frame;
    static int loaded = -1;
    if (frame && loaded == chainLoads)
        return *frame;
    zuv2::RegisterZuv2Strings();
    frame = std::make_unique<Frame>();
    TestModel& m = frame->model;
    for (int z = 0; z <= kStoreys; ++z)
        for (int x = 0; x < kNx; ++x)
            m.AddNode(x * kSpacing, z * kStorey);
    for (int z = 0; z < kStoreys; ++z)
        for (int x = 0; x < kNx; ++x) {
            m.members.emplace_back(NodeIndex(x, z), NodeIndex(x, z + 1), 0, 0.0);
            if (x + 1 < kNx)
                m.members.emplace_back(NodeIndex(x, z + 1), NodeIndex(x + 1, z + 1), 0, 0.0);
        }
    auto add = [&](int i, int j, int type, double p1, double p2) {
        zuv2::CMLoad& load = frame->loads.emplace_back();
        load.m_nNodeI = i;
        load.m_nNodeJ = j;
        load.m_nType = type;
        load.m_dP[0] = p1;
        load.m_dP[1] = p2;
        m.records[zuv2::ModelTable::MLoad].push_back(&load);
    };
    for (const zuv2::CMemb& memb : m.members)
        add(memb.nodeI, memb.nodeJ, memberload::kUniform, -0.1, 0);
    std::mt19937 rng(7);
    for (int k = 0; k < chainLoads; ++k) {
        const int bays = 2 + static_cast<int>(rng() % 4);
        const int x = static_cast<int>(rng() % (kNx - bays));
        const int z = 1 + static_cast<int>(rng() % kStoreys);
        add(NodeIndex(x, z), NodeIndex(x + bays, z), memberload::kPoint, -10, 0.5 * bays * kSpacing / 100.0);
    }
    loaded = chainLoads;
    return *frame;
}

// Rebuilding the graph and placing every load again, as after each change of
// geometry.
void BM_PlaneBuildGraphAndResolveLoads(benchmark::State& state)
{
    Frame& frame = LoadedFrame(static_cast<int>(state.range(0)));
    TestModel& m = frame.model;
    for (auto _ : state) {
        m.graph.Build(m);
        if (!zuv2::MemberLengthGraph::ResolveAllLoadPaths(m))
            state.SkipWithError("a load was not placed");
        benchmark::DoNotOptimize(frame.loads.back().GetPieceCount());
    }
    state.counters["nodes"] = static_cast<double>(m.nodes.size());
    state.counters["members"] = static_cast<double>(m.members.size());
    state.counters["loads"] = static_cast<double>(frame.loads.size());
}
BENCHMARK(BM_PlaneBuildGraphAndResolveLoads)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
