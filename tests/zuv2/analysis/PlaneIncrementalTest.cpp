// The incremental analysis against plastic theory (collapse loads and hinge
// order of small frames), equilibrium at every step, the end reasons, the
// refusals, and the result case with its output load through the command.
#include "tests/zuv2/analysis/PlaneFrameFixture.h"

#include "framework/base/Services.h"
#include "zuv2/analysis/PlaneIncremental.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/IncrementalIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

constexpr double kE = 20500, kG = 7900;
constexpr int kFixed = 7, kRoller = 2; // X Z R held; Z held
constexpr double kMp = 3000;           // the plastic moment as typed (shown unit)
constexpr double kH = 10;              // lateral increment load, kN

// A progress sink that asks to stop from its n-th poll on.
class CancelAfter : public ProgressSink {
public:
    explicit CancelAfter(int polls) : m_left(polls) {}
    void SetPos(int) override {}
    void SetStatus(const CString&) override {}
    bool CancelRequested() override { return --m_left < 0; }

private:
    int m_left;
};

class Incremental : public PlaneFrameFixture {
public:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        AddFrameSection({kE, kG, 0.0, 200, 100, 40000});
    }

    // The strengths of every member through the member-strength command
    // (shown values); unchecked slots keep their defaults.
    void Strengths(const std::vector<std::pair<int, double>>& slots)
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(TRUE); });
        ASSERT_TRUE(doc.OnMemberStrength([&](StrengthEntry& e) {
            for (int k = 0; k < 8; ++k)
                e.checked[k] = false;
            for (auto [slot, value] : slots) {
                e.value[slot] = value;
                e.checked[slot] = true;
            }
            return true;
        }));
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
    }
    void Bending(double shown) { Strengths({{4, shown}, {5, shown}, {6, shown}, {7, shown}}); }
    // The plastic moment as stored (kN cm).
    double Mp() { return doc.PeekRecord<CMemb>(0)->strength[CMemb::kMyuPlusI]; }

    // The stress analysis of every basic load case.
    void Analyse()
    {
        PlaneQuestions q;
        q.unusedLoadCase = [](const Message&) { return false; };
        q.unstableRows = [](const Message&) { return false; };
        PlaneStressRun run(doc, q);
        ASSERT_TRUE(run.Run().ok());
    }
    IncrementalOutcome Increment(IncrementalSettings s)
    {
        IncrementalQuestions q;
        q.cancel = [](const Message&) { return true; };
        q.ignoreOtherLoads = [this](const Message& m) {
            asked.push_back(m.Format());
            return ignoreOthers;
        };
        q.notice = [this](const Message& m) { asked.push_back(m.Format()); };
        PlaneIncrementalRun run(doc, q);
        return run.Run(s);
    }
    static IncrementalSettings Settings(int load, int n = 1, int limit = 0, int longTerm = -1)
    {
        IncrementalSettings s;
        s.longTerm = longTerm;
        s.incrementLoad = load;
        s.driftDenominator = n;
        s.stepLimit = limit;
        return s;
    }

    // A new document with the portal of span 400 and its strengths.
    void FreshPortal()
    {
        doc.OnNewDocument();
        SetUp();
        Portal(400);
        Bending(kMp);
    }

    // The portal with a long-term mid-span load (load 0, output load "LT",
    // the last) whose moments exceed the strengths.
    void PortalBeyondItsStrengthUnderLongTermLoad()
    {
        Portal(400);
        Bending(kMp);
        Force(3, 0, 0, -100 * Mp() / 400);
        doc.AddComb(L"LT", 0, 1.0);
        Analyse();
    }

    int Extra() const { return doc.m_nBasicLoadCount; }
    const CDisp& Disp(int node, int load) { return *doc.m_DispArray[load * doc.GetRecordCount<CNode>() + node]; }
    const CSprt& Reaction(int node, int load) { return *doc.m_SprtArray[load * doc.GetRecordCount<CNode>() + node]; }
    const CStrs& Forces(int member, int load)
    {
        return *doc.m_StrsArray[load * doc.m_ZUV.count[PlaneHeaderFields::kResultStride] + member];
    }

    // The sign s of the rotation (u, w, r) = (-s z, s x, 1) that moves a
    // member without forces: the moment of a force (px, pz) at (x, z) is
    // s (x pz - z px).
    double RotationSign()
    {
        Matrix6 k;
        const CMemb* m = doc.PeekRecord<CMemb>(0);
        const CNode* a = doc.PeekRecord<CNode>(m->nodeI);
        const CNode* b = doc.PeekRecord<CNode>(m->nodeJ);
        const double len = std::hypot(b->x - a->x, b->z - a->z) / 100.0;
        CMemb intact(*m); // without the run's hinges
        std::fill(std::begin(intact.m_fFactor), std::end(intact.m_fFactor), 1.0f);
        intact.GetStiffnessMatrix(doc, *m->GetSection(doc), *m->GetMaterial(doc), k);
        const double turn[6] = {0, 0, 1, 0, len, 1};
        double r = 0;
        for (int c = 0; c < 6; ++c)
            r += k(1, c) * turn[c];
        return std::fabs(r) < 1e-6 * k(1, 1) * len ? 1.0 : -1.0;
    }
    // The extra case's reactions balance factor x the increment's nodal
    // loads in X, Z and moment about the origin.
    void ExpectBalance(int load, double factor, const std::string& what)
    {
        const double s = RotationSign();
        double fx = 0, fz = 0, m = 0, scale = 1;
        auto add = [&](const CNode* n, double px, double pz, double mm) {
            const double x = n->x / 100.0, z = n->z / 100.0;
            fx += px;
            fz += pz;
            m += mm + s * (x * pz - z * px);
            scale = std::max({scale, std::fabs(px), std::fabs(pz)});
        };
        for (int i = 0; i < doc.GetRecordCount<CNode>(); ++i) {
            const CSprt& r = Reaction(i, Extra());
            add(doc.PeekRecord<CNode>(i), r.m_dValue[0], r.m_dValue[1], r.m_dValue[2]);
        }
        doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) {
            if (l.m_nLoadNo == load)
                add(doc.PeekRecord<CNode>(l.m_nNode), factor * l.m_dPX, factor * l.m_dPZ, factor * l.m_dMY);
        });
        EXPECT_NEAR(fx, 0, 1e-7 * scale) << what;
        EXPECT_NEAR(fz, 0, 1e-7 * scale) << what;
        EXPECT_NEAR(m, 0, 1e-7 * scale * 1000) << what;
    }

    // A fixed-base portal of span = height = L, its beam split at
    // mid-span: nodes 0 (left foot), 1 (right foot), 2 (left head), 3
    // (mid-span), 4 (right head); members 0 and 1 the columns from their
    // feet, 2 and 3 the beam's halves; the lateral load H on load 1 at the
    // left head.
    void Portal(double L)
    {
        At(0, 0, kFixed);
        At(L, 0, kFixed);
        At(0, L);
        At(L / 2, L);
        At(L, L);
        Bar(0, 2);
        Bar(1, 4);
        Bar(2, 3);
        Bar(3, 4);
        Force(2, 1, kH, 0);
    }

    bool ignoreOthers = true;
    std::vector<CString> asked;
};

