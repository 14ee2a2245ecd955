// The plane frame's linear analysis against closed forms of small frames, with
// the equilibrium of reactions and loads in every case, and the messages of
// unstable frames, pinned nodes, rows without stiffness and the limits.
#include "tests/support/RecordingProgress.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/analysis/PlaneFrameFixture.h"

#include "framework/base/Services.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/EngineIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

constexpr double E = 20500, G = 7900, A = 100, As = 60, I = 20000, ALPHA = 1.2e-5;
constexpr double L = 400; // cm

bool Near(double value, double expected, double rel = 1e-9)
{
    return std::fabs(value - expected) <= rel * std::max(std::fabs(expected), 1e-12);
}

// The closed-form table builds its models through this fixture's helpers.
class PlaneRun : public PlaneFrameFixture {
public:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        AddFrameSection({E, G, ALPHA, A, As, I});
    }

    void Uniform(int member, int load, double w)
    {
        CMLoad l(doc, member, load);
        l.m_dP[0] = w;
        doc.AddMLoad(l);
    }

    // A wall on corners foot-left, foot-right, head-left, head-right.
    int Panel(int ll, int lr, int ul, int ur, BYTE method, double thickness = 15)
    {
        CWall w;
        w.m_nCorner[0] = ll;
        w.m_nCorner[1] = lr;
        w.m_nCorner[2] = ul;
        w.m_nCorner[3] = ur;
        w.m_byMethod = method;
        w.m_dThickness = thickness;
        w.m_nMaterial = doc.GetRecordCount<CMate>() - 1;
        doc.AddWall(w);
        return doc.GetRecordCount<CWall>() - 1;
    }
    const CStrs& WallForces(int wall, int load = 0)
    {
        return Forces(doc.GetRecordCount<CMemb>() + wall, load);
    }

    StepStatus Run()
    {
        PlaneQuestions q;
        q.unstableRows = [this](const Message& m) {
            asked.push_back(m.Format());
            return stopAtRows;
        };
        q.unusedLoadCase = [this](const Message& m) {
            asked.push_back(m.Format());
            return false;
        };
        q.cancel = [](const Message&) { return true; };
        PlaneStressRun run(doc, q);
        return run.Run();
    }

    const CDisp& Disp(int node, int load = 0) { return *doc.m_DispArray[load * doc.GetRecordCount<CNode>() + node]; }
    const CSprt& Reaction(int node, int load = 0) { return *doc.m_SprtArray[load * doc.GetRecordCount<CNode>() + node]; }
    const CStrs& Forces(int member, int load = 0)
    {
        return *doc.m_StrsArray[load * doc.m_ZUV.count[PlaneHeaderFields::kResultStride] + member];
    }

    // The sign s of the rigid rotation (u, w, rotation) = (-s z, s x, 1) that
    // the member stiffness leaves without force.
    double RotationSign()
    {
        Matrix6 k;
        const SectionStiffness st{A, As, I, E, G};
        const CMemb probe(0, 1, section, 0.0);
        probe.GetStiffnessMatrix(doc, st, E, k, L);
        const double mode[6] = {0, 0, 1, 0, L, 1};
        double r = 0;
        for (int c = 0; c < 6; ++c)
            r += k(1, c) * mode[c];
        return std::fabs(r) < 1e-6 ? 1.0 : -1.0;
    }

    // Reactions and applied loads (nodal loads and uniform global-Z member
    // loads) of case k balance in X, Z and moment about the origin.
    void ExpectEquilibrium(int k, double rotationSign)
    {
        double fx = 0, fz = 0, m = 0, scale = 1;
        auto add = [&](double x, double z, double px, double pz, double mm) {
            fx += px;
            fz += pz;
            m += mm + rotationSign * (x * pz - z * px);
            scale = std::max({scale, std::fabs(px), std::fabs(pz), std::fabs(mm) / L});
        };
        const int N = doc.GetRecordCount<CNode>();
        for (int i = 0; i < N; ++i) {
            const CNode* n = doc.PeekRecord<CNode>(i);
            const CSprt& r = Reaction(i, k);
            add(n->x / 100.0, n->z / 100.0, r.m_dValue[0], r.m_dValue[1], r.m_dValue[2]);
        }
        doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) {
            if (l.m_nLoadNo != k)
                return;
            const CNode* n = doc.PeekRecord<CNode>(l.m_nNode);
            add(n->x / 100.0, n->z / 100.0, l.m_dPX, l.m_dPZ, l.m_dMY);
        });
        doc.ForEachRecord<CMLoad>([&](const CMLoad& l, int) {
            if (l.m_nLoadNo != k)
                return;
            const CNode* a = doc.PeekRecord<CNode>(l.m_nNodeI);
            const CNode* b = doc.PeekRecord<CNode>(l.m_nNodeJ);
            const double len = std::hypot(b->x - a->x, b->z - a->z) / 100.0;
            add((a->x + b->x) / 200.0, (a->z + b->z) / 200.0, 0, l.m_dP[0] * len, 0);
        });
        EXPECT_NEAR(fx, 0, 1e-9 * scale) << "case " << k;
        EXPECT_NEAR(fz, 0, 1e-9 * scale) << "case " << k;
        EXPECT_NEAR(m, 0, 1e-9 * scale * L) << "case " << k;
    }

    bool stopAtRows = false;
    std::vector<CString> asked;
};

