// Member loads between two nodes: placing on the joining member, the node
// paths of the member-length graph and the split over a chain of members.
#include "LoadModel.h"

#include <cmath>
#include <numeric>

using namespace zuv2;
using namespace memberload;

namespace {

// The total transverse load of a load's pieces on horizontal members: the
// sum of their fixed-end shears.
double PieceTotal(LoadModel& model, const CMLoad& load)
{
    double total = 0;
    for (int k = 0; k < load.GetPieceCount(); ++k) {
        CMLoad* piece = load.GetPiece(k);
        EXPECT_TRUE(piece->ComputeCmq(model)) << k;
        total += piece->GetCmq()[kQi] + piece->GetCmq()[kQj];
    }
    return total;
}

std::vector<double> Params(const CMLoad& load, int count = 4)
{
    return std::vector<double>(load.m_dP, load.m_dP + count);
}

// Nodes along X at the given positions (cm), members joining neighbours.
struct Line {
    explicit Line(LoadModel& model, std::initializer_list<double> xs)
    {
        for (double x : xs)
            nodes.push_back(model.Node(x));
        for (size_t k = 0; k + 1 < nodes.size(); ++k)
            model.Member(nodes[k], nodes[k + 1]);
        model.Section(20500, 7900, 100, 60, 20000);
    }
    std::vector<int> nodes;
};

} // namespace

TEST(PlaneChainSplit, PiecesOfEachShapeOverTheChain)
{
    LoadModel model;
    Line line(model, {0, 300, 600, 900});
    const double w = -0.2;
    CMLoad& uniform = model.Load(0, 3, kUniform, CMLoad::kGlobalZ, {w});
    CMLoad& atJoint = model.Load(0, 2, kPoint, CMLoad::kGlobalZ, {-5, 300});
    CMLoad& trapezoid = model.Load(0, 2, kPartial, CMLoad::kGlobalZ, {0, 10, 0, 0});
    CMLoad& spread = model.Load(0, 3, kPoint, CMLoad::kGlobalZ, {-5, 100, -7, 700});
    ASSERT_TRUE(model.PlaceAll());

    // A uniform load: one piece of the same intensity on every member.
    ASSERT_EQ(uniform.GetPieceCount(), 3);
    EXPECT_EQ(uniform.m_nMember, -1);
    EXPECT_EQ(uniform.m_nPathMembers, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(uniform.GetPiece(k)->m_nType, kUniform);
        EXPECT_EQ(uniform.GetPiece(k)->m_dP[0], w);
        EXPECT_EQ(uniform.GetPiece(k)->m_nMember, k);
        EXPECT_EQ(uniform.GetPiece(k)->m_nNodeI, k);
        EXPECT_EQ(uniform.GetPiece(k)->m_nNodeJ, k + 1);
    }
    EXPECT_NEAR(PieceTotal(model, uniform), w * 900, 1e-9);

    // A point load exactly at the joint stays on the first member.
    ASSERT_EQ(atJoint.GetPieceCount(), 1);
    EXPECT_EQ(atJoint.GetPiece(0)->m_nMember, 0);
    EXPECT_EQ(Params(*atJoint.GetPiece(0)), (std::vector<double>{-5, 300, 0, 0}));

    // The trapezoid 0 -> 10 over two members of 300: 0 -> 5 and 5 -> 10.
    ASSERT_EQ(trapezoid.GetPieceCount(), 2);
    EXPECT_EQ(Params(*trapezoid.GetPiece(0)), (std::vector<double>{0, 5, 0, 0}));
    EXPECT_EQ(Params(*trapezoid.GetPiece(1)), (std::vector<double>{5, 10, 0, 0}));
    EXPECT_EQ(trapezoid.GetPiece(1)->m_nMember, 1);

    // Two point loads on different members: one piece each, positions on
    // their own members.
    ASSERT_EQ(spread.GetPieceCount(), 2);
    EXPECT_EQ(Params(*spread.GetPiece(0)), (std::vector<double>{-5, 100, 0, 0}));
    EXPECT_EQ(spread.GetPiece(1)->m_nMember, 2);
    EXPECT_EQ(Params(*spread.GetPiece(1)), (std::vector<double>{-7, 100, 0, 0}));
}

