// The commands that make many members cost in proportion to what they
// make: the text import of a frame of 160,000 members and its undo, and
// the parallel copy, the arc and the division each making 100,000 members
// from a row of 1,000 beams. Each took from half a minute to minutes of
// processor time while every new node or member renumbered the whole table
// or searched it; each now takes a second or less, well within the
// generous bound.
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/BoxTexts.h"
#include "tests/support/CommandCost.h"
#include "tests/support/RowCommands.h"
#include "tests/support/TestFolder.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

#include <fstream>
#include <string>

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
    TestFolder folder;
};

TEST_F(CommandGrowth, ImportingAHundredAndSixtyThousandMembersAndTakingThemBackTakesSeconds)
{
    ZUV_SKIP_COMMAND_COST_UNDER_SANITIZERS();
    // A frame of 100 bays and 800 storeys: 160,800 members.
    constexpr int bays = 100, storeys = 800;
    std::string text = "Node\r\n";
    for (int z = 0; z <= storeys; ++z)
        for (int x = 0; x <= bays; ++x)
            text += std::to_string(z * (bays + 1) + x + 1) + "," + std::to_string(600 * x) + "," +
                    std::to_string(350 * z) + "\r\n";
    text += "Section\r\n1,G1\r\nMember\r\n";
    auto node = [](int x, int z) { return std::to_string(z * (bays + 1) + x + 1); };
    for (int z = 1; z <= storeys; ++z) {
        for (int x = 0; x <= bays; ++x)
            text += node(x, z - 1) + "," + node(x, z) + ",G1\r\n";
        for (int x = 0; x < bays; ++x)
            text += node(x, z) + "," + node(x + 1, z) + ",G1\r\n";
    }
    const CString path = folder.Path() + L"frame.csv";
    std::ofstream(path.ToUtf8(), std::ios::binary) << text;

    EXPECT_LT(ProcessorSeconds([&] { EXPECT_TRUE(doc.ImportTextFile(path)); }), kBoundSeconds);
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), storeys * (2 * bays + 1));
    EXPECT_LT(ProcessorSeconds([&] { doc.OnEditUndo(); }), kBoundSeconds);
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), 0);
    EXPECT_EQ(doc.GetRecordCount<CNode>(), 0);
}

TEST_F(CommandGrowth, CopyArcAndDivisionMakingAHundredThousandMembersTakeSeconds)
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
        SetCommandDialogs(RowCommandDialogs<CommandDialogs>(c.answered, kPerBeam));
        EXPECT_LT(ProcessorSeconds([&] { (doc.*c.run)(); }), kBoundSeconds);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), kBeams * (kPerBeam + 1));
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

} // namespace
