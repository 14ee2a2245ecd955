// The document operations under the cutting, merging and arc commands: a cut
// carries the end data, restraint changes and temperature loads of the old
// node j to the new piece (also when the piece runs the old way), refuses
// cuts at the ends, and undo gives the bytes back; the crossing of two lines;
// arcs; and the tidying of the member table.
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/MemberReversal.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class MemberTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        b.Section(0, 100, 50, 50, 500, 4000, 3000, L"G1");
    }
    // A member whose two ends differ in every end field, with its shared
    // data set too.
    void Dress(CMemb& m)
    {
        std::copy_n("120", 3, m.m_szEndCodeI);
        std::copy_n("012", 3, m.m_szEndCodeJ);
        for (int k = 0; k < 3; ++k) {
            m.m_nRigidZone[k] = 100 + k;
            m.m_nRigidZone[3 + k] = 200 + k;
            m.m_dEndSpring[k] = 1.5 + k;
            m.m_dEndSpring[3 + k] = 2.5 + k;
        }
        m.m_nSpliceI = 50;
        m.m_nSpliceJ = 70;
        m.m_nFaceY[0] = 11;
        m.m_nFaceY[1] = 12;
        m.m_nFaceZ[0] = 13;
        m.m_nFaceZ[1] = 14;
        m.m_dWeightPerLength = 0.25;
        m.m_dStiffnessFactor[4] = 2.0;
        m.m_nBucklingFactor[0] = 1500;
        m.m_nDesignGroup = 3;
        m.m_nLateralRestraint = 2;
        m.m_nDesignSettingNo = 4;
        m.m_nAxisAngle = 3000;
    }
    CHinji& AddHinji(int member, float iy, float iz, float jy, float jz)
    {
        CHinji h;
        h.m_nMember = member;
        h.m_nLoadNo = 2;
        h.m_fFactor[0] = 0.5f;
        h.m_fFactor[3] = iy;
        h.m_fFactor[4] = iz;
        h.m_fFactor[5] = jy;
        h.m_fFactor[6] = jz;
        return *doc.AddHinji(h);
    }
    void AddTLoad(int member, double t1, double t2, double t3)
    {
        CTLoad t;
        t.m_nMember = member;
        t.m_dUpper = t1;
        t.m_dLower = t2;
        t.m_dSide = t3;
        doc.AddTLoad(t);
    }
    std::vector<uint8_t> Bytes() { return doc.SaveDocumentData(); }
    void ForgetUndo()
    {
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
    }
    // Commits the edit, then checks that Undo gives back the bytes before
    // and Redo the bytes after.
    void ExpectUndoRedo(DocumentEdit& edit, const std::vector<uint8_t>& before)
    {
        edit.Commit();
        const std::vector<uint8_t> after = Bytes();
        EXPECT_NE(after, before);
        doc.OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << "undo";
        doc.OnEditRedo();
        EXPECT_TRUE(Bytes() == after) << "redo";
    }
    CMemb& Memb(int i) { return *doc.PeekRecord<CMemb>(i); }
    CHinji& Hinji(int i) { return *doc.PeekRecord<CHinji>(i); }
    CNode& Node(int i) { return *doc.PeekRecord<CNode>(i); }

    CZUV3Doc doc;
};

std::string Code(const char* c) { return std::string(c, 3); }

} // namespace

