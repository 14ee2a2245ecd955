// The bulk editing commands on a building of 20 x 20 bays and 49 storeys
// (22,050 nodes, 63,609 members): the frame generated from its span lists,
// the same frame imported from a text model file into an empty document,
// and its members sorted by a grid column and by the data sort. Each is one
// undo level, recorded as the user's command records it.
//
// Then the growth of the commands with what they make: the import of plane
// frames of 20,000 to 160,000 members and of 2,500 to 40,000 sections (the
// toolbar's section box listing them), with its undo and redo; the parallel
// copy, the arc and the division of a row of 1,000 beams, each making 12,500
// to 50,000 members through its menu command; the automatic buckling-length
// factors of one column line without beams cut into 250 to 2,000 pieces.
#include "bench/BenchFrames.h"
#include "bench/GrowthModels.h"
#include "framework/base/File.h"
#include "zuv3/document/CommandDialogs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

const CString kSpans[3] = {L"600*20", L"600*20", L"350*49"};
constexpr double kBase[3] = {0, 0, 0};

std::unique_ptr<CZUV3Doc> EmptyDocument()
{
    bench::Prepare();
    auto doc = std::make_unique<CZUV3Doc>();
    doc->OnNewDocument();
    doc->m_bBackup = FALSE;
    return doc;
}

std::unique_ptr<CZUV3Doc> GeneratedFrame()
{
    auto doc = EmptyDocument();
    doc->AddSect(CSect(L"G1", 0, 250, 120, 120, 3000, 60000, 8000));
    doc->GenerateFrame(kSpans, true, true, kBase);
    return doc;
}

void BM_GenerateFrame(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = EmptyDocument();
        state.ResumeTiming();
        doc->GenerateFrame(kSpans, true, true, kBase);
        state.PauseTiming();
        state.counters["nodes"] = doc->GetRecordCount<CNode>();
        state.counters["members"] = doc->GetRecordCount<CMemb>();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportText(benchmark::State& state)
{
    // The generated frame written as a text model file.
    CString path;
    {
        auto doc = GeneratedFrame();
        std::string text = "Node\r\n";
        doc->ForEachRecord<CNode>([&](const CNode& n, int i) {
            char line[96];
            std::snprintf(line, sizeof line, "%d,%.2f,%.2f,%.2f\r\n", i + 1, n.m_nX / 100.0, n.m_nY / 100.0,
                          n.m_nZ / 100.0);
            text += line;
        });
        text += "Section\r\n1,G1\r\nMember\r\n";
        doc->ForEachRecord<CMemb>([&](const CMemb& m, int) {
            text += std::to_string(m.m_nNodeI + 1) + "," + std::to_string(m.m_nNodeJ + 1) + ",G1\r\n";
        });
        path = bench::TextFile(text);
    }
    bench::RunImport<CNode, CSect, CMemb>(state, path, &EmptyDocument, bench::Timed::kCommand);
    CFile::Remove(path);
}
BENCHMARK(BM_ImportText)->Unit(benchmark::kMillisecond)->Iterations(3);

// The members by the grid's column of their j node, descending.
void BM_SortMembersByColumn(benchmark::State& state)
{
    auto doc = GeneratedFrame();
    doc->m_GridKind = CZUV3Doc::kGridMembers;
    for (auto _ : state)
        doc->SortGridTable(CMemb::kColNodeJ, TRUE, false);
}
BENCHMARK(BM_SortMembersByColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

// Nodes by coordinates, sections, members by frame numbers.
void BM_DataSort(benchmark::State& state)
{
    auto doc = GeneratedFrame();
    for (auto _ : state)
        doc->SortData(1, 2, true);
}
BENCHMARK(BM_DataSort)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- growth with what a command makes ----

// A row of 1,000 beams of 6 m along X, all selected.
std::unique_ptr<CZUV3Doc> BeamRow()
{
    auto doc = EmptyDocument();
    doc->AddSect(CSect(L"G1", 0, 250, 120, 120, 3000, 60000, 8000));
    for (int i = 0; i <= bench::kRowBeams; ++i)
        doc->AddNodeAt(i * bench::kRowBay, 0, 0);
    return bench::MembersInLine<CMemb>(std::move(doc), bench::kRowBeams, 0);
}

// One steel column line of 1 m pieces, fixed at its foot, without beams;
// both bending directions.
std::unique_ptr<CZUV3Doc> ColumnLine(int pieces)
{
    auto doc = EmptyDocument();
    CMate steel;
    steel.m_dYoungModulus = 20500;
    steel.m_dShearModulus = 7900;
    doc->AddMate(steel);
    doc->AddSect(CSect(L"C1", doc->GetRecordCount<CMate>() - 1, 400, 200, 200, 80000, 60000, 60000));
    const int section = doc->GetRecordCount<CSect>() - 1;
    for (int k = 0; k <= pieces; ++k) {
        CNode n;
        n.SetCoords(*doc, 0, 0, k * 10000);
        n.m_nRestraint = k == 0 ? 63 : 0;
        doc->AddNode(n);
    }
    return bench::MembersInLine<CMemb>(std::move(doc), pieces, section);
}

const bool kGrowthRegistered = bench::RegisterGrowthBenchmarks<CNode, CSect, CMemb>(
    "BM_", bench::GrowthSubject<CZUV3Doc, CommandDialogs>{&EmptyDocument, &BeamRow, &ColumnLine, true,
                                                          &CZUV3Doc::OnCopyMembers, &CZUV3Doc::OnArcMembers,
                                                          &CZUV3Doc::OnDivideMembers, &SetCommandDialogs});

} // namespace

BENCHMARK_MAIN();