// ---- closed forms ----

struct ClosedForm {
    const char* name;
    // Builds the model; returns the computed and the expected value.
    std::function<std::pair<double, double>(PlaneRun&)> check;
};

class ClosedForms : public PlaneRun, public ::testing::WithParamInterface<ClosedForm> {};

TEST_P(ClosedForms, MatchAndBalance)
{
    const auto [value, expected] = GetParam().check(*this);
    const double sign = RotationSign();
    EXPECT_TRUE(Near(value, expected)) << GetParam().name << ": " << value << " vs " << expected;
    for (int k = 0; k < doc.m_nBasicLoadCount; ++k)
        ExpectEquilibrium(k, sign);
}

constexpr double P = 10, W = 0.05, MOMENT = 2000;

std::pair<double, double> MustRun(PlaneRun& t, std::pair<double, double> (*value)(PlaneRun&))
{
    const StepStatus s = t.Run();
    EXPECT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    if (!s.ok() || !t.doc.HasResults())
        return {1, 0};
    return value(t);
}

// A beam fixed at both far ends with the same load at its middle node in
// every case; a change from load number first on releases the bending
// restraint of the first span at that node.
void TwoSpansWithChange(PlaneRun& t, int first, int cases)
{
    const int a = t.At(0, 0, 7), b = t.At(L, 0), c = t.At(2 * L, 0, 7);
    const int m = t.Bar(a, b);
    t.Bar(b, c);
    for (int k = 0; k < cases; ++k)
        t.Force(b, k, 0, -P);
    CHinji h;
    h.member = m;
    h.loadNo = first;
    h.factor[3] = 0.0f;
    t.doc.AddHinji(h);
}

