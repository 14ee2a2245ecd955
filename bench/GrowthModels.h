// What the benchmarks of both programs' growth with the model share: a text
// model file of a plane frame of a given size or of sections alone, imported
// into an empty document whose sections the toolbar's section box lists
// (as the main frame's does), the row of 1,000 beams the copy, arc and division commands make
// 12,500 to 50,000 members from (each command also undone and redone), and
// the automatic buckling factors of a long column line.
#pragma once

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/FrameText.h"
#include "tests/support/RowCommands.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/DocumentCombos.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// The row of beams: 1,000 beams of 6 m along X.
inline constexpr int kRowBeams = 1000;
inline constexpr int kRowBay = 60000; // hundredths of a cm: 6 m

// The text written to a new temporary file; its path.
inline CString TextFile(const std::string& text)
{
    const CString path = CreateTempFile(L"~Zgrowth", L".csv");
    CFile::ReplaceWithBytes(path, text.data(), text.size());
    return path;
}

// What a growth benchmark times: the command, its undo (the command run
// before, untimed) or its redo (the command and its undo run before).
enum class Timed { kCommand, kUndo, kRedo };

// The step of a command that is timed: the command itself, then its undo
// and its redo, each timed only when it is the one asked for. False when the
// undo or the redo did not give the counts back (made: the count of the
// command's records after the command, before: before it).
template <class Doc, class Count, class Run>
bool TimeCommandSteps(benchmark::State& state, Timed timed, Doc& doc, Run&& run, Count&& count)
{
    const auto before = count(doc);
    if (timed == Timed::kCommand)
        state.ResumeTiming();
    run();
    if (timed == Timed::kCommand)
        state.PauseTiming();
    const auto made = count(doc);
    if (timed == Timed::kCommand)
        return true;
    if (timed == Timed::kUndo)
        state.ResumeTiming();
    doc.OnEditUndo();
    if (timed == Timed::kUndo)
        state.PauseTiming();
    if (count(doc) != before)
        return false;
    if (timed == Timed::kUndo)
        return true;
    state.ResumeTiming();
    doc.OnEditRedo();
    state.PauseTiming();
    return count(doc) == made;
}

// The toolbar's section box as the main frame keeps it: every section listed
// again each time the document asks for it.
template <class Sect, class Doc>
class SectionBox : public DocumentObserver {
public:
    explicit SectionBox(Doc& doc) : m_doc(doc) { m_doc.AddObserver(this); }
    ~SectionBox() override { m_doc.RemoveObserver(this); }
    SectionBox(const SectionBox&) = delete;
    SectionBox& operator=(const SectionBox&) = delete;
    void OnRefreshSectionCombo(int index) override
    {
        ++fills;
        doccombos::FillSections<Sect>(m_doc, m_combo, index, 0);
    }
    int fills = 0;

private:
    Doc& m_doc;
    CComboBox m_combo;
};

// The import of the file into a new document (empty()) each time, or the
// undo or the redo of that import; the nodes, sections and members it made
// and how often the section box was filled in the steps run (the import,
// then its undo, then its redo).
template <class Node, class Sect, class Memb, class Doc>
void RunImport(benchmark::State& state, const CString& path, std::unique_ptr<Doc> (*empty)(), Timed timed)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Doc> doc = empty();
        SectionBox<Sect, Doc> box(*doc);
        const bool same = TimeCommandSteps(
            state, timed, *doc,
            [&] {
                if (!doc->ImportTextFile(path))
                    state.SkipWithError("the import added nothing");
                state.counters["nodes"] = doc->template GetRecordCount<Node>();
                state.counters["sections"] = doc->template GetRecordCount<Sect>();
                state.counters["members"] = doc->template GetRecordCount<Memb>();
            },
            [](Doc& d) {
                return std::array<int, 3>{d.template GetRecordCount<Node>(), d.template GetRecordCount<Sect>(),
                                          d.template GetRecordCount<Memb>()};
            });
        state.counters["box_fills"] = box.fills;
        if (!same)
            state.SkipWithError("undo or redo did not give the records back");
        doc.reset();
        state.ResumeTiming();
    }
}

// A command on a new row (row()) each time, making the benchmark's argument
// of members, or the undo or the redo of that command; install puts the
// program's dialogs in.
template <class Memb, class Doc, class Dialogs>
void RunRowCommand(benchmark::State& state, RowCommand command, std::unique_ptr<Doc> (*row)(), void (Doc::*run)(),
                   void (*install)(Dialogs), Timed timed)
{
    install(RowCommandDialogs<Dialogs>(command, static_cast<int>(state.range(0)) / kRowBeams));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Doc> doc = row();
        const int before = doc->template GetRecordCount<Memb>();
        int made = before;
        const bool same = TimeCommandSteps(
            state, timed, *doc,
            [&] {
                ((*doc).*run)();
                made = doc->template GetRecordCount<Memb>();
            },
            [](Doc& d) { return d.template GetRecordCount<Memb>(); });
        if (!same)
            state.SkipWithError("undo or redo did not give the members back");
        state.counters["members_made"] = made - before;
        doc.reset();
        state.ResumeTiming();
    }
    install(Dialogs());
}

