// The commands that make many members cost in proportion to what they
// make, and so do their undo and redo: the parallel copy, the arc and the
// division each making 100,000 members from a row of 1,000 beams, and the
// text import of a frame of 160,000 members. The arc and the division took
// minutes of processor time while every new point searched the whole node
// table and every cut the whole member table; their undo and redo took
// half a minute while every node put back or taken out renumbered the
// whole node table. Each now takes a fraction of a second, well within the
// generous bound.
#include "tests/support/BoxTexts.h"
#include "tests/support/CommandCost.h"
#include "tests/support/RowCommands.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr double kBoundSeconds = 10.0;
constexpr int kBeams = 1000;
constexpr int kPerBeam = 100; // members each command makes from one beam

TEST(CommandGrowth, CopyArcAndDivisionMakingAHundredThousandMembersUndoneAndRedoneTakeSeconds)
{
    ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS();
    const struct {
        const char* command;
        RowCommand answered;
        void (CZUV3Doc::*run)();
    } cases[] = {
        {"parallel copy", RowCommand::kCopy, &CZUV3Doc::OnCopyMembers},
        {"arc", RowCommand::kArc, &CZUV3Doc::OnArcMembers},
        {"division", RowCommand::kDivision, &CZUV3Doc::OnDivideMembers},
    };
    ScriptedMessageBoxes boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CZUV3Doc doc;
        doc.OnNewDocument();
        // 1,000 beams of 6 m along X, all selected.
        doc.AddSect(CSect(L"G1", 0, 250, 120, 120, 3000, 60000, 8000));
        for (int k = 0; k <= kBeams; ++k)
            doc.AddNodeAt(60000 * k, 0, 0);
        for (int k = 0; k < kBeams; ++k)
            doc.AddMemb(CMemb(k, k + 1, 0, 0.0));
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = true; });
        doc.UpdateSelectionFlags();
        const std::array<int, 2> before = NodeAndMemberCounts<CNode, CMemb>(doc);
        SetCommandDialogs(RowCommandDialogs<CommandDialogs>(c.answered, kPerBeam));
        const double seconds = ProcessorSeconds([&] { (doc.*c.run)(); });
        SetCommandDialogs(CommandDialogs());
        EXPECT_LT(seconds, kBoundSeconds);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), kBeams * (kPerBeam + 1));
        EXPECT_TRUE(boxes.Texts().empty());
        ExpectUndoAndRedoWithin<CNode, CMemb>(doc, kBoundSeconds, before);
    }
}

TEST(CommandGrowth, ImportingAHundredAndSixtyThousandMembersUndoneAndRedoneTakesSeconds)
{
    ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS();
    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    doc.OnNewDocument();
    ExpectFrameImportUndoneAndRedoneWithin<CNode, CMemb>(doc, true, kBoundSeconds);
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
