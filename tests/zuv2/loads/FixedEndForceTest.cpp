// Fixed-end forces of plane member loads against textbook values, the
// rigid-zone terms, the end-release corrections and the refused loads.
#include "LoadModel.h"

#include "framework/base/Services.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <cmath>

using namespace zuv2;
using namespace memberload;

namespace {

constexpr double L = 600;

class PlaneFixedEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Section(20500, 7900, 100, 60, 20000);
        a = model.Node(0);
        b = model.Node(L);
        member = model.Member(a, b);
    }
    // The fixed-end forces of one load on the member.
    MemberForceVector Cmq(int type, int direction, std::initializer_list<double> p)
    {
        CMLoad& load = model.Load(a, b, type, direction, p);
        EXPECT_TRUE(model.PlaceAll());
        EXPECT_TRUE(load.ComputeCmq(model));
        return load.GetCmq();
    }
    LoadModel model;
    int a = 0, b = 0, member = 0;
};

void ExpectVector(const MemberForceVector& q, const MemberForceVector& expected, const char* what)
{
    for (size_t k = 0; k < q.size(); ++k)
        EXPECT_NEAR(q[k], expected[k], 1e-9 * std::max(1.0, std::fabs(expected[k]))) << what << " slot " << k;
}

} // namespace

TEST_F(PlaneFixedEnd, EveryTypeMatchesTextbookValues)
{
    const double P = -10, w = -0.2, M = 500;
    const struct Case {
        const char* what;
        int type, direction;
        std::initializer_list<double> p;
        MemberForceVector expected; // Ni, Qi, Ci, Nj, Qj, Cj, -, -, Mo
    } cases[] = {
        {"point load at mid-span",
         kPoint,
         CMLoad::kGlobalZ,
         {P, L / 2},
         {0, P / 2, P * L / 8, 0, P / 2, -P * L / 8, 0, 0, -P * L / 4}},
        {"point load at L/3 and L/4 at 2L/3",
         kPoint,
         CMLoad::kMemberZ,
         {P, L / 3, P / 4, 2 * L / 3},
         {0, P * 20 / 27 + P / 4 * 7 / 27, P * L * 4 / 27 + P / 4 * L * 2 / 27, 0, P * 7 / 27 + P / 4 * 20 / 27,
          -P * L * 2 / 27 - P / 4 * L * 4 / 27, 0, 0, -P * L / 6 - P / 4 * L / 6}},
        {"moment at mid-span",
         kMoment,
         CMLoad::kGlobalX,
         {M, L / 2},
         {0, -1.5 * M / L, -M / 4, 0, 1.5 * M / L, -M / 4, 0, 0, M / 2}},
        {"uniform",
         kUniform,
         CMLoad::kGlobalZ,
         {w},
         {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12, 0, 0, -w * L * L / 8}},
        {"uniform along the member", kUniform, CMLoad::kMemberX, {w}, {w * L / 2, 0, 0, w * L / 2, 0, 0, 0, 0, 0}},
        {"point load along the member", kPoint, CMLoad::kMemberX, {P, L / 4}, {P * 3 / 4, 0, 0, P / 4, 0, 0, 0, 0, 0}},
        {"full trapezoid of one intensity",
         kPartial,
         CMLoad::kGlobalZ,
         {w, w, 0, 0},
         {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12, 0, 0, -w * L * L / 8}},
        {"triangle rising to node j",
         kPartial,
         CMLoad::kGlobalZ,
         {0, w, 0, 0},
         {0, 3 * w * L / 20, w * L * L / 30, 0, 7 * w * L / 20, -w * L * L / 20, 0, 0, -w * L * L / 16}},
        {"triangle with its peak at mid-span",
         kTriangle,
         CMLoad::kGlobalZ,
         {w, L / 2},
         {0, w * L / 4, 5 * w * L * L / 96, 0, w * L / 4, -5 * w * L * L / 96, 0, 0, -w * L * L / 12}},
        {"mountain without plateau",
         kMountain,
         CMLoad::kGlobalZ,
         {w, w, L / 2, L / 2},
         {0, w * L / 4, 5 * w * L * L / 96, 0, w * L / 4, -5 * w * L * L / 96, 0, 0, -w * L * L / 12}},
        {"triangle 2 over the whole span",
         kTriangle2,
         CMLoad::kGlobalZ,
         {w, L / 2, 0, 0},
         {0, w * L / 4, 5 * w * L * L / 96, 0, w * L / 4, -5 * w * L * L / 96, 0, 0, -w * L * L / 12}},
        {"mountain 2 with a full plateau",
         kMountain2,
         CMLoad::kGlobalZ,
         {w, w, 0, 0, 0, 0},
         {0, w * L / 2, w * L * L / 12, 0, w * L / 2, -w * L * L / 12, 0, 0, -w * L * L / 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectVector(Cmq(c.type, c.direction, c.p), c.expected, c.what);
    }
}

TEST_F(PlaneFixedEnd, DirectionsProjectOntoAnInclinedMember)
{
    // A member rising at 30 degrees: a load along global Z has the share
    // sin 30 along the member and cos 30 across it; global X has cos 30
    // along and -sin 30 across.
    LoadModel m;
    m.Section(20500, 7900, 100, 60, 20000);
    const int i = m.Node(0), j = m.Node(L * std::cos(M_PI / 6), L * std::sin(M_PI / 6));
    m.Member(i, j);
    const double w = -0.1;
    const double len = std::hypot(std::lround(L * std::cos(M_PI / 6) * 100) / 100.0,
                                  std::lround(L * std::sin(M_PI / 6) * 100) / 100.0);
    const double s = std::lround(L * std::sin(M_PI / 6) * 100) / 100.0 / len,
                 c = std::lround(L * std::cos(M_PI / 6) * 100) / 100.0 / len;
    const struct {
        int direction;
        double along, across;
    } rows[] = {
        {CMLoad::kGlobalZ, s, c}, {CMLoad::kGlobalX, c, -s}, {CMLoad::kMemberX, 1, 0}, {CMLoad::kMemberZ, 0, 1}};
    for (const auto& r : rows) {
        CMLoad& load = m.Load(i, j, kUniform, r.direction, {w});
        ASSERT_TRUE(m.PlaceAll());
        ASSERT_TRUE(load.ComputeCmq(m));
        const MemberForceVector& q = load.GetCmq();
        EXPECT_NEAR(q[kNi], r.along * w * len / 2, 1e-9) << r.direction;
        EXPECT_NEAR(q[kQi], r.across * w * len / 2, 1e-9) << r.direction;
        EXPECT_NEAR(q[kCi], r.across * w * len * len / 12, 1e-7) << r.direction;
    }
}

TEST_F(PlaneFixedEnd, LoadsOnRigidZonesGoToTheNodes)
{
    const double ri = 50, rj = 100, d = L - ri - rj, P = -8, w = -0.2;
    model.members[0].rigidZone[0] = static_cast<int32_t>(ri * 100);
    model.members[0].rigidZone[1] = static_cast<int32_t>(rj * 100);

    // On rigid zone i the point load and its moment about node i go to the
    // node; the clear span gets nothing; the simple-beam moment still counts.
    MemberForceVector q = Cmq(kPoint, CMLoad::kGlobalZ, {P, 20});
    ExpectVector(q, {0, P, P * 20, 0, 0, 0, 0, 0, -P * 20 / 2}, "point on zone i");
    q = Cmq(kPoint, CMLoad::kGlobalZ, {P, L - 30});
    ExpectVector(q, {0, 0, 0, 0, P, -P * 30, 0, 0, -P * 30 / 2}, "point on zone j");
    q = Cmq(kPoint, CMLoad::kMemberX, {P, 20});
    ExpectVector(q, {P, 0, 0, 0, 0, 0, 0, 0, 0}, "axial point on zone i");

    // A uniform load: the clear span clamped at the faces, the moments carried
    // to the nodes, the zones' shares on the nodes; Mo over the full length.
    q = Cmq(kUniform, CMLoad::kGlobalZ, {w});
    const double Qi = w * d / 2 + w * ri, Qj = w * d / 2 + w * rj;
    const double Ci = w * d * d / 12 + ri * w * d / 2 + w * ri * ri / 2;
    const double Cj = -w * d * d / 12 - rj * w * d / 2 - w * rj * rj / 2;
    ExpectVector(q, {0, Qi, Ci, 0, Qj, Cj, 0, 0, -w * L * L / 8}, "uniform");
    // Statics of the whole member: the shears carry the load, and the end
    // forces have its moment about node i.
    EXPECT_NEAR(q[kQi] + q[kQj], w * L, 1e-9);
    EXPECT_NEAR(q[kCi] + q[kCj] + q[kQj] * L, w * L * L / 2, 1e-6);
}

TEST_F(PlaneFixedEnd, ReleasedEndsCorrectTheEndForces)
{
    const double w = -0.2;
    const SectionStiffness& s = model.sectionValues[0].stiffness;
    const double EI = s.E * s.I, F = w * L * L / 12;
    CMemb& m = model.members[0];
    const struct Case {
        const char* what;
        int codeI, codeJ;
        double springI, springJ;
        int shearOption;
        double Qi, Ci, Qj, Cj;
    } cases[] = {
        {"pin at i", CMemb::kPin, CMemb::kRigid, 0, 0, ModelContext::kShearIgnored, 3 * w * L / 8, 0, 5 * w * L / 8,
         -w * L * L / 8},
        {"pin at j", CMemb::kRigid, CMemb::kPin, 0, 0, ModelContext::kShearIgnored, 5 * w * L / 8, w * L * L / 8,
         3 * w * L / 8, 0},
        {"pins at both ends", CMemb::kPin, CMemb::kPin, 0, 0, ModelContext::kShearWithShapeFactor, w * L / 2, 0,
         w * L / 2, 0},
        // Equal springs e = k L / (4 E I) = 1: by symmetry the end moments are
        // F 2e / (2e + 1) and the shears stay.
        {"equal springs", CMemb::kSemiRigid, CMemb::kSemiRigid, 4 * EI / L, 4 * EI / L, ModelContext::kShearIgnored,
         w * L / 2, F * 2 / 3, w * L / 2, -F * 2 / 3},
        // With shear deformation the symmetric case keeps these values: the
        // shear terms of both ends cancel.
        {"equal springs with shear", CMemb::kSemiRigid, CMemb::kSemiRigid, 4 * EI / L, 4 * EI / L,
         ModelContext::kShearWithShapeFactor, w * L / 2, F * 2 / 3, w * L / 2, -F * 2 / 3},
        // A spring of no stiffness is a pin.
        {"spring of 0 at i", CMemb::kSemiRigid, CMemb::kRigid, 0, 0, ModelContext::kShearIgnored, 3 * w * L / 8, 0,
         5 * w * L / 8, -w * L * L / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.endCode[0] = c.codeI;
        m.endCode[1] = c.codeJ;
        m.spring[0] = c.springI;
        m.spring[1] = c.springJ;
        model.shearOption = c.shearOption;
        const MemberForceVector q = Cmq(kUniform, CMLoad::kGlobalZ, {w});
        ExpectVector(q, {0, c.Qi, c.Ci, 0, c.Qj, c.Cj, 0, 0, -w * L * L / 8}, c.what);
    }

    // A pin at i with shear deformation: the moment released at i is carried
    // over to j by the factor (2 - phi) / (4 + phi), phi = 12 E I / (G As L²).
    m.endCode[0] = CMemb::kPin;
    m.endCode[1] = CMemb::kRigid;
    model.shearOption = ModelContext::kShearWithShapeFactor;
    const double phi = 12 * EI / (s.G * s.As * L * L);
    const MemberForceVector q = Cmq(kUniform, CMLoad::kGlobalZ, {w});
    const double Cj = -F - (2 - phi) / (4 + phi) * F;
    EXPECT_NEAR(q[kCi], 0, 1e-9);
    EXPECT_NEAR(q[kCj], Cj, 1e-9 * std::fabs(Cj));
    // The shears keep the member in equilibrium.
    EXPECT_NEAR(q[kQi] + q[kQj], w * L, 1e-9);
    EXPECT_NEAR(q[kCi] + q[kCj] + q[kQj] * L, w * L * L / 2, 1e-6);
}

TEST_F(PlaneFixedEnd, RigidZonesFillingAPinnedMemberGiveFiniteNodeLoads)
{
    // Rigid zones over the whole length leave no clear span: the load goes
    // to the nodes, and the pins have nothing to redistribute.
    CMemb& m = model.members[0];
    m.rigidZone[0] = 20000;
    m.rigidZone[1] = 40000;
    m.endCode[0] = m.endCode[1] = CMemb::kPin;
    const double w = -0.2;
    const MemberForceVector q = Cmq(kUniform, CMLoad::kGlobalZ, {w});
    ExpectVector(q, {0, w * 200, w * 200 * 200 / 2, 0, w * 400, -w * 400 * 400 / 2, 0, 0, -w * L * L / 8},
                 "zones only");
}

TEST_F(PlaneFixedEnd, RefusedLoadsAddNothingAndWarnOncePerCommand)
{
    const struct Case {
        const char* what;
        int type;
        std::initializer_list<double> p;
        const wchar_t* message;
    } cases[] = {
        {"type above 9", 10, {1, 1}, L"部材荷重タイプ"},
        {"negative type", -1, {1, 1}, L"部材荷重タイプ"},
        {"point beyond node j", kPoint, {1, L + 1}, L"1:集中荷重の作用位置に誤りがある。"},
        {"moment before node i", kMoment, {1, -1}, L"2:集中曲げの作用位置に誤りがある。"},
        {"trapezoid of no intensity", kPartial, {0, 0, 0, 0}, L"4:不等分布の作用位置に誤りがある。"},
        {"trapezoid longer than the member", kPartial, {1, 1, 400, 201}, L"4:不等分布の作用位置に誤りがある。"},
        {"slab with negative depth", kSlab, {-1, 2, 1, 1}, L"5:スラブ荷重の作用位置に誤りがある。"},
        {"triangle peak beyond node j", kTriangle, {1, L + 1}, L"6:三角荷重の作用位置に誤りがある。"},
        {"mountain overlapping knees", kMountain, {1, 1, 400, 201}, L"7:山形荷重の作用位置に誤りがある。"},
        {"triangle 2 too long", kTriangle2, {1, 300, 200, 101}, L"8:三角荷重2の作用位置に誤りがある。"},
        {"mountain 2 with a negative offset",
         kMountain2,
         {1, 1, 10, 10, -1, 0},
         L"9:山形荷重2の作用位置に誤りがある。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessageBoxes boxes;
        CMLoad& load = model.Load(a, b, c.type, CMLoad::kGlobalZ, c.p);
        model.PlaceAll();
        const MemberForceVector before = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        load.m_Cmq = before;
        {
            CWarningOnceScope command;
            EXPECT_FALSE(load.ComputeCmq(model));
            EXPECT_FALSE(load.ComputeCmq(model));
        }
        EXPECT_EQ(load.GetCmq(), before);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(c.message));
    }
    // At the limits the positions pass: a trapezoid whose offsets fill the
    // member adds nothing.
    ExpectVector(Cmq(kPartial, CMLoad::kGlobalZ, {1, 1, 400, 200}), {0, 0, 0, 0, 0, 0, 0, 0, 0}, "empty trapezoid");
}

TEST_F(PlaneFixedEnd, ChainLoadsAndMissingMembersFailWithoutCrashing)
{
    CMLoad chain;
    chain.m_nMember = -1;
    EXPECT_FALSE(chain.ComputeCmq(model));
    CMLoad far;
    far.m_nMember = 1 << 30;
    ScriptedMessageBoxes boxes;
    EXPECT_TRUE(far.ComputeCmq(model)) << "an index outside the table warns and takes member 0";
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // A huge secondary-beam count from a file keeps the bays countable.
    CMLoad& slab = model.Load(a, b, kSlab, CMLoad::kGlobalZ, {50, 1e300, -0.01, -0.1});
    model.PlaceAll();
    EXPECT_TRUE(slab.ComputeCmq(model));
    EXPECT_TRUE(std::isfinite(slab.GetCmq()[kQi]));
}

TEST_F(PlaneFixedEnd, DirectInputKeepsItsForcesAndStaticsHoldForEveryShape)
{
    CMLoad& direct = model.Load(a, b, kDirect, CMLoad::kGlobalZ, {});
    direct.m_Cmq = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    model.PlaceAll();
    ASSERT_TRUE(direct.ComputeCmq(model));
    EXPECT_EQ(direct.GetCmq(), (MemberForceVector{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Every transverse shape on a member with rigid zones: the end shears
    // carry the whole load and the end moments balance it about node i.
    model.members[0].rigidZone[0] = 4000;
    model.members[0].rigidZone[1] = 6000;
    const struct {
        int type;
        std::initializer_list<double> p;
        double total, momentAboutI; // of the load, kN and kN*cm
    } rows[] = {
        {kPoint, {-5, 30, -7, 590}, -12, -5 * 30 - 7 * 590},
        {kUniform, {-0.1}, -0.1 * L, -0.1 * L * L / 2},
        {kPartial, {-0.1, -0.3, 20, 50}, -0.2 * 530, -(0.1 * 530 * (20 + 265) + 0.2 * 530 / 2 * (20 + 530 * 2.0 / 3))},
        {kTriangle, {-0.3, 200}, -0.3 * L / 2, -(0.3 * 200 / 2 * 200 * 2 / 3 + 0.3 * 400 / 2 * (200 + 400.0 / 3))},
        // Two secondary beams: three bays of triangles and two beam loads.
        {kSlab, {100, 2, -0.001, -0.05}, -60, -18000},
    };
    for (const auto& r : rows) {
        CMLoad& load = model.Load(a, b, r.type, CMLoad::kGlobalZ, r.p);
        model.PlaceAll();
        ASSERT_TRUE(load.ComputeCmq(model)) << r.type;
        const MemberForceVector& q = load.GetCmq();
        EXPECT_NEAR(q[kQi] + q[kQj], r.total, 1e-9) << r.type;
        EXPECT_NEAR(q[kCi] + q[kCj] + q[kQj] * L, r.momentAboutI, 1e-6) << r.type;
    }
}