TEST_F(MemberTools, ACutGivesTheOldJEndItsReleasesAndTemperatureLoadsToTheNewPiece)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(600);
    b.Member(0, 1);
    Dress(Memb(0));
    AddHinji(0, 0.0f, 1.0f, 0.5f, 0.0f); // released at both ends
    AddHinji(0, 0.0f, 0.0f, 1.0f, 1.0f); // no release at j: passed over
    AddHinji(0, 1.0f, 1.0f, 0.0f, 1.0f); // released at j only: moves
    AddTLoad(0, 10, 20, 5);
    doc.BuildMemberLengthGraph();
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();

    DocumentEdit edit(doc, EditResults::Discarded);
    EXPECT_EQ(doc.SplitMember(edit, 0, 150), 1);
    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    EXPECT_EQ(Node(2).m_nX, 15000);
    // The first piece ends plainly at the cut.
    EXPECT_EQ(Memb(0).m_nNodeJ, 2);
    EXPECT_EQ(Code(Memb(0).m_szEndCodeJ), "000");
    EXPECT_EQ(Code(Memb(0).m_szEndCodeI), "120");
    EXPECT_EQ(Memb(0).m_nRigidZone[3], 0);
    EXPECT_EQ(Memb(0).m_nSpliceJ, 0);
    EXPECT_EQ(Memb(0).m_nFaceZ[1], 0);
    // The new piece runs from the old node j: its node i end is the old j end.
    CMemb& piece = Memb(1);
    EXPECT_EQ(piece.m_nNodeI, 1);
    EXPECT_EQ(piece.m_nNodeJ, 2);
    EXPECT_EQ(Code(piece.m_szEndCodeI), "012");
    EXPECT_EQ(Code(piece.m_szEndCodeJ), "000");
    EXPECT_EQ(piece.m_nRigidZone[1], 201);
    EXPECT_EQ(piece.m_dEndSpring[2], 4.5);
    EXPECT_EQ(piece.m_nSpliceI, 70);
    EXPECT_EQ(piece.m_nFaceY[0], 12);
    EXPECT_EQ(piece.m_nFaceZ[0], 14);
    EXPECT_EQ(piece.m_nAxisAngle, -3000);
    EXPECT_EQ(piece.m_dWeightPerLength, 0.25);
    EXPECT_EQ(piece.m_dStiffnessFactor[4], 2.0);
    EXPECT_EQ(piece.m_nBucklingFactor[0], 1500);
    EXPECT_EQ(piece.m_nDesignGroup, 3);
    EXPECT_EQ(piece.m_nLateralRestraint, 2);
    EXPECT_EQ(piece.m_nDesignSettingNo, 4);

    // Released at both ends: two records, the old one keeps its i end.
    ASSERT_EQ(doc.m_ZUV.m_nHinji, 4);
    EXPECT_EQ(Hinji(0).m_nMember, 0);
    EXPECT_EQ(Hinji(0).m_fFactor[3], 0.0f);
    EXPECT_EQ(Hinji(0).m_fFactor[5], 1.0f);
    EXPECT_EQ(Hinji(0).m_fFactor[6], 1.0f);
    EXPECT_EQ(Hinji(3).m_nMember, 1);
    EXPECT_EQ(Hinji(3).m_nLoadNo, 2);
    EXPECT_EQ(Hinji(3).m_fFactor[0], 0.5f);
    EXPECT_EQ(Hinji(3).m_fFactor[3], 0.5f);
    EXPECT_EQ(Hinji(3).m_fFactor[4], 0.0f);
    EXPECT_EQ(Hinji(3).m_fFactor[5], 1.0f);
    // Without a release at j: untouched, and the walk went on past it.
    EXPECT_EQ(Hinji(1).m_nMember, 0);
    EXPECT_EQ(Hinji(1).m_fFactor[3], 0.0f);
    // Released at j only: moved, its release now at the piece's node i.
    EXPECT_EQ(Hinji(2).m_nMember, 1);
    EXPECT_EQ(Hinji(2).m_fFactor[3], 0.0f);
    EXPECT_EQ(Hinji(2).m_fFactor[4], 1.0f);
    EXPECT_EQ(Hinji(2).m_fFactor[5], 1.0f);

    ASSERT_EQ(doc.m_ZUV.m_nTLoad, 2);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dSide, 5);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(1)->m_nMember, 1);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(1)->m_dSide, 25);
    ExpectUndoRedo(edit, before);
}

