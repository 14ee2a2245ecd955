#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/units/UnitSystem.h"
#include "support/ModelBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double E = 2300, G = 1000; // E / G = 2.3

// A 600 x 300 cm wall in the X-Z plane (corners 0, 1 at the foot, 2, 3 at
// the head) framed by four members: foot 0-1, head 2-3, columns 0-2, 1-3.
class WallModel : public ::testing::Test, public ModelBuilder {
protected:
    WallModel() : ModelBuilder(doc) {}

    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.ShearDeformationMode() = 2;
        Node(0, 0, 0);
        Node(600, 0, 0);
        Node(0, 0, 300);
        Node(600, 0, 300);
        Section(Material(E, G), 100, 0, 0, 0, 1000, 1000, L"B");
        foot = Member(0, 1);
        head = Member(2, 3);
        left = Member(0, 2);
        right = Member(1, 3);
        doc.BuildMemberLengthGraph();
    }
    void TearDown() override { UnitSystem::Select(1); }
    CWall Wall(int method, double t = 20, double r = 0, std::array<int, 4> c = {0, 1, 2, 3})
    {
        return CWall(L"W", method, 0, c.data(), t, r);
    }
    const CMate& Mate() { return *doc.m_MateArray[0]; }
    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
    int foot = 0, head = 0, left = 0, right = 0;
};

double Quadratic(const std::vector<double>& K, const std::vector<double>& u)
{
    const size_t n = u.size();
    double e = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            e += u[i] * K[i * n + j] * u[j];
    return e;
}

// The values of a fixed-size matrix, row by row.
template <int N>
void Into(std::vector<double>& v, const FixedMatrix<N>& m)
{
    v.assign(m.data(), m.data() + m.size());
}

} // namespace

// ---- equivalent section ----

TEST_F(WallModel, EquivalentSectionsOfTheMethods)
{
    CSect s;
    CWall element = Wall(CWall::kElement);
    element.GetEquivalentSection(doc, s);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropA], 12000);
    EXPECT_NEAR(s.m_dProp[kPropAsz], 10196.078, 1e-3);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropIy], 3.6e8);
    EXPECT_EQ(s.m_dProp[kPropAsy], 0);
    EXPECT_EQ(s.m_dProp[kPropIz], 0);
    EXPECT_EQ(s.m_byShapeCode, 7);
    EXPECT_EQ(s.m_nMaterial, 0);
    EXPECT_DOUBLE_EQ(element.m_dSectionI, 3.6e8); // stored in the wall

    CWall brace = Wall(CWall::kBrace);
    brace.GetEquivalentSection(doc, s);
    // (600² + 300²)^1.5 * 20 / (2 * 2.3 * 300 * 600)
    EXPECT_NEAR(s.m_dProp[kPropA], 7291.5, 0.05);
    EXPECT_EQ(s.m_dProp[kPropIy], 0);
    EXPECT_NEAR(brace.m_dSectionA, 7291.5, 0.05);

    CWall half = Wall(CWall::kElement, 20, 0.5);
    half.GetEquivalentSection(doc, s);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropA], 6000);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropIy], 1.8e8);
    CWall none = Wall(CWall::kElement, 20, 1.0);
    none.GetEquivalentSection(doc, s);
    EXPECT_EQ(s.m_dProp[kPropA], 0);
    EXPECT_TRUE(none.IsEffective());

    CWall direct = Wall(CWall::kElementDirect, 20, 0.2);
    direct.m_dSectionA = 5000;
    direct.m_dSectionAs = 4000;
    direct.m_dSectionI = 1e6;
    direct.GetEquivalentSection(doc, s);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropA], 4000);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropAsz], 3200);
    EXPECT_DOUBLE_EQ(s.m_dProp[kPropIy], 8e5);
    EXPECT_EQ(direct.m_dSectionA, 5000); // entered values stay

    CWall nothing = Wall(CWall::kNone);
    nothing.GetEquivalentSection(doc, s);
    EXPECT_EQ(s.m_dProp[kPropA], 0);
    EXPECT_NE(s.m_byShapeCode, 7);
}

TEST_F(WallModel, EffectiveWallsNeedTheValuesOfTheirMethod)
{
    const struct {
        int method;
        double t, A, As, I;
        bool effective;
    } cases[] = {
        {0, 20, 0, 0, 0, true}, {0, 0, 1, 1, 1, false}, {1, 0, 0, 0, 0, false}, {2, 20, 1, 1, 1, false},
        {3, 20, 0, 1, 1, false}, {3, 0, 1, 0, 0, true}, {4, 20, 0, 0, 0, false}, {4, 0, 0, 0, 5, true},
    };
    for (const auto& c : cases) {
        CWall w = Wall(c.method, c.t);
        w.m_dSectionA = c.A;
        w.m_dSectionAs = c.As;
        w.m_dSectionI = c.I;
        EXPECT_EQ(w.IsEffective(), c.effective) << c.method << " " << c.t;
    }
}