// ---- the shared elimination's incremental pivot rule ----

TEST(IncrementalPivotRule, OnlyAnExactZeroStopsAndTheLastRowIsNamed)
{
    struct Case {
        const char* name;
        double d0, d1;
        bool exact;
        BandStatus status;
        int equation;
    } cases[] = {
        {"tiny pivot, usual rule", 1e-25, 1.0, false, BandStatus::Unstable, 0},
        {"tiny pivot, exact rule", 1e-25, 1.0, true, BandStatus::Done, -1},
        {"zero pivot, exact rule", 0.0, 1.0, true, BandStatus::Unstable, 0},
        {"zero last diagonal, exact rule", 1.0, 0.0, true, BandStatus::Unstable, 1},
    };
    for (const Case& c : cases) {
        BandMatrix K;
        K.Allocate(2, 2);
        *K.StiffnessAt(0, 0) = c.d0;
        *K.StiffnessAt(1, 1) = c.d1;
        FactorOptions options;
        options.exactZeroPivot = c.exact;
        const BandResult r = FactorBand(K, {}, options);
        EXPECT_EQ(r.status, c.status) << c.name;
        if (!r.ok()) {
            EXPECT_EQ(r.equation, c.equation) << c.name;
        }
    }
}

// ---- plastic theory ----

