// The wall substitution of the plane frame: equivalent sections, the
// stiffness of braces and of the wall element on the four corners, the
// corner orders and transforms, the boundary trace, the weight loads and
// the placing of four picked nodes.
#include "tests/zuv2/walls/WallModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace zuv2;

namespace {

constexpr int kN = CWall::kDofs;
using Matrix = Matrix12;
using Vector = std::array<double, kN>;

Vector Multiply(const Matrix& K, const Vector& d)
{
    Vector f{};
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c)
            f[r] += K(r, c) * d[c];
    return f;
}

double Dot(const Vector& a, const Vector& b)
{
    double s = 0;
    for (int i = 0; i < kN; ++i)
        s += a[i] * b[i];
    return s;
}

// ---- equivalent sections ----

struct SectionCase {
    const char* name;
    int method;
    double storedA, storedAs, storedI; // typed values (methods 3 and 4)
    double A, As, I;                   // expected, by hand
    double keptA, keptAs, keptI;       // what the wall holds afterwards
};

TEST(WallEquivalentSection, MethodsByHand)
{
    // 600 x 400 cm panel, t = 20 cm, r = 0.2, E = 2050, G = 880.
    // Brace: (600² + 400²)^1.5 x 0.8 x 880 x 20 / (2 x 2050 x 600 x 400).
    const SectionCase cases[] = {
        {"brace", 0, 7, 7, 7, 5365.529312690476, 0, 0, 5365.529312690476, 0, 0},
        {"element", 1, 7, 7, 7, 9600, 8156.862745098039, 288000000, 9600, 8156.862745098039, 288000000},
        {"brace, direct", 3, 500, 300, 1e6, 400, 0, 0, 500, 300, 1e6},
        {"element, direct", 4, 500, 300, 1e6, 400, 240, 800000, 500, 300, 1e6},
        {"none", 2, 500, 300, 1e6, 0, 0, 0, 500, 300, 1e6},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        WallTestModel model;
        int32_t corner[4];
        model.AddPanel(600, 400, corner);
        CWall wall(L"W1", c.method, 0, 20.0, 0.2, corner);
        wall.m_dSectionA = c.storedA;
        wall.m_dSectionAs = c.storedAs;
        wall.m_dSectionI = c.storedI;
        const SectionStiffness s = wall.GetEquivalentSection(model);
        EXPECT_NEAR(s.A, c.A, 1e-9 * (1 + c.A));
        EXPECT_NEAR(s.As, c.As, 1e-9 * (1 + c.As));
        EXPECT_NEAR(s.I, c.I, 1e-9 * (1 + c.I));
        EXPECT_EQ(s.E, 2050);
        EXPECT_EQ(s.G, 880);
        EXPECT_NEAR(wall.m_dSectionA, c.keptA, 1e-9 * (1 + c.keptA));
        EXPECT_NEAR(wall.m_dSectionAs, c.keptAs, 1e-9 * (1 + c.keptAs));
        EXPECT_NEAR(wall.m_dSectionI, c.keptI, 1e-9 * (1 + c.keptI));
    }
}

TEST(WallEquivalentSection, DegenerateWallsHaveNoSection)
{
    WallTestModel model;
    int32_t corner[4];
    model.AddPanel(600, 0, corner); // H = 0
    CWall brace(L"B", CWall::kBrace, 0, 20.0, 0, corner);
    EXPECT_EQ(brace.GetEquivalentSection(model).A, 0);

    int32_t panel[4];
    model.AddPanel(600, 400, panel);
    CWall opened(L"E", CWall::kElement, 0, 20.0, 1.0, panel);
    const SectionStiffness s = opened.GetEquivalentSection(model);
    EXPECT_EQ(s.A, 0);
    EXPECT_EQ(s.As, 0);
    EXPECT_EQ(s.I, 0);
    EXPECT_TRUE(opened.IsEffective()); // the thickness is not 0

    // An all-zero section adds no stiffness and divides by nothing.
    Matrix K;
    K.Fill(1.0);
    opened.GetElementStiffness(model, s, K);
    EXPECT_EQ(K, Matrix{});
    CWall noMaterial(L"M", CWall::kBrace, 5, 20.0, 0, panel);
    const SectionStiffness none = noMaterial.GetEquivalentSection(model);
    noMaterial.GetElementStiffness(model, none, K);
    EXPECT_EQ(K, Matrix{});
}

