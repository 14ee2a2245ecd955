// The free-equation numbering against the layout that keeps every unknown
// (held and tied ones as identity rows, the group unknowns after all nodes):
// on frames with every kind of boundary the stored results agree to 1e-12,
// and are the same bits for any number of threads; on faulty frames both
// name the same node and direction (or group) in the same message.
#include "EngineTestModel.h"

#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"

#include <string>

namespace {

// Every stored result of a run, by kind: displacements and reactions (six
// per node and case, the lift-off flag of a reaction as a seventh) and member
// end forces (twelve per member and case).
struct Results {
    std::vector<double> disp, sprt, strs;
};

// What a faulty run said: its failure and the questions it asked.
struct Said {
    std::vector<std::string> texts;
};

std::string Utf8(const CString& s)
{
    return s.ToUtf8();
}

} // namespace

class NumberingEquivalence : public EngineModel {
public:
    // The model's helpers, for the builders of the tables.
    using EngineModel::Bar;
    using EngineModel::doc;
    using EngineModel::Member;
    using EngineModel::NodalLoad;
    using EngineModel::Node;
    using EngineModel::Section;

protected:
    // The command's steps with the given options; the first status that is
    // not done. Questions are answered by 'answer' and recorded.
    StepStatus RunWith(const EngineOptions& options, bool answer, Said* said = nullptr)
    {
        EngineQuestions q;
        auto ask = [said, answer](const Message& m) {
            if (said)
                said->texts.push_back(Utf8(m.Format()));
            return answer;
        };
        q.cancel = [](const Message&) { return false; };
        q.unstableRows = ask;
        q.unusedLoadCase = [](const Message&) { return false; };
        q.reSolution = [](const Message&) { return false; };
        StressCalcRun run(doc, q);
        run.SetOptions(options);
        ProgressScope scope(progress);
        // As the command does: the results of a run before are released first.
        doc.ClearResults();
        StepStatus s = run.CheckData();
        if (s.ok())
            s = run.CreateWorkFiles();
        if (s.ok())
            s = run.BuildStiffness(true);
        if (s.ok())
            halfBand = run.GetHalfBand();
        if (s.ok()) {
            doc.m_ZUV.m_nStrsPerLoad = doc.m_ZUV.m_nMemb;
            doc.m_DispArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
            doc.m_SprtArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
            doc.m_StrsArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nStrsPerLoad);
            s = run.PrepareLoadCases();
        }
        if (s.ok())
            s = run.SolveLoadCases();
        if (said && s.outcome() == StepStatus::Outcome::Failed)
            said->texts.push_back(Utf8(s.message().Format()));
        return s;
    }

    int halfBand = 0; // of the last run's band

    Results Collect()
    {
        Results r;
        const int N = doc.m_ZUV.m_nNode, M = doc.m_ZUV.m_nStrsPerLoad;
        for (int k = 0; k < doc.m_nBasicLoadCount; ++k) {
            for (int p = 0; p < N; ++p) {
                r.disp.insert(r.disp.end(), Disp(k, p).m_dValue, Disp(k, p).m_dValue + 6);
                r.sprt.insert(r.sprt.end(), Reaction(k, p).m_dValue, Reaction(k, p).m_dValue + 6);
                r.sprt.push_back(Reaction(k, p).m_nLifted);
            }
            for (int m = 0; m < M; ++m)
                r.strs.insert(r.strs.end(), Forces(k, m).m_dValue, Forces(k, m).m_dValue + 12);
        }
        return r;
    }

    // a and b agree to 1e-12 of the largest magnitude of their component
    // (stride values per record).
    static void ExpectClose(const std::vector<double>& a, const std::vector<double>& b, int stride, const char* what)
    {
        ASSERT_EQ(a.size(), b.size()) << what;
        std::vector<double> scale(size_t(stride), 0.0);
        for (size_t i = 0; i < a.size(); ++i)
            scale[i % size_t(stride)] = std::max(scale[i % size_t(stride)], std::fabs(a[i]));
        int shown = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const double tol = 1e-12 * scale[i % size_t(stride)];
            if (std::fabs(a[i] - b[i]) > tol && shown++ < 5)
                ADD_FAILURE() << what << " value " << i << ": " << a[i] << " against " << b[i];
        }
    }