// A fixed-base cantilever of height h under a tip load H yields at its base
// in the first step at Mp / (H h); nothing more counts.
TEST_F(Incremental, CantileverYieldsAtTheBaseAtItsPlasticMoment)
{
    const double h = 300;
    At(0, 0, kFixed);
    At(0, h);
    Bar(0, 1);
    Force(1, 1, kH, 0);
    Bending(kMp);
    Analyse();
    const IncrementalOutcome r = Increment(Settings(1));
    ASSERT_TRUE(r.status.ok());
    EXPECT_EQ(r.steps, 1);
    EXPECT_NEAR(r.totalFactor, Mp() / (kH * h), 1e-3 * Mp() / (kH * h));
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[2], 1);
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[3], 0);
    // The hinged cantilever's last equation (the head's rotation) has no
    // stiffness left: the zero last diagonal.
    EXPECT_EQ(r.reason, IncrementalEnd::ZeroDivision);
}

// A bar with an axial strength Nu reaches it at Nu / P, in tension and in
// compression.
TEST_F(Incremental, BarReachesItsAxialStrength)
{
    for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        doc.OnNewDocument();
        SetUp();
        const double L = 400, P = 50, Nu = 800;
        At(0, 0, kFixed);
        At(L, 0, kRoller | 4);
        Bar(0, 1);
        Force(1, 1, sign * P, 0);
        Strengths({{0, Nu}, {1, Nu}});
        Analyse();
        const IncrementalOutcome r = Increment(Settings(1, 1, 1));
        ASSERT_EQ(r.steps, 1);
        EXPECT_NEAR(r.totalFactor, Nu / P, 1e-3 * Nu / P);
        EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[0], 1);
        EXPECT_EQ(r.reason, IncrementalEnd::StepLimit);
    }
}

// The portal under a lateral load collapses by sway, lambda H L = 4 Mp, its
// bases yielding before the heads; with a long-term load V = 5 Mp / L at
// mid-span the combined mechanism governs, lambda H L = 6 Mp - V L / 2.
TEST_F(Incremental, PortalCollapsesBySwayOrByTheCombinedMechanism)
{
    struct Case {
        const char* name;
        double vTimesLOverMp; // the long-term load V L / Mp (0: none)
        double collapseTimesLOverMp; // lambda H L / Mp
    } cases[] = {
        {"sway", 0.0, 4.0},
        {"combined", 5.0, 6.0 - 2.5},
    };
    const double L = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        SetUp();
        Portal(L);
        Bending(kMp);
        const double mp = Mp();
        const double V = c.vTimesLOverMp * mp / L;
        if (V != 0)
            Force(3, 0, 0, -V);
        doc.AddComb(L"LT", 0, V != 0 ? 1.0 : 0.0);
        Analyse();
        if (V != 0) {
            for (int m = 0; m < 4; ++m)
                for (int t : {2, 5})
                    ASSERT_LT(std::fabs(Forces(m, 0).m_dValue[t]), mp) << "member " << m;
        }
        const int combs = doc.GetRecordCount<CComb>();
        const IncrementalOutcome r = Increment(Settings(1, 1, 0, V != 0 ? combs - 1 : -1));
        ASSERT_TRUE(r.status.ok());
        const double expected = c.collapseTimesLOverMp * mp / (kH * L);
        EXPECT_NEAR(r.totalFactor, expected, 1e-3 * expected);
        EXPECT_EQ(r.reason, IncrementalEnd::Mechanism);
        // The result case holds the increment alone, in equilibrium with it.
        ExpectBalance(1, r.totalFactor, c.name);
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(Forces(m, Extra()).m_dValue[CStrs::kFurther1], 0.0);
            EXPECT_EQ(Forces(m, Extra()).m_dValue[CStrs::kFurther2], 0.0);
        }
        const CMemb* left = doc.PeekRecord<CMemb>(0);
        const CMemb* right = doc.PeekRecord<CMemb>(1);
        // Both feet yield.
        EXPECT_GT(left->yieldMark[2], 0);
        EXPECT_GT(right->yieldMark[2], 0);
        if (V == 0) {
            // The sway mechanism: the feet before the heads.
            EXPECT_LT(left->yieldMark[2], left->yieldMark[3]);
            EXPECT_LT(right->yieldMark[2], right->yieldMark[3]);
        } else {
            // The combined mechanism: a hinge at mid-span and at the leeward head.
            const CMemb* b1 = doc.PeekRecord<CMemb>(2);
            const CMemb* b2 = doc.PeekRecord<CMemb>(3);
            EXPECT_TRUE(b1->yieldMark[3] > 0 || b2->yieldMark[2] > 0);
            EXPECT_TRUE(right->yieldMark[3] > 0 || b2->yieldMark[3] > 0);
        }
    }
}

