// The plane program's check-group records (the chain from its first end in
// node order, the signs of reversed members, the orientation by the end
// nodes' places, the haunch positions, the floor height) and the automatic
// buckling-length factors of its steel columns: the end restraint of a small
// frame by hand, a column line through a node without beams, a beam group
// taken at its whole length, the scope, the refusal, one undo level and the
// "-lk" list against its golden file.
#include "tests/support/GoldenFile.h"
#include "tests/support/ViewerObserver.h"
#include "tests/zuv2/document/UndoCheckedFixture.h"

#include "framework/base/Services.h"
#include "zuv2/design/CheckGroups.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zuv2_check_groups_buckling_test {

using namespace zuv2;

class PlaneDesignGroupFixture : public UndoCheckedFixture {
protected:
    void TearDown() override { SetDesignDataDialogs(DesignDataDialogs()); }

    void Materials()
    {
        CMate steel;
        steel.InitDefaults(L"SN400B", CMate::kSteel, 1, 0);
        doc.AddMate(steel);
        CMate rc;
        rc.InitDefaults(L"FC24", CMate::kRC, 1, 0);
        doc.AddMate(rc);
    }
    int Section(const wchar_t* name, int material, int kind, double I)
    {
        CSect* s = Sect(name, material);
        s->m_byMemberKind = static_cast<BYTE>(kind);
        s->m_dProp[kPlanePropI] = I;
        return doc.GetRecordCount<CSect>() - 1;
    }
    // A member from i to j as given (the add family would put the lower
    // node first).
    int Member(int i, int j, int section)
    {
        Memb(std::min(i, j), std::max(i, j), section);
        CMemb& m = M(doc.GetRecordCount<CMemb>() - 1);
        m.nodeI = i;
        m.nodeJ = j;
        return doc.GetRecordCount<CMemb>() - 1;
    }
    CMemb& M(int i) { return *doc.PeekRecord<CMemb>(i); }
    CNode& N(int i) { return *doc.PeekRecord<CNode>(i); }
};

// ---- check-group records ----

TEST_F(PlaneDesignGroupFixture, ChainStartsAtTheFirstFreeNodeAndIsOrientedByTheEndNodes)
{
    // Nodes 0 .. 5 along X; members 0 .. 4 elsewhere, member 2 from node 5
    // to node 4 and member 5 from node 3 to node 4 in group 0.
    Materials();
    const int beam = Section(L"G1", 0, CSect::kBeam, 1000);
    for (int k = 0; k < 6; ++k)
        Node(10000 * k, 0);
    Node(0, 30000);
    for (int k = 0; k < 6; ++k)
        Member(k == 2 ? 5 : k == 5 ? 3 : 6, k == 2 ? 4 : k == 5 ? 4 : k, beam);
    M(2).checkGroup = 0;
    M(5).checkGroup = 0;
    M(2).endCode[0] = CMemb::kPin;
    M(5).face[0] = 2500;
    M(2).face[0] = 3000;
    M(5).spliceI = 4000;
    N(4).floorHeight = -1500;

    CGroupMembInfo g(0);
    ASSERT_TRUE(BuildGroupMemberList(doc, g));
    EXPECT_EQ(g.m_startNode, 3);
    EXPECT_EQ(g.m_endNode, 5);
    EXPECT_EQ(g.m_members, (std::vector<int32_t>{+6, -3}));
    EXPECT_EQ(g.m_firstMember, 2);
    EXPECT_EQ(g.m_length, 200);
    // |(0 - 1500) - 0| twice, in cm.
    EXPECT_EQ(g.m_floorHeight, 30);
    EXPECT_EQ(g.m_position, doc.FormatMemberPosition(3, 5) + L"[1]");
    EXPECT_EQ(g.m_sectionName, L"G1");
    // The start is member 5's i end, the end member 2's i end (it is laid
    // against the chain).
    EXPECT_EQ(g.m_startEndCode, L"0");
    EXPECT_EQ(g.m_endEndCode, L"1");
    EXPECT_EQ(g.m_startFace[0], 25);
    EXPECT_EQ(g.m_endFace[0], 30);
    EXPECT_EQ(g.m_clearLength[0], 200 - 25 - 30);
    EXPECT_EQ(g.m_spliceStart, 40);
    // Node 5 lies at a larger X than node 3: not reversed, although the
    // group's lowest member runs against the chain.
    EXPECT_FALSE(g.m_reversed);

    // The end node before the start node: at a smaller X, or at the same X
    // and a smaller Z.
    N(5).x = 200;
    g.Reset(0);
    ASSERT_TRUE(BuildGroupMemberList(doc, g));
    EXPECT_TRUE(g.m_reversed);
    N(5).x = N(3).x;
    N(5).z = -5000;
    g.Reset(0);
    ASSERT_TRUE(BuildGroupMemberList(doc, g));
    EXPECT_TRUE(g.m_reversed);

    // A third member at node 4 is a branch.
    M(0).nodeI = 4;
    M(0).checkGroup = 0;
    g.Reset(0);
    EXPECT_FALSE(BuildGroupMemberList(doc, g));
}

