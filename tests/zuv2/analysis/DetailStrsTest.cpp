// Detailed member stresses of the plane frame: the positions along a member
// and the section forces against the closed-form curves of loaded beams
// analysed by the plane analysis.
#include "tests/zuv2/document/DocumentFixture.h"

#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <ostream>
#include <functional>
#include <vector>

using namespace zuv2;

namespace {

class DetailFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CMate mate;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        CSect* s = Sect(L"B", m);
        s->m_byMemberKind = CSect::kBeam;
        s->m_dProp[kPlanePropA] = 100;
        s->m_dProp[kPlanePropAs] = 60;
        s->m_dProp[kPlanePropI] = 20000;
        section = doc.GetRecordCount<CSect>() - 1;
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
    }
    // A horizontal member from x = 0 to x = length (cm) with the ends'
    // restraint bits.
    int Beam(double length, int restraintI = 0, int restraintJ = 0)
    {
        const int a = Node(0, 0), b = Node(int(std::lround(length * 100)), 0);
        doc.PeekRecord<CNode>(a)->restraint = restraintI;
        doc.PeekRecord<CNode>(b)->restraint = restraintJ;
        Memb(a, b, section);
        return doc.GetRecordCount<CMemb>() - 1;
    }
    void Load(int member, int type, std::vector<double> p, int loadNo = 0)
    {
        CMLoad l(doc, member, loadNo);
        l.m_nType = type;
        for (size_t k = 0; k < p.size(); ++k)
            l.m_dP[k] = p[k];
        doc.AddMLoad(l);
    }
    std::vector<int> Positions(const CDetailStrs& d)
    {
        std::vector<int> v;
        for (int i = 0; i < d.GetPositionCount(); ++i)
            v.push_back(d.GetPosition(i));
        return v;
    }
    int section = 0;
};

// ---- positions ----

struct PositionCase {
    const char* name;
    std::function<void(DetailFixture&, int member)> setUp;
    double length;
    int divisions;
    std::vector<int> expected;
};
void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << c.name;
}


class PositionList : public DetailFixture, public ::testing::WithParamInterface<PositionCase> {
public:
    using DetailFixture::Load;
    CMemb& Member(int m) { return *doc.PeekRecord<CMemb>(m); }
};

