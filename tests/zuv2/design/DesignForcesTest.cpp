// The plane program's design forces on analysed frames: the layouts by
// member kind, the units (kN and kN·m in both unit systems), a check group
// whose second member is laid against the chain, and the members at a
// joint.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignForceLayout.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <vector>

namespace zuv2_design_forces_test {

using namespace zuv2;

constexpr double kUnset = 7777.0; // what the caller leaves in the table

// Nodes 0 (0, 0), 1 (0, 400), 2 (300, 400), 3 (600, 400), 4 (600, 0) cm;
// steel columns 0 → 1 (member 0) and 4 → 3 (member 1) fixed at their feet,
// the steel beams 1 → 2 (member 2) and 3 → 2 (member 3, laid from the
// right); 20 kN across at node 1 and 50 kN down at node 2 in load case 0.
// Output load cases "G" (load 0) and "E" (load 0 x 0.5).
class PlaneDesignForcesTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        doc.m_Unit[0] = 1;
        RemoveSectionsAndMaterials(doc);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        AddSection(L"C", CSect::kColumn, 0);
        AddSection(L"G", CSect::kBeam, 0);
        AddSection(L"B", CSect::kBrace, 0);
        AddSection(L"RG", CSect::kBeam, 1);
        AddSection(L"RC", CSect::kColumn, 1);
        const int points[5][2] = {{0, 0}, {0, 40000}, {30000, 40000}, {60000, 40000}, {60000, 0}};
        for (const auto& p : points)
            Node(p[0], p[1]);
        doc.PeekRecord<CNode>(0)->restraint = 7;
        doc.PeekRecord<CNode>(4)->restraint = 7;
        Memb(0, 1, 0);
        Memb(4, 3, 0);
        Memb(1, 2, 1);
        Memb(3, 2, 1);
        Force(1, 20, 0);
        Force(2, 0, -50);
        doc.AddComb(L"G", 0, 1.0);
        doc.AddComb(L"E", 0, 0.5);
        doc.m_DesignLoads.index[1] = 1;
    }
    void TearDown() override { UnitSystem::Select(1); }

    void AddSection(const wchar_t* name, int kind, int material) { AddKindSection(doc, name, kind, material); }
    void Force(int node, double px, double pz) { AddNodalForce(doc, node, px, pz); }
    void Analyse()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        ASSERT_TRUE(doc.HasResults());
    }
    // The end forces of the case as stored (kN, kN·cm).
    std::vector<double> Stored(int member, int c)
    {
        std::vector<double> f(CComb::kStrsCount);
        doc.GetComb(c)->GetMembStrs(doc, member, f.data());
        return f;
    }
    std::vector<double> MemberTable(int member, int stride, const double* joints = nullptr,
                                    const double* haunches = nullptr)
    {
        std::vector<double> table(static_cast<size_t>(stride) * 10, kUnset);
        GetMemberDesignForces(doc, member, table.data(), joints, haunches, doc.GetMemb(member)->GetLength(doc));
        return table;
    }
};

// A column's end forces in section signs with its orthogonal values, and
// the same numbers in kN and kN·m when the document shows tf: the table does
// not depend on the unit system.
TEST_F(PlaneDesignForcesTest, ColumnInKnAndKnmInBothUnitSystems)
{
    CDStrs d;
    d.member = 0;
    d.loadNo = 0;
    d.qyi = 4.0, d.mzi = 300.0, d.qyj = -5.0, d.mzj = 700.0, d.mzc = 100.0;
    doc.AddDStrs(d);
    Analyse();
    const std::vector<double> f = Stored(0, 0);
    const std::vector<double> kn = MemberTable(0, kColumnForceValues);
    const double expected[12] = {f[0], 4.0, f[1], 0.0, f[2] / 100, 3.0, -f[3], -5.0, -f[4], 0.0, -f[5] / 100, 7.0};
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(kn[static_cast<size_t>(k)], expected[k], 1e-9) << "slot " << k;
    // Row 2 is case "E": half of everything.
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(kn[static_cast<size_t>(12 + k)], expected[k] * 0.5, 1e-9) << "row 2 slot " << k;
    EXPECT_EQ(kn[24], kUnset); // no third row

    UnitSystem::Select(0);
    const std::vector<double> tf = MemberTable(0, kColumnForceValues);
    for (int k = 0; k < 24; ++k)
        EXPECT_NEAR(tf[static_cast<size_t>(k)], kn[static_cast<size_t>(k)], 1e-9) << "slot " << k;
}