const ClosedForm kClosedForms[] = {
    {"cantilever tip force", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0);
         t.Bar(a, b);
         t.Force(b, 0, 0, -P);
         (void)a;
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{r.Disp(1).d[1], -P * L * L * L / (3 * E * I)};
         });
     }},
    {"cantilever tip force with shear deformation", [](PlaneRun& t) {
         t.doc.m_CalcOption[0] = ModelContext::kShearWithShapeFactor;
         const int a = t.At(0, 0, 7), b = t.At(L, 0);
         t.Bar(a, b);
         t.Force(b, 0, 0, -P);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{r.Disp(1).d[1], -(P * L * L * L / (3 * E * I) + P * L / (G * As))};
         });
     }},
    {"cantilever tip moment", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0);
         t.Bar(a, b);
         t.Force(b, 0, 0, 0, MOMENT);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{std::fabs(r.Disp(1).d[2]), MOMENT * L / (E * I)};
         });
     }},
    {"cantilever fixed-end moment", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0);
         t.Bar(a, b);
         t.Force(b, 0, 0, -P);
         return MustRun(t, [](PlaneRun& r) { return std::pair{std::fabs(r.Reaction(0).m_dValue[2]), P * L}; });
     }},
    {"propped cantilever under uniform load: prop", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 2);
         t.Uniform(t.Bar(a, b), 0, -W);
         return MustRun(t, [](PlaneRun& r) { return std::pair{r.Reaction(1).m_dValue[1], 3 * W * L / 8}; });
     }},
    {"propped cantilever under uniform load: fixed end", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 2);
         t.Uniform(t.Bar(a, b), 0, -W);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{std::fabs(r.Forces(0).m_dValue[CStrs::kMi]), W * L * L / 8};
         });
     }},
    {"settlement of a fixed end", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 7);
         t.Bar(a, b);
         CNDisp d;
         d.node = b;
         d.loadNo = 0;
         d.d[1] = -1.5;
         t.doc.AddNDisp(d);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{std::fabs(r.Forces(0).m_dValue[CStrs::kMi]), 6 * E * I * 1.5 / (L * L)};
         });
     }},
    {"spring support", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0);
         t.Bar(a, b);
         CSprg s;
         s.node = b;
         s.k[1] = 5.0;
         t.doc.AddSprg(s);
         t.Force(b, 0, 0, -P);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{r.Disp(1).d[1], -P / (5.0 + 3 * E * I / (L * L * L))};
         });
     }},
    {"skewed roller", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 1);
         t.doc.PeekRecord<CNode>(b)->skewAngle = 30;
         t.Bar(a, b);
         t.Force(b, 0, 0, -P);
         return MustRun(t, [](PlaneRun& r) {
             const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
             const double tt = -P * c / (s * s * E * A / L + c * c * 3 * E * I / (L * L * L));
             return std::pair{r.Disp(1).d[1], c * tt};
         });
     }},
    {"uniform temperature rise of a member held at both ends", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 7);
         CTLoad l;
         l.m_nMember = t.Bar(a, b);
         l.m_dDepth = 30;
         l.m_dTU = l.m_dTB = 25;
         t.doc.AddTLoad(l);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{std::fabs(r.Forces(0).m_dValue[CStrs::kNi]), E * A * ALPHA * 25};
         });
     }},
    {"equal-displacement group of two columns", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(0, L), c = t.At(600, 0, 7), d = t.At(600, L);
         t.Bar(a, b);
         t.Bar(c, d);
         CGroup g;
         g.m_nFlags = 1;
         g.AddNode(b);
         g.AddNode(d);
         t.doc.AddGroup(g);
         t.Force(b, 0, P, 0);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{r.Disp(3).d[0], P * L * L * L / (6 * E * I)};
         });
     }},
    {"tension-only brace: the compressed one released", [](PlaneRun& t) {
         t.doc.PeekRecord<CSect>(t.section)->m_nTensionOnly = 1;
         const int a = t.At(-L, 0, 3), c = t.At(0, 0), b = t.At(L, 0, 3), d = t.At(0, -L, 3);
         t.Bar(a, c);
         t.Bar(c, b);
         t.Bar(d, c);
         for (int m = 0; m < 3; ++m)
             t.doc.PeekRecord<CMemb>(m)->endCode[0] = t.doc.PeekRecord<CMemb>(m)->endCode[1] = CMemb::kPin;
         t.Force(c, 0, P, 0);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_EQ(r.Forces(1).m_dValue[CStrs::kNi], 0.0);
             return std::pair{r.Disp(1).d[0], P * L / (E * A)};
         });
     }},
    {"support that lifts off", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 2 | (1 << PlaneNodeFields::kUpliftBit));
         t.doc.PeekRecord<CNode>(b)->upliftResistance = 2;
         t.Bar(a, b);
         t.Force(b, 0, 0, P);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_EQ(r.Reaction(1).m_nLifted, 1);
             EXPECT_TRUE(Near(r.Reaction(1).m_dValue[1], -2.0));
             return std::pair{r.Disp(1).d[1], (P - 2) * L * L * L / (3 * E * I)};
         });
     }},
    {"support that holds", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 2 | (1 << PlaneNodeFields::kUpliftBit));
         t.doc.PeekRecord<CNode>(b)->upliftResistance = 2 * P;
         t.Bar(a, b);
         t.Force(b, 0, 0, P);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_EQ(r.Reaction(1).m_nLifted, 0);
             EXPECT_EQ(r.Disp(1).d[1], 0.0);
             return std::pair{r.Reaction(1).m_dValue[1], -P};
         });
     }},
    {"restraint change from load 1 on", [](PlaneRun& t) {
         TwoSpansWithChange(t, 1, 3);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_TRUE(Near(r.Disp(1, 0).d[1], -P * L * L * L / (24 * E * I))) << r.Disp(1, 0).d[1];
             EXPECT_TRUE(Near(r.Disp(1, 2).d[1], -P * L * L * L / (6 * E * I))) << r.Disp(1, 2).d[1];
             return std::pair{r.Disp(1, 1).d[1], -P * L * L * L / (6 * E * I)};
         });
     }},
    {"restraint change from load 0: case 0 only", [](PlaneRun& t) {
         TwoSpansWithChange(t, 0, 2);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_TRUE(Near(r.Disp(1, 0).d[1], -P * L * L * L / (6 * E * I))) << r.Disp(1, 0).d[1];
             return std::pair{r.Disp(1, 1).d[1], -P * L * L * L / (24 * E * I)};
         });
     }},
    // Square panel, top corners free in X only, each pushed by P: each
    // corner rests on one brace of lateral stiffness G t / 2.
    {"brace wall", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(L, 0, 7), c = t.At(0, L, 6), d = t.At(L, L, 6);
         t.Panel(a, b, c, d, CWall::kBrace, 15);
         t.Force(c, 0, P, 0);
         t.Force(d, 0, P, 0);
         return MustRun(t, [](PlaneRun& r) {
             EXPECT_TRUE(Near(r.Disp(2).d[0], 2 * P / (G * 15))) << r.Disp(2).d[0];
             const CStrs& w = r.WallForces(0);
             EXPECT_EQ(w.m_nElement, r.doc.GetRecordCount<CMemb>() + 0);
             EXPECT_TRUE(Near(std::fabs(w.m_dValue[CStrs::kQi]), 2 * P)) << w.m_dValue[CStrs::kQi];
             EXPECT_TRUE(Near(std::fabs(w.m_dValue[CStrs::kQj]), 2 * P)) << w.m_dValue[CStrs::kQj];
             EXPECT_NEAR(w.m_dValue[CStrs::kNi], 0.0, 1e-9 * P);
             EXPECT_NEAR(w.m_dValue[CStrs::kNj], 0.0, 1e-9 * P);
             EXPECT_TRUE(Near(std::fabs(w.m_dValue[CStrs::kMi]), P * L)) << w.m_dValue[CStrs::kMi];
             EXPECT_TRUE(Near(std::fabs(w.m_dValue[CStrs::kMj]), P * L)) << w.m_dValue[CStrs::kMj];
             return std::pair{r.Disp(3).d[0], 2 * P / (G * 15)};
         });
     }},
    {"fixed portal under lateral load: base shears", [](PlaneRun& t) {
         const int a = t.At(0, 0, 7), b = t.At(0, L), c = t.At(600, L), d = t.At(600, 0, 7);
         t.Bar(a, b);
         t.Bar(b, c);
         t.Bar(d, c);
         t.Force(b, 0, P, 0);
         return MustRun(t, [](PlaneRun& r) {
             return std::pair{r.Reaction(0).m_dValue[0] + r.Reaction(3).m_dValue[0], -P};
         });
     }},
};

