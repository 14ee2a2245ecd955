// The plane member's stiffness against closed forms, its rotation and the
// equation numbers of its ends.
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

using zuv2::CMemb;
using zuv2::SectionStiffness;

namespace {

// Section and span values shared by every case. The span 400 sits at node x 40000 because
// coordinates are held in hundredths.
constexpr double kE = 20500, kG = 7900, kA = 100, kAs = 50, kI = 10000, kL = 400;

// Reads entry (r, c) of the six-by-six matrix.
double At(const Matrix6& K, int r, int c)
{
    return K(r, c);
}

// The largest absolute entry.
double Scale(const Matrix6& K)
{
    // This is the base of every relative tolerance, so small terms are judged against the size of
    // the whole matrix.
    double scale = 0;
    for (size_t i = 0; i < Matrix6::size(); ++i)
        scale = std::max(scale, std::fabs(K.data()[i]));
    return scale;
}

// The classical plane frame matrix of a span L with the axial stiffness EA
// and the bending terms of the Timoshenko beam with phi = 12EI/(G As L²)
// (0 without shear deformation).
Matrix6 Classical(double EA, double EI, double L, double phi)
{
    Matrix6 K{};
    // set writes both (r, c) and (c, r), which keeps the matrix symmetric.
    auto set = [&K](int r, int c, double v) { K(r, c) = K(c, r) = v; };
    set(0, 0, EA / L);
    set(3, 3, EA / L);
    set(0, 3, -EA / L);
    // f carries the shear correction. With phi 0 it is EI/L³, which gives the Euler–Bernoulli
    // matrix.
    const double f = EI / (L * L * L * (1 + phi));
    // Entries 1, 2, 4 and 5 are the transverse displacement and rotation of each end. Entries 0
    // and 3, set above, are the axial ones.
    const int dof[4] = {1, 2, 4, 5};
    const double m[4][4] = {{12, 6 * L, -12, 6 * L},
                            {6 * L, (4 + phi) * L * L, -6 * L, (2 - phi) * L * L},
                            {-12, -6 * L, 12, -6 * L},
                            {6 * L, (2 - phi) * L * L, -6 * L, (4 + phi) * L * L}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            set(dof[r], dof[c], f * m[r][c]);
    return K;
}

void ExpectMatrixNear(const Matrix6& actual, const Matrix6& expected, double relative)
{
    // Every entry is held to the same absolute bound, a fraction of the expected matrix's largest
    // entry, so zero entries are checked too.
    const double scale = Scale(expected);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(At(actual, r, c), At(expected, r, c), relative * scale) << "row " << r << " column " << c;
}

// One parameterised case: a setUp, possibly null, that edits the member and the model before
// assembly, and a check of the resulting matrix.
struct StiffnessCase {
    std::string name;
    std::function<void(CMemb&, TestModel&)> setUp;
    std::function<void(const Matrix6&)> check;
};

class MembStiffness : public ::testing::TestWithParam<StiffnessCase> {};

// Assembles the matrix of a horizontal member from node 0 at x 0 to node 1 at x 40000, length 400,
// with the shared section values. The setUp runs before assembly.
Matrix6 Stiffness(const std::function<void(CMemb&, TestModel&)>& setUp)
{
    TestModel model;
    model.AddNode(0, 0);
    model.AddNode(static_cast<int32_t>(kL * 100), 0);
    CMemb m(0, 1, 0, 0.0);
    if (setUp)
        setUp(m, model);
    Matrix6 K{};
    m.GetStiffnessMatrix(model, SectionStiffness{kA, kAs, kI, kE, kG}, kE, K);
    return K;
}

const double EA = kE * kA, EI = kE * kI;
// kPhi = 12 × 2.05e8 / (7900 × 50 × 160000), about 0.0389.
const double kPhi = 12 * EI / (kG * kAs * kL * kL);

// Switches the model to ignore shear, so the expected phi is 0. Without this, as in the null setUp
// case, the default model counts shear.
auto NoShear = [](CMemb&, TestModel& model) { model.shearOption = TestModel::kShearIgnored; };

const StiffnessCase kCases[] = {
    {"ClassicalWithoutRigidZones", NoShear, [](const Matrix6& K) { ExpectMatrixNear(K, Classical(EA, EI, kL, 0), 1e-12); }},
    {"ShearDeformation",
     nullptr, [](const Matrix6& K) { ExpectMatrixNear(K, Classical(EA, EI, kL, kPhi), 1e-12); }},
    {"ShearAreaDoesNotMatterWithShearIgnored",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         // A shear ratio of 0.25 would change phi, but with shear ignored the matrix must stay
         // classical.
         m.ratio[1] = 0.25;
     },
     [](const Matrix6& K) { ExpectMatrixNear(K, Classical(EA, EI, kL, 0), 1e-12); }},
    {"RatiosScaleAxialAndBending",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         // ratio[0] scales EA and ratio[2] scales EI, so the expected matrix doubles the one and
         // triples the other.
         m.ratio[0] = 2;
         m.ratio[2] = 3;
     },
     [](const Matrix6& K) { ExpectMatrixNear(K, Classical(2 * EA, 3 * EI, kL, 0), 1e-12); }},
    {"PinPinKeepsOnlyTheAxialTerms",
     [](CMemb& m, TestModel&) { m.endCode[0] = m.endCode[1] = CMemb::kPin; },
     [](const Matrix6& K) {
         // Pinned at both ends, the bending terms vanish and only EA/L remains. The tolerance of
         // 1e-15 demands practically exact zeros elsewhere.
         Matrix6 axial = Classical(EA, 0, kL, 0);
         ExpectMatrixNear(K, axial, 1e-15);
     }},
    {"PinRigid",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         m.endCode[0] = CMemb::kPin;
     },
     [](const Matrix6& K) {
         // With a pin at i, the propped-cantilever terms 3EI/L³, 3EI/L and -3EI/L² remain. Every
         // entry of row 2, the rotation at i, is zero.
         EXPECT_NEAR(At(K, 1, 1), 3 * EI / (kL * kL * kL), 1e-9);
         EXPECT_NEAR(At(K, 5, 5), 3 * EI / kL, 1e-6);
         EXPECT_NEAR(At(K, 4, 5), -3 * EI / (kL * kL), 1e-9);
         for (int c = 0; c < 6; ++c)
             EXPECT_NEAR(At(K, 2, c), 0, 1e-6) << c;
     }},
    {"SpringAtJ",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         m.endCode[1] = CMemb::kSemiRigid;
         // Here k = 2EI/L, so the condensed term is 4EI/L − (2EI/L)²/(6EI/L), about 3.333 EI/L.
         m.spring[1] = 4 * EI / kL * 0.5; // a = 0.5
     },
     [](const Matrix6& K) {
         // The far spring condensed: 4EI/L - (2EI/L)^2 / (4EI/L + k).
         EXPECT_NEAR(At(K, 2, 2), EI / kL * (4 - 1 / 1.5), 1e-6);
     }},
    {"StiffSpringsActAsRigidEnds",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         m.endCode[0] = m.endCode[1] = CMemb::kSemiRigid;
         // Springs of 1e14 are stiff enough that the matrix matches the rigid one to 1e-6 of its
         // largest entry.
         m.spring[0] = m.spring[1] = 1e14;
     },
     [](const Matrix6& K) { ExpectMatrixNear(K, Classical(EA, EI, kL, 0), 1e-6); }},
    {"RigidZones",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         m.rigidZone[0] = 3000;
         // Zones of 3000 and 5000 in hundredths are 30 and 50, which leaves a flexible length d =
         // 400 − 30 − 50 = 320.
         m.rigidZone[1] = 5000;
     },
     [](const Matrix6& K) {
         const double a = 30, b = 50, d = kL - a - b;
         EXPECT_NEAR(At(K, 0, 0), EA / d, 1e-6);
         EXPECT_NEAR(At(K, 1, 1), 12 * EI / (d * d * d), 1e-9);
         // The rigid arms add the moments of the transverse terms at each end: 4EI/d (1 + 3a/d +
         // 3a²/d²) at i, and the same with b at j.
         EXPECT_NEAR(At(K, 2, 2), 4 * EI / d * (1 + 3 * a / d + 3 * a * a / (d * d)), 1e-3);
         EXPECT_NEAR(At(K, 5, 5), 4 * EI / d * (1 + 3 * b / d + 3 * b * b / (d * d)), 1e-3);
         EXPECT_NEAR(At(K, 2, 5), 2 * EI / d * (1 + 3 * a / d + 3 * b / d + 6 * a * b / (d * d)), 1e-3);
     }},
    {"NoShearStiffnessLeavesEIOverD",
     [](CMemb& m, TestModel&) { m.ratio[1] = 0; },
     [](const Matrix6& K) {
         // With shear counted and no shear stiffness, phi grows without bound. 12f then tends to
         // 0, while f(4+phi)L² and f(2−phi)L² tend to EI/L and −EI/L.
         EXPECT_NEAR(At(K, 1, 1), 0, 1e-12);
         EXPECT_NEAR(At(K, 2, 2), EI / kL, 1e-6);
         EXPECT_NEAR(At(K, 2, 5), -EI / kL, 1e-6);
     }},
    {"FactorBelowOneMakesARigidEndAPin",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         // A moment factor of 0.9 at i must give the same matrix as a pin at i, built by a second
         // assembly.
         m.m_fFactor[CMemb::kMomentFactorI] = 0.9f;
     },
     [](const Matrix6& K) {
         ExpectMatrixNear(K, Stiffness([](CMemb& p, TestModel& model) {
                              model.shearOption = TestModel::kShearIgnored;
                              p.endCode[0] = CMemb::kPin;
                          }),
                          1e-14);
     }},
    {"FactorScalesASpring",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         m.endCode[1] = CMemb::kSemiRigid;
         m.spring[1] = 1e6;
         // A factor of 0.5 at j on a spring of 1e6 must give the same matrix as a spring of 5e5.
         m.m_fFactor[CMemb::kMomentFactorJ] = 0.5f;
     },
     [](const Matrix6& K) {
         ExpectMatrixNear(K, Stiffness([](CMemb& p, TestModel& model) {
                              model.shearOption = TestModel::kShearIgnored;
                              p.endCode[1] = CMemb::kSemiRigid;
                              p.spring[1] = 5e5;
                          }),
                          1e-14);
     }},
    {"FactorOfOneOrMoreChangesNothing",
     [](CMemb& m, TestModel&) { m.m_fFactor[CMemb::kMomentFactorI] = m.m_fFactor[CMemb::kMomentFactorJ] = 1.5f; },
     [](const Matrix6& K) { ExpectMatrixNear(K, Classical(EA, EI, kL, kPhi), 1e-12); }},
    {"AxialFactor",
     [](CMemb& m, TestModel& model) {
         model.shearOption = TestModel::kShearIgnored;
         // An axial factor of 0 removes EA/L and leaves the bending terms.
         m.m_fFactor[CMemb::kAxialFactor] = 0.0f;
     },
     [](const Matrix6& K) { ExpectMatrixNear(K, Classical(0, EI, kL, 0), 1e-12); }},
};