// In the tf system a column carrying 10 tf has N = 98.0665 kN at both ends.
TEST_F(PlaneDesignForcesTest, TenTonnesOfAxialForceAre98Kilonewtons)
{
    // A cantilever column 5 → 6 beside the frame, 10 tf down at its head.
    const int foot = Node(100000, 0), head = Node(100000, 40000);
    doc.PeekRecord<CNode>(foot)->restraint = 7;
    Memb(foot, head, 0);
    Force(head, 0, -98.0665);
    UnitSystem::Select(0);
    doc.m_Unit[0] = 0;
    Analyse();
    ASSERT_NEAR(Stored(4, 0)[0] / UnitSystem::Factor(UnitSystem::Force), 10.0, 1e-9); // 10 tf shown
    const std::vector<double> t = MemberTable(4, kColumnForceValues);
    EXPECT_NEAR(t[0], 98.0665, 1e-6);
    EXPECT_NEAR(t[6], 98.0665, 1e-6);
    // No orthogonal records: their slots are 0.
    for (int k : {1, 5, 7, 11})
        EXPECT_EQ(t[static_cast<size_t>(k)], 0.0) << "slot " << k;
}

// A steel beam without joints or haunches fills the i end, the centre and
// the j end only; with them, the seven positions; an RC beam its five.
TEST_F(PlaneDesignForcesTest, BeamPositionsByItsJointsAndHaunches)
{
    Analyse();
    const std::vector<double> plain = MemberTable(2, kSteelBeamForceValues);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < kSteelBeamForceValues; ++k) {
            const bool written = k < 3 || (k >= 9 && k < 12) || k >= 18;
            EXPECT_EQ(plain[static_cast<size_t>(row * 21 + k)] != kUnset, written) << "row " << row << " slot " << k;
        }
    const std::vector<double> f = Stored(2, 0);
    EXPECT_NEAR(plain[0], f[0], 1e-9);
    EXPECT_NEAR(plain[2], f[2] / 100, 1e-9);
    EXPECT_NEAR(plain[19], -f[4], 1e-9);
    EXPECT_NEAR(plain[20], -f[5] / 100, 1e-9);

    // Joints 50 and 60 cm, haunches 30 and 40 cm from the ends: every
    // position; the moment is linear along the unloaded beam.
    const double joints[2] = {50, 60}, haunches[2] = {30, 40};
    const std::vector<double> all = MemberTable(2, kSteelBeamForceValues, joints, haunches);
    const double at[7] = {0, 30, 50, 150, 240, 260, 300};
    for (int p = 0; p < 7; ++p) {
        const double m = plain[2] + (plain[20] - plain[2]) * at[p] / 300.0;
        EXPECT_NEAR(all[static_cast<size_t>(3 * p + 2)], m, 1e-6) << "position " << p;
    }

    // The same beam of RC: the joints are passed over, five positions.
    doc.PeekRecord<CMemb>(2)->section = 3;
    const std::vector<double> rc = MemberTable(2, kRcBeamForceValues, joints, haunches);
    const double rcAt[5] = {0, 30, 150, 260, 300};
    for (int p = 0; p < 5; ++p) {
        const double m = plain[2] + (plain[20] - plain[2]) * rcAt[p] / 300.0;
        EXPECT_NEAR(rc[static_cast<size_t>(3 * p + 2)], m, 1e-6) << "position " << p;
    }
}

// The beams 1 → 2 and 3 → 2 as one group from node 1: the second member is
// laid against the chain. The centre (300 cm) lies on their joint and is
// taken from the second member at its j end with the moment negated; the
// group's j end is that member's i end, moment negated.
TEST_F(PlaneDesignForcesTest, GroupWithItsSecondMemberReversed)
{
    Analyse();
    const std::vector<double> first = MemberTable(2, kSteelBeamForceValues);
    const std::vector<double> second = MemberTable(3, kSteelBeamForceValues);
    CGroupMembInfo g(0);
    g.m_members = {+3, -4};
    g.m_firstMember = 2;
    g.m_length = 600.0;
    std::vector<double> table(kSteelBeamForceValues * 10, kUnset);
    GetGroupDesignForces(doc, g, table.data());
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(table[static_cast<size_t>(k)], first[static_cast<size_t>(k)], 1e-9) << "i end " << k;
    EXPECT_NEAR(table[9], second[18], 1e-9);
    EXPECT_NEAR(table[10], second[19], 1e-9);
    EXPECT_NEAR(table[11], -second[20], 1e-9);
    // Not the first member's j end: the load at the joint makes the shears differ.
    EXPECT_GT(std::fabs(table[10] - first[19]), 1.0);
    EXPECT_NEAR(table[18], second[0], 1e-9);
    EXPECT_NEAR(table[19], second[1], 1e-9);
    EXPECT_NEAR(table[20], -second[2], 1e-9);
    for (int k : {3, 6, 12, 15})
        EXPECT_EQ(table[static_cast<size_t>(k)], kUnset) << "slot " << k;

    // As a brace group: the axial forces of the chain's ends.
    for (int m : {2, 3})
        doc.PeekRecord<CMemb>(m)->section = 2;
    std::vector<double> brace(kBraceForceValues * 10, kUnset);
    GetGroupDesignForces(doc, g, brace.data());
    EXPECT_NEAR(brace[0], first[0], 1e-9);
    EXPECT_NEAR(brace[1], second[0], 1e-9);
}