// A propped cantilever under a mid-span load: the fixed end yields first at
// lambda = 16 Mp / (3 P L), the mid-span next at collapse, 6 Mp / (P L).
TEST_F(Incremental, ProppedCantileverFormsItsHingesInOrder)
{
    const double L = 600, P = 20;
    At(0, 0, kFixed);
    At(L / 2, 0);
    At(L, 0, kRoller);
    Bar(0, 1);
    Bar(1, 2);
    Force(1, 1, 0, -P);
    Bending(kMp);
    Analyse();
    const double mp = Mp();
    const IncrementalOutcome r = Increment(Settings(1));
    ASSERT_TRUE(r.status.ok());
    ASSERT_EQ(r.steps, 2);
    EXPECT_NEAR(r.stepFactors[0], 16 * mp / (3 * P * L), 1e-3 * mp / (P * L));
    EXPECT_NEAR(r.totalFactor, 6 * mp / (P * L), 6e-3 * mp / (P * L));
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[2], 1);
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[3], 2);
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->yieldMark[3], 0); // the roller end stays free
}

// Runs with step limits 1, 2, 3, ... reproduce the first steps of the full
// run; at each, the extra case's reactions balance the applied loads and
// its member forces after the first step are the elastic forces of the
// increment scaled by the step's factor.
TEST_F(Incremental, EveryStepIsInEquilibrium)
{
    const double L = 400;
    Portal(L);
    Bending(kMp);
    Analyse();
    const IncrementalOutcome full = Increment(Settings(1));
    ASSERT_GE(full.steps, 2);
    for (int limit = 1; limit <= full.steps; ++limit) {
        const IncrementalOutcome r = Increment(Settings(1, 1, limit));
        ASSERT_EQ(r.steps, limit);
        for (int k = 0; k < limit; ++k)
            EXPECT_NEAR(r.stepFactors[size_t(k)], full.stepFactors[size_t(k)], 1e-9 * full.totalFactor);
        ExpectBalance(1, r.totalFactor, "step " + std::to_string(limit));
        if (limit == 1) {
            for (int m = 0; m < 4; ++m)
                for (int t = 0; t < 6; ++t)
                    EXPECT_NEAR(Forces(m, Extra()).m_dValue[t], r.totalFactor * Forces(m, 1).m_dValue[t],
                                1e-6 * Mp())
                        << "member " << m << " value " << t;
        }
    }
}