TEST_P(MembStiffness, MatchesItsClosedForm)
{
    // Runs the case's check on the matrix assembled with that case's setUp.
    GetParam().check(Stiffness(GetParam().setUp));
}

// Every case: symmetric, and rigid-body motions give no end forces.
TEST_P(MembStiffness, IsSymmetricAndFreeOfRigidBodyForces)
{
    const Matrix6 K = Stiffness(GetParam().setUp);
    const double scale = Scale(K);
    // The three rigid motions, in end-entry order: both ends moved along the axis; both moved
    // across it; and a unit rotation about end i, which moves end j across by the span kL.
    const double motions[3][6] = {{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 1, 0, kL, 1}};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(At(K, r, c), At(K, c, r), 1e-12 * scale);
        for (const auto& u : motions) {
            double f = 0;
            for (int c = 0; c < 6; ++c)
                f += At(K, r, c) * u[c];
            // Every row times every motion must give no force. The bound grows by kL because the
            // rotation motion carries a displacement of 400.
            EXPECT_NEAR(f, 0, 1e-9 * scale * kL) << "row " << r;
        }
    }
}

// Each instance takes its case's name as its test name.
INSTANTIATE_TEST_SUITE_P(Cases, MembStiffness, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(MembStiffnessLength, AGivenLengthReplacesTheMembersOwn)
{
    TestModel model;
    model.shearOption = TestModel::kShearIgnored;
    model.AddNode(0, 0);
    model.AddNode(12345, 6789);
    CMemb m(0, 1, 0, 0.0);
    Matrix6 K{};
    // The nodes are inclined and much more than 400 apart, yet passing kL yields the classical
    // matrix of span 400. This also shows the matrix is in member axes.
    m.GetStiffnessMatrix(model, SectionStiffness{kA, kAs, kI, kE, kG}, kE, K, kL);
    ExpectMatrixNear(K, Classical(EA, EI, kL, 0), 1e-12);
}

// The section gives A, As and I and its own material E and G for the shear
// term; the material passed gives E of the axial and bending terms.
TEST(MembStiffnessSection, TakesItsValuesFromTheSectionAndTheMaterials)
{
    // own has the shared E and G, while stiffer doubles E and triples G, so each row shows which
    // material a term takes.
    CMate own, stiffer;
    own.m_dYoungModulus = kE;
    own.m_dShearModulus = kG;
    stiffer.m_dYoungModulus = 2 * kE;
    stiffer.m_dShearModulus = 3 * kG;
    // In the second row, the doubled E of stiffer reaches EA and EI while phi stays kPhi. In the
    // last row, the rectangle's shear area is 1800 × 130/153.
    const struct {
        const char* name;
        int shearOption;
        int32_t material;
        const CMate& passed;
        bool rectangle;
        Matrix6 expected;
    } rows[] = {
        {"its own material", TestModel::kShearWithShapeFactor, 0, own, false, Classical(EA, EI, kL, kPhi)},
        {"shear from its own material", TestModel::kShearWithShapeFactor, 0, stiffer, false,
         Classical(2 * EA, 2 * EI, kL, kPhi)},
        {"no material of its own: no shear term", TestModel::kShearWithShapeFactor, 5, own, false,
         Classical(EA, EI, kL, 0)},
        {"a computed 300 x 600 rectangle", TestModel::kShearIgnored, 0, own, true,
         Classical(kE * 1800, kE * 540000, kL, 0)},
        {"the rectangle's shear area", TestModel::kShearWithShapeFactor, 0, own, true,
         Classical(kE * 1800, kE * 540000, kL, 12 * kE * 540000 / (kG * 1800 * 130.0 / 153 * kL * kL))},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TestModel model;
        model.shearOption = r.shearOption;
        model.AddNode(0, 0);
        model.AddNode(static_cast<int32_t>(kL * 100), 0);
        // The material table holds only own, at index 0, so material 5 names none.
        model.records[TestModel::Table::Mate] = {&own};
        // G1 as a beam section is computed as a rectangle with area 1800 and I 540000. The other
        // sections take the shared A, As and I.
        zuv2::CSect sect = r.rectangle ? zuv2::CSect(model, L"G1", zuv2::CSect::kBeam) : zuv2::CSect(L"S", kA, kAs, kI);
        sect.m_nMaterial = r.material;
        CMemb m(0, 1, 0, 0.0);
        Matrix6 K{};
        m.GetStiffnessMatrix(model, sect, r.passed, K);
        ExpectMatrixNear(K, r.expected, 1e-12);
    }
}

TEST(MembTransform, RotationFromTheMemberAxis)
{
    struct Row {
        double x1, z1, x2, z2, c, s;
    } rows[] = {{0, 0, 300, 400, 0.6, 0.8}, {0, 0, 0, 500, 0, 1}, {500, 0, 0, 0, -1, 0}, {3, 3, 3, 3, 0, 0}};
    for (const Row& r : rows) {
        Matrix3 T;
        // A 3-4-5 direction gives cos 0.6 and sin 0.8. Coincident points give 0 for both.
        zuv2::BuildTransformMatrix(T, r.x1, r.z1, r.x2, r.z2);
        // The expected matrix, in the order of data(), is the plane rotation [[c, −s, 0], [s, c,
        // 0], [0, 0, 1]].
        const double expected[9] = {r.c, -r.s, 0, r.s, r.c, 0, 0, 0, 1};
        for (int k = 0; k < 9; ++k)
            EXPECT_DOUBLE_EQ(T.data()[k], expected[k]) << r.x2 << "," << r.z2 << " element " << k;
    }
}

TEST(MembDofMap, AReversedMemberIsMappedFromItsLowerNumberedEnd)
{
    TestModel model;
    model.AddNode(0, 0);       // renumbered 2
    model.AddNode(30000, 40000); // renumbered 0
    // Node 0 maps to 2 and node 1 to 0, so member 0–1 has its i end renumbered above its j end.
    const int renumbering[2] = {2, 0};
    const struct {
        int32_t i, j;
        bool swapped;
        double c, s;
    } rows[] = {{0, 1, true, -0.6, -0.8}, {1, 0, false, -0.6, -0.8}};
    for (const auto& r : rows) {
        CMemb m(r.i, r.j, 0, 0.0);
        Matrix6 T6;
        // The matrix is filled with 7 first, so the zeros checked between the end blocks must have
        // been written by GetDofMap.
        T6.Fill(7.0);
        int ni = -1, nj = -1;
        // Both members come back with ni 0 and nj 2, taken from the lower renumbered end. Both use
        // the direction from node 1 to node 0, (−30000, −40000)/50000 = (−0.6, −0.8). Only member
        // 0–1 reports the swap.
        EXPECT_EQ(m.GetDofMap(model, T6, ni, nj, renumbering), r.swapped);
        EXPECT_EQ(ni, 0);
        EXPECT_EQ(nj, 2);
        for (int block : {0, 3}) {
            EXPECT_DOUBLE_EQ(T6(block, block), r.c);
            EXPECT_DOUBLE_EQ(T6(block, block + 1), -r.s);
            EXPECT_DOUBLE_EQ(T6(block + 1, block), r.s);
            EXPECT_DOUBLE_EQ(T6(block + 2, block + 2), 1.0);
        }
        EXPECT_EQ(T6(0, 3), 0.0); // off-diagonal blocks zeroed
        EXPECT_EQ(T6(3, 0), 0.0);
    }
}

} // namespace