TEST(PlaneChainSplit, SlabLoadsMakeTheirPiecesAndKeepTheirTotal)
{
    const double q = -0.001, p = -0.05;
    const struct {
        double depth;
        int pieces;
        double total;
    } rows[] = {
        // Bays of 200 cm: a strip deeper than half a bay makes two triangles
        // a bay, a shallower one three pieces; one concentrated load per
        // secondary beam.
        {300, 8, 130000 * q + 600 * p},
        {50, 11, 27500 * q + 100 * p},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.depth);
        LoadModel model;
        Line line(model, {0, 300, 600});
        CMLoad& slab = model.Load(0, 2, kSlab, CMLoad::kGlobalZ, {r.depth, 2, q, p});
        EXPECT_EQ(slab.CountSubLoads(600), r.pieces);
        std::vector<CMLoad> elementary;
        slab.Decompose(model, 600, elementary);
        EXPECT_EQ(static_cast<int>(elementary.size()), r.pieces);
        ASSERT_TRUE(model.PlaceAll());
        EXPECT_GE(slab.GetPieceCount(), r.pieces);
        EXPECT_NEAR(PieceTotal(model, slab), r.total, 1e-9);
    }
}

TEST(PlaneChainSplit, PiecesOnReversedMembersAreMirroredWithTheirSigns)
{
    // Node 2 lies between nodes 0 and 1: the path 0 -> 2 -> 1 crosses the
    // second member from its higher node to its lower one.
    LoadModel model;
    model.Section(20500, 7900, 100, 60, 20000);
    model.Node(0);
    model.Node(600);
    model.Node(300);
    model.Member(0, 2);
    model.Member(1, 2);
    CMLoad& memberAxes = model.Load(0, 1, kPartial, CMLoad::kMemberZ, {0, 10, 0, 0});
    CMLoad& global = model.Load(0, 1, kPoint, CMLoad::kGlobalZ, {-5, 400});
    CMLoad& local = model.Load(0, 1, kPoint, CMLoad::kMemberZ, {-5, 400});
    ASSERT_TRUE(model.PlaceAll());

    ASSERT_EQ(memberAxes.GetPieceCount(), 2);
    const CMLoad& second = *memberAxes.GetPiece(1);
    EXPECT_EQ(second.m_nNodeI, 1);
    EXPECT_EQ(second.m_nNodeJ, 2);
    EXPECT_EQ(Params(second), (std::vector<double>{-10, -5, 0, 0}));
    ASSERT_EQ(global.GetPieceCount(), 1);
    EXPECT_EQ(Params(*global.GetPiece(0)), (std::vector<double>{-5, 200, 0, 0}));
    ASSERT_EQ(local.GetPieceCount(), 1);
    EXPECT_EQ(Params(*local.GetPiece(0)), (std::vector<double>{5, 200, 0, 0}));
    // The member runs against the chain, so its axes are turned: the load
    // downwards in global Z and the one given in the chain's member axes are
    // the same load, +5 across this member.
    ASSERT_TRUE(global.GetPiece(0)->ComputeCmq(model));
    ASSERT_TRUE(local.GetPiece(0)->ComputeCmq(model));
    EXPECT_NEAR(global.GetPiece(0)->GetCmq()[kQi] + global.GetPiece(0)->GetCmq()[kQj], 5, 1e-12);
    for (size_t k = 0; k < 9; ++k)
        EXPECT_NEAR(global.GetPiece(0)->GetCmq()[k], local.GetPiece(0)->GetCmq()[k], 1e-9) << k;
}

