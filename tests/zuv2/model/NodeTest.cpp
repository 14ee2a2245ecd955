// The plane node: its stored layout, the support bits derived on load and
// its grid columns.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "framework/base/Util.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <memory>

using zuv2::CNode;

namespace {

// Reads one CNode through the archive's object reader and hands ownership to the caller; an
// archive exception on cut input passes through to the test.
std::unique_ptr<CNode> ReadNode(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"a.zu2");
    return std::unique_ptr<CNode>(static_cast<CNode*>(in.ar.ReadObject(RUNTIME_CLASS(CNode))));
}

// Record layout: class tag, number, x, z, restraint, skew angle, two frame bytes, three weights,
// floor height and a state word.
TEST(PlaneNode, StoresEveryFieldInItsLayoutAndReadsItBack)
{
    CNode n(1234, -50);
    n.number = 12;
    n.restraint = 0x405;
    n.skewAngle = 30.5;
    n.frameX = 3;
    n.frameZ = 250;
    n.addedWeight = 12.5;
    n.secondWeight = 3.25;
    n.upliftResistance = 40;
    n.floorHeight = -150;
    n.m_bSelected = true;

    ByteFixture expected;
    expected.newClass("CNode", 1);
    expected.i32(12).i32(1234).i32(-50).i32(0x405).f64(30.5).u8(3).u8(250);
    // The final 3 is the state word as written; after loading, only its low 16 bits are compared.
    expected.f64(12.5).f64(3.25).f64(40).i32(-150).i32(3);
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&n);
    }
    ASSERT_EQ(f.Data(), expected.bytes());

    auto back = ReadNode(f.Data());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->number, 12);
    EXPECT_EQ(back->x, 1234);
    EXPECT_EQ(back->z, -50);
    EXPECT_EQ(back->restraint, 0x405);
    EXPECT_EQ(back->skewAngle, 30.5);
    EXPECT_EQ(back->frameX, 3);
    EXPECT_EQ(back->frameZ, 250);
    EXPECT_EQ(back->addedWeight, 12.5);
    EXPECT_EQ(back->secondWeight, 3.25);
    EXPECT_EQ(back->upliftResistance, 40);
    EXPECT_EQ(back->floorHeight, -150);
    EXPECT_EQ(back->state & 0xFFFF, 3);
    // The selection flag is not stored, so a loaded node starts unselected.
    EXPECT_FALSE(back->m_bSelected);
}

// On load, bits 16 to 18 of the state are rebuilt from the low three restraint bits; restraint 0x1
// with a nonzero skew angle also sets 0x2.
TEST(PlaneNode, SupportBitsAreDerivedOnLoad)
{
    const struct {
        int32_t restraint;
        double angle;
        int32_t bits; // bits 16..18
    } rows[] = {
        {0x1, 30, 0x3}, // a skewed support couples X and Z
        {0x1, 0, 0x1},
        {0x2, 0, 0x2},
        {0x4, 30, 0x4}, // a rotation restraint alone is not skewed
        {0x7, 0, 0x7},
        {0x0, 30, 0x0},
    };
    for (const auto& r : rows) {
        ByteFixture b;
        b.newClass("CNode", 1);
        b.i32(1).i32(0).i32(0).i32(r.restraint).f64(r.angle).u8(0).u8(0);
        b.f64(0).f64(0).f64(0).i32(0).i32(0x70003); // stale bits are replaced
        auto n = ReadNode(b.bytes());
        ASSERT_NE(n, nullptr);
        EXPECT_EQ((n->state >> 16) & 7, r.bits) << r.restraint << " " << r.angle;
        // The low two state bits survive the rebuild.
        EXPECT_EQ(n->state & 3, 3);
    }
}

// A record cut after the restraint throws CArchiveException out of ReadNode.
TEST(PlaneNode, ACutRecordEndsTheLoadWithTheArchiveException)
{
    ByteFixture b;
    b.newClass("CNode", 1);
    b.i32(1).i32(0).i32(0).i32(0);
    EXPECT_THROW(ReadNode(b.bytes()), CArchiveException);
}

// Each test starts in unit system 1 with one node at the origin; TearDown reselects system 1 so
// that a test switching to 0 does not leak it.
class PlaneNodeGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnitSystem::Select(1);
        model.AddNode(0, 0);
    }
    void TearDown() override { UnitSystem::Select(1); }
    CNode& node() { return model.nodes[0]; }
    TestModel model;
};

