// Natural periods of small frames against their closed forms: shear
// buildings of one and two storeys, a cantilever with a tip mass and a rigid
// floor whose mass lies off the centre of its columns.
#include "EigenTestModel.h"
#include "zuv_common/eigen/EigenModes.h"
#include "zuv3/model/Group.h"

#include <algorithm>
#include <functional>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv3_natural_period_test {

namespace {

constexpr double kH = 400.0;     // storey height, cm
constexpr double kI = 20000.0;   // cm4
constexpr double kJ = 500.0;     // cm4
constexpr int32_t kFixed = 63;
// The top of a column of a shear building: no vertical movement, no rotation
// about the horizontal axes (rigid beams).
constexpr int32_t kShearTop = 4 | 8 | 16;


#define EXPECT_PERIOD(actual, expected) EXPECT_NEAR((actual), (expected), 1e-9 * (expected))

class NaturalPeriodTest : public EigenModel {
protected:
    // Lateral stiffness of a column fixed at both ends against rotation.
    static double ShearStiffness(double I = kI, double h = kH) { return 12 * kE * I / (h * h * h); }
    // Four columns under a rigid floor at the corners of a square of side
    // 2a centred on (cx, cy); node weights w[0..3] at (+a, +a), (+a, -a),
    // (-a, +a), (-a, -a). The floor's index.
    int SquareFloor(double cx, double cy, double a, const double (&w)[4])
    {
        const int s = Section(100, kI, kI, kJ);
        const double corner[4][2] = {{a, a}, {a, -a}, {-a, a}, {-a, -a}};
        std::vector<int> top;
        for (int c = 0; c < 4; ++c) {
            const double x = cx + corner[c][0], y = cy + corner[c][1];
            const int base = Node(x, y, 0, kFixed);
            top.push_back(WeightedNode(x, y, kH, w[c], kShearTop));
            Member(base, top.back(), s);
        }
        NodalLoad(top[0], 0, {1, 0, 0, 0, 0, 0});
        return RigidFloor(top);
    }
    // The two roots of det(K - w2 M) = 0 for a 2 x 2 K and diagonal M, as periods.
    static void CoupledPeriods(double k11, double k12, double k22, double m1, double m2, double& T1, double& T2)
    {
        const double a = m1 * m2, b = -(k11 * m2 + k22 * m1), c = k11 * k22 - k12 * k12;
        const double s = std::sqrt(b * b - 4 * a * c);
        T1 = 2 * kPi / std::sqrt((-b - s) / (2 * a));
        T2 = 2 * kPi / std::sqrt((-b + s) / (2 * a));
    }
};

} // namespace