INSTANTIATE_TEST_SUITE_P(Plane, ClosedForms, ::testing::ValuesIn(kClosedForms),
                         [](const auto& info) {
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// ---- messages of the solver ----

TEST_F(PlaneRun, PinnedNodeWithoutMomentHoldsItsRotation)
{
    const int a = At(0, 0, 3), b = At(L, 0), c = At(2 * L, 0, 3);
    CMemb* m1 = Memb(a, b, section);
    m1->endCode[1] = CMemb::kPin;
    CMemb* m2 = Memb(b, c, section);
    m2->endCode[0] = CMemb::kPin;
    m1->endCode[0] = CMemb::kPin;
    m2->endCode[1] = CMemb::kPin;
    Force(b, 0, P, 0);
    const StepStatus s = Run();
    ASSERT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    EXPECT_EQ(Disp(b).d[2], 0.0);
}

TEST_F(PlaneRun, MessagesOfUnstableFrames)
{
    struct Case {
        const char* name;
        std::function<void(PlaneRun&)> build;
        unsigned id;
        const wchar_t* text; // part of the message
    };
    const Case cases[] = {
        {"moment on a pinned node", [](PlaneRun& t) {
             const int a = t.At(0, 0, 3), b = t.At(L, 0), c = t.At(2 * L, 0, 3);
             for (auto [i, j] : {std::pair{a, b}, std::pair{b, c}}) {
                 CMemb* m = t.Memb(i, j, t.section);
                 m->endCode[0] = m->endCode[1] = CMemb::kPin;
             }
             t.Force(b, 0, 0, 0, MOMENT);
         }, strid::kMsgUnstableNode, L":2(R)"},
        {"mechanism", [](PlaneRun& t) {
             const int a = t.At(0, 0, 3), b = t.At(0, L), c = t.At(L, L), d = t.At(L, 0, 3);
             t.Bar(a, b);
             t.Bar(b, c);
             t.Bar(d, c);
             for (int m = 0; m < 3; ++m)
                 t.doc.PeekRecord<CMemb>(m)->endCode[0] = t.doc.PeekRecord<CMemb>(m)->endCode[1] = CMemb::kPin;
             t.Force(b, 0, P, 0);
         }, strid::kMsgUnstableNode, L"("},
        {"displacement above its limit", [](PlaneRun& t) {
             const int a = t.At(0, 0, 7), b = t.At(L, 0);
             t.Bar(a, b);
             t.doc.m_CalcOption[7] = 1;
             t.doc.m_CalcOption[8] = 1000000;
             t.Force(b, 0, 0, -1e4);
         }, strid::kMsgLimitExceeded, L":2(Z)"},
    };
    for (const Case& c : cases) {
        PlaneRun::TearDown();
        doc.OnNewDocument();
        PlaneRun::SetUp();
        c.build(*this);
        const StepStatus s = Run();
        EXPECT_EQ(s.outcome(), StepStatus::Outcome::Failed) << c.name;
        EXPECT_EQ(s.message().Id(), c.id) << c.name;
        EXPECT_NE(s.message().Format().Find(c.text), -1) << c.name << ": " << s.message().Format().ToUtf8();
        EXPECT_FALSE(doc.HasResults()) << c.name;
        EXPECT_TRUE(doc.m_DispArray.GetSize() == 0) << c.name;
    }
}

// A sink whose Cancel is pressed at once.
class PressedCancel : public ProgressSink {
public:
    void SetPos(int) override {}
    void SetStatus(const CString&) override {}
    bool CancelRequested() override { return true; }
};

TEST_F(PlaneRun, ConfirmedCancelLeavesNoResults)
{
    const int a = At(0, 0, 7), b = At(L, 0);
    Bar(a, b);
    Force(b, 0, 0, -P);
    ASSERT_TRUE(Run().ok());
    ASSERT_TRUE(doc.HasResults());
    PressedCancel sink;
    ProgressScope scope(sink);
    EXPECT_EQ(Run().outcome(), StepStatus::Outcome::Stopped);
    EXPECT_FALSE(doc.HasResults());
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
    EXPECT_EQ(doc.m_StrsArray.GetSize(), 0);
}

// A fixed portal with a wall in its bay (two braces or one element, with
// and without the side columns' option; each column in one member or split
// by intermediate nodes, numbered after the corners or before them, so that
// the member at a corner meets it with end i or end j) under a lateral load
// at the head, a vertical one, and a moment with an oblique load and loads
// along the columns. The columns and the wall share the storey shear, and
// the cuts just above the foot and just below the head balance: the end
// forces there (the wall's foot and head values, the columns' ends at the
// corners) equal the loads above the head cut, and minus all loads at the
// foot, in X, Z and moment. Without the option the columns' axial couple is
// not in the wall's moments and the check adds it.
struct WallInFrame {
    BYTE method;
    int sideColumns;
    int piecesLeft, piecesRight; // members per column
    bool middleFirst;            // intermediate nodes numbered before the corners
};

class WallsInFrames : public PlaneRun, public ::testing::WithParamInterface<WallInFrame> {
public:
    // The forces acting on a member at one of its end nodes in global axes,
    // split into the axial and the shear part, with the end moment.
    struct EndForce {
        double x = 0, z = 0; // the node
        double axialX = 0, axialZ = 0, shearX = 0, shearZ = 0, m = 0;
    };
    EndForce AtNode(int member, int node, int k)
    {
        const CMemb* m = doc.PeekRecord<CMemb>(member);
        const CNode* ni = doc.PeekRecord<CNode>(m->nodeI);
        const CNode* nj = doc.PeekRecord<CNode>(m->nodeJ);
        const double dx = (nj->x - ni->x) / 100.0, dz = (nj->z - ni->z) / 100.0, len = std::hypot(dx, dz);
        const double ex = dx / len, ez = dz / len;
        const bool atI = m->nodeI == node;
        EXPECT_TRUE(atI || m->nodeJ == node);
        const double* v = Forces(member, k).m_dValue;
        const double N = v[atI ? CStrs::kNi : CStrs::kNj], Q = v[atI ? CStrs::kQi : CStrs::kQj];
        const CNode* at = atI ? ni : nj;
        return {at->x / 100.0, at->z / 100.0, N * ex, N * ez, -Q * ez, Q * ex, v[atI ? CStrs::kMi : CStrs::kMj]};
    }
};

TEST_P(WallsInFrames, ShareTheStoreyShearAndBalanceAtFootAndHead)
{
    const WallInFrame& p = GetParam();
    doc.m_CalcOption[4] = p.sideColumns;
    // Intermediate heights of the left and the right column.
    const std::vector<double> left = p.piecesLeft == 3 ? std::vector<double>{L / 4, 2 * L / 3}
        : p.piecesLeft == 2                            ? std::vector<double>{L / 3}
                                                       : std::vector<double>{};
    const std::vector<double> right = p.piecesRight == 2 ? std::vector<double>{L / 2} : std::vector<double>{};
    std::vector<int> midLeft, midRight;
    auto middles = [&] {
        for (double z : left)
            midLeft.push_back(At(0, z));
        for (double z : right)
            midRight.push_back(At(L, z));
    };
    if (p.middleFirst)
        middles();
    const int a = At(0, 0, 7), b = At(L, 0, 7), c = At(0, L), d = At(L, L);
    if (!p.middleFirst)
        middles();
    // A column from the foot corner through its intermediate nodes to the
    // head corner: its members at the foot and at the head.
    auto column = [&](int foot, const std::vector<int>& mids, int head) {
        std::vector<int> chain{foot};
        chain.insert(chain.end(), mids.begin(), mids.end());
        chain.push_back(head);
        int first = -1, last = -1;
        for (size_t t = 0; t + 1 < chain.size(); ++t) {
            last = Bar(chain[t], chain[t + 1]);
            if (first < 0)
                first = last;
        }
        return std::pair{first, last};
    };
    const auto [footA, headA] = column(a, midLeft, c);
    const auto [footB, headB] = column(b, midRight, d);
    Bar(c, d);
    Panel(a, b, c, d, p.method, 12);
    Force(c, 0, P, 0);
    Force(d, 1, 0, -P);
    Force(c, 2, 0, 0, MOMENT);
    Force(d, 2, -P / 2, P / 4);
    // Loads along the columns: their axial forces differ at the two ends of
    // a member and from member to member.
    Uniform(headA, 2, W);
    Uniform(footB, 2, -W);
    const StepStatus s = Run();
    ASSERT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    const double sign = RotationSign();
    for (int k = 0; k < 3; ++k)
        ExpectEquilibrium(k, sign);

    // The wall's axis (foot midpoint B to head midpoint U) and its normal.
    const double XB = L / 2, ZB = 0, XU = L / 2, ZU = L;
    const double ax = (XU - XB) / std::hypot(XU - XB, ZU - ZB), az = (ZU - ZB) / std::hypot(XU - XB, ZU - ZB);
    auto moment = [&](double x, double z, double fx, double fz, double px, double pz) {
        return sign * ((x - px) * fz - (z - pz) * fx);
    };
    // Sum of the end forces at one cut, moments about (px, pz).
    struct Resultant {
        double fx = 0, fz = 0, m = 0;
    };
    auto cut = [&](int k, bool head) {
        const CStrs& wall = WallForces(0, k);
        const double N = wall.m_dValue[head ? CStrs::kNj : CStrs::kNi];
        const double Q = wall.m_dValue[head ? CStrs::kQj : CStrs::kQi];
        const double px = head ? XU : XB, pz = head ? ZU : ZB;
        Resultant r{N * ax - Q * az, N * az + Q * ax, sign * wall.m_dValue[head ? CStrs::kMj : CStrs::kMi]};
        const int members[2] = {head ? headA : footA, head ? headB : footB};
        const int corners[2] = {head ? c : a, head ? d : b};
        for (int t = 0; t < 2; ++t) {
            const EndForce e = AtNode(members[t], corners[t], k);
            r.fx += e.axialX + e.shearX;
            r.fz += e.axialZ + e.shearZ;
            r.m += e.m + moment(e.x, e.z, e.shearX, e.shearZ, px, pz);
            if (p.sideColumns == 0)
                r.m += moment(e.x, e.z, e.axialX, e.axialZ, px, pz);
        }
        return r;
    };
    // The loads of case k at the head nodes (head) or at every node, about
    // the cut's reference point.
    auto loads = [&](int k, bool head) {
        Resultant r;
        const double px = head ? XU : XB, pz = head ? ZU : ZB;
        doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) {
            if (l.m_nLoadNo != k || (head && l.m_nNode != c && l.m_nNode != d))
                return;
            const CNode* n = doc.PeekRecord<CNode>(l.m_nNode);
            r.fx += l.m_dPX;
            r.fz += l.m_dPZ;
            r.m += l.m_dMY + moment(n->x / 100.0, n->z / 100.0, l.m_dPX, l.m_dPZ, px, pz);
        });
        // Member loads (uniform, global Z) lie below the head cut.
        doc.ForEachRecord<CMLoad>([&](const CMLoad& l, int) {
            if (l.m_nLoadNo != k || head)
                return;
            const CNode* i = doc.PeekRecord<CNode>(l.m_nNodeI);
            const CNode* j = doc.PeekRecord<CNode>(l.m_nNodeJ);
            const double len = std::hypot(j->x - i->x, j->z - i->z) / 100.0, pz = l.m_dP[0] * len;
            r.fz += pz;
            r.m += moment((i->x + j->x) / 200.0, (i->z + j->z) / 200.0, 0, pz, XB, ZB);
        });
        return r;
    };
    for (int k = 0; k < 3; ++k) {
        const Resultant head = cut(k, true), onHead = loads(k, true);
        EXPECT_NEAR(head.fx, onHead.fx, 1e-9 * P) << "head, case " << k;
        EXPECT_NEAR(head.fz, onHead.fz, 1e-9 * P) << "head, case " << k;
        EXPECT_NEAR(head.m, onHead.m, 1e-9 * P * L) << "head, case " << k;
        const Resultant foot = cut(k, false), all = loads(k, false);
        EXPECT_NEAR(foot.fx, -all.fx, 1e-9 * P) << "foot, case " << k;
        EXPECT_NEAR(foot.fz, -all.fz, 1e-9 * P) << "foot, case " << k;
        EXPECT_NEAR(foot.m, -all.m, 1e-9 * P * L) << "foot, case " << k;
    }

    const CStrs& wall = WallForces(0);
    const double columns = AtNode(footA, a, 0).shearX + AtNode(footB, b, 0).shearX;
    const double wallShear = -wall.m_dValue[CStrs::kQi] * az;
    EXPECT_TRUE(Near(std::fabs(columns + wallShear), P)) << columns << " + " << wallShear;
    EXPECT_GT(columns * wallShear, 0.0) << "the wall and the columns resist together";
    EXPECT_TRUE(Near(wall.m_dValue[6], (wall.m_dValue[CStrs::kNi] - wall.m_dValue[CStrs::kNj]) / 2));
    EXPECT_TRUE(Near(wall.m_dValue[8], -(wall.m_dValue[CStrs::kMi] - wall.m_dValue[CStrs::kMj]) / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Plane, WallsInFrames,
    ::testing::Values(WallInFrame{CWall::kBrace, 0, 1, 1, false}, WallInFrame{CWall::kBrace, 1, 1, 1, false},
                      WallInFrame{CWall::kElement, 0, 1, 1, false}, WallInFrame{CWall::kElement, 1, 1, 1, false},
                      WallInFrame{CWall::kBrace, 1, 2, 2, false}, WallInFrame{CWall::kElement, 1, 2, 2, false},
                      WallInFrame{CWall::kBrace, 1, 3, 2, true}, WallInFrame{CWall::kElement, 1, 3, 2, true},
                      WallInFrame{CWall::kElement, 0, 3, 2, true}),
    [](const auto& info) {
        const WallInFrame& p = info.param;
        return std::string(p.method == CWall::kBrace ? "Brace" : "Element") + (p.sideColumns ? "_SideColumns" : "") +
            (p.piecesLeft > 1 ? "_Split" + std::to_string(p.piecesLeft) + std::to_string(p.piecesRight) : "") +
            (p.middleFirst ? "_MiddleFirst" : "");
    });

// A wall's weight reaches the frame on the self-weight load case by each
// transfer rule (also from a wall that takes no stiffness): the vertical
// reactions carry weight x area, and the rule that ignores it adds no case.
struct WallWeightCase {
    int rule;
    BYTE method;
    double share; // of weight x area carried
};

class WallWeights : public PlaneRun, public ::testing::WithParamInterface<WallWeightCase> {};

TEST_P(WallWeights, ReachTheSupportsOnTheSelfWeightCase)
{
    constexpr double H = 300, WEIGHT = 0.002;
    doc.m_CalcOption[1] = 1;
    const int a = At(0, 0, 7), b = At(L, 0, 7), c = At(0, H), d = At(L, H);
    Bar(a, b);
    Bar(a, c);
    Bar(b, d);
    Bar(c, d);
    CWall* w = doc.PeekRecord<CWall>(Panel(a, b, c, d, GetParam().method, 12));
    w->m_dWeightPerArea = WEIGHT;
    w->m_nLoadRule = GetParam().rule;
    Force(c, 0, P, 0);
    const StepStatus s = Run();
    ASSERT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    // An ignored weight makes no self-weight case.
    ASSERT_EQ(doc.m_nBasicLoadCount, GetParam().share > 0 ? 2 : 1);
    if (GetParam().share == 0)
        return;
    double rz = 0;
    for (int n : {a, b})
        rz += Reaction(n, 1).m_dValue[1];
    EXPECT_NEAR(rz, GetParam().share * WEIGHT * L * H, 1e-9 * WEIGHT * L * H);
    EXPECT_NEAR(Reaction(a, 0).m_dValue[1] + Reaction(b, 0).m_dValue[1], 0.0, 1e-9 * P) << "the weight stays off case 0";
}

INSTANTIATE_TEST_SUITE_P(Plane, WallWeights,
                         ::testing::Values(WallWeightCase{CWall::kBeamEnds, CWall::kNone, 1.0},
                                           WallWeightCase{CWall::kBeams, CWall::kBrace, 1.0},
                                           WallWeightCase{CWall::kColumns, CWall::kElement, 1.0},
                                           WallWeightCase{CWall::kHeadBeam, CWall::kNone, 1.0},
                                           WallWeightCase{CWall::kIgnore, CWall::kBrace, 0.0}),
                         [](const auto& info) { return "Rule" + std::to_string(info.param.rule); });

// ---- the natural-period analysis's data ----

// Builds the unloaded stiffness, writes the work file and reads it back.
struct EigenFile {
    bool written = false, read = false;
    int equations = 0, masses = 0;
    std::vector<int> map;
    std::vector<double> K, M;
    double At(int i, int j) const { return K[size_t(i) * size_t(equations) + size_t(j)]; }
};

EigenFile WriteAndRead(PlaneStressRun& run)
{
    EigenFile f;
    TestFolder folder;
    const StepStatus s = run.BuildEigenStiffness();
    EXPECT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    const CString path = folder.Path() + L"eigen.bin";
    f.written = run.WriteEigenData(path, f.equations, f.masses, f.map);
    f.read = PlaneStressRun::ReadEigenData(path, f.equations, f.K, f.M);
    return f;
}

TEST_F(PlaneRun, EigenDataOfAColumnWithATipWeight)
{
    constexpr double W1 = 30, W2 = 12;
    const int a = At(0, 0, 7), b = At(0, L);
    Bar(a, b);
    doc.PeekRecord<CNode>(b)->addedWeight = W1;
    doc.PeekRecord<CNode>(b)->secondWeight = W2;
    PlaneStressRun run(doc, {});
    const EigenFile f = WriteAndRead(run);
    ASSERT_TRUE(f.written);
    ASSERT_TRUE(f.read);
    ASSERT_EQ(f.equations, 3);
    EXPECT_EQ(f.masses, 2);
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(f.map[size_t(3 * run.EquationNode(a) + d)], -1) << "a held direction has no equation";
    const int x = f.map[size_t(3 * run.EquationNode(b))], z = x + 1, r = x + 2;
    ASSERT_EQ(f.map[size_t(3 * run.EquationNode(b) + 1)], z);
    ASSERT_EQ(f.map[size_t(3 * run.EquationNode(b) + 2)], r);
    struct Entry {
        int i, j;
        double expected;
    };
    const Entry entries[] = {
        {x, x, 12 * E * I / (L * L * L)}, {z, z, E * A / L}, {r, r, 4 * E * I / L},
        {x, r, 6 * E * I / (L * L)},      {r, x, 6 * E * I / (L * L)}, {x, z, 0.0},
    };
    for (const Entry& e : entries)
        EXPECT_NEAR(std::fabs(f.At(e.i, e.j)), e.expected, 1e-9 * E * A / L) << e.i << "," << e.j;
    const double mass = (W1 + W2) / 9.80665 / 100;
    EXPECT_TRUE(Near(f.M[size_t(x)], mass));
    EXPECT_TRUE(Near(f.M[size_t(z)], mass));
    EXPECT_EQ(f.M[size_t(r)], 0.0);
}

// Two columns tied in X, a spring and a support that may lift off: the tied
// directions share the group's equation, whose mass holds both weights; the
// spring is in the stiffness; the support is held.
TEST_F(PlaneRun, EigenDataOfTiedNodesSpringsAndLiftingSupports)
{
    constexpr double WB = 20, WD = 50, S = 7;
    const int a = At(0, 0, 7), b = At(0, L), c = At(600, 0, 3 | (1 << PlaneNodeFields::kUpliftBit)), d = At(600, L);
    Bar(a, b);
    Bar(c, d);
    Bar(b, d);
    doc.PeekRecord<CNode>(b)->addedWeight = WB;
    doc.PeekRecord<CNode>(d)->secondWeight = WD;
    CGroup g;
    g.m_nFlags = 1;
    g.AddNode(b);
    g.AddNode(d);
    doc.AddGroup(g);
    CSprg spring;
    spring.node = b;
    spring.k[1] = S;
    doc.AddSprg(spring);
    PlaneStressRun run(doc, {});
    const EigenFile f = WriteAndRead(run);
    ASSERT_TRUE(f.written);
    ASSERT_TRUE(f.read);
    const int bx = f.map[size_t(3 * run.EquationNode(b))], dx = f.map[size_t(3 * run.EquationNode(d))];
    ASSERT_GE(bx, 0);
    EXPECT_EQ(bx, dx);
    EXPECT_EQ(f.map.back(), bx) << "the group's own unknown";
    EXPECT_EQ(f.map[size_t(3 * run.EquationNode(c) + 1)], -1);
    EXPECT_GE(f.map[size_t(3 * run.EquationNode(c) + 2)], 0);
    EXPECT_TRUE(Near(f.M[size_t(bx)], (WB + WD) / 9.80665 / 100));
    // b's Z: column b axially, beam b-d in bending, the spring.
    const int bz = f.map[size_t(3 * run.EquationNode(b) + 1)];
    EXPECT_TRUE(Near(f.At(bz, bz), E * A / L + 12 * E * I / (600.0 * 600 * 600) + S)) << f.At(bz, bz);
    // 3 rotations, 2 Z of free nodes, c's rotation, the group's X.
    EXPECT_EQ(f.equations, 6);
    EXPECT_EQ(f.masses, 3);
    double symmetric = 0;
    for (int i = 0; i < f.equations; ++i)
        for (int j = 0; j < f.equations; ++j)
            symmetric = std::max(symmetric, std::fabs(f.At(i, j) - f.At(j, i)));
    EXPECT_EQ(symmetric, 0.0);
}

// A beam fixed at its left end on a row of supports that may lift off and
// hold the rotation, pulled up at its right end: the held rotations keep
// each pass's pull on the next support only, so they lift one by one.
TEST_F(PlaneRun, ReSolveQuestionComesBeforeThe12thPass)
{
    constexpr int kSupports = 30;
    int prev = At(0, 0, 7);
    for (int s = 1; s <= kSupports; ++s) {
        const int n = At(100.0 * s, 0, 2 | 4 | (1 << PlaneNodeFields::kUpliftBit));
        Bar(prev, n);
        prev = n;
    }
    Force(prev, 0, 0, P);
    std::vector<CString> questions;
    PlaneQuestions q;
    q.reSolution = [&](const Message& m) {
        questions.push_back(m.Format());
        return true;
    };
    RecordingProgress progress;
    ProgressScope scope(progress);
    PlaneStressRun run(doc, q);
    ASSERT_TRUE(run.Run().ok());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].Find(L"10を超えました(11 回）"), -1) << questions[0].ToUtf8();
    // The status line names the case and counts its passes.
    std::vector<CString> passes;
    for (const CString& status : progress.statuses)
        if (status.Find(L"応力計算 荷重") == 0)
            passes.push_back(status);
    ASSERT_EQ(passes.size(), 11u);
    for (int p = 0; p < 11; ++p)
        EXPECT_EQ(passes[size_t(p)], CString::Formatted(L"応力計算 荷重:0/1 Retry:%i", p));
    // The stored solution is the last one with the state it was solved in:
    // a support marked lifted carries nothing, one not marked is held.
    int lifted = 0;
    for (int n = 1; n <= kSupports; ++n) {
        if (Reaction(n).m_nLifted) {
            ++lifted;
            EXPECT_NEAR(Reaction(n).m_dValue[1], 0.0, 1e-9 * P) << n;
        } else {
            EXPECT_EQ(Disp(n).d[1], 0.0) << n;
        }
    }
    EXPECT_GT(lifted, 0);
    ExpectEquilibrium(0, RotationSign());
}