// The supports and elements of every kind keep the steps in equilibrium:
// the reactions (a spring's force among them) balance the increment.
TEST_F(Incremental, StepsBalanceWithSpringsSkewedSupportsGroupsAndWalls)
{
    struct Case {
        const char* name;
        std::function<void(Incremental&)> change;
    } cases[] = {
        {"spring foot", [](Incremental& t) {
             t.doc.PeekRecord<CNode>(1)->restraint = 0;
             CSprg sp;
             sp.node = 1;
             sp.k[0] = 1000;
             sp.k[1] = 1000;
             sp.k[2] = 1e7;
             t.doc.AddSprg(sp);
         }},
        {"skewed roller foot", [](Incremental& t) {
             t.doc.PeekRecord<CNode>(1)->restraint = 1;
             t.doc.PeekRecord<CNode>(1)->skewAngle = 30;
         }},
        {"heads tied in X", [](Incremental& t) {
             CGroup g;
             g.m_nFlags = 1;
             g.AddNode(2);
             g.AddNode(4);
             t.doc.AddGroup(g);
         }},
        {"braces in the bay", [](Incremental& t) {
             CWall w;
             w.m_nCorner[0] = 0;
             w.m_nCorner[1] = 1;
             w.m_nCorner[2] = 2;
             w.m_nCorner[3] = 4;
             w.m_byMethod = 0;
             w.m_dThickness = 1;
             w.m_nMaterial = t.doc.GetRecordCount<CMate>() - 1;
             t.doc.AddWall(w);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPortal();
        c.change(*this);
        Analyse();
        const IncrementalOutcome r = Increment(Settings(1, 1, 3));
        ASSERT_TRUE(r.status.ok());
        ASSERT_GT(r.steps, 0);
        ExpectBalance(1, r.totalFactor, c.name);
    }
}

// ---- end reasons ----

TEST_F(Incremental, EndReasons)
{
    struct Case {
        const char* name;
        std::function<void(Incremental&)> build;
        IncrementalSettings settings;
        IncrementalEnd reason;
        std::function<void(Incremental&, const IncrementalOutcome&)> check;
    };
    const double h = 300;
    auto cantilever = [h](Incremental& t) {
        t.At(0, 0, kFixed);
        t.At(0, h);
        t.Bar(0, 1);
        t.Force(1, 1, kH, 0);
    };
    // A horizontal cantilever (no storey height) with a tip load in Z.
    auto beam = [](Incremental& t) {
        t.At(0, 0, kFixed);
        t.At(300, 0);
        t.Bar(0, 1);
        t.Force(1, 1, 0, -kH);
    };
    const Case cases[] = {
        {"step limit", cantilever, Settings(1, 1, 1), IncrementalEnd::StepLimit,
         [](Incremental&, const IncrementalOutcome& r) { EXPECT_EQ(r.steps, 1); }},
        {"drift", [&](Incremental& t) { cantilever(t); t.Bending(1e8); }, Settings(1, 200),
         IncrementalEnd::Drift,
         [h](Incremental& t, const IncrementalOutcome& r) {
             EXPECT_EQ(r.steps, 1);
             const double drift = t.Disp(1, t.Extra()).d[0] - t.Disp(0, t.Extra()).d[0];
             EXPECT_NEAR(std::fabs(drift) / h, 1.0 / 200, 1e-12);
         }},
        {"displacement limit",
         [&](Incremental& t) {
             beam(t);
             t.Bending(1e8);
             t.doc.m_CalcOption[7] = 2;
         },
         Settings(1), IncrementalEnd::DisplacementLimit,
         [](Incremental& t, const IncrementalOutcome& r) {
             EXPECT_EQ(r.steps, 1);
             EXPECT_NEAR(std::fabs(t.Disp(1, t.Extra()).d[1]), 2.0, 1e-12);
         }},
        {"nothing can yield",
         [&](Incremental& t) {
             beam(t);
             t.doc.ForEachRecord<CMemb>([](CMemb& m, int) { std::fill(std::begin(m.strength), std::end(m.strength), 0.0f); });
         },
         Settings(1), IncrementalEnd::NotCollapsed,
         [](Incremental& t, const IncrementalOutcome& r) {
             EXPECT_EQ(r.steps, 0);
             EXPECT_EQ(t.doc.m_DispArray.GetSize(), (t.Extra() + 1) * t.doc.GetRecordCount<CNode>());
         }},
        {"mechanism",
         [](Incremental& t) {
             t.Portal(400);
             t.Bending(kMp);
         },
         Settings(1), IncrementalEnd::Mechanism,
         [](Incremental& t, const IncrementalOutcome& r) {
             EXPECT_GE(r.steps, 2);
             EXPECT_NEAR(r.totalFactor, 4 * t.Mp() / (kH * 400), 1e-3 * 4 * t.Mp() / (kH * 400));
         }},
        {"zero last diagonal", cantilever, Settings(1), IncrementalEnd::ZeroDivision,
         [](Incremental&, const IncrementalOutcome& r) { EXPECT_EQ(r.steps, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        SetUp();
        c.build(*this);
        Analyse();
        const IncrementalOutcome r = Increment(c.settings);
        ASSERT_TRUE(r.status.ok());
        EXPECT_EQ(r.reason, c.reason);
        c.check(*this, r);
    }
}

// A cancel confirmed during the run keeps the records of the steps done.
TEST_F(Incremental, CancelKeepsTheRecordsOfTheStepsDone)
{
    Portal(400);
    Bending(kMp);
    Analyse();
    const IncrementalOutcome full = Increment(Settings(1));
    for (int polls : {0, 40}) {
        SCOPED_TRACE(polls);
        CancelAfter sink(polls);
        ProgressScope scope(sink);
        const IncrementalOutcome r = Increment(Settings(1));
        ASSERT_TRUE(r.status.ok());
        EXPECT_EQ(r.reason, IncrementalEnd::Cancelled);
        EXPECT_LT(r.steps, full.steps);
        EXPECT_EQ(doc.m_DispArray.GetSize(), (Extra() + 1) * doc.GetRecordCount<CNode>());
        if (r.steps > 0)
            ExpectBalance(1, r.totalFactor, "cancelled");
    }
}

// ---- refusals: each leaves the previous incremental result ----

TEST_F(Incremental, RefusalsLeaveThePreviousResult)
{
    struct Case {
        const char* name;
        std::function<void(Incremental&)> change;
        unsigned message; // 0: the question about the other loads, answered No
        int load;
    } cases[] = {
        {"uplift", [](Incremental& t) { t.doc.PeekRecord<CNode>(0)->restraint |= 1 << PlaneNodeFields::kUpliftBit; },
         strid::kMsgNoUpliftInIncremental, 1},
        {"no nodal load", [](Incremental&) {}, strid::kMsgNoIncrementLoad, 3},
        {"member load, No", [](Incremental& t) {
             CMLoad l(t.doc, 0, 1);
             l.m_dP[0] = -1;
             t.doc.AddMLoad(l);
         }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPortal();
        Analyse();
        ASSERT_GT(Increment(Settings(1)).steps, 0);
        const int records = doc.m_DispArray.GetSize();
        const int mark = doc.PeekRecord<CMemb>(0)->yieldMark[2];
        c.change(*this);
        ignoreOthers = false;
        asked.clear();
        const IncrementalOutcome r = Increment(Settings(c.load));
        ignoreOthers = true;
        EXPECT_FALSE(r.started);
        if (c.message) {
            EXPECT_EQ(r.status.message().Id(), c.message);
        } else {
            EXPECT_EQ(r.status.outcome(), StepStatus::Outcome::Stopped);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], Message::Of(strid::kMsgIgnoreOtherLoads).Format());
        }
        EXPECT_EQ(doc.m_DispArray.GetSize(), records);
        EXPECT_EQ(doc.PeekRecord<CMemb>(0)->yieldMark[2], mark);
    }
}

// Yes to the question runs with the increment's nodal loads only: the
// member load of the same number changes nothing.
TEST_F(Incremental, OtherLoadsOfTheIncrementAreIgnoredOnYes)
{
    FreshPortal();
    Analyse();
    const IncrementalOutcome plain = Increment(Settings(1));
    FreshPortal();
    CMLoad l(doc, 2, 1);
    l.m_dP[0] = -5;
    doc.AddMLoad(l);
    Analyse();
    asked.clear();
    const IncrementalOutcome r = Increment(Settings(1));
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(r.status.ok());
    EXPECT_EQ(r.steps, plain.steps);
    EXPECT_NEAR(r.totalFactor, plain.totalFactor, 1e-9 * plain.totalFactor);
}

// Long-term forces beyond a strength: the member is selected, no step is
// made and no record stored.
TEST_F(Incremental, LongTermForcesBeyondAStrengthSelectTheMember)
{
    PortalBeyondItsStrengthUnderLongTermLoad();
    const IncrementalOutcome r = Increment(Settings(1, 1, 0, doc.GetRecordCount<CComb>() - 1));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.longTermBeyond);
    EXPECT_EQ(r.steps, 0);
    EXPECT_EQ(doc.m_DispArray.GetSize(), Extra() * doc.GetRecordCount<CNode>());
    bool any = false;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { any = any || m.IsSelected(); });
    EXPECT_TRUE(any);
}

// ---- the command ----

class IncrementalCommand : public Incremental {
protected:
    IncrementalQuestion Answer(int longTerm, int load, int n, int limit)
    {
        return [=, this](IncrementalEntry& e) {
            offered = e;
            e.longTerm = longTerm;
            e.incrementLoad = load;
            e.driftDenominator = n;
            e.stepLimit = limit;
            return true;
        };
    }
    IncrementalEntry offered;
};

// Long-term forces beyond a strength: 3130, then the summary with step 0
// and the mechanism as its reason; no result.
TEST_F(IncrementalCommand, LongTermForcesBeyondAStrengthEndAtStepZero)
{
    PortalBeyondItsStrengthUnderLongTermLoad();
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(doc.OnIncrementalAnalysis(Answer(doc.GetRecordCount<CComb>() - 1, 1, 1, 0)), 0);
    ChoiceList reasons;
    LoadResStringList(strid::kIncrementalEndReasons, reasons);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(strid::kMsgLongTermBeyondStrength));
    EXPECT_EQ(boxes.Texts()[1], Message::Of(strid::kMsgIncrementalSummary, 0, reasons[0]).Format());
    EXPECT_EQ(doc.m_nIncrementSteps, 0);
    EXPECT_EQ(doc.m_DispArray.GetSize(), Extra() * doc.GetRecordCount<CNode>());
}

TEST_F(IncrementalCommand, WithoutStressResultsAsksForThemAndChangesNothing)
{
    Portal(400);
    ScriptedMessageBoxes boxes;
    bool askedEntry = false;
    EXPECT_EQ(doc.OnIncrementalAnalysis([&](IncrementalEntry&) { return askedEntry = true; }), 0);
    EXPECT_FALSE(askedEntry);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(strid::kMsgIncrementalNeedsResults));
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
}