TEST(WallEquivalentSection, Participation)
{
    struct Case {
        int method;
        double t, A, As, I;
        bool effective;
    } cases[] = {
        {0, 20, 0, 0, 0, true}, {0, 0, 0, 0, 0, false}, {1, 0, 9, 9, 9, false}, {2, 20, 9, 9, 9, false},
        {3, 20, 0, 9, 9, false}, {3, 0, 1, 0, 0, true}, {4, 0, 0, 0, 5, true}, {4, 20, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        CWall w(L"W", c.method, 0, c.t, 0);
        w.m_dSectionA = c.A;
        w.m_dSectionAs = c.As;
        w.m_dSectionI = c.I;
        EXPECT_EQ(w.IsEffective(), c.effective) << c.method << " " << c.t << " " << c.A;
    }
}

// ---- stiffness ----

// The corner freedoms in the element's frame of a rigid motion of the two
// edges: translation (u, w) and turn t (counter-clockwise) of each edge
// about its midpoint.
Vector EdgeMotion(WallTestModel& model, const CWall& wall, const double foot[3], const double head[3])
{
    const double angle = wall.GetLocalAngle(model), c = std::cos(angle), s = std::sin(angle);
    Vector d{};
    for (int k = 0; k < 4; ++k) {
        const CNode* p = model.GetNode(wall.m_nCorner[k]);
        const int a = k < 2 ? 0 : 2; // the edge's first corner
        const CNode* q = model.GetNode(wall.m_nCorner[a]);
        const CNode* r = model.GetNode(wall.m_nCorner[a + 1]);
        const double mx = (q->x + r->x) / 200.0, mz = (q->z + r->z) / 200.0;
        const double dX = p->x / 100.0 - mx, dZ = p->z / 100.0 - mz;
        const double dx = c * dX + s * dZ, dz = -s * dX + c * dZ; // element frame
        const double* m = k < 2 ? foot : head;
        d[3 * k] = m[0] - m[2] * dz;
        d[3 * k + 1] = m[1] + m[2] * dx;
        d[3 * k + 2] = 0.37 * (k + 1); // corner rotations take no part
    }
    return d;
}

TEST(WallStiffness, ElementWallActsAsTheBeamColumnBetweenEdgeMidpoints)
{
    // A rectangle 600 x 400 cm with rigid zones; the member between the
    // midpoints of its edges with the same section is the reference.
    WallTestModel model;
    int32_t corner[4];
    model.AddPanel(600, 400, corner);
    CWall wall(L"E", CWall::kElementDirect, 0, 20.0, 0.0, corner);
    wall.m_dSectionA = 9000;
    wall.m_dSectionAs = 7500;
    wall.m_dSectionI = 2.5e8;
    wall.m_nRigidZoneFoot = 3000;
    wall.m_nRigidZoneHead = 4500;
    const SectionStiffness s = wall.GetEquivalentSection(model);
    Matrix K;
    wall.GetElementStiffness(model, s, K);

    const int foot = model.AddNode(30000, 0), head = model.AddNode(30000, 40000);
    CMemb member(foot, head, 0, 0);
    member.rigidZone[0] = 3000;
    member.rigidZone[1] = 4500;
    Matrix6 k6;
    member.GetStiffnessMatrix(model, s, s.E, k6);

    const double motions[][6] = {
        {0.1, 0, 0, 0, 0, 0}, {0, 0.2, 0, 0, 0, 0}, {0, 0, 0.003, 0, 0, 0}, {0, 0, 0, 0.1, 0.2, 0},
        {0, 0, 0, 0, 0, -0.004}, {0.05, -0.1, 0.002, -0.03, 0.3, 0.001},
    };
    for (const auto& m : motions) {
        const Vector d = EdgeMotion(model, wall, m, m + 3);
        double f6[6] = {};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                f6[r] += k6(r, c) * m[c];
        double w6 = 0;
        for (int r = 0; r < 6; ++r)
            w6 += m[r] * f6[r];
        const Vector f = Multiply(K, d);
        EXPECT_NEAR(Dot(d, f), w6, 1e-9 * std::fabs(w6) + 1e-9);
        // The corner forces of each edge add up to the member's end forces.
        EXPECT_NEAR(f[0] + f[3], f6[0], 1e-6 * (1 + std::fabs(f6[0])));
        EXPECT_NEAR(f[1] + f[4], f6[1], 1e-6 * (1 + std::fabs(f6[1])));
        EXPECT_NEAR(f[6] + f[9], f6[3], 1e-6 * (1 + std::fabs(f6[3])));
        EXPECT_NEAR(f[7] + f[10], f6[4], 1e-6 * (1 + std::fabs(f6[4])));
        // No moment reaches the corners' rotations.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f[3 * k + 2], 0.0);
    }
}

TEST(WallStiffness, RigidMotionOfTheWholeWallStrainsNothing)
{
    struct Case {
        const char* name;
        int method;
        int32_t xy[4][2]; // corners in hundredths of a cm
    } cases[] = {
        {"element, rectangle", CWall::kElement, {{0, 0}, {60000, 0}, {0, 40000}, {60000, 40000}}},
        {"element, leaning", CWall::kElement, {{0, 0}, {60000, 0}, {20000, 40000}, {80000, 40000}}},
        {"brace, rectangle", CWall::kBrace, {{0, 0}, {60000, 0}, {0, 40000}, {60000, 40000}}},
        {"brace, skewed", CWall::kBrace, {{0, 0}, {50000, 2000}, {10000, 42000}, {61000, 38000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallTestModel model;
        int32_t corner[4];
        for (int k = 0; k < 4; ++k)
            corner[k] = model.AddNode(c.xy[k][0], c.xy[k][1]);
        CWall wall(L"W", c.method, 0, 20.0, 0.1, corner);
        const SectionStiffness s = wall.GetEquivalentSection(model);
        Matrix K, G;
        wall.GetElementStiffness(model, s, K);
        wall.GetForceTransform(model, G);
        // A small turn alpha about (X0, Z0) and a shift (a, b) in global
        // axes, then to the substitute's frame with G^T.
        const double alpha = 0.002, X0 = 130, Z0 = -70, a = 0.4, b = -0.25;
        Vector global{};
        for (int k = 0; k < 4; ++k) {
            const double X = c.xy[k][0] / 100.0, Z = c.xy[k][1] / 100.0;
            global[3 * k] = a - alpha * (Z - Z0);
            global[3 * k + 1] = b + alpha * (X - X0);
            global[3 * k + 2] = alpha;
        }
        Vector local{};
        for (int r = 0; r < kN; ++r)
            for (int col = 0; col < kN; ++col)
                local[col] += G(r, col) * global[r];
        const Vector f = Multiply(K, local);
        double scale = 0;
        for (size_t i = 0; i < Matrix::size(); ++i)
            scale = std::max(scale, std::fabs(K.data()[i]));
        ASSERT_GT(scale, 0);
        for (int i = 0; i < kN; ++i)
            EXPECT_NEAR(f[i], 0.0, 1e-9 * scale) << i;
    }
}

TEST(WallStiffness, BracesTakeOnlyTheAxialTermsOfTheirDiagonals)
{
    WallTestModel model;
    int32_t corner[4];
    model.AddPanel(300, 400, corner); // diagonals of 500 cm
    CWall wall(L"B", CWall::kBraceDirect, 0, 20.0, 0.0, corner);
    wall.m_dSectionA = 100;
    Matrix K;
    wall.GetElementStiffness(model, wall.GetEquivalentSection(model), K);
    const double EA_L = 2050.0 * 100 / 500;
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c) {
            double expected = 0;
            const bool d03 = (r == 0 || r == 9) && (c == 0 || c == 9);
            const bool d12 = (r == 3 || r == 6) && (c == 3 || c == 6);
            if (d03 || d12)
                expected = r == c ? EA_L : -EA_L;
            EXPECT_NEAR(K(r, c), expected, 1e-9) << r << "," << c;
        }
}

// ---- corner orders and transforms ----

TEST(WallCorners, OrdersSpansAndTransformSlots)
{
    struct Case {
        int method;
        int32_t corner[4];
        int order[4];
        int span;
    } cases[] = {
        {CWall::kBrace, {1, 8, 3, 4}, {1, 3, 8, 4}, 5},
        {CWall::kBraceDirect, {6, 2, 9, 0}, {0, 2, 9, 6}, 7},
        {CWall::kElement, {1, 8, 3, 4}, {1, 3, 4, 8}, 7},
        {CWall::kElementDirect, {6, 2, 9, 0}, {0, 2, 6, 9}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        WallTestModel model;
        for (int i = 0; i < 10; ++i)
            model.AddNode(i * 1000, (i % 3) * 2000);
        CWall wall(L"W", c.method, 0, 20, 0, c.corner);
        int order[4];
        wall.GetCornerOrder(order);
        EXPECT_EQ(std::vector<int>(order, order + 4), std::vector<int>(c.order, c.order + 4));
        // Renumbering reverses the node numbers: the orders follow the new
        // numbers.
        int renumber[10];
        for (int i = 0; i < 10; ++i)
            renumber[i] = 9 - i;
        int reversed[4];
        for (int k = 0; k < 4; ++k)
            reversed[k] = 9 - c.corner[k];
        CWall mirrored(L"M", c.method, 0, 20, 0, reversed);
        int expected[4];
        mirrored.GetCornerOrder(expected);
        int eq[4];
        wall.GetCornerEquationOrder(eq, renumber);
        EXPECT_EQ(std::vector<int>(eq, eq + 4), std::vector<int>(expected, expected + 4));
        EXPECT_EQ(wall.GetNodeSpan(renumber), c.span);

        // Each corner's block lies in the row block of its place in the
        // order, in its own column block.
        Matrix G;
        int got[4];
        wall.GetCornerTransform(model, G, got, renumber);
        EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(expected, expected + 4));
        for (int k = 0; k < 4; ++k) {
            const int slot = static_cast<int>(std::find(got, got + 4, renumber[c.corner[k]]) - got);
            double sum = 0;
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 2; ++col)
                    sum += std::fabs(G(3 * slot + r, 3 * k + col));
            EXPECT_GT(sum, 0.5) << "corner " << k;
        }
    }
}

TEST(WallCorners, DistinctCornersAndTheAxisAngle)
{
    WallTestModel model;
    int32_t corner[4];
    model.AddPanel(600, 400, corner);
    const int twin = model.AddNode(60000, 40000); // at corner 3's point
    CWall wall(L"W", 0, 0, 20, 0, corner);
    EXPECT_TRUE(wall.HasDistinctCorners(model));
    EXPECT_NEAR(wall.GetLocalAngle(model), std::atan2(1.0, 0.0), 1e-15);
    wall.m_nCorner[2] = twin;
    EXPECT_FALSE(wall.HasDistinctCorners(model));
    wall.m_nCorner[2] = 99;
    EXPECT_FALSE(wall.HasDistinctCorners(model));
    EXPECT_EQ(model.badIndexWarnings, 0);

    // Leaning: from (300, 0) to (500, 400) cm, the midpoints of the edges.
    WallTestModel leaning;
    const int32_t lean[4] = {leaning.AddNode(0, 0), leaning.AddNode(60000, 0), leaning.AddNode(20000, 40000),
                             leaning.AddNode(80000, 40000)};
    CWall other(L"L", 1, 0, 20, 0, lean);
    EXPECT_NEAR(other.GetLocalAngle(leaning), std::atan2(400.0, 200.0), 1e-15);
}

TEST(WallCorners, SwapNodes)
{
    const int32_t corner[4] = {1, 2, 3, 4};
    CWall wall(L"W", 0, 0, 20, 0, corner);
    EXPECT_TRUE(wall.SwapNodes(2, 7));
    EXPECT_EQ(wall.m_nCorner[1], 7);
    EXPECT_TRUE(wall.SwapNodes(7, 1));
    EXPECT_EQ(wall.m_nCorner[0], 7);
    EXPECT_EQ(wall.m_nCorner[1], 1);
    EXPECT_FALSE(wall.SwapNodes(8, 9));
}

// ---- boundary and weight loads ----

struct OutlineModel : WallTestModel {
    // A 600 x 400 cm panel with a node in the middle of its foot edge.
    OutlineModel()
    {
        AddPanel(600, 400, corner);
        middle = AddNode(30000, 0);
        paths = {{corner[0], middle, corner[1]}, {corner[1], corner[3]}, {corner[3], corner[2]},
                 {corner[2], corner[0]}};
        selfWeightLoad = 4;
    }
    int32_t corner[4];
    int middle = 0;
};

TEST(WallBoundary, TracesTheSidesAlongTheMembers)
{
    OutlineModel model;
    CWall wall(L"W", 0, 0, 20, 0, model.corner);
    std::vector<int> nodes;
    int bounds[4] = {};
    EXPECT_EQ(wall.TraceBoundary(model, nodes, bounds), 5);
    EXPECT_EQ(nodes, (std::vector<int>{0, model.middle, 1, 3, 2, 0}));
    EXPECT_EQ(std::vector<int>(bounds, bounds + 4), (std::vector<int>{2, 3, 4, 5}));
}

TEST(WallBoundary, UntraceableBoundariesGiveNoWeightLoads)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int>> paths; // over the corner nodes 0..3 and 4 (middle), 5 (far)
        int32_t corner[4];
    } cases[] = {
        {"no path along the head", {{0, 4, 1}, {1, 3}, {2, 0}}, {0, 1, 2, 3}},
        {"foot passes a head corner", {{0, 2, 1}, {1, 3}, {3, 2}, {2, 0}}, {0, 1, 2, 3}},
        {"detour of twice the side", {{0, 5, 1}, {1, 3}, {3, 2}, {2, 0}}, {0, 1, 2, 3}},
        {"repeated corner", {{0, 4, 1}, {1, 3}, {3, 2}, {2, 0}}, {0, 1, 1, 3}},
        {"corner outside the nodes", {{0, 4, 1}, {1, 3}, {3, 2}, {2, 0}}, {0, 1, 2, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutlineModel model;
        model.AddNode(30000, -60000); // 5: 600 cm below the foot
        model.paths = c.paths;
        CWall wall(L"W", 0, 0, 20, 0, c.corner);
        wall.m_dWeightPerArea = 0.0003;
        std::vector<int> nodes;
        int bounds[4];
        EXPECT_EQ(wall.TraceBoundary(model, nodes, bounds), 0);
        EXPECT_TRUE(nodes.empty());
        EXPECT_EQ(wall.UpdateWeightLoads(model), -1);
        EXPECT_EQ(wall.GetWeightLoadCount(), -1);
    }
}

TEST(WallWeightLoads, TransferRules)
{
    // w = 0.0003 kN/cm² on 600 x 400 cm = 72 kN; foot and head 600 cm,
    // sides 400 cm.
    struct Load {
        int nodeI, nodeJ;
        WallWeightLoad::Kind kind;
        double P[4];
    };
    struct Case {
        int rule;
        int count;
        Load loads[2];
    } cases[] = {
        {0, 2, {{0, 1, WallWeightLoad::kPoint, {-18, 0.01, -18, 599.99}}, {2, 3, WallWeightLoad::kPoint, {-18, 0.01, -18, 599.99}}}},
        {1, 2, {{0, 1, WallWeightLoad::kUniform, {-0.06, 0, 0, 0}}, {2, 3, WallWeightLoad::kUniform, {-0.06, 0, 0, 0}}}},
        {2, 2, {{0, 2, WallWeightLoad::kUniform, {-0.09, 0, 0, 0}}, {1, 3, WallWeightLoad::kUniform, {-0.09, 0, 0, 0}}}},
        {3, 1, {{2, 3, WallWeightLoad::kUniform, {-0.12, 0, 0, 0}}, {}}},
        {4, 0, {}},
        {7, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        OutlineModel model;
        CWall wall(L"W", 0, 0, 20, 0, model.corner);
        wall.m_dWeightPerArea = 0.0003;
        wall.m_nLoadRule = c.rule;
        EXPECT_EQ(wall.UpdateWeightLoads(model), c.count);
        for (int i = 0; i < c.count; ++i) {
            const WallMemberLoad& got = wall.GetWeightLoad(i);
            EXPECT_EQ(got.nodeI, c.loads[i].nodeI);
            EXPECT_EQ(got.nodeJ, c.loads[i].nodeJ);
            EXPECT_EQ(got.loadNo, 4);
            EXPECT_EQ(got.kind, c.loads[i].kind);
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got.P[k], c.loads[i].P[k], 1e-12) << i << " P" << k + 1;
        }
    }
}

TEST(WallWeightLoads, WeightZeroFloorHeightsAndMirroredCorners)
{
    OutlineModel model;
    CWall wall(L"W", 0, 0, 20, 0, model.corner);
    EXPECT_EQ(wall.UpdateWeightLoads(model), 0); // no weight

    // The head nodes raised by a floor height of 100 cm: 600 x 500 cm.
    wall.m_dWeightPerArea = 0.0003;
    model.nodes[static_cast<size_t>(model.corner[2])].floorHeight = 10000;
    model.nodes[static_cast<size_t>(model.corner[3])].floorHeight = 10000;
    ASSERT_EQ(wall.UpdateWeightLoads(model), 2);
    EXPECT_NEAR(wall.GetWeightLoad(0).P[0], -0.0003 * 300000 / 1200, 1e-12);

    // Corners typed mirrored (1, 0, 3, 2) still weigh downwards.
    const int32_t mirrored[4] = {model.corner[1], model.corner[0], model.corner[3], model.corner[2]};
    CWall other(L"M", 0, 0, 20, 0, mirrored);
    other.m_dWeightPerArea = 0.0003;
    ASSERT_EQ(other.UpdateWeightLoads(model), 2);
    EXPECT_LT(other.GetWeightLoad(0).P[0], 0);
    EXPECT_NEAR(other.GetWeightLoad(0).P[0], wall.GetWeightLoad(0).P[0], 1e-12);
}

// ---- placing picked nodes ----

TEST(WallCorners, SortCorners)
{
    struct Case {
        const char* name;
        int32_t xz[4][2];
        bool placed;
        int corner[4]; // the picked positions in corner order
    } cases[] = {
        {"square in any order", {{60000, 40000}, {0, 0}, {0, 40000}, {60000, 0}}, true, {1, 3, 2, 0}},
        {"trapezoid", {{10000, 30000}, {50000, 30000}, {0, 0}, {60000, 0}}, true, {2, 3, 0, 1}},
        {"rhombus on the centre lines", {{0, -100}, {100, 0}, {0, 100}, {-100, 0}}, false, {0, 1, 2, 3}},
        {"two nodes in one quadrant", {{0, 0}, {100, 100}, {10, 20}, {100, 0}}, false, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallTestModel model;
        int32_t picked[4];
        for (int k = 0; k < 4; ++k)
            picked[k] = model.AddNode(c.xz[k][0], c.xz[k][1]);
        CWall wall(L"W", 0, 0, 20, 0, picked);
        EXPECT_EQ(wall.SortCorners(model), c.placed);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(wall.m_nCorner[k], picked[c.corner[k]]) << k;
    }
}

} // namespace

TEST(WallWeightLoads, OnlyMembersNearTheSidesMayCarryThem)
{
    // A side's path is accepted when shorter than twice the corners'
    // distance: a member with a node outside every side's ellipse can carry
    // none of the weight loads, one along a side or an accepted detour may.
    OutlineModel model;
    const int near = model.AddNode(30000, -25000);  // a detour of 781 cm for the 600 cm foot
    const int below = model.AddNode(30000, -60000); // 1342 cm by the foot, 1715 cm by a side
    const int far = model.AddNode(300000, 0);
    CWall wall(L"W", 0, 0, 20, 0, model.corner);
    struct Case {
        int i, j;
        bool may;
    } cases[] = {
        {model.corner[0], model.middle, true}, {model.middle, model.corner[1], true},
        {model.corner[1], model.corner[3], true}, {model.corner[2], model.corner[3], true},
        {model.corner[0], near, true},          {near, below, false},
        {model.corner[1], far, false},          {below, far, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + "-" + std::to_string(c.j));
        EXPECT_EQ(wall.MayCarryWeightOn(model, CMemb(c.i, c.j, 0, 0.0)), c.may);
    }
}