// ---- stiffness ----

TEST_F(WallModel, ElementWallBehavesAsTheBeamColumnBetweenItsEdgeMidpoints)
{
    CWall w = Wall(CWall::kElement);
    CSect s;
    w.GetEquivalentSection(doc, s);
    std::vector<double> K(576);
    {
        Matrix24 fixed;
        w.GetElementStiffness(doc, s, Mate(), fixed);
        Into(K, fixed);
    }

    // The member of length H = 300 between the midpoints, in member axes.
    CMemb member;
    std::vector<double> k(144);
    {
        Matrix12 fixed;
        member.GetStiffnessMatrix(doc, s, Mate(), fixed, 300);
        k.assign(fixed.data(), fixed.data() + fixed.size());
    }

    // Member axes of this wall: x up, y normal to the wall, z = global -X;
    // the corners lie 300 cm off the axis at z = +300 (corners 0, 2) and
    // z = -300 (corners 1, 3). An end moving with the translations u, v, w
    // and the rotation ry moves its two corners rigidly.
    const double zc[4] = {300, -300, 300, -300};
    const double ends[][6] = {{0.3, -0.2, 0.7, 0, 0.002, 0}, {0, 0, 0, 0, 0, 0}};
    const double heads[][6] = {{-0.5, 0.4, 0.1, 0, -0.001, 0}, {1, 0, 0, 0, 0, 0}};
    for (int c = 0; c < 2; ++c) {
        std::vector<double> d(12), uc(24);
        for (int q = 0; q < 6; ++q) {
            d[q] = ends[c][q];
            d[6 + q] = heads[c][q];
        }
        for (int corner = 0; corner < 4; ++corner) {
            const double* e = corner < 2 ? ends[c] : heads[c];
            uc[corner * 6 + 0] = e[0] + e[4] * zc[corner];
            uc[corner * 6 + 1] = e[1];
            uc[corner * 6 + 2] = e[2];
        }
        EXPECT_NEAR(Quadratic(K, uc), Quadratic(k, d), 1e-6 * Quadratic(k, d)) << c;
    }
    // A rigid translation of the whole wall is free of force.
    std::vector<double> rigid(24);
    for (int corner = 0; corner < 4; ++corner)
        rigid[corner * 6 + 2] = 1;
    EXPECT_NEAR(Quadratic(K, rigid), 0, 1e-6);
}

TEST_F(WallModel, ElementWallInGlobalAxesCarriesAxialAndShearForcesToTheCorners)
{
    CWall w = Wall(CWall::kElement);
    CSect s;
    w.GetEquivalentSection(doc, s);
    std::vector<double> K(576), Gm(576);
    {
        Matrix24 fixed;
        w.GetElementStiffness(doc, s, Mate(), fixed);
        Into(K, fixed);
    }
    const int nodeOrder[4] = {0, 1, 2, 3};
    int order[4];
    {
        Matrix24 fixed;
        w.GetCornerTransform(doc, fixed, order, nodeOrder);
        Into(Gm, fixed);
    }
    EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>({0, 1, 2, 3}));
    TransformMatrix(K.data(), Gm.data(), 24);

    auto forces = [&](const std::vector<double>& u) {
        std::vector<double> f(24);
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < 24; ++j)
                f[i] += K[i * 24 + j] * u[j];
        return f;
    };
    // Head lifted by 1 cm: N = EA / H, half to each head corner.
    std::vector<double> lift(24);
    lift[12 + 2] = lift[18 + 2] = 1;
    std::vector<double> f = forces(lift);
    const double N = E * 12000 / 300;
    EXPECT_NEAR(f[12 + 2], N / 2, 1e-6 * N);
    EXPECT_NEAR(f[18 + 2], N / 2, 1e-6 * N);
    EXPECT_NEAR(f[0 + 2], -N / 2, 1e-6 * N);

    // Head moved 1 cm along X in the wall's plane with both edges kept
    // level: shear 12 EI / H³, end moments 6 EI / H² taken by the corners
    // of each edge as a couple over 600 cm.
    std::vector<double> sway(24);
    sway[12] = sway[18] = 1;
    f = forces(sway);
    const double EI = E * 3.6e8;
    const double V = 12 * EI / (300.0 * 300 * 300), M = 6 * EI / (300.0 * 300);
    EXPECT_NEAR(f[12], V / 2, 1e-6 * V);
    EXPECT_NEAR(f[18], V / 2, 1e-6 * V);
    EXPECT_NEAR(f[0] + f[6], -V, 1e-6 * V);
    EXPECT_NEAR(std::fabs(f[12 + 2]), M / 600, 1e-6 * M);
    EXPECT_NEAR(f[12 + 2] + f[18 + 2], 0, 1e-6 * M);
    // Out of the plane nothing moves.
    EXPECT_NEAR(f[12 + 1], 0, 1e-6 * V);
}

