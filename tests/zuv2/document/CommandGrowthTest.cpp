// The commands that make many members cost in proportion to what they
// make, and so do their undo and redo: the text import of a frame of
// 160,000 members, and the parallel copy, the arc and the division each
// making 100,000 members from a row of 1,000 beams. The import and the
// commands took from half a minute to minutes of processor time while every
// new node or member renumbered the whole table or searched it; each step
// now takes a second or less, well within the generous bound.
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/BoxTexts.h"
#include "tests/support/CommandCost.h"
#include "tests/support/RowCommands.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

#include <array>

using namespace zuv2;

namespace {

constexpr double kBoundSeconds = 10.0;
constexpr int kBeams = 1000;
constexpr int kPerBeam = 100; // members each command makes from one beam

class CommandGrowth : public DocumentFixture {
protected:
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    // 1,000 beams of 6 m along X, all selected.
    void BeamRow()
    {
        for (int k = 0; k <= kBeams; ++k)
            Node(60000 * k, 0);
        for (int k = 0; k < kBeams; ++k)
            Memb(k, k + 1);
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = true; });
        doc.UpdateSelectionFlags();
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(CommandGrowth, ImportingAHundredAndSixtyThousandMembersUndoneAndRedoneTakesSeconds)
{
    ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS();
    ExpectFrameImportUndoneAndRedoneWithin<CNode, CMemb>(doc, false, kBoundSeconds);
}

TEST_F(CommandGrowth, CopyArcAndDivisionMakingAHundredThousandMembersUndoneAndRedoneTakeSeconds)
{
    ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS();
    const struct {
        const char* command;
        RowCommand answered;
        void (CZUV2Doc::*run)();
    } cases[] = {
        {"parallel copy", RowCommand::kCopy, &CZUV2Doc::OnCopyMembers},
        {"arc", RowCommand::kArc, &CZUV2Doc::OnArcMembers},
        {"division", RowCommand::kDivision, &CZUV2Doc::OnDivideMembers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        doc.OnNewDocument();
        BeamRow();
        const std::array<int, 2> before = NodeAndMemberCounts<CNode, CMemb>(doc);
        SetCommandDialogs(RowCommandDialogs<CommandDialogs>(c.answered, kPerBeam));
        EXPECT_LT(ProcessorSeconds([&] { (doc.*c.run)(); }), kBoundSeconds);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), kBeams * (kPerBeam + 1));
        EXPECT_TRUE(boxes.Texts().empty());
        ExpectUndoAndRedoWithin<CNode, CMemb>(doc, kBoundSeconds, before);
    }
}

} // namespace
