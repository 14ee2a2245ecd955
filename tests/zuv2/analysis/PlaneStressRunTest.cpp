// The plane frame's linear analysis against closed forms of small frames, with
// the equilibrium of reactions and loads in every case, and the messages of
// unstable frames, pinned nodes, rows without stiffness and the limits.
#include "tests/support/RecordingProgress.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/document/DocumentFixture.h"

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
class PlaneRun : public DocumentFixture {
public:
    using DocumentFixture::doc;
    using DocumentFixture::Memb;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        CMate mate;
        mate.m_dYoungModulus = E;
        mate.m_dShearModulus = G;
        mate.m_dThermalCoefficient = ALPHA;
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        CSect* s = Sect(L"S", m);
        s->m_dProp[kPlanePropA] = A;
        s->m_dProp[kPlanePropAs] = As;
        s->m_dProp[kPlanePropI] = I;
        section = doc.GetRecordCount<CSect>() - 1;
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
    }

    // A node at (x, z) cm with its restraint bits.
    int At(double x, double z, int restraint = 0)
    {
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        return n;
    }
    int Bar(int i, int j)
    {
        Memb(i, j, section);
        return doc.GetRecordCount<CMemb>() - 1;
    }
    void Force(int node, int load, double px, double pz, double m = 0)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPX = px;
        l.m_dPZ = pz;
        l.m_dMY = m;
        doc.AddNLoad(l);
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
        double k[36];
        const SectionStiffness st{A, As, I, E, G};
        const CMemb probe(0, 1, section, 0.0);
        probe.GetStiffnessMatrix(doc, st, E, k, L);
        const double mode[6] = {0, 0, 1, 0, L, 1};
        double r = 0;
        for (int c = 0; c < 6; ++c)
            r += k[1 * 6 + c] * mode[c];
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

    int section = 0;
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
// and without the side columns) under a lateral load at the top and a
// vertical one: the shears of the columns and the wall add up to the storey
// shear, and the end moments with the side columns' axial couple and the
// columns' own end moments to the overturning moment at the foot and to
// nothing at the head.
struct WallInFrame {
    BYTE method;
    int sideColumns;
    bool splitSides; // each column in two members (the sides found as chains)
};

class WallsInFrames : public PlaneRun, public ::testing::WithParamInterface<WallInFrame> {};

TEST_P(WallsInFrames, ShareTheStoreyShearAndBalance)
{
    doc.m_CalcOption[4] = GetParam().sideColumns;
    const int a = At(0, 0, 7), b = At(L, 0, 7), c = At(0, L), d = At(L, L);
    int colA = 0, colB = 0, topA = 0, topB = 0;
    if (GetParam().splitSides) {
        const int ma = At(0, L / 3), mb = At(L, L / 2);
        colA = Bar(a, ma);
        colB = Bar(b, mb);
        topA = Bar(ma, c);
        topB = Bar(mb, d);
    } else {
        topA = colA = Bar(a, c);
        topB = colB = Bar(b, d);
    }
    Bar(c, d);
    Panel(a, b, c, d, GetParam().method, 12);
    Force(c, 0, P, 0);
    Force(d, 1, 0, -P);
    const StepStatus s = Run();
    ASSERT_TRUE(s.ok()) << s.message().Format().ToUtf8();
    const double sign = RotationSign();
    for (int k = 0; k < 2; ++k)
        ExpectEquilibrium(k, sign);

    const CStrs& wall = WallForces(0);
    const double columns = Forces(colA).m_dValue[CStrs::kQi] + Forces(colB).m_dValue[CStrs::kQi];
    EXPECT_TRUE(Near(std::fabs(columns + wall.m_dValue[CStrs::kQi]), P)) << columns << " + " << wall.m_dValue[CStrs::kQi];
    EXPECT_GT(columns * wall.m_dValue[CStrs::kQi], 0.0) << "the wall and the columns resist together";
    EXPECT_TRUE(Near(wall.m_dValue[6], (wall.m_dValue[CStrs::kNi] - wall.m_dValue[CStrs::kNj]) / 2));
    EXPECT_TRUE(Near(wall.m_dValue[8], -(wall.m_dValue[CStrs::kMi] - wall.m_dValue[CStrs::kMj]) / 2));
    if (GetParam().sideColumns == 1) {
        const double foot = wall.m_dValue[CStrs::kMi] + Forces(colA).m_dValue[CStrs::kMi] + Forces(colB).m_dValue[CStrs::kMi];
        EXPECT_TRUE(Near(std::fabs(foot), P * L)) << foot;
    }
    if (GetParam().sideColumns == 1 && !GetParam().splitSides) {
        // At the head the load has no lever arm: the moments cancel.
        const double head = wall.m_dValue[CStrs::kMj] + Forces(topA).m_dValue[CStrs::kMj] + Forces(topB).m_dValue[CStrs::kMj];
        EXPECT_NEAR(head, 0.0, 1e-9 * P * L);
    }
}

INSTANTIATE_TEST_SUITE_P(Plane, WallsInFrames,
                         ::testing::Values(WallInFrame{CWall::kBrace, 0, false}, WallInFrame{CWall::kBrace, 1, false},
                                           WallInFrame{CWall::kElement, 0, false},
                                           WallInFrame{CWall::kElement, 1, false},
                                           WallInFrame{CWall::kBrace, 1, true},
                                           WallInFrame{CWall::kElement, 1, true}),
                         [](const auto& info) {
                             return std::string(info.param.method == CWall::kBrace ? "Brace" : "Element") +
                                    (info.param.sideColumns ? "_SideColumns" : "") +
                                    (info.param.splitSides ? "_Split" : "");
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
