// The design-check window's paper layout on the 10 x 10 x 9 building of the
// stress-analysis benchmark (BenchFrames.h, rigid floors): the lower four
// storeys reinforced concrete (columns 60 x 60, beams 40 x 80), the upper
// five steel (BCR295 boxes, SN490B H-beams), three load rows. Timed: the
// page count (every column's width, no check) with the warning lines under
// the columns measured before (as a window has them after its first paint
// or count), the first count of a window (which measures them: every column
// checked once), and the printing of every page on an A4 page at 600 dpi (a
// recording stands in for the printer).
#include "bench/BenchFrames.h"
#include "framework/ui/Print.h"
#include "zuv3/design/DesignSheetLayout.h"
#include "zuv3/design/SectionCheckRun.h"
#include "zuv3/loads/Comb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

struct DesignWindowFrame {
    std::unique_ptr<CZUV3Doc> doc;
    DesignWindowRecords records;
};

int AddMaterial(CZUV3Doc& doc, const wchar_t* name, BYTE kind, double E, double G)
{
    CMate mate;
    mate.SetName(name);
    mate.m_byMaterialKind = kind;
    mate.m_dYoungModulus = E;
    mate.m_dShearModulus = G;
    doc.AddMate(mate);
    return doc.GetRecordCount<CMate>() - 1;
}

std::unique_ptr<DesignWindowFrame> MakeFrame()
{
    auto frame = std::make_unique<DesignWindowFrame>();
    frame->doc = bench::BuildFrame(10, 10, 9, true);
    CZUV3Doc& doc = *frame->doc;
    // Steel: sections 0 (columns) and 1 (beams) get their design texts.
    const int box = AddMaterial(doc, L"BCR295", CMate::kSteel, 20500, 7900);
    const int h = AddMaterial(doc, L"SN490B", CMate::kSteel, 20500, 7900);
    const struct {
        int section, material;
        BYTE kind;
        const wchar_t* shape;
    } steel[] = {{0, box, CSect::kColumn, L"□-400x400x19x19"}, {1, h, CSect::kBeam, L"H-600x200x11x17"}};
    for (const auto& s : steel) {
        CSect* sect = doc.GetSect(s.section);
        sect->m_nMaterial = s.material;
        sect->m_byMemberKind = s.kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = s.shape;
            b.number = -1;
            b.grade = doc.GetMate(s.material)->GetName();
        }
        sect->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
    }
    // RC: two more sections for the members of the lower four storeys.
    const int fc = AddMaterial(doc, L"FC24", CMate::kRC, 2100, 900);
    const struct {
        const wchar_t* name;
        BYTE kind;
        double b, D;
        const wchar_t *bars, *shear;
    } rc[] = {{L"RC", CSect::kColumn, 60, 60, L"5-D25", L"43-D13-100"},
              {L"RG", CSect::kBeam, 40, 80, L"3-D22", L"2-D10-200"}};
    int rcSection[2] = {};
    for (int k = 0; k < 2; ++k) {
        const double A = rc[k].b * rc[k].D, Iy = rc[k].b * rc[k].D * rc[k].D * rc[k].D / 12,
                     Iz = rc[k].D * rc[k].b * rc[k].b * rc[k].b / 12;
        CSect sect(rc[k].name, fc, A, A / 1.2, A / 1.2, Iy + Iz, Iy, Iz);
        sect.m_byMemberKind = rc[k].kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.b = rc[k].b * 10;
            b.D = rc[k].D * 10;
            b.concrete = L"FC24";
            b.bars1 = b.bars2 = rc[k].bars;
            b.barGrade = L"SD345";
            b.shear = rc[k].shear;
            b.shearGrade = L"SD295";
        }
        sect.m_strDesignText = CSectBase::FormatDesignText(blocks, 4.0);
        doc.AddSect(sect);
        rcSection[k] = doc.GetRecordCount<CSect>() - 1;
    }
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        const CNode* top = doc.GetNode(std::max(m.m_nNodeI, m.m_nNodeJ));
        if (top->m_nZ <= 4 * bench::kStorey)
            m.m_nSection = rcSection[m.m_nSection == 0 ? 0 : 1];
    });
    doc.OnStressCalc();
    const wchar_t* names[3] = {L"G", L"EX", L"EY"};
    for (int k = 0; k < 3; ++k)
        doc.AddComb(names[k], k, 1.0);
    RunSectionCheck(doc, frame->records, [](LoadSelectionRequest& r) {
        r.rows = 3;
        for (int k = 0; k < 3; ++k) {
            r.index[k] = k;
            r.kind[k] = 0;
        }
        return true;
    });
    BuildMemberLists(doc, frame->records);
    return frame;
}

DeviceCaps PageCaps()
{
    PrinterSettings a4;
    return StandardPageCaps(a4, 600);
}

// The frame analysed, or null after telling the benchmark why not.
std::unique_ptr<DesignWindowFrame> AnalysedFrame(benchmark::State& state)
{
    std::unique_ptr<DesignWindowFrame> frame = MakeFrame();
    if (frame->doc->m_bResults)
        return frame;
    state.SkipWithError("the stress calculation failed");
    return nullptr;
}

DesignSheetShown AllShown()
{
    DesignSheetShown shown;
    shown.fill(true);
    return shown;
}

// The page count; with first the warning lines measured anew each time.
void CountPages(benchmark::State& state, bool first)
{
    std::unique_ptr<DesignWindowFrame> frame = AnalysedFrame(state);
    if (!frame)
        return;
    const DesignSheetShown shown = AllShown();
    CPageRecordingDC printer(PageCaps());
    DesignSheetsOf<CZUV3Doc> sheets(*frame->doc, Zuv3DesignSheetCatalogue());
    int pages = sheets.CountPages(frame->records, shown, printer, nullptr);
    for (auto _ : state) {
        if (first)
            frame->records.ForgetWarningLines();
        pages = sheets.CountPages(frame->records, shown, printer, nullptr);
        benchmark::DoNotOptimize(pages);
    }
    int listed = 0;
    for (const auto& list : frame->records.lists)
        listed += static_cast<int>(list.size());
    state.counters["pages"] = pages;
    state.counters["columns"] = listed;
}

void BM_DesignPageCount(benchmark::State& state) { CountPages(state, false); }
void BM_DesignFirstPageCount(benchmark::State& state) { CountPages(state, true); }

void BM_DesignPrintAllPages(benchmark::State& state)
{
    std::unique_ptr<DesignWindowFrame> frame = AnalysedFrame(state);
    if (!frame)
        return;
    const DesignSheetShown shown = AllShown();
    DesignSheetsOf<CZUV3Doc> sheets(*frame->doc, Zuv3DesignSheetCatalogue());
    int pages = 0;
    for (auto _ : state) {
        // As the window prints: the widths measured by the count.
        CPageRecordingDC attrib(PageCaps());
        DesignColumnWidths widths;
        pages = sheets.CountPages(frame->records, shown, attrib, &widths);
        for (int p = 1; p <= pages; ++p) {
            CPageRecordingDC page(PageCaps());
            sheets.PrintPage(frame->records, shown, page, p, pages, &widths);
            benchmark::DoNotOptimize(page.GetRecords().size());
        }
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = bench::PeakMegabytes();
}

} // namespace

BENCHMARK(BM_DesignPageCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignFirstPageCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignPrintAllPages)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
