// The eigenvalue analysis of the plane frame: periods and mode shapes
// against closed forms, the dense and the band solver against each other,
// the list as the viewer gets it, and the refusals of the command.
#include "tests/support/PlannedValues.h"
#include "tests/support/TestFolder.h"
#include "tests/support/ViewerObserver.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv_common/eigen/EigenAnalysis.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/solver/EigenSolver.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_plane_eigen_test {

using namespace zuv2;

namespace {

constexpr double E = 20500, G = 7900, A = 100, As = 60, I = 20000;
constexpr double kTwoPi = 6.28318530717958;
// Weight (kN) to mass (kN s^2 / cm).
constexpr double kMassOf = 1.0 / 980.665;

// Eigen work files left in the private temporary folder.
int CountWorkFiles()
{
    int count = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(GetPrivateTempFolder().ToUtf8(), ec))
        count += e.path().filename().string().rfind("~Z2", 0) == 0;
    return count;
}

double Period(double mass, double stiffness)
{
    return kTwoPi * std::sqrt(mass / stiffness);
}

class QuietProgress : public ProgressSink {
public:
    void SetPos(int) override {}
    void SetStatus(const CString&) override {}
    bool CancelRequested() override { return false; }
};

// The tables build their models through this fixture's helpers.
class PlaneEigen : public DocumentFixture {
public:
    using DocumentFixture::doc;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        CMate mate;
        mate.m_dYoungModulus = E;
        mate.m_dShearModulus = G;
        mate.m_dThermalCoefficient = 1.2e-5;
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        CSect* s = Sect(L"S", m);
        s->m_dProp[kPlanePropA] = A;
        s->m_dProp[kPlanePropAs] = As;
        s->m_dProp[kPlanePropI] = I;
        s->m_byShapeCode = 7; // properties entered directly: the data check keeps them
        section = doc.GetRecordCount<CSect>() - 1;
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
        doc.AddObserver(&viewer);
    }
    void TearDown() override { doc.RemoveObserver(&viewer); }

    // A node at (x, z) cm with its restraint bits and weight (kN).
    int At(double x, double z, int restraint = 0, double weight = 0)
    {
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        doc.PeekRecord<CNode>(n)->addedWeight = weight;
        return n;
    }
    void Bar(int i, int j) { Memb(i, j, section); }
    // The data check wants a load.
    void Load(int node)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_dPX = 1;
        doc.AddNLoad(l);
    }
    int Group(const std::vector<int>& nodes, int flags, const wchar_t* name)
    {
        CGroup g;
        g.SetName(name);
        g.m_nFlags = flags;
        for (int n : nodes)
            g.AddNode(n);
        doc.AddGroup(g);
        return doc.GetRecordCount<CGroup>() - 1;
    }

    // Answers the mode-count question with the texts in turn, then Cancel.
    ValueQuestion Answer(std::vector<CString> typed)
    {
        requests.clear();
        return PlannedValues(requests, std::move(typed));
    }
    EigenModes Modes(int count)
    {
        EigenModes modes;
        ProgressScope scope(progress);
        result = doc.ComputeEigenModes(Answer({CString::Formatted(L"%i", count)}), modes);
        return modes;
    }
    void Eigen(std::vector<CString> typed)
    {
        ProgressScope scope(progress);
        doc.OnEigenvalues(Answer(std::move(typed)));
    }

    // A cantilever column of `segments` members over the height L, fixed at
    // its base; the free nodes weigh w each, the top one w / 2 + tip.
    void Cantilever(double x, double L, int segments, double w, double tip)
    {
        int prev = At(x, 0, 7);
        for (int s = 1; s <= segments; ++s) {
            const int n = At(x, L * s / segments, 0, s == segments ? w / 2 + tip : w);
            Bar(prev, n);
            prev = n;
        }
        Load(prev);
    }

    int section = 0;
    ScriptedMessageBoxes boxes;
    QuietProgress progress;
    ViewerObserver viewer;
    std::vector<ValueRequest> requests;
    int result = 0;
};