// Members from node k to node k + 1 on the section for k = 0 .. count - 1
// (the nodes in a row made before), all selected; the document as a
// command on the selection meets it.
template <class Memb, class Doc>
std::unique_ptr<Doc> MembersInLine(std::unique_ptr<Doc> doc, int count, int section)
{
    for (int k = 0; k < count; ++k)
        doc->AddMemb(Memb(k, k + 1, section, 0.0));
    doc->template ForEachRecord<Memb>([](Memb& m, int) { m.m_bSelected = true; });
    doc->UpdateSelectionFlags();
    doc->BuildMemberLengthGraph();
    return doc;
}

// A program's document, its records and commands as the growth benchmarks
// run them: an empty document, the row of beams, a steel column line of 1 m
// pieces fixed at its foot without beams, and the commands.
template <class Doc, class Dialogs>
struct GrowthSubject {
    std::unique_ptr<Doc> (*empty)();
    std::unique_ptr<Doc> (*row)();
    std::unique_ptr<Doc> (*columnLine)(int pieces);
    bool threeCoordinates;
    void (Doc::*copy)();
    void (Doc::*arc)();
    void (Doc::*divide)();
    void (*install)(Dialogs);
};

// The names of what is timed: the command, its undo, its redo.
inline const struct {
    Timed timed;
    const char* prefix;
} kTimedSteps[] = {{Timed::kCommand, ""}, {Timed::kUndo, "Undo"}, {Timed::kRedo, "Redo"}};

// Registers prefix + ImportMembers, UndoImportMembers and RedoImportMembers
// (20,000 to 160,000 members), ImportSections, UndoImportSections and
// RedoImportSections (2,500 to 40,000 section lines), CopyMembers, ArcMembers and DivideMembers
// (12,500 to 50,000 made) with their Undo and Redo, and BucklingFactors (the
// automatic factors of all columns, a line of 250 to 2,000 pieces), each
// once per size.
template <class Node, class Sect, class Memb, class Doc, class Dialogs>
bool RegisterGrowthBenchmarks(const std::string& prefix, GrowthSubject<Doc, Dialogs> subject)
{
    for (const auto& step : kTimedSteps)
        benchmark::RegisterBenchmark((prefix + step.prefix + "ImportMembers").c_str(),
                                     [subject, timed = step.timed](benchmark::State& state) {
                                         const CString path = TextFile(PlaneFrameText(
                                             static_cast<int>(state.range(0)), subject.threeCoordinates));
                                         RunImport<Node, Sect, Memb>(state, path, subject.empty, timed);
                                         CFile::Remove(path);
                                     })
            ->Arg(20000)
            ->Arg(40000)
            ->Arg(80000)
            ->Arg(160000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const auto& step : kTimedSteps)
        benchmark::RegisterBenchmark((prefix + step.prefix + "ImportSections").c_str(),
                                     [subject, timed = step.timed](benchmark::State& state) {
                                         const CString path =
                                             TextFile(SectionListText(static_cast<int>(state.range(0))));
                                         RunImport<Node, Sect, Memb>(state, path, subject.empty, timed);
                                         CFile::Remove(path);
                                     })
            ->Arg(2500)
            ->Arg(10000)
            ->Arg(40000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    const struct {
        const char* name;
        RowCommand command;
        void (Doc::*run)();
    } commands[] = {{"CopyMembers", RowCommand::kCopy, subject.copy},
                    {"ArcMembers", RowCommand::kArc, subject.arc},
                    {"DivideMembers", RowCommand::kDivision, subject.divide}};
    for (const auto& step : kTimedSteps)
        for (const auto& c : commands)
            benchmark::RegisterBenchmark((prefix + step.prefix + c.name).c_str(),
                                         [subject, c, timed = step.timed](benchmark::State& state) {
                                             RunRowCommand<Memb>(state, c.command, subject.row, c.run,
                                                                 subject.install, timed);
                                         })
                ->Arg(12500)
                ->Arg(25000)
                ->Arg(50000)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    benchmark::RegisterBenchmark((prefix + "BucklingFactors").c_str(),
                                 [subject](benchmark::State& state) {
                                     const std::unique_ptr<Doc> doc =
                                         subject.columnLine(static_cast<int>(state.range(0)));
                                     for (auto _ : state) {
                                         CString list;
                                         std::vector<std::array<int32_t, 3>> factors;
                                         if (doc->ComputeBucklingFactorList(true, list, factors) <= 0)
                                             state.SkipWithError("no steel column");
                                         state.counters["columns"] = static_cast<double>(factors.size());
                                     }
                                 })
        ->Arg(250)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}

} // namespace bench