TEST_F(WallModel, BraceWallIsTwoAxialDiagonalsInGlobalAxes)
{
    CWall w = Wall(CWall::kBrace);
    CSect s;
    w.GetEquivalentSection(doc, s);
    const double A = s.m_dProp[kPropA];
    std::vector<double> K(576), Gm(576);
    {
        Matrix24 fixed;
        w.GetElementStiffness(doc, s, Mate(), fixed);
        Into(K, fixed);
    }
    const double L = std::hypot(600.0, 300.0);
    EXPECT_NEAR(K[0], E * A / L, 1e-6 * E * A / L);
    EXPECT_NEAR(K[0 * 24 + 18], -E * A / L, 1e-6 * E * A / L);
    EXPECT_EQ(K[0 * 24 + 6], 0);
    const int nodeOrder[4] = {0, 1, 2, 3};
    int order[4];
    {
        Matrix24 fixed;
        w.GetCornerTransform(doc, fixed, order, nodeOrder);
        Into(Gm, fixed);
    }
    TransformMatrix(K.data(), Gm.data(), 24);
    const double k = E * A / L, c = 600 / L, sn = 300 / L;
    // Corner 0, diagonal 0-3 rising to +X: X-X, X-Z and Z-Z terms.
    EXPECT_NEAR(K[0 * 24 + 0], k * c * c, 1e-6 * k);
    EXPECT_NEAR(K[0 * 24 + 2], k * c * sn, 1e-6 * k);
    EXPECT_NEAR(K[2 * 24 + 2], k * sn * sn, 1e-6 * k);
    EXPECT_NEAR(K[0 * 24 + 18], -k * c * c, 1e-6 * k);
    // Corner 1, diagonal 1-2 rising to -X.
    EXPECT_NEAR(K[6 * 24 + 8], -k * c * sn, 1e-6 * k);
    EXPECT_NEAR(K[6 * 24 + 0], 0, 1e-9 * k);
}

TEST_F(WallModel, CornerOrdersAndSpans)
{
    const int identity[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    CWall brace = Wall(CWall::kBrace, 20, 0, {1, 8, 3, 2});
    int order[4];
    brace.GetCornerOrder(order);
    EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>({1, 3, 8, 2}));
    EXPECT_EQ(brace.GetNodeSpan(identity), 5);
    CWall element = Wall(CWall::kElement, 20, 0, {1, 8, 3, 2});
    element.GetCornerOrder(order);
    EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>({1, 2, 3, 8}));
    EXPECT_EQ(element.GetNodeSpan(identity), 7);
    // Equation numbers: the same rule on the renumbered corners.
    const int reversed[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    element.GetCornerEquationOrder(order, reversed);
    EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>({1, 6, 7, 8}));
    brace.GetCornerEquationOrder(order, reversed);
    EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>({7, 1, 6, 8}));

    // The force transformation orders the corner blocks by node index: the
    // corner transformation under the identity order. Each block row of it
    // holds one rotation.
    CWall w = Wall(CWall::kElement, 20, 0, {1, 0, 3, 2});
    std::vector<double> Gf(576), Gc(576);
    {
        Matrix24 fixed;
        w.GetForceTransform(doc, fixed);
        Into(Gf, fixed);
    }
    {
        Matrix24 fixed;
        w.GetCornerTransform(doc, fixed, order, identity);
        Into(Gc, fixed);
    }
    EXPECT_EQ(Gf, Gc);
    for (int r = 0; r < 24; ++r) {
        double sum = 0;
        for (int c = 0; c < 24; ++c)
            sum += Gf[r * 24 + c] * Gf[r * 24 + c];
        EXPECT_NEAR(sum, 1, 1e-12) << r;
    }
    // Corner 1 (node 0) comes first: its block of G is the rotation of
    // the wall element, whose member x axis points up.
    EXPECT_NEAR(Gf[2 * 24 + 6], 1, 1e-12);

    EXPECT_TRUE(w.SwapNodes(1, 2));
    EXPECT_EQ(std::vector<int>(w.m_nCorner, w.m_nCorner + 4), std::vector<int>({2, 0, 3, 1}));
    EXPECT_FALSE(w.SwapNodes(5, 6));
}

