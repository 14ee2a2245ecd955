// Section forces of plane member loads: the simple-beam curves, the typed
// end forces, and the agreement of the simple-beam values with the
// fixed-end computation for every type.
#include "LoadModel.h"

#include "framework/base/Services.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <cmath>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_section_force_test {

using namespace zuv2;
using namespace memberload;

namespace {

// Member length in cm, used for node b and for every closed-form expectation below.
constexpr double L = 500;

class PlaneSectionForces : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Section(20500, 7900, 100, 60, 20000);
        a = model.Node(0);
        b = model.Node(L);
        model.Member(a, b);
    }
    // Adds a load to the model's table and places all loads again; the returned reference stays
    // valid because a deque keeps references to its elements when appending at the end.
    CMLoad& Placed(int type, int direction, std::initializer_list<double> p)
    {
        CMLoad& load = model.Load(a, b, type, direction, p);
        EXPECT_TRUE(model.PlaceAll());
        return load;
    }
    // Each call fills a fresh SectionForces, so the result is this load's contribution alone
    // scaled by f; a failed call reports the position.
    SectionForces At(const CMLoad& load, double x, double f = 1)
    {
        SectionForces s;
        EXPECT_TRUE(load.AddSectionForces(model, x, f, s)) << x;
        return s;
    }
    LoadModel model;
    int a = 0, b = 0;
};

} // namespace

// With w = −0.3 the mid-span moment is −0.3 × 500² / 8 = −9375; the point load's formulas switch
// side at pa = 150 and the moment load's at v = 200, where the left value −800 × 200 / 500 = −320
// applies.
TEST_F(PlaneSectionForces, FollowTheSimpleBeamCurves)
{
    const double w = -0.3, P = -12, pa = 150, m = 800, v = 200;
    const CMLoad& uniform = Placed(kUniform, CMLoad::kMemberZ, {w});
    const CMLoad& point = Placed(kPoint, CMLoad::kMemberZ, {P, pa});
    const CMLoad& moment = Placed(kMoment, CMLoad::kGlobalX, {m, v});
    const CMLoad& axial = Placed(kUniform, CMLoad::kMemberX, {w});
    for (double x : {0.0, 50.0, 150.0, 200.0, 250.0, 400.0, 500.0}) {
        SCOPED_TRACE(x);
        SectionForces s = At(uniform, x);
        EXPECT_NEAR(s.M, w * x * (L - x) / 2, 1e-9);
        EXPECT_NEAR(s.Q, -(L / 2 - x) * w, 1e-12);
        EXPECT_EQ(s.N, 0);
        s = At(point, x);
        EXPECT_NEAR(s.M, x <= pa ? P * (L - pa) / L * x : P * pa / L * (L - x), 1e-9);
        EXPECT_NEAR(s.Q, x <= pa ? -P * (L - pa) / L : P * pa / L, 1e-12);
        s = At(moment, x);
        EXPECT_NEAR(s.Q, m / L, 1e-12);
        EXPECT_NEAR(s.M, x <= v ? -m * x / L : m * (L - x) / L, 1e-9);
        s = At(axial, x);
        EXPECT_NEAR(s.N, -(L / 2 - x) * w, 1e-12);
        EXPECT_EQ(s.M, 0);
    }
    // The values named for a uniform load, and the factor of the caller.
    EXPECT_NEAR(At(uniform, L / 2).M, w * L * L / 8, 1e-9);
    EXPECT_NEAR(At(uniform, 0).Q, -w * L / 2, 1e-12);
    EXPECT_NEAR(At(uniform, L / 2, 2.5).M, 2.5 * w * L * L / 8, 1e-9);
    EXPECT_NEAR(At(moment, v).M, -m * v / L, 1e-9);
}

// Here N is −3 at i and 5 at j, Q is 4 and 6, and M is −Mo = 250 at mid-span, 125 at a quarter and
// 0 at j, so the end moments Ci = 100 and Cj = −200 do not enter these values.
TEST_F(PlaneSectionForces, TypedEndForcesRunLinearlyBetweenTheEnds)
{
    CMLoad& direct = Placed(kDirect, CMLoad::kGlobalZ, {});
    direct.m_Cmq = {3, -4, 100, 5, 6, -200, 0, 0, -250};
    EXPECT_NEAR(At(direct, 0).N, -3, 1e-12);
    EXPECT_NEAR(At(direct, L).N, 5, 1e-12);
    EXPECT_NEAR(At(direct, 0).Q, 4, 1e-12);
    EXPECT_NEAR(At(direct, L).Q, 6, 1e-12);
    EXPECT_NEAR(At(direct, L / 2).M, 250, 1e-12);
    EXPECT_NEAR(At(direct, L / 4).M, 125, 1e-12);
    EXPECT_NEAR(At(direct, L).M, 0, 1e-12);
}

TEST_F(PlaneSectionForces, AgreeWithTheFixedEndComputationForEveryType)
{
    // The simple-beam moment at mid-span is -Mo, and the simple-beam shear
    // at node i is -(Qi - (Ci + Cj) / L): two independent computations.
    const struct {
        int type;
        std::initializer_list<double> p;
    } rows[] = {
        {kPoint, {-5, 120, -3, 420}},
        {kMoment, {300, 80, -200, 330}},
        {kUniform, {-0.2}},
        {kPartial, {-0.1, -0.4, 30, 70}},
        {kSlab, {60, 2, -0.002, -0.05}},
        {kSlab, {200, 1, -0.002, -0.05}},
        {kTriangle, {-0.3, 140}},
        {kMountain, {-0.2, -0.4, 100, 150}},
        {kTriangle2, {-0.3, 100, 50, 120}},
        {kMountain2, {-0.2, -0.1, 60, 40, 30, 50}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        CMLoad& load = Placed(r.type, CMLoad::kMemberZ, r.p);
        ASSERT_TRUE(load.ComputeCmq(model));
        const MemberForceVector& q = load.GetCmq();
        // The tolerance grows with Mo so large end forces are compared relatively, while small
        // ones keep an absolute 1e-9.
        const double scale = std::max(1.0, std::fabs(q[kMo]));
        EXPECT_NEAR(At(load, L / 2).M, -q[kMo], 1e-9 * scale);
        EXPECT_NEAR(At(load, 0).Q, -(q[kQi] - (q[kCi] + q[kCj]) / L), 1e-9 * scale);
    }
}

// A point position of −1, a moment position past L, a partial load with all values 0 and the
// unknown type 12 each fail at every position.
TEST_F(PlaneSectionForces, BadPositionsFailWithOneWarningPerCommand)
{
    const struct {
        int type;
        std::initializer_list<double> p;
        const wchar_t* message;
    } rows[] = {
        {kPoint, {1, -1}, L"集中荷重の作用位置に誤りがある"},
        {kMoment, {1, 10, 1, L + 1}, L"集中曲げの作用位置に誤りがある"},
        {kPartial, {0, 0, 0, 0}, L"不等分布荷重の作用位置に誤りがある"},
        {12, {}, L"部材荷重タイプに誤りがある"},
    };
    for (const auto& r : rows) {
        CMLoad& load = Placed(r.type, CMLoad::kMemberZ, r.p);
        ScriptedMessageBoxes boxes;
        {
            // The three failing calls inside one scope must raise a single message box, counted
            // after the scope closes.
            CWarningOnceScope command;
            for (double x : {0.0, 100.0, 200.0}) {
                SectionForces s;
                EXPECT_FALSE(load.AddSectionForces(model, x, 1, s));
                EXPECT_EQ(s.M, 0);
            }
        }
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(r.message));
    }
}

} // namespace zuv2_section_force_test