// The result's output load is made once, holds the long-term pairs and the
// result case, and is reused by a second run; the step count, the total
// factor and the yield steps survive saving and reopening.
TEST_F(IncrementalCommand, MakesOrReusesTheResultCaseWhichIsSavedWithTheDocument)
{
    struct Case {
        const char* name;
        bool longTerm;
    } cases[] = {{"no long-term load", false}, {"long-term load", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshPortal();
        Force(3, 0, 0, -1);
        doc.AddComb(L"LT", 0, 1.0);
        Analyse();
        ScriptedMessageBoxes boxes;
        const int before = doc.GetRecordCount<CComb>();
        const int lt = c.longTerm ? before - 1 : -1;
        const int steps = doc.OnIncrementalAnalysis(Answer(lt, 1, 1, 0));
        ASSERT_GT(steps, 0);
        ASSERT_EQ(offered.outputLoads.size(), size_t(before));
        ASSERT_EQ(doc.GetRecordCount<CComb>(), before + 1);
        const CComb* made = doc.GetComb(before);
        EXPECT_EQ(made->GetName(), LoadResString(strid::kIncrementalCaseName));
        EXPECT_TRUE(made->m_bIncremental);
        EXPECT_TRUE(made->m_bDrift);
        EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, before);
        const int pair = c.longTerm ? 1 : 0;
        EXPECT_EQ(made->m_nLoad[pair], Extra());
        EXPECT_EQ(made->m_dFactor[pair], 1.0);
        EXPECT_EQ(made->m_dFactor[c.longTerm ? 0 : 1], c.longTerm ? 1.0 : 0.0);
        EXPECT_EQ(doc.m_nIncrementSteps, steps);
        const CString summary = boxes.Texts().back();
        EXPECT_NE(summary.Find(CString::Formatted(L"%i", steps)), -1);

        // A second run replaces the result case and reuses the output load.
        const double total = doc.GetIncTotalFactor();
        EXPECT_GT(total, 0);
        EXPECT_EQ(doc.OnIncrementalAnalysis(Answer(lt, 1, 1, 0)), steps);
        EXPECT_EQ(doc.GetRecordCount<CComb>(), before + 1);
        EXPECT_EQ(doc.m_DispArray.GetSize(), (Extra() + 1) * doc.GetRecordCount<CNode>());
        EXPECT_DOUBLE_EQ(doc.GetIncTotalFactor(), total);

        const std::vector<uint8_t> bytes = doc.SaveDocumentData();
        CZUV2Doc read;
        ASSERT_TRUE(read.OpenDocumentData(bytes, L"incremental.zu2"));
        g_pDoc = &doc;
        EXPECT_EQ(read.m_nIncrementSteps, steps);
        EXPECT_DOUBLE_EQ(read.GetIncTotalFactor(), total);
        EXPECT_EQ(read.GetIncLongTerm(), lt);
        EXPECT_EQ(read.m_DispArray.GetSize(), doc.m_DispArray.GetSize());
        EXPECT_EQ(read.m_StrsArray.GetSize(), doc.m_StrsArray.GetSize());
        for (int m = 0; m < 4; ++m) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(read.PeekRecord<CMemb>(m)->yieldMark[k], doc.PeekRecord<CMemb>(m)->yieldMark[k]);
            EXPECT_EQ(read.m_StrsArray[Extra() * 4 + m]->m_dValue[2], Forces(m, Extra()).m_dValue[2]);
        }
        EXPECT_TRUE(read.GetComb(before)->m_bIncremental);

        // One undo takes the new output load back.
        doc.OnEditUndo();
        EXPECT_EQ(doc.GetRecordCount<CComb>(), before);
    }
}