TEST_F(PlaneDesignGroupFixture, HaunchPositionsOfConcreteAndSteelBeamGroups)
{
    // Two members of 300 cm, faces of 30 cm at the chain's ends.
    Materials();
    const int rcBeam = Section(L"RG1", 1, CSect::kBeam, 1000);
    const int steelBeam = Section(L"G1", 0, CSect::kBeam, 1000);
    const int column = Section(L"C1", 0, CSect::kColumn, 1000);
    for (int k = 0; k < 3; ++k)
        Node(30000 * k, 0);
    Member(0, 1, rcBeam);
    Member(1, 2, rcBeam);
    M(0).face[0] = 3000;
    M(1).face[1] = 3000;
    M(0).checkGroup = M(1).checkGroup = 0;
    const struct {
        const char* name;
        int section;
        double start, end;
    } cases[] = {
        // A quarter of the clear span 540 from each face.
        {"RC beam", rcBeam, 165, 165},
        // Without haunch lengths no haunch position.
        {"steel beam", steelBeam, 0, 0},
        {"column", column, 0, 0},
    };
    for (const auto& c : cases) {
        M(0).section = M(1).section = c.section;
        CGroupMembInfo g(0);
        ASSERT_TRUE(BuildGroupMemberList(doc, g)) << c.name;
        EXPECT_EQ(g.m_length, 600) << c.name;
        EXPECT_DOUBLE_EQ(g.m_haunchStart, c.start) << c.name;
        EXPECT_DOUBLE_EQ(g.m_haunchEnd, c.end) << c.name;
    }
}

// ---- buckling-length factors of the steel columns ----

// Columns C1 (I 20000): 0 (node 0 -> 1) and 1 (1 -> 2) one above the other
// at X = 0 with no beam at node 1 and a fixed foot; 2 (3 -> 4) at X = 600
// pinned at its foot (i-end code 1). The beam between their tops is a
// check group of two G1 members (I 40000, nodes 2 -> 7 -> 4, 300 cm each).
// An RC column 5 (RC1, I 300000) stands on column 1 (2 -> 5), a steel
// column 6 (C1) on column 2 (4 -> 6); the beam 7 (G1) from 5 to 6 is
// pinned at 6.
class PlaneBucklingTest : public PlaneDesignGroupFixture {
protected:
    void SetUp() override
    {
        PlaneDesignGroupFixture::SetUp();
        Materials();
        const int c1 = Section(L"C1", 0, CSect::kColumn, 20000);
        const int g1 = Section(L"G1", 0, CSect::kBeam, 40000);
        const int rc1 = Section(L"RC1", 1, CSect::kColumn, 300000);
        Node(0, 0);         // 0
        Node(0, 30000);     // 1
        Node(0, 60000);     // 2
        Node(60000, 0);     // 3
        Node(60000, 60000); // 4
        Node(0, 95000);     // 5
        Node(60000, 95000); // 6
        Node(30000, 60000); // 7
        N(0).restraint = 7;
        N(3).restraint = 3;
        Member(0, 1, c1);  // 0
        Member(1, 2, c1);  // 1
        Member(3, 4, c1);  // 2
        Member(2, 7, g1);  // 3
        Member(7, 4, g1);  // 4
        Member(2, 5, rc1); // 5
        Member(4, 6, c1);  // 6
        Member(5, 6, g1);  // 7
        M(2).endCode[0] = CMemb::kPin;
        M(7).endCode[1] = CMemb::kPin;
        M(3).checkGroup = M(4).checkGroup = 0;
        doc.m_bResults = TRUE;
        ForgetUndo();
        doc.AddObserver(&viewer);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&viewer);
        PlaneDesignGroupFixture::TearDown();
    }
    void Scope(int choice)
    {
        DesignDataDialogs d;
        d.askBucklingScope = [this, choice] {
            ++asked;
            return choice;
        };
        SetDesignDataDialogs(std::move(d));
    }
    static int32_t Coefficient(double k, double lengthRatio)
    {
        return static_cast<int32_t>(k * lengthRatio * 1000 + 0.5);
    }

    ViewerObserver viewer;
    ScriptedMessageBoxes boxes;
    int asked = 0;
};