TEST(PlaneChainSplit, TypedEndForcesGoToTheEndMembers)
{
    LoadModel model;
    Line line(model, {0, 300, 600, 900});
    CMLoad& direct = model.Load(0, 3, kDirect, CMLoad::kGlobalZ, {});
    direct.m_Cmq = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(model.PlaceAll());
    ASSERT_EQ(direct.GetPieceCount(), 2);
    EXPECT_EQ(direct.GetPiece(0)->m_nMember, 0);
    EXPECT_EQ(direct.GetPiece(0)->GetCmq(), (MemberForceVector{1, 2, 3, 0, 0, 0, 7, 8, 0}));
    EXPECT_EQ(direct.GetPiece(1)->m_nMember, 2);
    EXPECT_EQ(direct.GetPiece(1)->GetCmq(), (MemberForceVector{0, 0, 0, 4, 5, 6, 7, 8, 0}));
}

TEST(PlaneLoadPaths, PlacingAndNodePaths)
{
    // A square of 300 cm with a diagonal-free interior, and a separate member.
    LoadModel model;
    model.Section(20500, 7900, 100, 60, 20000);
    const std::pair<double, double> corners[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}, {900, 0}, {1200, 0}};
    for (auto [x, z] : corners)
        model.Node(x, z);
    model.Member(0, 1);
    model.Member(1, 2);
    model.Member(3, 2);
    model.Member(0, 3);
    model.Member(4, 5);
    CMLoad& onMember = model.Load(2, 1, kPoint, CMLoad::kMemberZ, {-5, 100});
    CMLoad& reversed = model.Load(2, 0, kPoint, CMLoad::kGlobalZ, {-5, 100});
    CMLoad& apart = model.Load(0, 5, kUniform, CMLoad::kGlobalZ, {-1});
    CMLoad& itself = model.Load(3, 3, kUniform, CMLoad::kGlobalZ, {-1});
    EXPECT_FALSE(model.PlaceAll()) << "two loads cannot be placed";

    // The load whose nodes a member joins sits on it, turned to run from the
    // lower node, its positions and member-axis signs mirrored.
    EXPECT_EQ(onMember.m_nMember, 1);
    EXPECT_EQ(onMember.GetPieceCount(), 0);
    EXPECT_EQ(onMember.m_nNodeI, 1);
    EXPECT_EQ(Params(onMember), (std::vector<double>{5, 200, 0, 0}));
    // Node 2 from node 0: two paths of 600 cm; the tie goes to the lower
    // node, through node 1. The load was turned over the path's length.
    std::vector<int> path;
    EXPECT_EQ(model.GetNodePath(0, 2, path), 3);
    EXPECT_EQ(path, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reversed.m_nNodeI, 0);
    EXPECT_EQ(reversed.m_nNodeJ, 2);
    ASSERT_EQ(reversed.GetPieceCount(), 1);
    EXPECT_EQ(reversed.GetPiece(0)->m_nMember, 1);
    EXPECT_EQ(Params(*reversed.GetPiece(0)), (std::vector<double>{-5, 200, 0, 0}));
    // No path, or no span: unplaced, no pieces.
    EXPECT_EQ(model.GetNodePath(0, 5, path), 0);
    EXPECT_EQ(apart.m_nMember, -1);
    EXPECT_EQ(apart.GetPieceCount(), 0);
    EXPECT_EQ(itself.m_nMember, -1);
    EXPECT_EQ(itself.GetPieceCount(), 0);
    EXPECT_FALSE(model.ResolveLoadPaths(&apart));

    // A member divided in two: the load that named its end nodes spreads
    // over the two new members.
    LoadModel divided;
    Line line(divided, {0, 600});
    CMLoad& load = divided.Load(0, 1, kUniform, CMLoad::kGlobalZ, {-0.5});
    ASSERT_TRUE(divided.PlaceAll());
    EXPECT_EQ(load.m_nMember, 0);
    divided.Node(300);
    divided.members[0].nodeJ = 2;
    divided.Member(2, 1);
    ASSERT_TRUE(divided.PlaceAll());
    EXPECT_EQ(load.GetPieceCount(), 2);
    EXPECT_NEAR(PieceTotal(divided, load), -0.5 * 600, 1e-9);
    EXPECT_TRUE(load.IsOnMember(divided.members[1]));
    EXPECT_FALSE(model.mloads[0].IsOnMember(model.members[0]));
}

