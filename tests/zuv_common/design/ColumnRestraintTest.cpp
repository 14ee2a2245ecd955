// The walk from the columns through the beams and the continuing columns at
// their ends, on a stand-in frame that answers the walk's questions as both
// programs' frames do and counts them: a long column line is walked once
// for all its columns, and the walk of all columns at once gives every
// column what its own walk gives, on random frames with rings, branches,
// pins, supports and beams that restrain one column of a node but not the
// other.
#include "zuv_common/design/ColumnRestraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

struct FrameMember {
    int node[2] = {0, 0};
    int kind = kRestraintColumnKind;
    bool rigid[2] = {true, true};
    CString code[2] = {L"000", L"000"};
    int group = -1;
    double length = 100;
    double inertia = 1000;

    int GetNodeIndex(int end) const { return node[end]; }
    int GetSectionIndex() const { return 0; }
    bool IsEndPinned(int end) const { return code[end][1] == L'1'; }
    CString GetEndCodeText(int end) const { return code[end]; }
    int GetCheckGroup() const { return group; }
    int GetDesignSettingNo() const { return 0; }
    double GetBucklingFactor(int) const { return 1.0; }
    double GetSpliceDistance(int) const { return 0.0; }
    double GetFaceDistance(int, int) const { return 0.0; }
    double GetRigidZone(int, int) const { return 0.0; }
    int GetLateralRestraintRef() const { return 0; }
    int GetEndPosition(int) const { return 0; }
};
static_assert(DesignMember<FrameMember>);

struct FrameModel {
    std::vector<FrameMember> members;
    int nodes = 0;

    int MemberCount() const { return static_cast<int>(members.size()); }
    int NodeCount() const { return nodes; }
    const FrameMember& Member(int i) const { return members[static_cast<size_t>(i)]; }
    double MemberLength(int i) const { return members[static_cast<size_t>(i)].length; }
    double NodeLevel(int n) const { return n; }
    CString PositionText(int a, int b) const { return CString::Formatted(L"%i-%i", a + 1, b + 1); }
    bool SectionName(int, CString& name) const
    {
        name = L"S";
        return true;
    }
    DesignHaunchRule HaunchRule(int, double (&h)[2]) const
    {
        h[0] = h[1] = 0;
        return DesignHaunchRule::kNone;
    }
};
static_assert(DesignModelAccess<FrameModel>);

// The frame as the walk reads it; every question about a member counts as
// one piece of work.
class StandInFrame {
public:
    FrameModel& Design() { return model; }
    int MemberCount() const { return model.MemberCount(); }
    int MemberKind(int m) { return Member(m).kind; }
    int NodeOf(int m, int end) { return Member(m).node[end]; }
    bool EndRigid(int m, int end) { return Member(m).rigid[end]; }
    bool RigidCode(const CString& code) { return code.GetLength() > 1 && code[1] == L'0'; }
    double Length(int m) { return Member(m).length; }
    bool RotationFixed(int node) { return node < static_cast<int>(fixed.size()) && fixed[static_cast<size_t>(node)]; }
    double BeamInertia(int m) { return Member(m).inertia; }
    double ColumnInertia(int m) { return Member(m).inertia; }
    // A beam may restrain one column of a node and not the other (an
    // inclined column, a beam across the plane of bending).
    double Projection(int c, int b) { return ((c * 7 + b * 3) % 5) / 4.0; }
    CString SectionName(int) { return L"C1"; }

    FrameModel model;
    std::vector<bool> fixed;
    long long work = 0;

private:
    const FrameMember& Member(int m)
    {
        ++work;
        return model.members[static_cast<size_t>(m)];
    }
};
static_assert(ColumnFrameAccess<StandInFrame>);

FrameMember Column(int i, int j, double length)
{
    FrameMember m;
    m.node[0] = i;
    m.node[1] = j;
    m.length = length;
    return m;
}

std::vector<int> Columns(const StandInFrame& frame)
{
    std::vector<int> columns;
    for (int m = 0; m < frame.MemberCount(); ++m)
        if (frame.model.members[static_cast<size_t>(m)].kind == kRestraintColumnKind)
            columns.push_back(m);
    return columns;
}