TEST_F(WallModel, LocalAxesPutMemberYNormalToTheWall)
{
    // The X-Z wall, and the same wall in the Y-Z plane.
    const int a = Node(0, 0, 0), b = Node(0, 600, 0), c = Node(0, 0, 300), d = Node(0, 600, 300);
    const struct {
        std::array<int, 4> corners;
        double angle;
        double y[3], z[3];
    } cases[] = {
        {{0, 1, 2, 3}, 0.0, {0, 1, 0}, {-1, 0, 0}},
        {{a, b, c, d}, std::atan2(1.0, 0.0), {-1, 0, 0}, {0, -1, 0}},
    };
    for (const auto& k : cases) {
        CWall w = Wall(CWall::kElement, 20, 0, k.corners);
        EXPECT_NEAR(w.GetLocalAngle(doc), k.angle, 1e-12);
        Matrix12 T;
        w.GetTransformMatrix(doc, T);
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(T.data()[r * 12 + 1], k.y[r], 1e-12);
            EXPECT_NEAR(T.data()[r * 12 + 2], k.z[r], 1e-12);
        }
        EXPECT_EQ(w.GetOrientationSign(doc), -1.0); // the head lies above the foot
    }
    // In the front view the wall element's z axis (global -X) points left
    // on the drawing; the Y-Z wall's z axis points at the viewer.
    doc.m_ViewPos.m_nTilt = doc.m_ViewPos.m_nInPlane = doc.m_ViewPos.m_nPlan = 0;
    double dx = 0, dy = 0;
    EXPECT_TRUE(Wall(CWall::kElement).GetDxfAxisAngle(doc, dx, dy));
    EXPECT_NEAR(dx, -10000, 1e-6);
    EXPECT_NEAR(dy, 0, 1e-6);
    EXPECT_FALSE(Wall(CWall::kElement, 20, 0, {a, b, c, d}).GetDxfAxisAngle(doc, dx, dy));
    CWall upsideDown = Wall(CWall::kElement, 20, 0, {2, 3, 0, 1});
    EXPECT_EQ(upsideDown.GetOrientationSign(doc), 1.0);
    EXPECT_DOUBLE_EQ(Wall(CWall::kElement).GetMeanLength(doc), 600);
}

// ---- weight loads ----

TEST_F(WallModel, WeightLoadsFollowTheLoadRules)
{
    doc.SelfWeightLoadNo() = 2;
    CWall w = Wall(CWall::kElement);
    const double weight = 0.0003 * 180000; // w * A, kN
    w.m_dWeightPerArea = 0.0003;

    w.m_nLoadRule = CWall::kBeams;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 2);
    for (int k = 0; k < 2; ++k) {
        const CMLoad& l = w.m_WeightLoad[k];
        EXPECT_EQ(l.m_nType, CMLoad::kUniform);
        EXPECT_EQ(l.m_nDirection, CMLoad::kGlobalZ);
        EXPECT_EQ(l.m_nLoadCase, 2);
        EXPECT_NEAR(l.m_dP[0], -weight / 1200, 1e-12);
    }
    EXPECT_EQ(w.m_WeightLoad[0].m_nMember, foot);
    EXPECT_EQ(w.m_WeightLoad[1].m_nMember, head);

    w.m_nLoadRule = CWall::kBeamEnds;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 2);
    for (const CMLoad& l : w.m_WeightLoad) {
        EXPECT_EQ(l.m_nType, CMLoad::kPoint);
        EXPECT_NEAR(l.m_dP[0], -weight / 4, 1e-9);
        EXPECT_DOUBLE_EQ(l.m_dP[1], 0.01);
        EXPECT_NEAR(l.m_dP[2], -weight / 4, 1e-9);
        EXPECT_DOUBLE_EQ(l.m_dP[3], 599.99);
    }

    w.m_nLoadRule = CWall::kColumns;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 2);
    EXPECT_EQ(w.m_WeightLoad[0].m_nMember, left);
    EXPECT_EQ(w.m_WeightLoad[1].m_nMember, right);
    EXPECT_NEAR(w.m_WeightLoad[1].m_dP[0], -weight / 600, 1e-12);

    w.m_nLoadRule = CWall::kBeams;
    w.UpdateWeightLoads(doc);
    w.m_nLoadRule = CWall::kHeadBeam;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 1);
    EXPECT_EQ(w.m_WeightLoad[0].m_nMember, head);
    EXPECT_NEAR(w.m_WeightLoad[0].m_dP[0], -weight / 600, 1e-12);
    EXPECT_EQ(w.m_WeightLoad[1].m_nMember, head); // kept, but no longer counted

    w.m_nLoadRule = CWall::kIgnore;
    EXPECT_EQ(w.UpdateWeightLoads(doc), 0);
    w.m_nLoadRule = 7;
    EXPECT_EQ(w.UpdateWeightLoads(doc), -1);
    w.m_nLoadRule = CWall::kBeams;
    w.m_dWeightPerArea = 0;
    EXPECT_EQ(w.UpdateWeightLoads(doc), 0);
}