public:
    // ---- the frames ----

    // A building of nx x ny column lines and the given storeys, bays of
    // 400 cm, storeys of 300 cm, with every kind of boundary: a base that may
    // lift off (pulled up in case 1), a skewed pinned base, a base on a
    // spring in Z, a base settling in case 1, rigid floors on all storeys but
    // the top (storey forces at an eccentric point), the top's corners tied
    // in X, tension-only X braces in the first storey of the first bay, a top
    // beam pinned by a restraint change in case 1, gravity on every beam.
    void Building(int nx, int ny, int storeys, bool floors)
    {
        const double bay = 400, h = 300;
        const int column = Section(200, 30000, 30000, 20000);
        const int beam = Section(120, 40000, 6000, 3000);
        const int brace = Section(15, 100, 100, 100);
        doc.m_SectArray[brace]->m_nTensionOnly = 1;
        std::vector<int> at((storeys + 1) * nx * ny);
        auto node = [&](int x, int y, int z) -> int& { return at[size_t((z * ny + y) * nx + x)]; };
        for (int z = 0; z <= storeys; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x)
                    node(x, y, z) = Node(x * bay, y * bay, z * h, z == 0 ? 63 : 0);
        // The bases of the first row: uplift, skewed, spring, settlement.
        CNode& lifts = *doc.m_NodeArray[node(0, 0, 0)];
        lifts.m_nRestraint = 63 | CNode::kUpliftMask;
        lifts.m_dUplift = 5.0;
        CNode& skewed = *doc.m_NodeArray[node(1, 0, 0)];
        skewed.m_nRestraint = 1 | 4;
        skewed.m_bySkewOrder = 1;
        skewed.m_nSkew[2] = 3000;
        doc.m_NodeArray[node(2, 0, 0)]->m_nRestraint = 63 & ~4;
        Spring(node(2, 0, 0), 2, 800);
        ForcedDisplacement(node(nx - 1, 0, 0), 1, 2, -0.4);

        for (int z = 0; z < storeys; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x)
                    Member(node(x, y, z), node(x, y, z + 1), column);
        int pinnedBeam = -1;
        for (int z = 1; z <= storeys; ++z)
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    if (x + 1 < nx) {
                        const int m = Member(node(x, y, z), node(x + 1, y, z), beam);
                        UniformLoad(m, 0, -0.2);
                        UniformLoad(m, 1, -0.1);
                        if (z == storeys && y == 0 && x == 1)
                            pinnedBeam = m;
                    }
                    if (y + 1 < ny)
                        UniformLoad(Member(node(x, y, z), node(x, y + 1, z), beam), 0, -0.2);
                }
        Bar(node(0, 0, 0), node(1, 0, 1), brace);
        Bar(node(1, 0, 0), node(0, 0, 1), brace);
        CHinji change;
        change.m_nMember = pinnedBeam;
        change.m_nLoadNo = 1;
        change.m_fFactor[3] = 0.0f;
        doc.AddHinji(change);

        for (int z = 1; z <= storeys; ++z) {
            if (floors && z < storeys) {
                CGroup floor(L"F", CGroup::kRigidFloorBit);
                for (int y = 0; y < ny; ++y)
                    for (int x = 0; x < nx; ++x)
                        floor.AddNode(node(x, y, z));
                doc.AddGroup(floor);
                for (int k = 0; k < 2; ++k) {
                    CGLoad g;
                    g.m_nGroup = doc.m_ZUV.m_nGroup - 1;
                    g.m_nLoadCase = k;
                    g.m_nX = static_cast<int>(bay * 100 * 0.3);
                    g.m_nY = static_cast<int>(bay * 100 * 0.7);
                    (k == 0 ? g.m_dFx : g.m_dFy) = 15.0 * z;
                    doc.AddGLoad(g);
                }
            } else {
                NodalLoad(node(nx / 2, ny / 2, z), 0, {15.0 * z, 0, 0, 0, 0, 0});
                NodalLoad(node(nx / 2, ny / 2, z), 1, {0, 15.0 * z, 0, 0, 0, 0});
            }
        }
        CGroup tie(L"T", 1u << 0);
        for (int x : {0, nx - 1})
            for (int y : {0, ny - 1})
                tie.AddNode(node(x, y, storeys));
        doc.AddGroup(tie);
        // The uplift base pulled up through its column in case 1.
        NodalLoad(node(0, 0, 1), 1, {0, 0, 400, 0, 0, 0});
    }

    // Three re-solutions as supports lift off one after the other.
    void LiftingBeam()
    {
        int nodes[5];
        BeamOnLiftingSupports(nodes, 10, 200);
    }

    // A pin-jointed panel whose top moves in its plane, braced by two
    // tension-only diagonals.
    void XBrace()
    {
        const int n0 = Node(0, 0, 0, 63), n1 = Node(400, 0, 0, 63);
        const int n2 = Node(0, 0, 300, 58), n3 = Node(400, 0, 300, 58);
        const int bar = Section(10, 100, 100, 100);
        const int brace = Section(10, 100, 100, 100);
        doc.m_SectArray[brace]->m_nTensionOnly = 1;
        Bar(n0, n2, bar);
        Bar(n1, n3, bar);
        Bar(n2, n3, bar);
        Bar(n0, n3, brace);
        Bar(n1, n2, brace);
        NodalLoad(n2, 0, {30, 0, 0, 0, 0, 0});
        NodalLoad(n3, 1, {-20, 0, 0, 0, 0, 0});
    }
};

