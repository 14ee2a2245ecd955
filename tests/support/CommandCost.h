// What a test of a command's growth with the model measures: the processor
// time the command takes (the time of this process, whatever else the
// machine runs meanwhile), and that of its undo and redo. Such tests check the optimised build only: under
// the sanitizers every step costs many times more, and the code paths are
// tested by the other tests.
#pragma once

#include "tests/support/FrameText.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS() GTEST_SKIP() << "command costs are measured without sanitizers"
#else
#define ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS() static_cast<void>(0)
#endif

// The processor seconds the function takes.
template <class F>
double ProcessorSeconds(F&& f)
{
    const std::clock_t start = std::clock();
    f();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}


// The counts of nodes and members of a document.
template <class Node, class Memb, class Doc>
std::array<int, 2> NodeAndMemberCounts(Doc& doc)
{
    return {doc.template GetRecordCount<Node>(), doc.template GetRecordCount<Memb>()};
}

// Undoes the document's last command and redoes it, each within the bound
// of processor seconds: undo gives back the counts of nodes and members
// from before the command, redo those after it.
template <class Node, class Memb, class Doc>
void ExpectUndoAndRedoWithin(Doc& doc, double boundSeconds, const std::array<int, 2>& before)
{
    const std::array<int, 2> after = NodeAndMemberCounts<Node, Memb>(doc);
    EXPECT_LT(ProcessorSeconds([&] { doc.OnEditUndo(); }), boundSeconds) << "undo";
    EXPECT_EQ((NodeAndMemberCounts<Node, Memb>(doc)), before) << "undo";
    EXPECT_LT(ProcessorSeconds([&] { doc.OnEditRedo(); }), boundSeconds) << "redo";
    EXPECT_EQ((NodeAndMemberCounts<Node, Memb>(doc)), after) << "redo";
}

// The text import of a plane frame of 160,800 members (800 storeys) into the
// empty document, its undo and its redo, each within the bound.
template <class Node, class Memb, class Doc>
void ExpectFrameImportUndoneAndRedoneWithin(Doc& doc, bool threeCoordinates, double boundSeconds)
{
    TestFolder folder;
    const CString path = folder.Path() + L"frame.csv";
    std::ofstream(path.ToUtf8(), std::ios::binary) << PlaneFrameText(160800, threeCoordinates);
    EXPECT_LT(ProcessorSeconds([&] { EXPECT_TRUE(doc.ImportTextFile(path)); }), boundSeconds);
    EXPECT_EQ(doc.template GetRecordCount<Memb>(), 160800);
    ExpectUndoAndRedoWithin<Node, Memb>(doc, boundSeconds, {0, 0});
}
