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
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <ostream>
#include <functional>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_detail_strs_test {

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
    // The stress calculation, going on at every question.
    bool Analyse()
    {
        PlaneQuestions q;
        q.cancel = [](const Message&) { return true; };
        q.unstableRows = [](const Message&) { return true; };
        q.unusedLoadCase = [](const Message&) { return false; };
        PlaneStressRun run(doc, q);
        return run.Run().ok();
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
    ASSERT_TRUE(Analyse()) << c.name;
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


// ---- the weight of a wall on the members that carry it ----

// A wall panel Lw x Hw whose head edge is a beam held fixed at both ends (in
// one member or split at its middle node into two). Its weight reaches the
// frame as member loads on the self-weight case; the detailed forces along
// each head member must carry the same loads as the analysis, so their
// values at the member ends are the stored end forces, and between them
// they follow the fixed-end beam under the wall's load.
constexpr double Lw = 600, Hw = 300, Ww = 0.002; // cm, cm, kN/cm²

struct WallWeightCase {
    const char* name;
    int rule;
    bool splitHead;
    double factor; // of the self-weight case in the output load case
    // M along the head beam (kN cm, x from its left end), up to one sign.
    std::function<double(double)> moment;
};
void PrintTo(const WallWeightCase& c, std::ostream* os)
{
    *os << c.name;
}

// The head beam's uniform load of the head-beam rule and of the two-beam
// rule (weight x area over the head, over head and foot).
constexpr double qHead = Ww * Lw * Hw / Lw, qBeams = Ww * Lw * Hw / (2 * Lw);
// The point loads of the beam-ends rule: half the share of the head, 0.01 cm
// inside each end.
constexpr double Pend = 0.5 * Ww * Lw * Hw / (2 * Lw) * Lw, aEnd = 0.01;

double FixedUniform(double q, double x)
{
    return q * x * (Lw - x) / 2 - q * Lw * Lw / 12;
}
double FixedEndPoints(double x)
{
    // Two loads P at a from either end: end moments P a b / L each.
    const double b = Lw - aEnd;
    const double simple = x < aEnd ? Pend * x : (x > b ? Pend * (Lw - x) : Pend * aEnd);
    return simple - Pend * aEnd * b / Lw;
}

class WallWeightDetails : public DetailFixture, public ::testing::WithParamInterface<WallWeightCase> {};

TEST_P(WallWeightDetails, MatchTheEndForcesAndTheBeamCurve)
{
    const WallWeightCase& c = GetParam();
    doc.m_CalcOption[1] = 1; // self weight on load case 1
    auto at = [&](double x, double z, int restraint) {
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        return n;
    };
    const int a = at(0, 0, 7), b = at(Lw, 0, 7), ul = at(0, Hw, 7), ur = at(Lw, Hw, 7);
    Memb(a, b, section);
    Memb(a, ul, section);
    Memb(b, ur, section);
    std::vector<int> head;
    if (c.splitHead) {
        const int m = at(Lw / 2, Hw, 0);
        Memb(ul, m, section);
        head.push_back(doc.GetRecordCount<CMemb>() - 1);
        Memb(m, ur, section);
        head.push_back(doc.GetRecordCount<CMemb>() - 1);
    } else {
        Memb(ul, ur, section);
        head.push_back(doc.GetRecordCount<CMemb>() - 1);
    }
    CWall w;
    const int corners[4] = {a, b, ul, ur};
    std::copy(corners, corners + 4, w.m_nCorner);
    w.m_byMethod = CWall::kNone;
    w.m_dThickness = 15;
    w.m_dWeightPerArea = Ww;
    w.m_nLoadRule = c.rule;
    doc.AddWall(w);
    ASSERT_TRUE(Analyse()) << c.name;

    const CComb comb(L"case", 1, c.factor);
    const double F = UnitSystem::Factor(UnitSystem::Force), Mf = UnitSystem::Factor(UnitSystem::Moment);
    const double scale = std::fabs(c.moment(0)) + std::fabs(c.moment(Lw / 2));
    for (int m : head) {
        // M's sign follows the member's own axes: one sign per member.
        double sign = 0;
        // The member's end i and its direction along the beam (the document
        // puts the lower node number at end i).
        const CMemb* memb = doc.PeekRecord<CMemb>(m);
        const double xi = doc.PeekRecord<CNode>(memb->nodeI)->x / 100.0;
        const double dir = doc.PeekRecord<CNode>(memb->nodeJ)->x / 100.0 > xi ? 1 : -1;
        CDetailStrs d(doc, m, &comb, CDetailStrs::kFrameDiagram);
        EXPECT_GT(d.GetWallWeightCount(), 0) << c.name;
        const int n = d.GetPositionCount();
        std::vector<SectionForces> s(static_cast<size_t>(n));
        d.CalcStresses(doc, s.data(), nullptr, nullptr);
        double E[CComb::kStrsCount];
        comb.GetMembStrs(doc, m, E);
        const double tolF = 1e-9 * Ww * Lw * Hw * c.factor / F, tolM = 1e-9 * scale * c.factor / Mf;
        EXPECT_NEAR(s.front().N, E[kNi] / F, tolF) << c.name;
        EXPECT_NEAR(s.front().Q, E[kQi] / F, tolF) << c.name;
        EXPECT_NEAR(s.front().M, E[kCi] / Mf, tolM) << c.name;
        EXPECT_NEAR(s.back().N, -E[kNj] / F, tolF) << c.name;
        EXPECT_NEAR(s.back().Q, -E[kQj] / F, tolF) << c.name;
        EXPECT_NEAR(s.back().M, -E[kCj] / Mf, tolM) << c.name;
        for (int k = 0; k < n; ++k) {
            const double x = xi + dir * std::abs(d.GetPosition(k)) / 100.0;
            const double expected = c.factor * c.moment(x) / Mf;
            if (sign == 0 && std::fabs(expected) > 1e-3 * scale / Mf)
                sign = s[size_t(k)].M * expected < 0 ? -1 : 1;
            EXPECT_NEAR(s[size_t(k)].M, sign * expected, 1e-6 * scale * c.factor / Mf) << c.name << " M at " << x;
        }
    }

    // A case without the self-weight load takes no wall weight.
    const CComb other(L"other", 0, 1.0);
    CDetailStrs none(doc, head.front(), &other, CDetailStrs::kFrameDiagram);
    EXPECT_EQ(none.GetWallWeightCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallWeightDetails,
    ::testing::Values(
        WallWeightCase{"head beam", CWall::kHeadBeam, false, 1.0, [](double x) { return FixedUniform(qHead, x); }},
        WallWeightCase{"head beam over a chain of two members, factor 1.5", CWall::kHeadBeam, true, 1.5,
                       [](double x) { return FixedUniform(qHead, x); }},
        WallWeightCase{"both beams", CWall::kBeams, false, 1.0, [](double x) { return FixedUniform(qBeams, x); }},
        WallWeightCase{"both beams, chain", CWall::kBeams, true, 1.0,
                       [](double x) { return FixedUniform(qBeams, x); }},
        WallWeightCase{"beam ends", CWall::kBeamEnds, false, 1.0, FixedEndPoints}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace

} // namespace zuv2_detail_strs_test