struct FrameCase {
    const char* name;
    std::function<void(NumberingEquivalence&)> build;
    // The band is wide enough for the threads to share each panel's update.
    bool wide = false;
};

class NumberingEquivalenceFrames : public NumberingEquivalence, public ::testing::WithParamInterface<int> {
public:
    static const std::vector<FrameCase>& Cases()
    {
        static const std::vector<FrameCase> cases = {
            {"BuildingWithFloors", [](NumberingEquivalence& t) { t.Building(5, 4, 3, true); }},
            {"BuildingWithoutFloors", [](NumberingEquivalence& t) { t.Building(4, 3, 3, false); }},
            {"WideBuildingWithoutFloors", [](NumberingEquivalence& t) { t.Building(24, 24, 2, false); }, true},
            {"LiftingBeam", [](NumberingEquivalence& t) { t.LiftingBeam(); }},
            {"XBrace", [](NumberingEquivalence& t) { t.XBrace(); }},
        };
        return cases;
    }
};

TEST_P(NumberingEquivalenceFrames, SameResultsAsEveryUnknownAndForAnyThreadCount)
{
    const FrameCase& c = Cases()[size_t(GetParam())];
    c.build(*this);
    EngineOptions every;
    every.everyUnknown = true;
    every.threads = 1;
    ASSERT_TRUE(RunWith(every, false).ok());
    const Results reference = Collect();

    Results first;
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        EngineOptions free;
        free.threads = threads;
        ASSERT_TRUE(RunWith(free, false).ok());
        if (c.wide) {
            // Several row blocks and column chunks per panel update.
            EXPECT_GT(halfBand, 128);
        }
        const Results r = Collect();
        ExpectClose(reference.disp, r.disp, 6, "displacement");
        ExpectClose(reference.sprt, r.sprt, 7, "reaction");
        ExpectClose(reference.strs, r.strs, 12, "member force");
        if (threads == 1) {
            first = r;
            continue;
        }
        EXPECT_EQ(r.disp, first.disp);
        EXPECT_EQ(r.sprt, first.sprt);
        EXPECT_EQ(r.strs, first.strs);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, NumberingEquivalenceFrames,
                         ::testing::Range(0, int(NumberingEquivalenceFrames::Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(NumberingEquivalenceFrames::Cases()[size_t(info.param)].name);
                         });

// Faulty frames: the question or failure names the same unknown in both
// layouts, and the text is the one expected where it is known.
struct FaultCase {
    const char* name;
    std::function<void(NumberingEquivalence&)> build;
    bool answer;          // to the question about rows without stiffness
    const char* expected; // the first text said, or null to compare only
};

class NumberingEquivalenceFaults : public NumberingEquivalence, public ::testing::WithParamInterface<int> {
public:
    static const std::vector<FaultCase>& Cases();
};

namespace {

// Columns pinned at both ends under a rigid floor: the floor's unknowns have
// no stiffness.
void FloorOnBars(NumberingEquivalence& t)
{
    const int s = t.Section(100, 3000, 3000, 500);
    CGroup floor(L"F", CGroup::kRigidFloorBit);
    for (int c = 0; c < 3; ++c) {
        const int base = t.Node(c * 300.0, (c % 2) * 300.0, 0, 63);
        const int top = t.Node(c * 300.0, (c % 2) * 300.0, 300, 0);
        t.Bar(base, top, s);
        floor.AddNode(top);
    }
    t.doc.AddGroup(floor);
    t.NodalLoad(1, 0, {0, 0, -5, 0, 0, 0});
}

} // namespace

const std::vector<FaultCase>& NumberingEquivalenceFaults::Cases()
{
    static const std::vector<FaultCase> cases = {
        // A node joined only by a bar: its rotations have no stiffness.
        {"RowsWithoutStiffness",
         [](NumberingEquivalence& t) {
             const int a = t.Node(0, 0, 0, 63), b = t.Node(300, 0, 0), c = t.Node(600, 0, 0, 6);
             t.Member(a, b, t.Section(100, 4000, 3000, 500));
             t.Bar(b, c, 0);
             t.NodalLoad(c, 0, {5, 0, 0, 0, 0, 0});
         },
         true, "不安定架構(前進消去) 節点番号:3(Rx),3(Ry),3(Rz)\n計算を中止しますか？"},
        // A pin-jointed portal whose top moves in its plane: a sway mechanism.
        {"SwayMechanism",
         [](NumberingEquivalence& t) {
             const int n0 = t.Node(0, 0, 0, 63), n1 = t.Node(400, 0, 0, 63);
             const int n2 = t.Node(0, 0, 300, 58), n3 = t.Node(400, 0, 300, 58);
             const int s = t.Section(10, 100, 100, 100);
             t.Bar(n0, n2, s);
             t.Bar(n1, n3, s);
             t.Bar(n2, n3, s);
             t.NodalLoad(n2, 0, {30, 0, 0, 0, 0, 0});
         },
         true, nullptr},
        {"FloorWithoutLateralStiffnessStopped", FloorOnBars, true, nullptr},
        {"FloorWithoutLateralStiffnessGoesOn", FloorOnBars, false, nullptr},
        // A tip moment beyond the rotation limit.
        {"DisplacementLimit",
         [](NumberingEquivalence& t) {
             const int a = t.Node(0, 0, 0, 63), b = t.Node(300, 0, 0);
             t.Member(a, b, t.Section(100, 4000, 3000, 500));
             t.NodalLoad(b, 0, {0, 0, 0, 0, 0.6 * 20500 * 4000 / 300, 0});
         },
         true, "変位値が制限値(1000 cm、0.5 rad）を超えています。\n節点番号:2(Ry)"},
        // A rigid floor pushed far beyond the translation limit.
        {"DisplacementLimitUnderAFloor",
         [](NumberingEquivalence& t) {
             const int s = t.Section(100, 300, 300, 50);
             CGroup floor(L"F", CGroup::kRigidFloorBit);
             for (int c = 0; c < 4; ++c) {
                 const double x = (c % 2) * 500.0, y = (c / 2) * 500.0;
                 const int base = t.Node(x, y, 0, 63);
                 const int top = t.Node(x, y, 300, 0);
                 t.Member(base, top, s);
                 floor.AddNode(top);
             }
             t.doc.AddGroup(floor);
             CGLoad g;
             g.m_nGroup = 0;
             g.m_nLoadCase = 0;
             g.m_dFx = 1e5;
             t.doc.AddGLoad(g);
         },
         true, nullptr},
    };
    return cases;
}

TEST_P(NumberingEquivalenceFaults, NameTheSameUnknownInBothLayouts)
{
    const FaultCase& c = Cases()[size_t(GetParam())];
    c.build(*this);
    EngineOptions every;
    every.everyUnknown = true;
    Said before, now;
    const StepStatus a = RunWith(every, c.answer, &before);
    const StepStatus b = RunWith(EngineOptions(), c.answer, &now);
    EXPECT_EQ(a.outcome(), b.outcome());
    ASSERT_FALSE(before.texts.empty());
    EXPECT_EQ(before.texts, now.texts);
    if (c.expected) {
        EXPECT_EQ(now.texts.front(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, NumberingEquivalenceFaults,
                         ::testing::Range(0, int(NumberingEquivalenceFaults::Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(NumberingEquivalenceFaults::Cases()[size_t(info.param)].name);
                         });
