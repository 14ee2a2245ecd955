// Every steel check of the 10 x 10 x 9 building of the stress-analysis
// benchmark (BenchFrames.h, rigid floors), without drawing, as the design
// window's page count makes them: one check object per member, constructed
// (design forces of the three load rows included) and checked. The columns
// are BCR295 boxes 400 x 400 x 19, the beams SN490B H-600x200x11x17; the
// load rows are gravity (long-term) and the storey forces along X and Y
// (seismic). The catalogue files lie beside the program; rows read once
// stay in memory.
#include "bench/BenchFrames.h"
#include "zuv3/design/SColumn.h"
#include "zuv3/design/SGrider.h"
#include "zuv3/loads/Comb.h"
#include "zuv_common/design/DesignRunState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The frame with steel design texts, analysed, and the run state of three
// load rows.
std::unique_ptr<CZUV3Doc> DesignFrame(DesignRunState& run)
{
    std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(10, 10, 9, true);
    const struct {
        int section;
        BYTE kind;
        const wchar_t* shape;
        const wchar_t* grade;
    } sections[] = {{0, CSect::kColumn, L"□-400x400x19x19", L"BCR295"},
                    {1, CSect::kBeam, L"H-600x200x11x17", L"SN490B"}};
    for (const auto& s : sections) {
        // The grade of a design text is its material's name.
        CMate mate;
        mate.SetName(s.grade);
        mate.m_byMaterialKind = CMate::kSteel;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        doc->AddMate(mate);
        CSect* sect = doc->GetSect(s.section);
        sect->m_nMaterial = doc->GetRecordCount<CMate>() - 1;
        sect->m_byMemberKind = s.kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = s.shape;
            b.number = -1;
            b.grade = s.grade;
        }
        sect->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
    }
    doc->OnStressCalc();
    const wchar_t* names[3] = {L"G", L"EX", L"EY"};
    for (int k = 0; k < 3; ++k) {
        doc->AddComb(names[k], k, 1.0);
        doc->m_DesignLoads.index[k] = doc->GetRecordCount<CComb>() - 1;
        doc->m_DesignLoads.kind[k] = k == 0 ? 0 : 1;
        run.sheet.rowKind[k] = doc->m_DesignLoads.kind[k];
        run.sheet.rowName[k] = names[k];
    }
    run.sheet.rowCount = 3;
    run.bracing.resize(static_cast<size_t>(doc->GetRecordCount<CMemb>()));
    for (int m = 0; m < doc->GetRecordCount<CMemb>(); ++m)
        run.bracing[static_cast<size_t>(m)].m_length = doc->GetMemb(m)->GetLength(*doc);
    return doc;
}

void BM_SteelChecks(benchmark::State& state)
{
    DesignRunState run;
    std::unique_ptr<CZUV3Doc> doc = DesignFrame(run);
    if (!doc->m_bResults) {
        state.SkipWithError("the stress calculation failed");
        return;
    }
    const int members = doc->GetRecordCount<CMemb>();
    int failed = 0;
    double largest = 0.0;
    for (auto _ : state) {
        failed = 0;
        largest = 0.0;
        for (int m = 0; m < members; ++m) {
            if (doc->GetSect(doc->GetMemb(m)->GetSectionIndex())->m_byMemberKind == CSect::kColumn) {
                CSColumn c(*doc, run, m);
                const SteelColumnResult& r = c.Check();
                failed += r.failures[0] + r.failures[1] + r.failures[2] + r.failures[3] > 0;
                for (int k = 0; k < 3; ++k)
                    for (int e = 0; e < 4; ++e)
                        largest = std::max(largest, r.combined[k][e]);
            } else {
                CSGrider g(*doc, run, m);
                const SteelBeamResult& r = g.Check();
                for (int k = 0; k < 3; ++k)
                    for (int p = 0; p < kBeamPositions; ++p)
                        largest = std::max(largest, r.combined[k][p]);
                for (int p = 0; p < kBeamPositions; ++p)
                    if (r.shown[p] && r.failures[p]) {
                        ++failed;
                        break;
                    }
            }
        }
        benchmark::DoNotOptimize(failed);
    }
    state.counters["members"] = members;
    state.counters["failed"] = failed;
    state.counters["largest_ratio"] = largest;
    state.counters["peak_MB"] = bench::PeakMegabytes();
}

} // namespace

BENCHMARK(BM_SteelChecks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
