// Springs, forced displacements and restraint changes of the plane model:
// their layouts, the supports a spring marks and their grids.
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sprg.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

using namespace zuv2;

namespace {

TEST(PlaneSmallRecords, LayoutsOfEveryKind)
{
    ByteFixture sprg;
    // A spring holds the node index, three constants and a trailing int, and CMSprg shares the
    // same layout.
    sprg.newClass("CSprg", 1).i32(2).f64(1.5).f64(0).f64(300).i32(9);
    ByteFixture msprg;
    msprg.newClass("CMSprg", 1).i32(2).f64(1.5).f64(0).f64(300).i32(9);
    ByteFixture ndisp;
    // A forced displacement holds node index, load number and three doubles, and CMDisp shares the
    // same layout.
    ndisp.newClass("CNDisp", 1).i32(1).i32(3).f64(-0.5).f64(0.25).f64(0.001);
    ByteFixture mdisp;
    mdisp.newClass("CMDisp", 1).i32(1).i32(3).f64(-0.5).f64(0.25).f64(0.001);
    ByteFixture hinji;
    hinji.newClass("CHinji", 1).i32(4).i32(2);
    // The four factors are floats, but only i32 is used to write them, so memcpy copies each
    // float's bits into an int first.
    for (float f : {1.0f, 0.0f, 0.5f, 1.0f}) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        hinji.i32(static_cast<int32_t>(bits));
    }

    auto s = Loaded<CSprg>(sprg.bytes());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->node, 2);
    EXPECT_EQ(s->k[2], 300.0);
    EXPECT_EQ(s->reserved, 9);
    // Storing a loaded record must give back exactly the bytes it was read from.
    EXPECT_EQ(Stored(*s), sprg.bytes());
    auto ms = Loaded<CMSprg>(msprg.bytes());
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(Stored(*ms), msprg.bytes());

    auto d = Loaded<CNDisp>(ndisp.bytes());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->loadNo, 3);
    EXPECT_EQ(d->d[0], -0.5);
    EXPECT_EQ(Stored(*d), ndisp.bytes());
    auto md = Loaded<CMDisp>(mdisp.bytes());
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(Stored(*md), mdisp.bytes());

    auto h = Loaded<CHinji>(hinji.bytes());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->member, 4);
    EXPECT_EQ(h->factor[1], 0.0f);
    EXPECT_EQ(h->factor[2], 0.5f);
    EXPECT_EQ(Stored(*h), hinji.bytes());
}

TEST(PlaneSmallRecords, ASpringReadMarksTheSupportsOfItsNode)
{
    const struct {
        int32_t restraint;
        double skew;
        double kx, kz, kr;
        int32_t bits; // 16..18 after the spring
    } rows[] = {
        {0, 0, 5, 0, 0, 0x1},
        {0, 0, 0, 5, 7, 0x6},
        {0x2, 30, 0, 0, 0, 0x3}, // a skewed support marks X and Z without constants
        {0x4, 30, 0, 0, 0, 0x4}, // rotation only: not skewed
    };
    for (const auto& r : rows) {
        TestModel model;
        model.AddNode(0, 0);
        CNode& n = model.nodes[0];
        n.restraint = r.restraint;
        n.skewAngle = r.skew;
        // The node's own support bits must exist before the read, because the last row expects 0x4
        // from the restraint alone, with no constants.
        n.UpdateSupportBits();
        ByteFixture b;
        b.newClass("CSprg", 1).i32(0).f64(r.kx).f64(r.kz).f64(r.kr).i32(0);
        ASSERT_NE(Loaded<CSprg>(b.bytes(), &model), nullptr);
        // Bits 16 to 18 hold the marks: only kx set gives 0x1, and kz with kr gives 0x6.
        EXPECT_EQ((n.state >> 16) & 7, r.bits) << r.restraint << " " << r.kx << " " << r.kz;
    }
    // A node the model does not have: nothing to mark.
    TestModel empty;
    ByteFixture b;
    // Node 3 in a model with no nodes: the read still returns the record.
    b.newClass("CSprg", 1).i32(3).f64(1).f64(1).f64(1).i32(0);
    EXPECT_NE(Loaded<CSprg>(b.bytes(), &empty), nullptr);
}

TEST(PlaneSmallRecords, AnUnknownSchemaEndsTheLoad)
{
    const struct {
        const char* name;
        uint16_t schema;
    } rows[] = {{"CNode", 2}, {"CMemb", 0}, {"CMemb", 5}, {"CSprg", 2}, {"CMSprg", 0},
                {"CNDisp", 2}, {"CMDisp", 3}, {"CHinji", 2}};
    for (const auto& r : rows) {
        ByteFixture b;
        b.newClass(r.name, r.schema);
        // 64 zero ints supply enough data that the schema is the only reason to refuse the record.
        for (int k = 0; k < 64; ++k)
            b.i32(0);
        LoadingArchive in(b.bytes(), L"a.zu2");
        in.ar.m_nDataVersion = kDataVersion;
        // delete frees the object if a read returns one instead of throwing.
        EXPECT_THROW(delete in.ar.ReadObject(nullptr), CArchiveException) << r.name << " " << r.schema;
    }
}

class PlaneSmallGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnitSystem::Select(1);
        // Six nodes 1000 apart and three members, the second running from node index 4 to node
        // index 2.
        for (int i = 0; i < 6; ++i)
            model.AddNode(1000 * i, 0);
        model.members.emplace_back(0, 1, 0, 0.0);
        model.members.emplace_back(4, 2, 0, 0.0);
        model.members.emplace_back(2, 3, 5, 0.0);
    }
    void TearDown() override { UnitSystem::Select(1); }
    TestModel model;
};

TEST_F(PlaneSmallGrids, SpringColumns)
{
    CSprg s;
    using C = CellChange;
    // Node numbers are one-based: 0 and 7 fall outside the six nodes and are refused, "-3" is
    // taken as 3, and retyping 3 changes nothing.
    ExpectCellRows(
        {
            {1, L"0", C::Unchanged, L"1"},
            {1, L"7", C::Unchanged, L"1"},
            {1, L"-3", C::ResultsDiscarded, L"3"},
            {1, L"3", C::Unchanged, L"3"},
            {2, L"-2", C::ResultsDiscarded, L"2"},
            {4, L"1.5", C::ResultsDiscarded, L"1.5"},
            {5, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return s.SetCellText(model, column, text); },
        [&](int column) { return s.GetCellText(column); });
    // Column 4 showed 1.5 but stores 150, a hundredfold.
    EXPECT_EQ(s.k[2], 150.0);
    UnitSystem::Select(0);
    // In system 0, "1" in column 2 stores 9.80665 into k[0] and shows as 1 again.
    EXPECT_EQ(s.SetCellText(model, 2, L"1"), CellChange::ResultsDiscarded);
    EXPECT_DOUBLE_EQ(s.k[0], 9.80665);
    EXPECT_EQ(s.GetCellText(2), CString(L"1"));
}

TEST_F(PlaneSmallGrids, ForcedDisplacementColumns)
{
    CNDisp d;
    using C = CellChange;
    ExpectCellRows(
        {
            {CNDisp::kColNode, L"6", C::ResultsDiscarded, L"6"},
            {CNDisp::kColLoadNo, L"-3", C::ResultsDiscarded, L"3"},
            {CNDisp::kColDx, L"-0.5", C::ResultsDiscarded, L"-0.5"},
            {CNDisp::kColDz, L"0", C::Unchanged, L"0"},
            {6, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return d.SetCellText(model, column, text); },
        [&](int column) { return d.GetCellText(column); });
    // Typing load 3 raised the basic load count to 4, one above the load number.
    EXPECT_EQ(model.basicLoadCount, 4);
    const struct {
        const wchar_t* typed;
        double stored;
    } rotations[] = {{L"4", 4 - std::numbers::pi}, {L"-4", -(4 - std::numbers::pi)}, {L"0.5", 0.5}};
    // A rotation of 4 is stored as 4 − π, -4 as −(4 − π), and 0.5 as typed.
    for (const auto& r : rotations) {
        d.SetCellText(model, CNDisp::kColRotation, r.typed);
        EXPECT_DOUBLE_EQ(d.d[2], r.stored);
    }
}

TEST_F(PlaneSmallGrids, RestraintChangeColumns)
{
    CHinji h;
    // A default change applies from load 1 onward and not to load 0.
    EXPECT_TRUE(h.AppliesTo(1));
    EXPECT_FALSE(h.AppliesTo(0));
    using C = CellChange;
    // "5-3" finds the member from node index 4 to 2; "3-5" in the reverse order and "4-6" find
    // nothing. "3" picks member number 3, which runs from node 3 to node 4, while 0 and 4 are out
    // of range.
    ExpectCellRows(
        {
            {CHinji::kColMember, L"", C::Unchanged, L"1-2(?)"},
            {CHinji::kColLoadNo, L"1", C::Unchanged, L"1 ～"},
            {CHinji::kColMember, L"5-3", C::ResultsDiscarded, L"5-3(?)"},
            {CHinji::kColMember, L"3-5", C::Unchanged, L"5-3(?)"},
            {CHinji::kColMember, L"4-6", C::Unchanged, L"5-3(?)"},
            {CHinji::kColMember, L"3", C::ResultsDiscarded, L"3-4(?)"},
            {CHinji::kColMember, L"0", C::Unchanged, L"3-4(?)"},
            {CHinji::kColMember, L"4", C::Unchanged, L"3-4(?)"},
            {CHinji::kColLoadNo, L"2", C::ResultsDiscarded, L"2 ～"},
            {CHinji::kColEndI, L"1.5", C::Unchanged, L"1"},
            {CHinji::kColEndI, L"-0.25", C::ResultsDiscarded, L"0.25"},
            {CHinji::kColEndI, L"1e400", C::ResultsDiscarded, L"1"}, // at most 1, as 1e308
            {CHinji::kColEndJ, L"0", C::ResultsDiscarded, L"0"},
            {7, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return h.SetCellText(model, column, text); },
        [&](int column) { return h.GetCellText(model, column); });
    // Typing load 2 raised the count to 3.
    EXPECT_EQ(model.basicLoadCount, 3);
    EXPECT_TRUE(h.AppliesTo(2));
    EXPECT_TRUE(h.AppliesTo(7));
    EXPECT_FALSE(h.AppliesTo(1));
    // With load 0 the change applies to load 0 only.
    h.SetCellText(model, CHinji::kColLoadNo, L"0");
    EXPECT_EQ(h.GetCellText(model, CHinji::kColLoadNo), CString(L"0"));
    EXPECT_TRUE(h.AppliesTo(0));
    EXPECT_FALSE(h.AppliesTo(1));
}

} // namespace