TEST_P(PositionList, Built)
{
    const PositionCase& c = GetParam();
    const int m = Beam(c.length);
    if (c.setUp)
        c.setUp(*this, m);
    CDetailStrs d(doc, m, nullptr, CDetailStrs::kFrameDiagram);
    if (c.divisions != 4)
        d.BuildPositions(doc, c.divisions);
    EXPECT_EQ(Positions(d), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionList,
    ::testing::Values(
        PositionCase{"quarters: the middle positive", nullptr, 400, 4, {0, -10000, 20000, -30000, 40000}},
        PositionCase{"eighths",
                     nullptr,
                     400,
                     8,
                     {0, -5000, -10000, -15000, 20000, -25000, -30000, -35000, 40000}},
        PositionCase{"a focus point hides the division on it",
                     [](DetailFixture& t, int m) {
                         static_cast<PositionList&>(t).Member(m).focus[0] = 10000;
                     },
                     400, 4, {0, 10000, 20000, -30000, 40000}},
        PositionCase{"focus point from end j and one on the end",
                     [](DetailFixture& t, int m) {
                         static_cast<PositionList&>(t).Member(m).focus[3] = 5000;
                         static_cast<PositionList&>(t).Member(m).focus[1] = 40000;
                     },
                     400, 4, {0, -10000, 20000, -30000, 35000, 40000}},
        PositionCase{"rigid-zone faces",
                     [](DetailFixture& t, int m) {
                         static_cast<PositionList&>(t).Member(m).rigidZone[0] = 3000;
                         static_cast<PositionList&>(t).Member(m).rigidZone[1] = 5000;
                     },
                     400, 4, {0, 3000, -10000, 20000, -30000, 35000, 40000}},
        PositionCase{"a load at 200 cm and the point just after it",
                     [](DetailFixture& t, int m) { static_cast<PositionList&>(t).Load(m, memberload::kPoint, {10, 200}); },
                     600, 4, {0, -15000, 20000, 20001, 30000, -45000, 60000}},
        PositionCase{"a partial load's start and end",
                     [](DetailFixture& t, int m) {
                         static_cast<PositionList&>(t).Load(m, memberload::kPartial, {1, 1, 120, 80});
                     },
                     400, 4, {0, -10000, 12000, 20000, -30000, 32000, 40000}}));

TEST_F(DetailFixture, ReportPositionsAreEndsMiddleAndFocusPoints)
{
    const int m = Beam(400);
    doc.PeekRecord<CMemb>(m)->focus[0] = 7000;
    Load(m, memberload::kPoint, {10, 250});
    CDetailStrs d(doc, m, nullptr, CDetailStrs::kReport);
    EXPECT_EQ(Positions(d), (std::vector<int>{0, 7000, 20000, 40000}));
    EXPECT_EQ(d.GetLoadCount(), 1);
}

TEST_F(DetailFixture, SinglePositionAndCheckPositionsKeepTheirOrder)
{
    const int m = Beam(400);
    CDetailStrs one(doc, 250.0, m, nullptr);
    EXPECT_EQ(Positions(one), (std::vector<int>{0, 25000, 40000}));
    const double first[2] = {30, 40}, second[2] = {0, 10};
    CDetailStrs check(doc, m, nullptr, first, second, 200);
    EXPECT_EQ(Positions(check), (std::vector<int>{0, 3000, 20000, 36000, 39000, 40000}));
    CDetailStrs none(doc, m, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(Positions(none), (std::vector<int>{0, 40000}));
}

TEST_F(DetailFixture, CaseWithoutTheLoadNumberLeavesTheLoadOut)
{
    const int m = Beam(400);
    Load(m, memberload::kPoint, {10, 200}, 1);
    CComb other(L"other", 0, 1.0);
    CDetailStrs d(doc, m, &other, CDetailStrs::kFrameDiagram);
    EXPECT_FALSE(d.HasLoads());
    EXPECT_EQ(d.GetLoadCount(), 0);
    EXPECT_EQ(Positions(d), (std::vector<int>{0, -10000, 20000, -30000, 40000}));
    CComb with(L"with", 1, 2.0);
    CDetailStrs w(doc, m, &with, CDetailStrs::kFrameDiagram);
    EXPECT_TRUE(w.HasLoads());
    EXPECT_EQ(w.GetLoadCount(), 1);
}

// ---- section forces of analysed beams ----

constexpr double Lb = 600, P = 12, W = 0.05, A = 200; // cm, kN, kN/cm, cm

struct BeamCase {
    const char* name;
    int restraintI, restraintJ;
    std::function<void(DetailFixture&, int)> load;
    // M and Q along the beam, up to one sign each (the program's
    // convention), kN cm and kN; x in cm.
    std::function<double(double)> moment, shear;
    double shearJump; // between the positions 100 a and 100 a + 1
};
void PrintTo(const BeamCase& c, std::ostream* os)
{
    *os << c.name;
}


class BeamCurves : public DetailFixture, public ::testing::WithParamInterface<BeamCase> {
public:
    using DetailFixture::Load;
};

TEST_P(BeamCurves, MatchClosedForms)
{
    const BeamCase& c = GetParam();
    const int m = Beam(Lb, c.restraintI, c.restraintJ);
    c.load(*this, m);
    PlaneQuestions q;
    q.cancel = [](const Message&) { return true; };
    q.unstableRows = [](const Message&) { return true; };
    q.unusedLoadCase = [](const Message&) { return false; };
    PlaneStressRun run(doc, q);
    ASSERT_TRUE(run.Run().ok()) << c.name;
    const CComb comb(L"case", 0, 1.0);
    CDetailStrs d(doc, m, &comb, CDetailStrs::kFrameDiagram);
    const int n = d.GetPositionCount();
    std::vector<SectionForces> s(static_cast<size_t>(n));
    double maxima[3] = {0, 0, 0}, at[3] = {-1, -1, -1};
    d.CalcStresses(doc, s.data(), maxima, at);

    const double F = UnitSystem::Factor(UnitSystem::Force), Mf = UnitSystem::Factor(UnitSystem::Moment);
    // The sign of each curve from its largest value.
    double mSign = 0, qSign = 0, mBig = 0, qBig = 0;
    for (int k = 0; k < n; ++k) {
        const double x = std::abs(d.GetPosition(k)) / 100.0;
        if (std::fabs(c.moment(x)) > mBig) {
            mBig = std::fabs(c.moment(x));
            mSign = (s[size_t(k)].M * c.moment(x)) < 0 ? -1 : 1;
        }
        if (std::fabs(c.shear(x)) > qBig) {
            qBig = std::fabs(c.shear(x));
            qSign = (s[size_t(k)].Q * c.shear(x)) < 0 ? -1 : 1;
        }
    }
    double largestM = 0, firstAt = -1;
    for (int k = 0; k < n; ++k) {
        const double x = std::abs(d.GetPosition(k)) / 100.0;
        EXPECT_NEAR(s[size_t(k)].M, mSign * c.moment(x) / Mf, 1e-6 * mBig / Mf) << c.name << " M at " << x;
        EXPECT_NEAR(s[size_t(k)].Q, qSign * c.shear(x) / F, 1e-6 * qBig / F) << c.name << " Q at " << x;
        EXPECT_NEAR(s[size_t(k)].N, 0.0, 1e-9) << c.name << " N at " << x;
        if (std::fabs(c.moment(x)) > largestM * (1 + 1e-9)) {
            largestM = std::fabs(c.moment(x));
            firstAt = x;
        }
    }
    // The ends carry the stored end forces: the values at end i, and at end
    // j the moment -Mj.
    double E[CComb::kStrsCount];
    comb.GetMembStrs(doc, m, E);
    EXPECT_NEAR(s.front().M, E[kCi] / Mf, 1e-9 * mBig / Mf) << c.name;
    EXPECT_NEAR(s.front().Q, E[kQi] / F, 1e-9 * qBig / F) << c.name;
    EXPECT_NEAR(s.back().M, -E[kCj] / Mf, 1e-6 * mBig / Mf) << c.name;
    // Maxima and where the largest moment first occurs.
    EXPECT_NEAR(maxima[2], mBig / Mf, 1e-6 * mBig / Mf) << c.name;
    EXPECT_NEAR(maxima[1], qBig / F, 1e-6 * qBig / F) << c.name;
    EXPECT_NEAR(at[2], firstAt, 1e-9) << c.name;
    if (c.shearJump != 0) {
        for (int k = 0; k + 1 < n; ++k)
            if (d.GetPosition(k) == int(A * 100)) {
                ASSERT_EQ(d.GetPosition(k + 1), int(A * 100) + 1);
                EXPECT_NEAR(std::fabs(s[size_t(k + 1)].Q - s[size_t(k)].Q), c.shearJump / F, 1e-6 * P) << c.name;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamCurves,
    ::testing::Values(
        BeamCase{"fixed both ends, uniform load", 7, 7,
                 [](DetailFixture& t, int m) { static_cast<BeamCurves&>(t).Load(m, memberload::kUniform, {W}); },
                 [](double x) { return W * Lb * Lb / 12 - W * x * (Lb - x) / 2; },
                 [](double x) { return W * (Lb / 2 - x); }, 0},
        BeamCase{"simply supported, load at 200 cm", 3, 2,
                 [](DetailFixture& t, int m) { static_cast<BeamCurves&>(t).Load(m, memberload::kPoint, {P, A}); },
                 [](double x) { return x <= A ? P * (Lb - A) * x / Lb : P * A * (Lb - x) / Lb; },
                 [](double x) { return x <= A ? P * (Lb - A) / Lb : -P * A / Lb; }, P},
        BeamCase{"cantilever, uniform load", 7, 0,
                 [](DetailFixture& t, int m) { static_cast<BeamCurves&>(t).Load(m, memberload::kUniform, {W}); },
                 [](double x) { return W * (Lb - x) * (Lb - x) / 2; },
                 [](double x) { return W * (Lb - x); }, 0}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace
