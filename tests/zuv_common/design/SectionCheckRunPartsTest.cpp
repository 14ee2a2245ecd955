// The pieces of the section check run both programs share: the check of all
// check groups, the column-end marks, the rows' cases and the walk along a
// group's chain.
#include "zuv_common/design/CheckGroupValidation.h"
#include "zuv_common/design/ColumnEndMarks.h"
#include "zuv_common/design/DesignForceLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The first faulty group is named, whatever comes after it.
TEST(ValidateCheckGroups, NamesTheFirstGroupThatIsNoOpenChain)
{
    using M = CheckGroupMember;
    const struct {
        const char* name;
        std::vector<M> members;
        int invalid;
    } cases[] = {
        {"no groups", {{-1, {0, 1}}, {-1, {1, 2}}}, -1},
        {"an open chain in any member order", {{0, {2, 3}}, {0, {0, 1}}, {-1, {5, 6}}, {0, {2, 1}}}, -1},
        {"two groups, both chains", {{0, {0, 1}}, {0, {1, 2}}, {1, {5, 6}}, {1, {6, 7}}}, -1},
        {"a single member", {{0, {0, 1}}, {0, {1, 2}}, {1, {4, 5}}}, 1},
        {"an unused number", {{0, {0, 1}}, {0, {1, 2}}, {2, {4, 5}}, {2, {5, 6}}}, 1},
        {"two chains under one number", {{0, {0, 1}}, {0, {1, 2}}, {0, {4, 5}}, {0, {5, 6}}}, 0},
        {"a ring", {{0, {0, 1}}, {0, {1, 2}}, {0, {2, 0}}}, 0},
        {"a branch", {{0, {0, 1}}, {0, {1, 2}}, {0, {1, 3}}}, 0},
        {"a chain with a separate ring", {{0, {0, 1}}, {0, {1, 2}}, {0, {4, 5}}, {0, {5, 6}}, {0, {6, 4}}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidateCheckGroups(c.members), c.invalid) << c.name;
}

// A column line of two storeys (members 0, 1) with a beam at its head and a
// lone sloping brace: the foot and the head of each line of one kind are
// marked, a joint between two of a kind and every horizontal member are not.
TEST(ColumnEndPositions, MarkTheFootAndTheHeadOfEachLineOfOneKind)
{
    const std::vector<ColumnEndMember> members = {
        {{0, 1}, 0, {0, 300}},   // lower column
        {{2, 1}, 0, {600, 300}}, // upper column, laid downwards
        {{2, 3}, 1, {600, 600}}, // beam at the head
        {{4, 5}, 2, {0, 300}},   // brace
        {{6, 7}, -1, {300, 0}},  // no section: a kind of its own
    };
    using P = std::array<int, 2>;
    const std::vector<P> expected = {
        {kEndPositionColumnBase, kEndPositionOther},     {kEndPositionColumnTop, kEndPositionOther},
        {kEndPositionOther, kEndPositionOther},          {kEndPositionColumnBase, kEndPositionColumnTop},
        {kEndPositionColumnTop, kEndPositionColumnBase},
    };
    EXPECT_EQ(ColumnEndPositions(members), expected);
}

// The rows' cases run from row 1 to the first row without a case; a
// position on the joint of two members belongs to the next, whose own
// distance is measured from its i end, wherever that lies on the chain.
TEST(DesignForceLayout, RowCasesAndTheWalkAlongAChain)
{
    DesignLoadSelection rows;
    rows.index[1] = 2;
    rows.index[2] = 1;
    rows.index[4] = 0; // after an empty row: not taken
    EXPECT_EQ(DesignRowCases(rows, 3), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(DesignRowCases(rows, 2), (std::vector<int>{0})); // case 2 is gone: the rows end there

    const std::map<int, double> lengths = {{4, 300.0}, {7, 300.0}, {1, 200.0}};
    const auto lengthOf = [&](int m) { return lengths.at(m); };
    const std::vector<int32_t> chain = {+5, -8, +2}; // member 7 laid against the chain
    const struct {
        double p;
        int member;
        double local;
        bool reversed;
    } cases[] = {
        {0.0, 4, 0.0, false},    {150.0, 4, 150.0, false}, {300.0, 7, 300.0, true},
        {450.0, 7, 150.0, true}, {600.0, 1, 0.0, false},   {799.0, 1, 199.0, false},
    };
    for (const auto& c : cases) {
        const std::optional<ChainPoint> at = LocateOnChain(chain, lengthOf, c.p);
        ASSERT_TRUE(at) << c.p;
        EXPECT_EQ(at->member, c.member) << c.p;
        EXPECT_DOUBLE_EQ(at->local, c.local) << c.p;
        EXPECT_EQ(at->reversed, c.reversed) << c.p;
    }
    EXPECT_FALSE(LocateOnChain(chain, lengthOf, 800.0));
}

} // namespace