TEST_F(MemberTools, ACutOntoALowerNumberedNodeGivesTheOldJEndToTheEndAtThatNode)
{
    ModelBuilder b(doc);
    b.Node(300); // the cut lands on this node
    b.Node(0);
    b.Node(600);
    b.Member(1, 2);
    Dress(Memb(0));
    AddHinji(0, 0.0f, 0.0f, 0.5f, 0.0f);
    AddTLoad(0, 10, 20, 5);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();

    DocumentEdit edit(doc, EditResults::Discarded);
    ASSERT_EQ(doc.SplitMember(edit, 0, 300), 1);
    EXPECT_EQ(doc.m_ZUV.m_nNode, 3);
    // The piece runs from node 0 to the old node j, the old way round.
    CMemb& piece = Memb(1);
    EXPECT_EQ(piece.m_nNodeI, 0);
    EXPECT_EQ(piece.m_nNodeJ, 2);
    EXPECT_EQ(Code(piece.m_szEndCodeJ), "012");
    EXPECT_EQ(Code(piece.m_szEndCodeI), "000");
    EXPECT_EQ(piece.m_nRigidZone[4], 201);
    EXPECT_EQ(piece.m_nSpliceJ, 70);
    EXPECT_EQ(piece.m_nAxisAngle, 3000);
    ASSERT_EQ(doc.m_ZUV.m_nHinji, 2);
    EXPECT_EQ(Hinji(1).m_nMember, 1);
    EXPECT_EQ(Hinji(1).m_fFactor[3], 1.0f);
    EXPECT_EQ(Hinji(1).m_fFactor[5], 0.5f);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(1)->m_dSide, 5);
    ExpectUndoRedo(edit, before);
}

TEST_F(MemberTools, ACutWithin1CmOfAnEndOrBeyondIsRefusedWithoutAChange)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(600);
    b.Member(0, 1);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();
    for (double d : {-5.0, 0.5, 1.0, 599.0, 599.5, 600.0, 700.0}) {
        SCOPED_TRACE(d);
        DocumentEdit edit(doc, EditResults::Discarded);
        EXPECT_EQ(doc.SplitMember(edit, 0, d), -1);
        EXPECT_EQ(edit.Mark(), 0u);
    }
    EXPECT_TRUE(Bytes() == before);
    DocumentEdit edit(doc, EditResults::Discarded);
    EXPECT_EQ(doc.SplitMember(edit, 0, 1.01), 1);
}