TEST_F(PlaneRun, DisplacementEqualToTheLimitPasses)
{
    const int a = At(0, 0, 7), b = At(L, 0);
    Bar(a, b);
    CNDisp d; // a prescribed 2 cm along Z at a held node
    doc.PeekRecord<CNode>(b)->restraint = 2;
    d.node = b;
    d.d[1] = 2.0;
    doc.AddNDisp(d);
    doc.m_CalcOption[7] = 2;
    EXPECT_TRUE(Run().ok());
    doc.m_CalcOption[7] = 1;
    EXPECT_EQ(Run().message().Id(), unsigned(strid::kMsgLimitExceeded));
}

TEST_F(PlaneRun, RowsWithoutStiffnessAreAskedAbout)
{
    const int a = At(0, 0, 7), b = At(L, 0);
    Bar(a, b);
    At(0, 900); // a node without members: its rotation is held as at a pinned node
    Force(b, 0, 0, -P);
    stopAtRows = false;
    ASSERT_TRUE(Run().ok());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].Find(L":3(X),3(Z)\n"), -1) << asked[0].ToUtf8();
    EXPECT_TRUE(doc.HasResults());
    stopAtRows = true;
    EXPECT_EQ(Run().outcome(), StepStatus::Outcome::Stopped);
    EXPECT_FALSE(doc.HasResults());
}

TEST_F(PlaneRun, UnusedLoadNumbersAreAskedAbout)
{
    const int a = At(0, 0, 7), b = At(L, 0);
    Bar(a, b);
    Force(b, 2, 0, -P);
    ASSERT_TRUE(Run().ok());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].Find(L":0（最大値:2）"), -1) << asked[0].ToUtf8();
    EXPECT_NE(asked[1].Find(L":1（最大値:2）"), -1) << asked[1].ToUtf8();
    EXPECT_EQ(doc.m_nBasicLoadCount, 3);
}

} // namespace
