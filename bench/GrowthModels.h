// What the benchmarks of both programs' growth with the model share: a text
// model file of a plane frame of a given size, imported into an empty
// document (and the import taken back), the row of 1,000 beams the copy,
// arc and division commands make 12,500 to 50,000 members from, and the
// automatic buckling factors of a long column line.
#pragma once

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/RowCommands.h"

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

// A text model file of a plane frame of 100 bays of 6 m and storeys of
// 3.5 m in the X-Z plane, with about the given number of members (201 a
// storey): nodes "number,X,Z" (or "number,X,0,Z" with three coordinates)
// in cm, one section "G1", members "i,j,G1".
inline std::string PlaneFrameText(int members, bool threeCoordinates)
{
    constexpr int bays = 100;
    const int storeys = members / (2 * bays + 1);
    std::string text = "Node\r\n";
    char line[96];
    int number = 0;
    for (int z = 0; z <= storeys; ++z)
        for (int x = 0; x <= bays; ++x) {
            if (threeCoordinates)
                std::snprintf(line, sizeof line, "%d,%d,0,%d\r\n", ++number, x * 600, z * 350);
            else
                std::snprintf(line, sizeof line, "%d,%d,%d\r\n", ++number, x * 600, z * 350);
            text += line;
        }
    text += "Section\r\n1,G1\r\nMember\r\n";
    auto node = [](int x, int z) { return z * (bays + 1) + x + 1; };
    for (int z = 1; z <= storeys; ++z) {
        for (int x = 0; x <= bays; ++x)
            text += std::to_string(node(x, z - 1)) + "," + std::to_string(node(x, z)) + ",G1\r\n";
        for (int x = 0; x < bays; ++x)
            text += std::to_string(node(x, z)) + "," + std::to_string(node(x + 1, z)) + ",G1\r\n";
    }
    return text;
}

// The text written to a new temporary file; its path.
inline CString TextFile(const std::string& text)
{
    const CString path = CreateTempFile(L"~Zgrowth", L".csv");
    CFile::ReplaceWithBytes(path, text.data(), text.size());
    return path;
}

// The import of the file into a new document (empty()) each time, or with
// undo the undo of that import; the nodes and members it made.
template <class Node, class Memb, class Doc>
void RunImport(benchmark::State& state, const CString& path, std::unique_ptr<Doc> (*empty)(), bool undo)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Doc> doc = empty();
        if (!undo)
            state.ResumeTiming();
        if (!doc->ImportTextFile(path))
            state.SkipWithError("the import added nothing");
        state.counters["nodes"] = doc->template GetRecordCount<Node>();
        state.counters["members"] = doc->template GetRecordCount<Memb>();
        if (undo) {
            state.ResumeTiming();
            doc->OnEditUndo();
            state.PauseTiming();
            if (doc->template GetRecordCount<Memb>() != 0)
                state.SkipWithError("the undo left members");
        } else {
            state.PauseTiming();
        }
        doc.reset();
        state.ResumeTiming();
    }
}

// A command on a new row (row()) each time, making the benchmark's argument
// of members; install puts the program's dialogs in.
template <class Memb, class Doc, class Dialogs>
void RunRowCommand(benchmark::State& state, RowCommand command, std::unique_ptr<Doc> (*row)(), void (Doc::*run)(),
                   void (*install)(Dialogs))
{
    install(RowCommandDialogs<Dialogs>(command, static_cast<int>(state.range(0)) / kRowBeams));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Doc> doc = row();
        const int before = doc->template GetRecordCount<Memb>();
        state.ResumeTiming();
        ((*doc).*run)();
        state.PauseTiming();
        state.counters["members_made"] = doc->template GetRecordCount<Memb>() - before;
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

// Registers prefix + ImportMembers and UndoImport (20,000 to 160,000
// members), CopyMembers, ArcMembers and DivideMembers (12,500 to 50,000
// made) and BucklingFactors (the automatic factors of all columns, a line of
// 250 to 2,000 pieces), each once per size.
template <class Node, class Memb, class Doc, class Dialogs>
bool RegisterGrowthBenchmarks(const std::string& prefix, GrowthSubject<Doc, Dialogs> subject)
{
    for (const bool undo : {false, true})
        benchmark::RegisterBenchmark((prefix + (undo ? "UndoImport" : "ImportMembers")).c_str(),
                                     [subject, undo](benchmark::State& state) {
                                         const CString path = TextFile(PlaneFrameText(
                                             static_cast<int>(state.range(0)), subject.threeCoordinates));
                                         RunImport<Node, Memb>(state, path, subject.empty, undo);
                                         CFile::Remove(path);
                                     })
            ->Arg(20000)
            ->Arg(40000)
            ->Arg(80000)
            ->Arg(160000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    const struct {
        const char* name;
        RowCommand command;
        void (Doc::*run)();
    } commands[] = {{"CopyMembers", RowCommand::kCopy, subject.copy},
                    {"ArcMembers", RowCommand::kArc, subject.arc},
                    {"DivideMembers", RowCommand::kDivision, subject.divide}};
    for (const auto& c : commands)
        benchmark::RegisterBenchmark((prefix + c.name).c_str(),
                                     [subject, c](benchmark::State& state) {
                                         RunRowCommand<Memb>(state, c.command, subject.row, c.run, subject.install);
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