TEST_F(WallModel, FloorHeightRaisesTheLoadedAreaButNotTheWallArea)
{
    doc.m_NodeArray[2]->m_nFloorHeight = 3000;
    doc.m_NodeArray[3]->m_nFloorHeight = 3000;
    CWall w = Wall(CWall::kElement);
    w.m_dWeightPerArea = 0.0003;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 2);
    EXPECT_NEAR(w.m_WeightLoad[0].m_dP[0], -0.0003 * 600 * 330 / 1200, 1e-12);
    EXPECT_NEAR(w.GetArea(doc), 180000, 1e-6);
}

TEST_F(WallModel, BoundaryRunsAlongMemberChains)
{
    // The foot in two members through a node at X = 200.
    const int mid = Node(200, 0, 0);
    doc.m_MembArray[foot]->m_nNodeJ = mid;
    Member(mid, 1);
    doc.BuildMemberLengthGraph();
    CWall w = Wall(CWall::kElement);
    std::vector<int> nodes;
    int bounds[4];
    ASSERT_EQ(w.TraceBoundary(doc, nodes, bounds), 5);
    EXPECT_EQ(nodes, std::vector<int>({0, mid, 1, 3, 2, 0}));
    EXPECT_EQ(std::vector<int>(bounds, bounds + 4), std::vector<int>({2, 3, 4, 5}));
    EXPECT_NEAR(w.GetArea(doc), 180000, 1e-6);
    std::vector<int> xyz;
    EXPECT_EQ(w.GetBoundaryNodes(doc, xyz), 5);
    EXPECT_EQ(xyz[3], 20000); // X of the middle node
    w.m_dWeightPerArea = 0.0003;
    ASSERT_EQ(w.UpdateWeightLoads(doc), 2);
    EXPECT_EQ(w.m_WeightLoad[0].m_nMember, -1);
    EXPECT_EQ(w.m_WeightLoad[0].GetPieceCount(), 2);
    // Releasing the chains drops the pieces and the count.
    w.ReleaseLoadChains();
    EXPECT_EQ(w.m_nWeightLoadCount, 0);
    EXPECT_EQ(w.m_WeightLoad[0].GetPieceCount(), 0);
}

TEST_F(WallModel, BoundaryThatCannotBeTracedLeavesNoWeightLoads)
{
    CWall same = Wall(CWall::kElement, 20, 0, {0, 1, 1, 3});
    same.m_dWeightPerArea = 0.0003;
    EXPECT_EQ(same.UpdateWeightLoads(doc), -1);
    EXPECT_FALSE(same.HasDistinctCorners(doc));
    EXPECT_EQ(same.GetArea(doc), 0);

    // Without the right column the side 1-3 runs through corners 0 and 2.
    doc.DeleteMemb(right);
    doc.BuildMemberLengthGraph();
    CWall w = Wall(CWall::kElement);
    w.m_dWeightPerArea = 0.0003;
    EXPECT_EQ(w.UpdateWeightLoads(doc), -1);
    EXPECT_TRUE(w.HasDistinctCorners(doc));
}

TEST_F(WallModel, DocumentRebuildsWallWeightLoadsWithTheLoadPaths)
{
    CWall w = Wall(CWall::kElement);
    w.m_dWeightPerArea = 0.0003;
    CWall* added = doc.AddWall(w);
    EXPECT_EQ(added->m_nWeightLoadCount, 0);
    doc.BuildMemberLengthGraph();
    EXPECT_EQ(added->m_nWeightLoadCount, 2);
    EXPECT_EQ(added->m_WeightLoad[1].m_nMember, head);
    // A grid change rebuilds them as well.
    EXPECT_EQ(added->SetCellText(doc, 13, L"3"), CellChange::ResultsDiscarded);
    EXPECT_EQ(added->m_nWeightLoadCount, 1);
}
