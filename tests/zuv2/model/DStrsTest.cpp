// The orthogonal-direction design stresses: stored layout, copies and the
// grid columns in both unit systems.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

using namespace zuv2;

namespace {

// Schema 1 layout: member and load number as 32-bit integers, then qyi, mzi, qyj, mzj and mzc as
// doubles; writing the loaded record back must give the same bytes.
TEST(PlaneDStrs, LayoutReadsAndWritesBack)
{
    ByteFixture b;
    b.newClass("CDStrs", 1).i32(3).i32(2).f64(1.5).f64(-250).f64(0.25).f64(1e6).f64(-7);
    auto d = Loaded<CDStrs>(b.bytes());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->member, 3);
    EXPECT_EQ(d->loadNo, 2);
    EXPECT_EQ(d->qyi, 1.5);
    EXPECT_EQ(d->mzi, -250.0);
    EXPECT_EQ(d->qyj, 0.25);
    EXPECT_EQ(d->mzj, 1e6);
    EXPECT_EQ(d->mzc, -7.0);
    EXPECT_EQ(Stored(*d), b.bytes());
}

// Schema 2 is unknown and the short record stops after one of its five doubles; both reads throw,
// and the delete frees anything that is returned.
TEST(PlaneDStrs, UnknownSchemaAndShortRecordAreRefused)
{
    ByteFixture schema2;
    schema2.newClass("CDStrs", 2).i32(0).i32(0).f64(0).f64(0).f64(0).f64(0).f64(0);
    ByteFixture shortRecord;
    shortRecord.newClass("CDStrs", 1).i32(0).i32(0).f64(0);
    for (const ByteFixture* f : {&schema2, &shortRecord}) {
        LoadingArchive in(f->bytes(), L"a.zu2");
        EXPECT_THROW(delete in.ar.ReadObject(nullptr), CArchiveException);
    }
}

// Assignment, copy construction and assignment to itself must all keep every field; comparing
// stored bytes checks all fields of b and a at once.
TEST(PlaneDStrs, CopyTakesEveryFieldAndSelfAssignmentKeepsThem)
{
    CDStrs a;
    a.member = 4;
    a.loadNo = 1;
    a.qyi = 1;
    a.mzi = 2;
    a.qyj = 3;
    a.mzj = 4;
    a.mzc = 5;
    CDStrs b;
    b = a;
    EXPECT_TRUE(b == a);
    CDStrs c(a);
    EXPECT_TRUE(c == a);
    CDStrs& self = a;
    a = self;
    EXPECT_EQ(a.mzc, 5.0);
    EXPECT_EQ(Stored(b), Stored(a));
}

// Five nodes and two members, the second running from node 4 to node 2 and naming a section the
// table lacks; system 1 is selected before and after each test.
class PlaneDStrsGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnitSystem::Select(1);
        for (int i = 0; i < 5; ++i)
            model.AddNode(1000 * i, 0);
        model.members.emplace_back(0, 1, 0, 0.0);
        model.members.emplace_back(4, 2, 1, 0.0); // section 1 does not exist
        sect.SetName(L"H-400x200x8");
        model.records[TestModel::Table::Sect] = {&sect};
    }
    void TearDown() override { UnitSystem::Select(1); }
    TestModel model;
    CSect sect;
};

// The member cell shows the end nodes from 1 and the section name cut to ten characters, or " ?"
// when the section is missing; it takes a node pair in either order or a member number (1 or 2
// here) and shows the member's own order. A pair or number with no member and the load numbers 101
// and 50000 are refused, columns 0 and 8 lie outside the grid, and no edit here discards results.
TEST_F(PlaneDStrsGrid, Columns)
{
    CDStrs d;
    using C = CellChange;
    ExpectCellRows(
        {
            {CDStrs::kColMember, L"", C::Unchanged, L"1-2(H-400x200x)"},
            {CDStrs::kColMember, L"3-5", C::ResultsKept, L"5-3( ?)"},
            {CDStrs::kColMember, L"5-3", C::Unchanged, L"5-3( ?)"},
            {CDStrs::kColMember, L"2-4", C::Unchanged, L"5-3( ?)"},
            {CDStrs::kColMember, L"3", C::Unchanged, L"5-3( ?)"},
            {CDStrs::kColMember, L"1", C::ResultsKept, L"1-2(H-400x200x)"},
            {CDStrs::kColLoadNo, L"-4", C::ResultsKept, L"4"},
            {CDStrs::kColLoadNo, L"4", C::Unchanged, L"4"},
            {CDStrs::kColLoadNo, L"101", C::Unchanged, L"4"},
            {CDStrs::kColLoadNo, L"50000", C::Unchanged, L"4"},
            {CDStrs::kColQyi, L"12.5", C::ResultsKept, L"12.5"},
            {CDStrs::kColMzi, L"-3", C::ResultsKept, L"-3"},
            {CDStrs::kColQyj, L"0", C::Unchanged, L"0"},
            {CDStrs::kColMzj, L"2", C::ResultsKept, L"2"},
            {CDStrs::kColMzc, L"7", C::ResultsKept, L"7"},
            {8, L"1", C::Unchanged, L""},
            {0, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return d.SetCellText(model, column, text); },
        [&](int column) { return d.GetCellText(model, column); });
    EXPECT_EQ(model.basicLoadCount, 5);
    // Stored in kN and kN cm whatever is shown.
    EXPECT_EQ(d.qyi, 12.5 * UnitSystem::Factor(UnitSystem::Force));
    EXPECT_EQ(d.mzi, -3 * UnitSystem::Factor(UnitSystem::Moment));
    EXPECT_EQ(d.mzc, 7 * UnitSystem::Factor(UnitSystem::Moment));
}

TEST_F(PlaneDStrsGrid, ValuesFollowTheUnitSystem)
{
    CDStrs d;
    UnitSystem::Select(0);
    const double force = UnitSystem::Factor(UnitSystem::Force);
    const double moment = UnitSystem::Factor(UnitSystem::Moment);
    // The factor must differ from 1 so the conversion is visible: 2 entered in system 0 reads 2
    // there, and in system 1 shows the stored 2 × factor printed with %g.
    ASSERT_NE(force, 1.0);
    EXPECT_EQ(d.SetCellText(model, CDStrs::kColQyj, L"2"), CellChange::ResultsKept);
    EXPECT_EQ(d.SetCellText(model, CDStrs::kColMzj, L"3"), CellChange::ResultsKept);
    EXPECT_DOUBLE_EQ(d.qyj, 2 * force);
    EXPECT_DOUBLE_EQ(d.mzj, 3 * moment);
    EXPECT_EQ(d.GetCellText(model, CDStrs::kColQyj), CString(L"2"));
    UnitSystem::Select(1);
    EXPECT_EQ(d.GetCellText(model, CDStrs::kColQyj), CString::Formatted(L"%g", 2 * force));
}

// Member 9 lies beyond the two members, so the member cell is empty.
TEST_F(PlaneDStrsGrid, AMemberOutsideTheTableShowsNothing)
{
    CDStrs d;
    d.member = 9;
    EXPECT_EQ(d.GetCellText(model, CDStrs::kColMember), CString());
}

} // namespace