TEST(ColumnRestraint, AColumnLineWithoutBeamsIsWalkedOnceForAllItsPieces)
{
    // One column cut into 400 pieces of 100 cm, fixed at its foot: each
    // piece takes the whole line's length and the fixed foot. A walk per
    // piece that searched the frame at every node passed would ask about
    // 400 x 400 x 400 members.
    constexpr int kPieces = 400;
    StandInFrame frame;
    frame.model.nodes = kPieces + 1;
    frame.fixed.assign(kPieces + 1, false);
    frame.fixed[0] = true;
    for (int k = 0; k < kPieces; ++k)
        frame.model.members.push_back(Column(k, k + 1, 100));
    const std::vector<int> columns = Columns(frame);
    const std::vector<SwayColumnFactor> rows = ComputeSwayColumnFactors(frame, columns, columns, CString());
    ASSERT_EQ(rows.size(), static_cast<size_t>(kPieces));
    EXPECT_LE(frame.work, 40LL * kPieces);
    // Every piece: lc the whole 40,000 cm, GB of the fixed foot 1, GA of
    // the free top 10; its factor is K lc over its own 100 cm.
    const int32_t factor = static_cast<int32_t>(BucklingLengthFactor(10.0, 1.0) * 40000.0 / 100.0 * 1000.0 + 0.5);
    for (const SwayColumnFactor& row : rows)
        EXPECT_EQ(row.factor, factor) << row.member;
}

// A random frame: vertical lines of columns, beams between lines at some
// levels, pins, supports, members of other kinds, and columns between
// random nodes that make branches, rings and columns on one node.
StandInFrame RandomFrame(std::mt19937& random)
{
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_real_distribution<double> length(50.0, 500.0);
    StandInFrame frame;
    const int lines = 1 + percent(random) % 4, levels = 2 + percent(random) % 12;
    frame.model.nodes = lines * levels;
    auto node = [levels](int line, int level) { return line * levels + level; };
    auto add = [&](FrameMember m) {
        for (int end = 0; end < 2; ++end) {
            m.rigid[end] = percent(random) >= 10;
            m.code[end] = percent(random) < 15 ? L"011" : L"000";
        }
        m.inertia = 100.0 + percent(random) * 10.0;
        frame.model.members.push_back(m);
    };
    for (int line = 0; line < lines; ++line)
        for (int level = 0; level + 1 < levels; ++level)
            add(Column(node(line, level), node(line, level + 1), length(random)));
    for (int line = 0; line + 1 < lines; ++line)
        for (int level = 1; level < levels; ++level)
            if (percent(random) < 30) {
                FrameMember beam = Column(node(line, level), node(line + 1, level), length(random));
                beam.kind = kRestraintBeamKind;
                add(beam);
            }
    std::uniform_int_distribution<int> anyNode(0, frame.model.nodes - 1);
    for (int extra = percent(random) % 5; extra > 0; --extra) {
        FrameMember m = Column(anyNode(random), anyNode(random), length(random));
        const int kind = percent(random);
        m.kind = kind < 60 ? kRestraintColumnKind : kind < 80 ? kRestraintBeamKind : kind < 90 ? 2 : -1;
        add(m);
    }
    // The members in a random order, so that the continuing column at a
    // node is not always the next one in the table.
    std::shuffle(frame.model.members.begin(), frame.model.members.end(), random);
    frame.fixed.assign(static_cast<size_t>(frame.model.nodes), false);
    for (int line = 0; line < lines; ++line)
        frame.fixed[static_cast<size_t>(node(line, 0))] = percent(random) < 80;
    for (int n = 0; n < frame.model.nodes; ++n)
        if (percent(random) < 5)
            frame.fixed[static_cast<size_t>(n)] = true;
    return frame;
}

TEST(ColumnRestraint, TheWalkOfAllColumnsGivesEachColumnWhatItsOwnWalkGives)
{
    std::mt19937 random(2024);
    for (int trial = 0; trial < 1000; ++trial) {
        StandInFrame frame = RandomFrame(random);
        const std::vector<int> columns = Columns(frame);
        ColumnRestraintWalk<StandInFrame> all(frame);
        const std::map<int, ColumnRestraint> together = all.WalkAll(columns);
        for (int c : columns) {
            ColumnRestraintWalk<StandInFrame> one(frame);
            ColumnRestraint alone;
            one.Walk(c, alone);
            const ColumnRestraint& r = together.at(c);
            SCOPED_TRACE(testing::Message() << "trial " << trial << ", column " << c);
            // The lengths are summed in another order.
            EXPECT_NEAR(r.length, alone.length, 1e-9 * alone.length);
            for (int side = 0; side < 2; ++side) {
                EXPECT_EQ(r.sum[side], alone.sum[side]);
                EXPECT_EQ(r.continuing[side], alone.continuing[side]);
            }
        }
        if (HasFailure())
            return;
    }
}

} // namespace