TEST(PlaneLoadPaths, PositionsThatDoNotFitLeaveTheLoadUnplaced)
{
    LoadModel model;
    Line line(model, {0, 300, 600});
    const struct {
        int type;
        std::initializer_list<double> p;
    } rows[] = {{kPoint, {-5, 601}},
                {kPartial, {1, 1, 300, 300}},
                {kTriangle, {1, -1}},
                {kMountain, {1, 1, 500, 100}},
                {kSlab, {100, 2, 0, 0}}};
    for (const auto& r : rows) {
        CMLoad& load = model.Load(0, 2, r.type, CMLoad::kGlobalZ, r.p);
        EXPECT_FALSE(model.ResolveLoadPaths(&load)) << r.type;
        EXPECT_EQ(load.GetPieceCount(), 0) << r.type;
    }
}

TEST(PlaneLoadPaths, ReversingTheEndsMirrorsEachType)
{
    LoadModel model;
    Line line(model, {0, 400});
    const struct {
        int type, direction;
        std::initializer_list<double> before, after;
    } rows[] = {
        {kUniform, CMLoad::kGlobalZ, {-1}, {-1}},
        {kUniform, CMLoad::kMemberZ, {-1}, {1}},
        {kPoint, CMLoad::kMemberX, {-2, 100, 0, 50}, {2, 300, 0, 50}},
        {kMoment, CMLoad::kMemberZ, {5, 100, 6, 150}, {5, 300, 6, 250}},
        {kPartial, CMLoad::kMemberZ, {-1, -2, 10, 20}, {2, 1, 20, 10}},
        {kSlab, CMLoad::kMemberZ, {100, 2, -3, -4}, {100, 2, 3, 4}},
        {kTriangle, CMLoad::kGlobalX, {-1, 100}, {-1, 300}},
        {kTriangle2, CMLoad::kGlobalZ, {-1, 100, 30, 50}, {-1, 220, 50, 30}},
        {kMountain2, CMLoad::kMemberX, {-1, -2, 10, 20, 30, 40}, {2, 1, 20, 10, 40, 30}},
    };
    for (const auto& r : rows) {
        CMLoad& load = model.Load(0, 1, r.type, r.direction, r.before);
        load.ReverseEnds(model, 0);
        EXPECT_EQ(load.m_nNodeI, 1);
        EXPECT_EQ(Params(load, static_cast<int>(r.after.size())), std::vector<double>(r.after)) << r.type;
    }
    // Typed end forces seen from the other end; twice gives them back.
    CMLoad& direct = model.Load(0, 1, kDirect, CMLoad::kGlobalZ, {});
    direct.m_Cmq = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    direct.ReverseEnds(model, 0);
    EXPECT_EQ(direct.GetCmq(), (MemberForceVector{-4, -5, 6, -1, -2, 3, -7, -8, -9}));
    direct.ReverseEnds(model, 0);
    EXPECT_EQ(direct.GetCmq(), (MemberForceVector{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A copy takes the load but not its pieces, and keeps its own display
    // flag; a reset keeps only the name.
    CMLoad& chain = model.Load(0, 1, kUniform, CMLoad::kGlobalZ, {-1});
    chain.m_strName = L"keep";
    LoadModel other;
    Line three(other, {0, 100, 200});
    CMLoad& spread = other.Load(0, 2, kUniform, CMLoad::kGlobalZ, {-1});
    ASSERT_TRUE(other.PlaceAll());
    ASSERT_EQ(spread.GetPieceCount(), 2);
    CMLoad copy;
    copy.m_nPiecesFlag = 0;
    copy = spread;
    EXPECT_EQ(copy.GetPieceCount(), 0);
    EXPECT_EQ(copy.m_nPiecesFlag, 0);
    EXPECT_EQ(copy.m_nMember, -1);
    chain.Reset();
    EXPECT_EQ(chain.m_strName, CString(L"keep"));
    EXPECT_EQ(chain.m_nNodeI, -1);
    EXPECT_EQ(chain.m_dP[0], 0);
}
