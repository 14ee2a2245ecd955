// Pasting 10,000 rows of 8 columns into the member table of the 20 x 20 x 49
// frame through the grid: the rows below the table are appended and every
// cell is handed to its member, as one undo step that rebuilds the member
// graph and refreshes the views once at the end. Reading a text of a
// million lines.
#include "bench/BenchFrames.h"

#include "zuv_ui/GridClipboard.h"
#include "zuv_ui/GridView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 8;

void BM_PasteMemberRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CZUV3Doc> doc = bench::BuildFrame(20, 20, 49, false);
        doc->BuildMemberLengthGraph();
        doc->m_bUndoSuspended = FALSE;
        doc->m_GridKind = CZUV3Doc::kGridMembers;
        const int gridRows = doc->GetGridRowCount() + 1;
        // The first 10,000 members' nodes, sections, end codes and rigid
        // zones, pasted from the last member on.
        const CString text =
            BuildGridCopyText(*doc, GridCopyBlock({1, 1, kColumns, kRows}, doc->GetGridColumnCount(), gridRows), nullptr);
        CGridView grid(*doc);
        const UINT level = doc->m_nUndoLevel;
        state.ResumeTiming();

        const GridPasteStatus status = PasteGridText(
            *doc, text, {1, gridRows - 1, 1, gridRows - 1}, doc->GetGridColumnCount(), gridRows,
            [&grid](int row, int column, const CString& item, GridEditBatch& batch) {
                grid.CommitCellText(row, column, item, FALSE, &batch);
            });

        state.PauseTiming();
        if (status != GridPasteStatus::Done || doc->GetGridRowCount() != gridRows - 1 + kRows - 1 ||
            doc->m_nUndoLevel != level + 1)
            state.SkipWithError("the paste did not make one step of the expected rows");
        state.counters["members"] = doc->GetGridRowCount();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteMemberRows)->Unit(benchmark::kMillisecond)->Iterations(2);

// Reading a pasted text of 1,000,000 lines before anything is planned or
// refused: one number a line, and the same with a tab at its very end,
// which makes the last line uneven (the text is refused after the reading).
void BM_ReadMillionLines(benchmark::State& state)
{
    std::wstring text;
    text.reserve(3000001);
    for (int i = 0; i < 1000000; ++i)
        text += L"1\r\n";
    const bool trailingTab = state.range(0) != 0;
    if (trailingTab)
        text += L'\t';
    const CString pasted(std::move(text));
    for (auto _ : state) {
        GridClipItems items;
        const GridPasteStatus status = ReadGridClipText(pasted, items);
        if (status != (trailingTab ? GridPasteStatus::BadFormat : GridPasteStatus::Done))
            state.SkipWithError("the text was not read as expected");
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_ReadMillionLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