TEST_F(PlaneBucklingTest, EndRestraintOfTheColumnsByHand)
{
    // The beam group restrains both column tops with 40000 / 600 x 2/3
    // (its whole length and its end codes, both rigid).
    const double beam = 40000.0 / 600 * 2 / 3;
    const struct {
        const char* name;
        int column;
        double length, sumB, sumA;
        int below, above;
    } cases[] = {
        // Node 1 has no beam: column 0 continues through column 1 to the
        // beam at node 2, where the RC column 5 stands above; the fixed
        // foot gives 9999.
        {"column 0", 0, 600, 9999, beam, -1, 5},
        {"column 1", 1, 600, 9999, beam, -1, 5},
        // Pinned at its foot: 0.00001, no column below.
        {"column 2", 2, 600, 1.0e-5, beam, -1, 6},
        // Beam 7 is pinned at node 6 and adds nothing there.
        {"column 6", 6, 350, beam, 0, 2, -1},
        // The RC column takes part: beam 7, pinned at its far end, adds half
        // its stiffness at node 5.
        {"RC column 5", 5, 350, beam, 40000.0 / 600 * 0.5, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnRestraint r;
        EXPECT_TRUE(doc.CalcColumnEndRestraint(c.column, r));
        EXPECT_NEAR(r.length, c.length, 1e-9);
        EXPECT_NEAR(r.sum[0], c.sumB, 1e-9);
        EXPECT_NEAR(r.sum[1], c.sumA, 1e-9);
        EXPECT_EQ(r.continuing[0], c.below);
        EXPECT_EQ(r.continuing[1], c.above);
    }
}

TEST_F(PlaneBucklingTest, FactorsOfTheSteelColumnsOneUndoLevelAndTheList)
{
    Scope(1);
    doc.ComputeBucklingFactors();
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.width, 950);
    EXPECT_EQ(viewer.height, 600);
    EXPECT_EQ(viewer.helpContext, 98390u);
    EXPECT_TRUE(viewer.saveStem.Right(3) == L"-lk");

    const double beam = 40000.0 / 600 * 2 / 3;
    // Columns 0 and 1: GA = (20000 / 600 + 300000 / 350) / beam = 20.0,
    // limited to 10; the fixed foot GB = 9999 limited to 1. Both take the
    // factor of the 600 cm line on their own 300 cm.
    const int32_t line = Coefficient(BucklingLengthFactor(10.0, 1.0), 2.0);
    EXPECT_EQ(M(0).buckling[0], line);
    EXPECT_EQ(M(1).buckling[0], line);
    // Column 2: GA from column 6 above, the pinned foot GB = 10.
    const double g2 = (20000.0 / 600 + 20000.0 / 350) / beam;
    EXPECT_EQ(M(2).buckling[0], Coefficient(BucklingLengthFactor(g2, 10.0), 1.0));
    // Column 6: nothing restrains its top (GA 10), column 2 below.
    EXPECT_EQ(M(6).buckling[0], Coefficient(BucklingLengthFactor(10.0, g2), 1.0));
    // The other factor, the RC column and the beams stay.
    EXPECT_EQ(M(2).buckling[1], 2000);
    EXPECT_EQ(M(5).buckling[0], 2000);
    EXPECT_EQ(M(3).buckling[0], 2000);
    // The results stay; the member design table is shown.
    EXPECT_TRUE(doc.HasResults());
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberDesign);
    ExpectOneUndoRestores();

    ExpectGoldenBytes(viewer.text.ToCp932(), std::string(ZUV2_DESIGN_GOLDEN_DIR) + "/buckling-lk.txt");
}

TEST_F(PlaneBucklingTest, SelectedColumnsCancelAndAMemberWithoutSection)
{
    // The selected steel columns: none selected, the two header lines.
    Scope(0);
    doc.ComputeBucklingFactors();
    EXPECT_EQ(viewer.text.Find(L"\r\n", viewer.text.Find(L"\r\n") + 2) + 2, viewer.text.GetLength());
    ExpectUnchanged();
    // Column 2 selected: its line and its factor only.
    M(2).SetSelected(TRUE);
    M(5).SetSelected(TRUE);
    doc.ComputeBucklingFactors();
    EXPECT_NE(viewer.text.Find(L"  4-5   (C1)"), -1) << viewer.text.ToUtf8();
    EXPECT_EQ(viewer.text.Find(L"(RC1)"), -1);
    EXPECT_NE(M(2).buckling[0], 2000);
    EXPECT_EQ(M(0).buckling[0], 2000);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);

    // Cancel: nothing, no viewer.
    ForgetUndo();
    viewer.shown = 0;
    Scope(-1);
    doc.ComputeBucklingFactors();
    EXPECT_EQ(viewer.shown, 0);
    ExpectUnchanged();

    // A member whose section lies outside the table: 3126, nothing changes.
    M(7).section = 9;
    ForgetUndo();
    Scope(1);
    doc.ComputeBucklingFactors();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"8:番目の部材の断面あるいは材料が未定義です。"}));
    EXPECT_EQ(viewer.shown, 0);
    ExpectUnchanged();
}

// The stiffness of the beams and columns is read from their sections: a
// section whose dimensions give no section (C1 a box of no wall, beside the
// properties it held) is refused as the data check refuses it.
TEST_F(PlaneBucklingTest, ASectionWhoseDimensionsGiveNoSectionIsRefused)
{
    CSect& c1 = *doc.PeekRecord<CSect>(M(0).section);
    c1.m_byShapeCode = kShapeBox;
    c1.m_nDimension[2] = c1.m_nDimension[3] = 0;
    ForgetUndo();
    Scope(1);
    doc.ComputeBucklingFactors();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"断面(1番目)のパラメータに誤りがある。"}));
    EXPECT_EQ(viewer.shown, 0);
    ExpectUnchanged();
}

} // namespace zuv2_check_groups_buckling_test