// A column group takes its ends from the chain's end members and its
// orthogonal values from its representative, turned with the chain's first
// member; a general member fills the ends and the centre, its T slots left.
TEST_F(PlaneDesignForcesTest, ColumnGroupAndGeneralMember)
{
    Node(0, 80000); // node 5 above node 1
    Memb(1, 5, 0);  // member 4: the upper column
    CDStrs d;
    d.member = 0;
    d.loadNo = 0;
    d.qyi = 4.0, d.mzi = 300.0, d.qyj = -5.0, d.mzj = 700.0, d.mzc = 100.0;
    doc.AddDStrs(d);
    Analyse();
    const std::vector<double> lower = MemberTable(0, kColumnForceValues);
    const std::vector<double> upper = MemberTable(4, kColumnForceValues);
    CGroupMembInfo g(0);
    g.m_firstMember = 0;
    g.m_length = 800.0;
    const struct {
        const char* name;
        std::vector<int32_t> chain;
        double expected[12];
    } cases[] = {
        {"upwards",
         {+1, +5},
         {lower[0], 4.0, lower[2], 0.0, lower[4], 3.0, upper[6], -5.0, upper[8], 0.0, upper[10], 7.0}},
        {"downwards, both members reversed",
         {-5, -1},
         {upper[6], -5.0, upper[8], 0.0, -upper[10], -7.0, lower[0], 4.0, lower[2], 0.0, -lower[4], -3.0}},
    };
    for (const auto& c : cases) {
        g.m_members = c.chain;
        std::vector<double> table(kColumnForceValues * 10, kUnset);
        GetGroupDesignForces(doc, g, table.data());
        for (int k = 0; k < 12; ++k)
            EXPECT_NEAR(table[static_cast<size_t>(k)], c.expected[k], 1e-9) << c.name << " slot " << k;
    }

    doc.PeekRecord<CMemb>(0)->section = 2; // a brace section
    doc.PeekRecord<CSect>(2)->m_byMemberKind = CSect::kOtherMember;
    const std::vector<double> other = MemberTable(0, kOtherForceValues);
    const double fromColumn[] = {lower[0], lower[2], lower[4], lower[6], lower[8], lower[10]};
    const int endSlots[] = {0, 2, 4, 12, 14, 16};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(other[static_cast<size_t>(endSlots[k])], fromColumn[k], 1e-9) << "slot " << endSlots[k];
    EXPECT_NEAR(other[10], (lower[4] + lower[10]) / 2, 1e-9); // no load along it: the mean moment
    const double ortho[][2] = {{1, 4.0}, {5, 3.0}, {7, -5.0}, {11, 1.0}, {13, -5.0}, {17, 7.0}};
    for (const auto& o : ortho)
        EXPECT_NEAR(other[static_cast<size_t>(o[0])], o[1], 1e-9) << "slot " << o[0];
    for (int k : {3, 9, 15})
        EXPECT_EQ(other[static_cast<size_t>(k)], kUnset) << "slot " << k;
}

// The columns at a node, the lower one first; beams with a pinned end there
// are left out; the moment flags; the RC beams at an RC column's end.
TEST_F(PlaneDesignForcesTest, MembersAtAJoint)
{
    Node(0, 80000);                          // node 5 above node 1
    Memb(1, 5, 0);                           // member 4: upper column
    Memb(1, 3, 1)->endCode[0] = CMemb::kPin; // member 5: pinned at node 1
    Analyse();
    int columns[2] = {-1, -1}, beams[8];
    std::fill(std::begin(beams), std::end(beams), -1);
    double axial[20] = {};
    int flags[2] = {0, 0};
    EXPECT_EQ(GetJointDesignForces(doc, 1, columns, beams, axial, flags), 2);
    EXPECT_EQ(columns[0], 0);
    EXPECT_EQ(columns[1], 4);
    EXPECT_EQ(beams[0], 2);
    EXPECT_EQ(beams[1], -1);
    EXPECT_NEAR(axial[0], -Stored(0, 0)[3], 1e-9); // node 1 is column 0's j end
    EXPECT_NEAR(axial[10], Stored(4, 0)[0], 1e-9);
    EXPECT_EQ(flags[0], std::fabs(Stored(0, 0)[5] / 100) > 1.0 ? 1 : 0);

    // RC: column 0 and beam 2 of RC; the pinned beam 5 and the steel beam do
    // not count.
    doc.PeekRecord<CMemb>(0)->section = 4;
    doc.PeekRecord<CMemb>(4)->section = 4;
    doc.PeekRecord<CMemb>(2)->section = 3;
    doc.PeekRecord<CMemb>(5)->section = 3;
    int rcBeams[4] = {7, 7, 7, 7}, rcColumn = 7;
    EXPECT_TRUE(CollectRcBeamsAtNode(doc, 1, rcBeams, rcColumn, 0));
    EXPECT_EQ(rcBeams[0], 2);
    EXPECT_EQ(rcBeams[1], -1);
    EXPECT_EQ(rcBeams[2], -1);
    EXPECT_EQ(rcColumn, 4);
    doc.PeekRecord<CMemb>(2)->section = 1;
    EXPECT_FALSE(CollectRcBeamsAtNode(doc, 1, rcBeams, rcColumn, 0));
}

} // namespace zuv2_design_forces_test