TEST_F(NaturalPeriodTest, SingleStoreyShearBuilding)
{
    // Symmetric floor: X and Y share one period (a repeated eigenvalue), the
    // torsion of the floor about its centre has its own.
    const double w[4] = {100, 100, 100, 100};
    SquareFloor(300, 300, 300, w);
    const EigenModes modes = Modes(3);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(modes.dofCount, 3);
    ASSERT_EQ(modes.ModeCount(), 3);
    const double k = ShearStiffness(), m = 400 * kMassOf;
    const double J = 4 * 100 * kMassOf * 2 * 300 * 300;
    const double Ktheta = 4 * (k * 2 * 300 * 300 + kG * kJ / kH);
    const double Ttheta = Period(J, Ktheta), T = Period(m, 4 * k);
    ASSERT_GT(T, Ttheta); // the columns' own torsion stiffens the rotation a little
    EXPECT_PERIOD(modes.Period(0), T);
    EXPECT_PERIOD(modes.Period(1), T);
    EXPECT_PERIOD(modes.Period(2), Ttheta);
    // The repeated pair: two independent translations, no rotation.
    const double* x0 = &modes.shapes[0];
    const double* x1 = &modes.shapes[3];
    EXPECT_NEAR(x0[0] * x1[0] + x0[1] * x1[1], 0.0, 1e-9 * std::hypot(x0[0], x0[1]) * std::hypot(x1[0], x1[1]));
    EXPECT_NEAR(x0[2], 0.0, 1e-9 * std::hypot(x0[0], x0[1]));
    EXPECT_NEAR(x1[2], 0.0, 1e-9 * std::hypot(x1[0], x1[1]));
    for (double v : modes.shapes)
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(NaturalPeriodTest, TwoStoreyShearBuilding)
{
    // One column per storey, equal masses and stiffnesses: w^2 = (k/m)(3 -+ sqrt 5)/2
    // per direction, the upper floor moving (1 + sqrt 5)/2 times the lower in
    // the first mode. Different moments of inertia separate X and Y.
    const double Iy = 20000, Iz = 45000, W = 200;
    const int s = Section(100, Iy, Iz, kJ);
    const int base = Node(0, 0, 0, kFixed);
    const int first = WeightedNode(0, 0, kH, W, kShearTop | 32);
    const int second = WeightedNode(0, 0, 2 * kH, W, kShearTop | 32);
    Member(base, first, s);
    Member(first, second, s);
    NodalLoad(second, 0, {1, 0, 0, 0, 0, 0});
    const EigenModes modes = Modes(4);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(modes.dofCount, 4);
    const double m = W * kMassOf;
    std::vector<double> expected;
    for (double I : {Iy, Iz}) {
        const double k = ShearStiffness(I);
        expected.push_back(2 * kPi / std::sqrt(k / m * (3 - std::sqrt(5.0)) / 2));
        expected.push_back(2 * kPi / std::sqrt(k / m * (3 + std::sqrt(5.0)) / 2));
    }
    std::sort(expected.begin(), expected.end(), std::greater<>());
    ASSERT_EQ(modes.ModeCount(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_PERIOD(modes.Period(k), expected[size_t(k)]);
    // First mode: one direction only, the top moving the golden ratio times the first floor.
    const int d = std::fabs(modes.AtNode(0, first, 0)) > std::fabs(modes.AtNode(0, first, 1)) ? 0 : 1;
    EXPECT_NEAR(modes.AtNode(0, second, d) / modes.AtNode(0, first, d), (1 + std::sqrt(5.0)) / 2, 1e-9);
    EXPECT_EQ(modes.AtNode(0, first, 2), 0.0);
    EXPECT_NEAR(modes.AtNode(0, first, 1 - d), 0.0, 1e-9 * std::fabs(modes.AtNode(0, first, d)));
}

TEST_F(NaturalPeriodTest, TwoStoreysInOneDirectionUseTheOrderTwoForm)
{
    // Only X moves: two degrees of freedom, k1 = 2k below and k2 = k above,
    // m1 = 2m and m2 = m. det [[3k - 2m w2, -k], [-k, k - m w2]] = 0 gives
    // 2 m^2 w4 - 5 k m w2 + 2 k^2 = 0, w2 = k/m (5 -+ 3) / 4: k/(2m) and 2k/m.
    const int lower = Section(100, 2 * kI, 2 * kI, kJ), upper = Section(100, kI, kI, kJ);
    const int base = Node(0, 0, 0, kFixed);
    const int free = 2 | kShearTop | 32;
    const int first = WeightedNode(0, 0, kH, 400, free);
    const int second = WeightedNode(0, 0, 2 * kH, 200, free);
    Member(base, first, lower);
    Member(first, second, upper);
    NodalLoad(second, 0, {1, 0, 0, 0, 0, 0});
    const EigenModes modes = Modes(2);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(modes.dofCount, 2);
    const double k = ShearStiffness(), m = 200 * kMassOf;
    EXPECT_PERIOD(modes.Period(0), 2 * kPi / std::sqrt(k / (2 * m)));
    EXPECT_PERIOD(modes.Period(1), 2 * kPi / std::sqrt(2 * k / m));
    // First mode: x2 = 2 x1; second: x2 = -x1.
    EXPECT_NEAR(modes.AtNode(0, second, 0) / modes.AtNode(0, first, 0), 2.0, 1e-9);
    EXPECT_NEAR(modes.AtNode(1, second, 0) / modes.AtNode(1, first, 0), -1.0, 1e-9);
}

TEST_F(NaturalPeriodTest, UncoupledDirectionsOfEqualStiffness)
{
    // X and Y of one storey: two uncoupled degrees of freedom with one
    // period; each mode moves in one direction only.
    const int base = Node(0, 0, 0, kFixed);
    const int top = WeightedNode(0, 0, kH, 100, kShearTop | 32);
    Member(base, top, Section(100, kI, kI, kJ));
    NodalLoad(top, 0, {1, 0, 0, 0, 0, 0});
    const EigenModes modes = Modes(2);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(modes.dofCount, 2);
    const double T = Period(100 * kMassOf, ShearStiffness());
    EXPECT_PERIOD(modes.Period(0), T);
    EXPECT_PERIOD(modes.Period(1), T);
    for (int k = 0; k < 2; ++k) {
        const double x = modes.AtNode(k, top, 0), y = modes.AtNode(k, top, 1);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        EXPECT_EQ(std::min(std::fabs(x), std::fabs(y)), 0.0);
        EXPECT_GT(std::max(std::fabs(x), std::fabs(y)), 0.0);
    }
    EXPECT_NE(std::fabs(modes.AtNode(0, top, 0)) > 0, std::fabs(modes.AtNode(1, top, 0)) > 0);
}

TEST_F(NaturalPeriodTest, CantileverWithTipMass)
{
    // Bending about both axes (3 E I / L^3) and axial (E A / L); the tip's
    // rotations carry no mass.
    const double A = 80, Iy = 20000, Iz = 5000, L = 300, W = 50;
    const int s = Section(A, Iy, Iz, kJ);
    const int base = Node(0, 0, 0, kFixed);
    const int tip = WeightedNode(0, 0, L, W);
    Member(base, tip, s);
    NodalLoad(tip, 0, {0, 0, -1, 0, 0, 0});
    const EigenModes modes = Modes(6);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(modes.dofCount, 6);
    EXPECT_EQ(modes.massCount, 3);
    ASSERT_EQ(modes.ModeCount(), 3); // six asked, three masses
    const double m = W * kMassOf;
    EXPECT_PERIOD(modes.Period(0), Period(m, 3 * kE * Iz / (L * L * L)));
    EXPECT_PERIOD(modes.Period(1), Period(m, 3 * kE * Iy / (L * L * L)));
    EXPECT_PERIOD(modes.Period(2), Period(m, kE * A / L));
    EXPECT_NEAR(modes.AtNode(2, tip, 0), 0.0, 1e-9 * std::fabs(modes.AtNode(2, tip, 2)));
    EXPECT_EQ(doc.ModeCountSetting(), 3);
}

// A floor heavier on one side (200 kN at x = +a, 100 kN at x = -a): its
// centre of mass lies 100 cm off the columns' centre in X. X stays
// uncoupled; Y and the rotation couple into two modes, both turning the
// floor. The periods must not depend on where the building stands.
class EccentricFloorTest : public NaturalPeriodTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(EccentricFloorTest, ShowsATorsionalModeWhereverTheBuildingStands)
{
    const double w[4] = {200, 200, 100, 100};
    const auto [cx, cy] = GetParam();
    const int floor = SquareFloor(cx, cy, 300, w);
    const EigenModes modes = Modes(3);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(modes.ModeCount(), 3);
    const double k = ShearStiffness(), M = 600 * kMassOf;
    // About the centre of mass (100, 0) from the columns' centre.
    const double J = (2 * 200 * (200.0 * 200 + 300 * 300) + 2 * 100 * (400.0 * 400 + 300 * 300)) * kMassOf;
    const double kvt = -400 * k;
    const double ktt = k * (4 * 300.0 * 300 + 2 * 200.0 * 200 + 2 * 400.0 * 400) + 4 * kG * kJ / kH;
    double T1 = 0, T2 = 0;
    CoupledPeriods(4 * k, kvt, ktt, M, J, T1, T2);
    const double Tx = Period(M, 4 * k);
    std::vector<double> expected = {T1, T2, Tx};
    std::sort(expected.begin(), expected.end(), std::greater<>());
    for (int i = 0; i < 3; ++i)
        EXPECT_PERIOD(modes.Period(i), expected[size_t(i)]);
    // The floor's unknowns are the group's border unknowns X, Y, Rz.
    ASSERT_EQ(doc.GetGroup(floor)->m_nFlags & 0x3F, 0x23u);
    for (int i = 0; i < 3; ++i) {
        const double rot = modes.AtBorder(i, 2), x = modes.AtBorder(i, 0), y = modes.AtBorder(i, 1);
        if (std::fabs(modes.Period(i) - Tx) < 1e-9 * Tx) {
            EXPECT_NEAR(rot, 0.0, 1e-9 * std::fabs(x));
            EXPECT_NEAR(y, 0.0, 1e-9 * std::fabs(x));
        } else {
            // A coupled mode: the floor turns (rad, times a lever of 300 cm
            // comparable with its sway) and does not move in X.
            EXPECT_GT(std::fabs(rot) * 300, 0.05 * std::fabs(y));
            EXPECT_NEAR(x, 0.0, 1e-9 * std::fabs(y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, EccentricFloorTest,
                         ::testing::Values(std::make_pair(0.0, 0.0), std::make_pair(300.0, 300.0),
                                           std::make_pair(123456.0, -98765.0)));

} // namespace zuv3_natural_period_test