TEST(IntersectLines, MeetsWhereTheLinesCrossAndRefusesParallelSkewAndEmptyLines)
{
    const struct {
        const char* name;
        int p1[3], p2[3], p3[3], p4[3];
        bool meets;
        int x[3];
    } cases[] = {
        {"crossing in plan", {0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {1000, 0, 0}, true, {500, 500, 0}},
        {"truncated toward zero", {0, 0, 0}, {3, 0, 0}, {1, -1, 5}, {2, 1, -5}, true, {1, 0, 0}},
        {"a beam and a diagonal in space", {0, 0, 300}, {600, 0, 300}, {0, 0, 0}, {600, 0, 600}, true, {300, 0, 300}},
        {"crossing beyond the segments", {0, 0, 0}, {100, 0, 0}, {500, -100, 0}, {500, 100, 0}, true, {500, 0, 0}},
        {"parallel", {0, 0, 0}, {100, 0, 0}, {0, 10, 0}, {100, 10, 0}, false, {}},
        {"collinear overlapping", {0, 0, 0}, {100, 0, 0}, {50, 0, 0}, {150, 0, 0}, false, {}},
        {"skew, 1 unit apart", {0, 0, 0}, {100, 0, 0}, {50, -50, 1}, {50, 50, 1}, false, {}},
        {"a line of no length", {5, 5, 5}, {5, 5, 5}, {0, 0, 0}, {10, 10, 10}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int x[3] = {-1, -1, -1};
        EXPECT_EQ(IntersectLines(c.p1, c.p2, c.p3, c.p4, x), c.meets);
        if (c.meets) {
            EXPECT_EQ(std::vector<int>(x, x + 3), std::vector<int>(c.x, c.x + 3));
        }
    }
}

TEST_F(MemberTools, AnArcOnA600CmChordWithRadius600PutsItsPoint80Point4CmAboveTheMidpoint)
{
    const struct {
        int mode;
        int z;
    } cases[] = {{0, 8038}, {1, -8039}}; // 80.38 cm up or down, truncated toward 0
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        ModelBuilder b(doc);
        b.Node(0, 0, 400);
        b.Node(600, 0, 400);
        b.Member(0, 1);
        Dress(Memb(0));
        ForgetUndo();
        const std::vector<uint8_t> before = Bytes();
        DocumentEdit edit(doc, EditResults::Discarded);
        ASSERT_TRUE(doc.ArcMember(edit, 0, 60000, 2, c.mode));
        ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
        EXPECT_EQ(Node(2).m_nX, 30000);
        EXPECT_EQ(Node(2).m_nY, 0);
        EXPECT_EQ(Node(2).m_nZ, 40000 + c.z);
        ASSERT_EQ(doc.m_ZUV.m_nMemb, 2);
        // The member is the first piece, plain at the arc point; the second
        // takes the old j end at the old node j.
        EXPECT_EQ(Memb(0).m_nNodeJ, 2);
        EXPECT_EQ(Code(Memb(0).m_szEndCodeI), "120");
        EXPECT_EQ(Code(Memb(0).m_szEndCodeJ), "000");
        EXPECT_EQ(Memb(0).m_nRigidZone[4], 0);
        EXPECT_EQ(Memb(1).m_nNodeI, 1);
        EXPECT_EQ(Memb(1).m_nNodeJ, 2);
        EXPECT_EQ(Code(Memb(1).m_szEndCodeI), "012");
        EXPECT_EQ(Code(Memb(1).m_szEndCodeJ), "000");
        EXPECT_EQ(Memb(1).m_nRigidZone[1], 201);
        EXPECT_EQ(Memb(1).m_dEndSpring[0], 2.5);
        ExpectUndoRedo(edit, before);
    }
}

TEST_F(MemberTools, AnInclinedArcLiesInTheVerticalPlaneThroughItsMemberAndEndsAtNodeJ)
{
    ModelBuilder b(doc);
    b.Node(100, 200, 0);
    b.Node(400, 600, 300);
    b.Member(0, 1);
    const double R = 50000;
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        const int nodes = doc.m_ZUV.m_nNode, members = doc.m_ZUV.m_nMemb;
        DocumentEdit edit(doc, EditResults::Discarded);
        ASSERT_TRUE(doc.ArcMember(edit, 0, static_cast<int>(R), 6, mode));
        edit.Commit();
        EXPECT_EQ(doc.m_ZUV.m_nNode, nodes + 5);
        EXPECT_EQ(doc.m_ZUV.m_nMemb, members + 5);
        // The chain from node 0 through the new nodes ends at node 1.
        std::vector<int> chain{0};
        int at = Memb(0).m_nNodeJ;
        for (int step = 0; step < 6 && at != 1; ++step) {
            chain.push_back(at);
            int next = -1;
            for (int m = members; m < doc.m_ZUV.m_nMemb; ++m) {
                if (Memb(m).m_nNodeI == at && Memb(m).m_nNodeJ != chain[chain.size() - 2])
                    next = Memb(m).m_nNodeJ;
                else if (Memb(m).m_nNodeJ == at && Memb(m).m_nNodeI != chain[chain.size() - 2])
                    next = Memb(m).m_nNodeI;
            }
            at = next;
        }
        EXPECT_EQ(at, 1);
        EXPECT_EQ(chain.size(), 6u);
        // Every arc point lies over the plan line of the member.
        for (size_t p = 1; p < chain.size(); ++p) {
            const CNode& n = Node(chain[p]);
            const double cross = (40000.0 - 10000.0) * (n.m_nY - 20000.0) - (60000.0 - 20000.0) * (n.m_nX - 10000.0);
            EXPECT_LT(std::fabs(cross) / 50000.0, 2.0) << "point " << p;
        }
        // Put the member back for the next mode.
        doc.OnEditUndo();
        ForgetUndo();
    }
}