TEST_F(PlaneNodeGrid, ColumnsParseRefuseAndAnswer)
{
    using C = CellChange;
    // Each row sets one column's text, expects a change kind and reads the column back. Rows run
    // in order on one node, so 123.456 is stored as 12346 and shown as 123.46, 370 degrees wraps
    // to 10, and retyping the current value reports Unchanged.
    ExpectCellRows(
        {
            {CNode::kColX, L"123.456", C::ResultsDiscarded, L"123.46"},
            {CNode::kColX, L"123.46", C::Unchanged, L"123.46"},
            // Past the int range a coordinate stops at its end, past the
            // double range too; hexadecimal reads as its leading 0.
            {CNode::kColX, L"1e308", C::ResultsDiscarded, L"21474836.47"},
            {CNode::kColX, L"1e400", C::Unchanged, L"21474836.47"},
            {CNode::kColX, L"-1e400", C::ResultsDiscarded, L"-21474836.48"},
            {CNode::kColX, L"0x10", C::ResultsDiscarded, L"0.00"},
            {CNode::kColX, L"123.46", C::ResultsDiscarded, L"123.46"},
            {CNode::kColZ, L"-5", C::ResultsDiscarded, L"-5.00"},
            {CNode::kColRestraintX, L"1", C::ResultsDiscarded, L"1:固定"},
            {CNode::kColRestraintX, L"1", C::Unchanged, L"1:固定"},
            {CNode::kColSkewAngle, L"370", C::ResultsDiscarded, L"10.000"},
            {CNode::kColRestraintZ, L"1", C::ResultsDiscarded, L"1:固定"}, // both restrained: the skew goes
            {CNode::kColSkewAngle, L"", C::Unchanged, L""},
            {CNode::kColFrameX, L"X7", C::ResultsKept, L"X7"},
            {CNode::kColFrameX, L"7", C::Unchanged, L"X7"},
            {CNode::kColFrameX, L"-8", C::ResultsKept, L"X8"},
            {CNode::kColFrameX, L"X256", C::Unchanged, L"X8"}, // above 255: refused, not wrapped
            {CNode::kColFrameZ, L"Z255", C::ResultsKept, L"Z255"},
            {CNode::kColShowDisplacement, L"0", C::ResultsKept, L"0:しない"},
            {CNode::kColShowDisplacement, L"0", C::Unchanged, L"0:しない"},
            {CNode::kColWeight, L"-2.5", C::ResultsKept, L"2.5"},
            {CNode::kColUpliftResistance, L"20", C::ResultsKept, L"20"}, // without the uplift check the results stay
            {CNode::kColUplift, L"1", C::ResultsDiscarded, L"1:する"},
            {CNode::kColUpliftResistance, L"30", C::ResultsDiscarded, L"30"},
            {CNode::kColFloorHeight, L"3.5", C::CloseDesignWindow, L"3.50"},
            {15, L"1", C::Unchanged, L"??"},
        },
        [&](int column, const CString& text) { return node().SetCellText(model, column, text); },
        [&](int column) { return node().GetCellText(column); });
    // Restraining both X and Z cleared the skew angle, which is why its column reads empty.
    EXPECT_EQ(node().skewAngle, 0.0);
    EXPECT_EQ(node().x, 12346);
    // The six changes are 123.456, 1e308, -1e400, 0x10 and 123.46 in X, plus -5 in Z.
    EXPECT_EQ(model.loadPathRenewals, 6); // once for each coordinate that changed
}

// Floor height on its own asks to close the design window, but with a wall in the model it
// discards the results; 3 is stored as 300.
TEST_F(PlaneNodeGrid, FloorHeightDiscardsResultsWhenWallsExist)
{
    model.counts[TestModel::Table::Wall] = 1;
    EXPECT_EQ(node().SetCellText(model, CNode::kColFloorHeight, L"3"), CellChange::ResultsDiscarded);
    EXPECT_EQ(node().floorHeight, 300);
}

// In system 0 a typed 10 is stored as 10 × 9.80665 = 98.0665 and shown back as 10.
TEST_F(PlaneNodeGrid, WeightsAreTypedInTheForceUnit)
{
    UnitSystem::Select(0);
    EXPECT_EQ(node().SetCellText(model, CNode::kColWeight, L"10"), CellChange::ResultsKept);
    EXPECT_DOUBLE_EQ(node().addedWeight, 98.0665);
    EXPECT_EQ(node().GetCellText(CNode::kColWeight), CString(L"10"));
}

// GetColumnChoices fills the list and returns the index of the current choice, or -1 for a column
// without choices. Frame Z offers Z0 to Z255 with 42 current, and SetBitFlag on restraint bit 2
// makes choice 1 current in the rotation column.
TEST_F(PlaneNodeGrid, ChoicesAndTheCurrentOne)
{
    node().frameZ = 42;
    SetBitFlag(node().restraint, 2, 1);
    ChoiceList list;
    EXPECT_EQ(node().GetColumnChoices(CNode::kColFrameZ, list), 42);
    ASSERT_EQ(list.GetCount(), 256);
    EXPECT_EQ(list[255], CString(L"Z255"));
    EXPECT_EQ(node().GetColumnChoices(CNode::kColRestraintTheta, list), 1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(node().GetColumnChoices(CNode::kColUplift, list), 0);
    EXPECT_EQ(list[1], CString(L"1:する"));
    EXPECT_EQ(node().GetColumnChoices(CNode::kColX, list), -1);
}

// Centimetres become hundredths rounded half away from zero: -0.125 gives -12.5 and so -13, and
// 0.375 gives 38.
TEST(PlaneNodeCoordinates, CentimetresRoundHalfAwayFromZero)
{
    CNode n;
    n.SetCoordsCm(-0.125, 0.375);
    EXPECT_EQ(n.x, -13);
    EXPECT_EQ(n.z, 38);
    // MoveBy rounds the step before adding it: z 38 plus -12.5 rounded to -13 gives 25, and x -13
    // + 1000 gives 987.
    n.MoveBy(10, -0.125);
    EXPECT_EQ(n.x, 987);
    EXPECT_EQ(n.z, 25);
}

} // namespace