// A long-term output load with all ten pairs in use leaves no pair for the
// run's load case. The run's results are stored as its extra load case, but
// no output load is made: a copy without that case would show the long-term
// stresses under the name "増分解析", and a copy equal to the long-term
// output load would be found as that load itself and renamed. The user's
// output loads stay as they were.
TEST_F(IncrementalCommand, EveryPairOfTheLongTermLoadInUseMakesNoResultCase)
{
    FreshPortal();
    Force(3, 0, 0, -1);
    doc.AddComb(L"LT", 0, 0.1);
    CComb* lt = doc.GetComb(doc.GetRecordCount<CComb>() - 1);
    for (int t = 0; t < CComb::kPairCount; ++t) {
        lt->m_nLoad[t] = 0;
        lt->m_dFactor[t] = 0.1;
    }
    Analyse();
    const int count = doc.GetRecordCount<CComb>();
    const CComb before = *doc.GetComb(count - 1);
    ScriptedMessageBoxes boxes;
    const int steps = doc.OnIncrementalAnalysis(Answer(count - 1, 1, 1, 0));
    ASSERT_GT(steps, 0);
    EXPECT_EQ(doc.m_nIncrementSteps, steps);
    EXPECT_EQ(doc.m_DispArray.GetSize(), (Extra() + 1) * doc.GetRecordCount<CNode>()) << "the run's load case";
    ASSERT_EQ(doc.GetRecordCount<CComb>(), count);
    const CComb* after = doc.GetComb(count - 1);
    EXPECT_EQ(after->GetName(), CString(L"LT"));
    EXPECT_FALSE(after->m_bIncremental);
    EXPECT_EQ(after->m_bDrift, before.m_bDrift);
    for (int t = 0; t < CComb::kPairCount; ++t) {
        EXPECT_EQ(after->m_nLoad[t], before.m_nLoad[t]) << t;
        EXPECT_EQ(after->m_dFactor[t], before.m_dFactor[t]) << t;
    }
}

} // namespace