TEST_F(MemberTools, AnArcPointNearAnExistingNodeTakesItAndAChordOfTheDiameterGivesAHalfCircle)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(1200);
    b.Member(0, 1);
    CNode near;
    near.m_nX = 60005;
    near.m_nZ = 59995;
    doc.AddNode(near);
    DocumentEdit edit(doc, EditResults::Discarded);
    // The half circle above the chord: its point at the top is the node
    // within 0.1 cm of it.
    ASSERT_TRUE(doc.ArcMember(edit, 0, 60000, 2, 0));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 3);
    EXPECT_EQ(Memb(0).m_nNodeJ, 2);
    EXPECT_FALSE(doc.ArcMember(edit, 0, 30000, 2, 0)) << "chord longer than the diameter";
    // The other modes: below, the long way below, the long way above.
    const struct {
        int mode;
        int z;
    } cases[] = {{1, -60000}, {2, -60000}, {3, 60000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CMemb diameter(0, 1, 0, 0.0);
        const int m = doc.m_ZUV.m_nMemb;
        doc.AddMemb(diameter);
        ASSERT_TRUE(doc.ArcMember(edit, m, 60000, 2, c.mode));
        const CNode& top = Node(Memb(m).m_nNodeJ);
        EXPECT_NEAR(top.m_nX, 60000, 5);
        EXPECT_NEAR(top.m_nZ, c.z, 5);
    }
}

TEST_F(MemberTools, NormalizeMembersDeletesLoopsAndTurnsMembersWithWhatDependsOnTheirDirection)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(600);
    b.Node(1200);
    b.Member(0, 1);
    b.Member(1, 2);
    // Node numbers rewritten by hand: member 1 now from node 2 to node 1,
    // member 0 from node 0 to itself.
    Memb(1).m_nNodeI = 2;
    Memb(1).m_nNodeJ = 1;
    Dress(Memb(1));
    Memb(0).m_nNodeJ = 0;
    AddHinji(1, 0.0f, 0.5f, 1.0f, 1.0f);
    AddTLoad(1, 10, 20, 5);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();

    DocumentEdit edit(doc, EditResults::Discarded);
    doc.NormalizeMembers(edit);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 1);
    EXPECT_EQ(Memb(0).m_nNodeI, 1);
    EXPECT_EQ(Memb(0).m_nNodeJ, 2);
    EXPECT_EQ(Code(Memb(0).m_szEndCodeI), "012");
    EXPECT_EQ(Memb(0).m_nAxisAngle, -3000);
    EXPECT_EQ(Hinji(0).m_nMember, 0);
    EXPECT_EQ(Hinji(0).m_fFactor[3], 1.0f);
    EXPECT_EQ(Hinji(0).m_fFactor[6], 0.5f);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dSide, 25);
    ExpectUndoRedo(edit, before);
}

TEST_F(MemberTools, AMemberLoadThatRanWithATurnedMemberTurnsAndOnePlacedSinceStays)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(600);
    b.Member(0, 1);
    Memb(0).m_nNodeI = 1;
    Memb(0).m_nNodeJ = 0;
    CMLoad with(doc, 0, 0, CMLoad::kPoint); // from node 1 to node 0
    with.m_dP[0] = -10;
    with.m_dP[1] = 200;
    doc.AddMLoad(with);
    CMLoad placed(with); // already from node 0 to node 1
    std::swap(placed.m_nNodeI, placed.m_nNodeJ);
    placed.m_dP[1] = 100;
    doc.AddMLoad(placed);
    DocumentEdit edit(doc, EditResults::Discarded);
    EXPECT_TRUE(NormalizeMemberWithDependents(edit, doc, 0));
    EXPECT_FALSE(NormalizeMemberWithDependents(edit, doc, 0));
    const CMLoad& turned = *doc.PeekRecord<CMLoad>(0);
    EXPECT_EQ(turned.m_nNodeI, 0);
    EXPECT_EQ(turned.m_nNodeJ, 1);
    EXPECT_DOUBLE_EQ(turned.m_dP[1], 400);
    EXPECT_DOUBLE_EQ(turned.m_dP[0], -10);
    EXPECT_EQ(doc.PeekRecord<CMLoad>(1)->m_nNodeI, 0);
    EXPECT_DOUBLE_EQ(doc.PeekRecord<CMLoad>(1)->m_dP[1], 100);
}