// A two-storey shear frame: one column whose floor nodes are held in Z and
// against rotation, storey heights h1, h2, floor weights W1, W2: K = [[k1 +
// k2, -k2], [-k2, k2]], M = diag(m1, m2).
struct ShearFrame {
    double h1 = 400, h2 = 300, W1 = 100, W2 = 50;
    double k1() const { return 12 * E * I / (h1 * h1 * h1); }
    double k2() const { return 12 * E * I / (h2 * h2 * h2); }
    double m1() const { return W1 * kMassOf; }
    double m2() const { return W2 * kMassOf; }
    // omega^2 of mode r (0: the lower).
    double Omega2(int r) const
    {
        const double b = (k1() + k2()) / m1() + k2() / m2(), c = k1() * k2() / (m1() * m2());
        return (b + (r == 0 ? -1 : 1) * std::sqrt(b * b - 4 * c)) / 2;
    }
    double T(int r) const { return kTwoPi / std::sqrt(Omega2(r)); }
    // x2 / x1 of mode r.
    double Ratio(int r) const { return (k1() + k2() - Omega2(r) * m1()) / k2(); }
};

} // namespace

// Periods from closed forms, each model through the whole command work.
TEST_F(PlaneEigen, PeriodsMatchClosedForms)
{
    constexpr double L = 400, W = 50;
    const double mTip = W * kMassOf;
    const ShearFrame sf;
    // A cantilever of 120 segments with uniform mass (360 degrees of
    // freedom: the band solver); its first three periods converge to
    // 2 pi / beta^2 sqrt(m L^4 / (E I)).
    constexpr double H = 1200, w = 2;
    const double mBar = w * kMassOf / (H / 120);
    const double base = kTwoPi * std::sqrt(mBar * H * H * H * H / (E * I));
    const struct Case {
        const char* name;
        std::function<void(PlaneEigen&)> build;
        std::vector<double> periods;
        double tolerance;
    } cases[] = {
        {"a free X of a fixed-guided column: T = 2 pi sqrt(m / k)",
         [&](PlaneEigen& t) {
             const int a = t.At(0, 0, 7), b = t.At(0, L, 6, W);
             t.Bar(a, b);
             t.Load(b);
         },
         {Period(mTip, 12 * E * I / (L * L * L))},
         1e-12},
        {"a cantilever with a tip mass: sway, then the axial mode",
         [&](PlaneEigen& t) { t.Cantilever(0, L, 1, 0, W); },
         {Period(mTip * L * L * L, 3 * E * I), Period(mTip * L, E * A)},
         1e-9},
        {"a two-storey shear frame",
         [&](PlaneEigen& t) {
             const int a = t.At(0, 0, 7), b = t.At(0, sf.h1, 6, sf.W1), c = t.At(0, sf.h1 + sf.h2, 6, sf.W2);
             t.Bar(a, b);
             t.Bar(b, c);
             t.Load(c);
         },
         {sf.T(0), sf.T(1)},
         1e-12},
        {"two equal cantilevers side by side: one period twice",
         [&](PlaneEigen& t) {
             t.Cantilever(0, L, 1, 0, W);
             t.Cantilever(500, L, 1, 0, W);
         },
         {Period(mTip * L * L * L, 3 * E * I), Period(mTip * L * L * L, 3 * E * I)},
         1e-9},
        {"a cantilever of uniform mass on the band solver",
         [&](PlaneEigen& t) { t.Cantilever(0, H, 120, w, 0); },
         {base / (1.87510406871 * 1.87510406871), base / (4.69409113297 * 4.69409113297),
          base / (7.85475743823 * 7.85475743823)},
         1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.build(*this);
        const EigenModes modes = Modes(int(c.periods.size()));
        ASSERT_EQ(result, 1) << (boxes.Texts().empty() ? std::string() : boxes.Texts().back().ToUtf8());
        ASSERT_EQ(modes.ModeCount(), int(c.periods.size()));
        for (int k = 0; k < modes.ModeCount(); ++k)
            EXPECT_NEAR(modes.Period(k), c.periods[size_t(k)], c.tolerance * c.periods[size_t(k)]) << "mode " << k;
    }
}

// The shear frame's mode shapes: x2 / x1 of each mode as the closed form.
TEST_F(PlaneEigen, ShearFrameModeShapes)
{
    const ShearFrame sf;
    const int a = At(0, 0, 7), b = At(0, sf.h1, 6, sf.W1), c = At(0, sf.h1 + sf.h2, 6, sf.W2);
    Bar(a, b);
    Bar(b, c);
    Load(c);
    const EigenModes modes = Modes(2);
    ASSERT_EQ(modes.ModeCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const double x1 = modes.AtNode(r, b, 0), x2 = modes.AtNode(r, c, 0);
        ASSERT_NE(x1, 0.0);
        EXPECT_NEAR(x2 / x1, sf.Ratio(r), 1e-9 * std::fabs(sf.Ratio(r))) << "mode " << r;
        EXPECT_EQ(modes.AtNode(r, b, 1), 0.0) << "a held direction has no component";
        EXPECT_EQ(modes.AtNode(r, a, 0), 0.0);
    }
    EXPECT_GT(sf.Ratio(0), 0) << "the first mode sways both floors one way";
    EXPECT_LT(sf.Ratio(1), 0);
}

// Two equal cantilevers: the two modes of the double period are two
// independent sways, whatever combination the solver picks, and neither
// moves a node vertically.
TEST_F(PlaneEigen, EqualPeriodsGiveModesThatSpanBothSways)
{
    constexpr double L = 400, W = 50;
    Cantilever(0, L, 1, 0, W);
    Cantilever(500, L, 1, 0, W);
    const int top1 = 1, top2 = 3;
    const EigenModes modes = Modes(2);
    ASSERT_EQ(modes.ModeCount(), 2);
    double x[2][2];
    for (int k = 0; k < 2; ++k) {
        const double s = modes.LargestComponent(k);
        ASSERT_GT(s, 0);
        x[k][0] = modes.AtNode(k, top1, 0) / s;
        x[k][1] = modes.AtNode(k, top2, 0) / s;
        EXPECT_NEAR(modes.AtNode(k, top1, 1) / s, 0.0, 1e-9);
        EXPECT_NEAR(modes.AtNode(k, top2, 1) / s, 0.0, 1e-9);
        EXPECT_TRUE(std::isfinite(x[k][0]) && std::isfinite(x[k][1]));
    }
    // Independent: the 2 x 2 matrix of the sways is far from singular.
    const double det = x[0][0] * x[1][1] - x[0][1] * x[1][0];
    EXPECT_GT(std::fabs(det), 0.1) << x[0][0] << " " << x[0][1] << " / " << x[1][0] << " " << x[1][1];
}

// The band solver (Lanczos) and the dense reference agree on frames with
// tied floors, springs and supports that may lift off (held, left out of
// the dense problem, identity rows on the band).
TEST_F(PlaneEigen, BandAndDenseSolversAgree)
{
    const struct Case {
        const char* name;
        std::function<void(PlaneEigen&)> build;
        int modes;
    } cases[] = {
        {"a frame of 3 unequal bays and 4 storeys, a tied floor, a spring and a lifting support",
         [](PlaneEigen& t) {
             const double xs[] = {0, 600, 1100, 1900};
             std::vector<std::vector<int>> n(5);
             for (int s = 0; s <= 4; ++s)
                 for (int c = 0; c < 4; ++c)
                     n[size_t(s)].push_back(
                         t.At(xs[c], 350.0 * s, s > 0 ? 0 : (c == 3 ? 3 | (1 << PlaneNodeFields::kUpliftBit) : 7),
                              s > 0 ? 40.0 + 5 * c + s : 0));
             for (int s = 1; s <= 4; ++s)
                 for (int c = 0; c < 4; ++c) {
                     t.Bar(n[size_t(s - 1)][size_t(c)], n[size_t(s)][size_t(c)]);
                     if (c > 0)
                         t.Bar(n[size_t(s)][size_t(c - 1)], n[size_t(s)][size_t(c)]);
                 }
             t.Group(n[2], 1, L"F2");
             CSprg spring;
             spring.node = n[4][0];
             spring.k[0] = 30;
             t.doc.AddSprg(spring);
         },
         5},
        {"a cantilever of 40 segments", [](PlaneEigen& t) { t.Cantilever(0, 1200, 40, 3, 0); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.build(*this);
        TestFolder folder;
        const CString path = folder.Path() + L"eigen.bin";
        PlaneStressRun dense(doc, {});
        ASSERT_TRUE(dense.BuildEigenStiffness().ok());
        int n = 0, masses = 0;
        std::vector<int> map;
        ASSERT_TRUE(dense.WriteEigenData(path, n, masses, map));
        std::vector<double> K, diagonal;
        ASSERT_TRUE(PlaneStressRun::ReadEigenData(path, n, K, diagonal));
        std::vector<double> M(size_t(n) * size_t(n), 0.0);
        for (int i = 0; i < n; ++i)
            M[size_t(i) * size_t(n) + size_t(i)] = diagonal[size_t(i)];
        const int m = c.modes;
        std::vector<double> denseValues(static_cast<size_t>(m)), denseShapes(size_t(m) * size_t(n));
        ASSERT_TRUE(SolveGeneralEigen(M.data(), K.data(), n, m, denseValues.data(), denseShapes.data(), 1e-14));

        PlaneStressRun band(doc, {});
        ASSERT_TRUE(band.BuildEigenStiffness().ok());
        std::vector<int> bandMap;
        std::vector<double> bandMasses, bandValues, bandShapes;
        int nonzero = 0;
        ASSERT_EQ(band.EigenDegreesOfFreedom(bandMap, bandMasses, nonzero), n);
        EXPECT_EQ(nonzero, masses);
        EXPECT_EQ(bandMap, map);
        ASSERT_TRUE(band.SolveEigenModes(m, bandMap, bandMasses, bandValues, bandShapes));
        for (int k = 0; k < m; ++k) {
            EXPECT_NEAR(bandValues[size_t(k)], denseValues[size_t(k)], 1e-9 * denseValues[size_t(k)]) << "mode " << k;
            // The shapes scaled to a largest component of +1.
            auto scaled = [n, k](const std::vector<double>& x) {
                const double* v = &x[size_t(k) * size_t(n)];
                const double* big = std::max_element(v, v + n, [](double p, double q) { return std::fabs(p) < std::fabs(q); });
                std::vector<double> out(v, v + n);
                for (double& e : out)
                    e /= *big;
                return out;
            };
            const std::vector<double> a = scaled(denseShapes), b = scaled(bandShapes);
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(a[size_t(i)], b[size_t(i)], 1e-6) << "mode " << k << " component " << i;
        }
    }
}

// The list of the shear frame, whose modes are known: the periods, every
// node's components divided by the mode's largest one (0 where held), the
// weights five to a line.
TEST_F(PlaneEigen, ListOfTheShearFrame)
{
    const ShearFrame sf;
    const int a = At(0, 0, 7), b = At(0, sf.h1, 6, sf.W1), c = At(0, sf.h1 + sf.h2, 6, sf.W2);
    Bar(a, b);
    Bar(b, c);
    Load(c);
    doc.SetPathName(L"/data/frames/shear.frame.zu2");
    Eigen({L"2"});
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.saveStem, CString(L"/data/frames/shear.frame-eig"));
    EXPECT_EQ(viewer.helpContext, 0x1801Bu);

    const CString blanks(L' ', 28);
    auto line = [](int node, double x) { return CString::Formatted(L"%10i: %13.10f %13.10f %13.10f ", node, x, 0.0, 0.0); };
    CString expected = L" 次数   T =  固有周期          節点        x             z             θ  \r\n";
    for (int r = 0; r < 2; ++r) {
        // (1, ratio) scaled to a largest magnitude of 1.
        const double big = std::max(1.0, std::fabs(sf.Ratio(r)));
        expected += CString::Formatted(L"%3i次 : T = %10.7f[sec] ", r + 1, sf.T(r));
        expected += line(1, 0.0) + L"\r\n" + blanks;
        expected += line(2, 1.0 / big) + L"\r\n" + blanks;
        expected += line(3, sf.Ratio(r) / big) + L"\r\n" + blanks;
        expected += L"\r\n";
    }
    expected += L" 節点重量データ (kN)\r\n";
    expected += CString::Formatted(L"%5i:%7.1f,%5i:%7.1f,%5i:%7.1f,", 1, 0.0, 2, sf.W1, 3, sf.W2);
    expected += CString::Formatted(L"\r\n SUM : %10.1f\r\n\r\n", sf.W1 + sf.W2);
    EXPECT_EQ(viewer.text, expected) << viewer.text.ToUtf8() << "\n----\n" << expected.ToUtf8();
}

// Groups: a tied direction of a node shows the group's component, the group
// line shows it under its name centred in 11 columns (0 for the directions
// it does not tie), a restrained direction shows 0; node weights break after
// every fifth node, group weights after every third group.
TEST_F(PlaneEigen, ListOfGroupsAndWeights)
{
    // A portal frame of two storeys, each floor tied in X, one more group
    // tying the top floor's rotations and two tying single rotations.
    const int a = At(0, 0, 7), b = At(600, 0, 7);
    const int c = At(0, 400, 0, 10), d = At(600, 400, 0, 20), e = At(0, 800, 0, 30), f = At(600, 800, 0, 40);
    Bar(a, c);
    Bar(b, d);
    Bar(c, d);
    Bar(c, e);
    Bar(d, f);
    Bar(e, f);
    Load(e);
    Group({c, d}, 1, L"F1");
    Group({e, f}, 1 | 4, L"ROOF");
    Eigen({L"1"});
    ASSERT_EQ(viewer.shown, 1) << (boxes.Texts().empty() ? std::string() : boxes.Texts()[0].ToUtf8());
    const CString& t = viewer.text;
    // The first mode's lines.
    const int end = t.Find(L"節点重量");
    ASSERT_GT(end, 0);
    const CString mode = t.Left(end);
    // Value k of the line that starts with head (a node's number, or a
    // group's name and the blanks up to the colon).
    auto field = [&](const CString& head, int k) {
        int at = mode.Find(head);
        EXPECT_GE(at, 0) << head.ToUtf8();
        if (at < 0)
            return CString();
        at = mode.Find(L": ", at) + 2;
        return mode.Mid(at + 14 * k, 13);
    };
    auto node = [](int n) { return CString::Formatted(L"%10i: ", n + 1); };
    EXPECT_EQ(field(node(c), 0), field(node(d), 0)) << "tied in X";
    EXPECT_EQ(field(node(e), 0), field(node(f), 0));
    EXPECT_EQ(field(node(e), 2), field(node(f), 2)) << "tied in rotation";
    EXPECT_EQ(field(L"F1 ", 0), field(node(c), 0));
    EXPECT_EQ(field(L"F1 ", 1), CString(L" 0.0000000000"));
    EXPECT_EQ(field(L"F1 ", 2), CString(L" 0.0000000000"));
    EXPECT_EQ(field(L"ROOF ", 0), field(node(e), 0));
    EXPECT_EQ(field(L"ROOF ", 2), field(node(e), 2));
    EXPECT_EQ(field(node(a), 0), CString(L" 0.0000000000")) << "restrained";
    // Six nodes: a break after the fifth; two groups on one line.
    EXPECT_GE(t.Find(L"    5:   30.0,\r\n    6:   40.0,\r\n SUM :      100.0\r\n"), 0) << t.ToUtf8();
    EXPECT_GE(t.Find(L"\r\n\r\n 同一変位重量データ (kN)\r\n    1         F1:   30.0,    2       ROOF:   70.0,\r\n SUM :      100.0\r\n\r\n"),
              0)
        << t.ToUtf8();
}

// The refusals: each ends the command with its message, shows no list and
// leaves the stored mode count and the modified flag alone.
TEST_F(PlaneEigen, Refusals)
{
    const struct Case {
        const char* name;
        std::function<void(PlaneEigen&)> build;
        std::vector<CString> typed;
        std::vector<CString> messages;
        size_t questions;
    } cases[] = {
        {"no node weighs anything",
         [](PlaneEigen& t) { t.Cantilever(0, 400, 2, 0, 0); },
         {L"1"},
         {L"自由度（節点重量）がありません。"},
         0},
        {"nothing is free",
         [](PlaneEigen& t) {
             const int a = t.At(0, 0, 7), b = t.At(0, 400, 7, 10);
             t.Bar(a, b);
             t.Load(b);
         },
         {L"1"},
         {L"自由度（節点重量）がありません。"},
         0},
        {"the data check fails: no load",
         [](PlaneEigen& t) {
             const int a = t.At(0, 0, 7), b = t.At(0, 400, 0, 10);
             t.Bar(a, b);
         },
         {L"1"},
         {L"荷重がない。"},
         0},
        {"a mechanism: a bar turning about a pin",
         [](PlaneEigen& t) {
             const int a = t.At(0, 0, 3), b = t.At(400, 0, 0, 10);
             t.Bar(a, b);
             t.Load(b);
         },
         {L"1"},
         {L"不安定架構\n固有値の計算が行なえませんでした。"},
         1},
        {"Cancel", [](PlaneEigen& t) { t.Cantilever(0, 400, 2, 10, 0); }, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.build(*this);
        doc.ModeCountSetting() = 7;
        doc.SetModifiedFlag(FALSE);
        boxes.Clear();
        requests.clear();
        viewer.shown = 0;
        Eigen(c.typed);
        EXPECT_EQ(viewer.shown, 0);
        EXPECT_EQ(requests.size(), c.questions);
        EXPECT_EQ(boxes.Texts(), c.messages);
        EXPECT_EQ(CountWorkFiles(), 0);
        if (c.questions == 0) {
            EXPECT_EQ(doc.ModeCountSetting(), 7);
            EXPECT_FALSE(doc.IsModified());
        }
    }
}

// The mode count: proposed from the stored one, a count below 1 refused and
// asked again, one above the number of masses reduced to it and stored.
TEST_F(PlaneEigen, ModeCountQuestion)
{
    Cantilever(0, 800, 2, 10, 0); // two free nodes: four masses
    doc.SetModifiedFlag(FALSE);
    Eigen({L"0", L"-3", L"abc", L"9"});
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].unit, CString(L"次"));
    EXPECT_EQ(requests[0].prompt, CString(L"求める固有値の次数：    4以下"));
    EXPECT_EQ(requests[0].value, CString(L"1"));
    EXPECT_EQ(requests[0].helpContext, 0x1801Bu);
    EXPECT_EQ(requests[1].value, CString(L"0")) << "the refused text is offered again";
    ASSERT_EQ(boxes.Texts().size(), 3u);
    for (const CString& text : boxes.Texts())
        EXPECT_EQ(text, CString(L"求める固有値の次数には 1 以上の整数を入力してください。"));
    EXPECT_EQ(doc.ModeCountSetting(), 4);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_GE(viewer.text.Find(L"  4次 : T = "), 0);
    EXPECT_LT(viewer.text.Find(L"  5次"), 0);
    EXPECT_EQ(CountWorkFiles(), 0);

    requests.clear();
    Eigen({L"2"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].value, CString(L"4"));
    EXPECT_EQ(doc.ModeCountSetting(), 2);
}

// The analysis leaves the stress results as they are.
TEST_F(PlaneEigen, StressResultsStay)
{
    Cantilever(0, 400, 2, 10, 0);
    PlaneStressRun run(doc, {});
    ASSERT_TRUE(run.Run().ok());
    ASSERT_TRUE(doc.HasResults());
    const double dx = doc.m_DispArray[2]->d[0];
    ASSERT_NE(dx, 0.0);
    Eigen({L"2"});
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_TRUE(doc.HasResults());
    EXPECT_EQ(doc.m_DispArray[2]->d[0], dx);
}

// The stem of the list's file: the path without the file name's extension.
TEST_F(PlaneEigen, OutputFileStem)
{
    const struct {
        const wchar_t* path;
        CString stem;
    } cases[] = {
        {L"/data/frames/a.zu2", L"/data/frames/a"},
        {L"/data/frames/a.b.zu2", L"/data/frames/a.b"},
        {L"/data/v1.2/frame", L"/data/v1.2/frame"},
        {L"/data/.zu2", L"/data/.zu2"},
        {L"", GetDocumentsFolder() + L"無題"},
    };
    for (const auto& c : cases) {
        doc.SetPathName(c.path);
        EXPECT_EQ(doc.GetOutputFileStem(), c.stem) << CString(c.path).ToUtf8();
    }
}

} // namespace zuv2_plane_eigen_test
