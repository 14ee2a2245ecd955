// Storey shears of the plane frame split into the frame and the braces and
// walls, the per-floor stress factors from the walls' share, and the storey
// drift of the columns, on frames analysed by the plane analysis.
#include "tests/zuv2/document/DocumentFixture.h"

#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <ostream>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_story_shear_test {

using namespace zuv2;

namespace {

// ---- the share rule on its own ----

struct ShareCase {
    const char* name;
    double frame, wall;
    double factor, beta;
};
void PrintTo(const ShareCase& c, std::ostream* os)
{
    *os << c.name;
}


class ShareRule : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareRule, FactorFromBeta)
{
    const ShareCase& c = GetParam();
    // The expected values in the cases below follow factor = min(1 + 0.7 × beta, 1.5), with beta =
    // |wall| / |total|. For example, 6 and 4 give total 10, beta 0.4 and factor 1.28, and 12 and
    // −2 give beta 0.2 and factor 1.14.
    const StoryShare s = StoryShare::Of(c.frame, c.wall);
    EXPECT_NEAR(s.factor, c.factor, 1e-12) << c.name;
    EXPECT_NEAR(s.beta, c.beta, 1e-12) << c.name;
    EXPECT_NEAR(s.total, c.frame + c.wall, 1e-12) << c.name;
}

// Beta itself is not capped (5.1/7 stays 5.1/7); only the factor stops at 1.5. A total whose size
// is below 1 gives factor 1.0 and beta 0, while a total of exactly 1 is still split. A negative
// total of −10 still gives beta 0.7, so the rule works on magnitudes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareRule,
    ::testing::Values(ShareCase{"frame only", 10, 0, 1.0, 0.0},
                      ShareCase{"walls take 40 %", 6, 4, 1.28, 0.4},
                      ShareCase{"beta exactly 5/7 reaches the cap", 2, 5, 1.5, 5.0 / 7},
                      ShareCase{"beta above 5/7 stays at the cap", 1.9, 5.1, 1.5, 5.1 / 7},
                      ShareCase{"walls against the frame count in magnitude", 12, -2, 1.14, 0.2},
                      ShareCase{"negative storey shear", -3, -7, 1.49, 0.7},
                      ShareCase{"total below 1 gives 1.0 whatever the split", -0.5, 1.4, 1.0, 0.0},
                      ShareCase{"total of exactly 1 is split", 0.5, 0.5, 1.35, 0.5}));

// One case of writing the per-storey factors into a combination's fixed slot array. Slot 0 and
// every slot past the top floor are expected at the unit value.
struct StoreCase {
    const char* name;
    int floors;
    // Indexed by storey minus one, so the lambda below can use at() and throws if asked for a
    // storey outside 1 .. floors − 1.
    std::vector<double> factors; // of storeys 1 .. floors - 1
    std::vector<int> expected;   // slots 0 .. expected.size() - 1
};
void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << c.name;
}


class StoreFactors : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreFactors, SlotsAfterTheStoreys)
{
    const StoreCase& c = GetParam();
    CombFields comb;
    for (int k = 0; k < CombFields::kStoryCount; ++k)
        comb.m_nStoryFactor[k] = 1234; // stale values of an earlier run
    // The stored slots are factor × 10000, truncated. For example, 1.23456 becomes 12345 and 1.2
    // becomes 12000. Slot s takes storey s, and slot floors repeats storey floors − 1.
    comb.StoreStoryFactors(c.floors, [&](int s) { return c.factors.at(static_cast<size_t>(s - 1)); });
    for (size_t k = 0; k < c.expected.size(); ++k)
        EXPECT_EQ(comb.m_nStoryFactor[k], c.expected[k]) << c.name << " slot " << k;
    // Every slot past the expected ones must be back at the unit value, so none of the 1234 values
    // written above may survive.
    for (size_t k = c.expected.size(); k < CombFields::kStoryCount; ++k)
        ASSERT_EQ(comb.m_nStoryFactor[k], CombFields::kUnitStoryFactor) << c.name << " slot " << k;
}

// With 0 or 1 floors there is no storey, so only the unit value appears. The lambda must then
// never be called, or at() would throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreFactors,
    ::testing::Values(StoreCase{"top floor takes the storey below", 3, {1.2, 1.5}, {10000, 12000, 15000, 15000}},
                      StoreCase{"factor truncated, not rounded", 2, {1.23456}, {10000, 12345, 12345}},
                      StoreCase{"one floor has no storey", 1, {}, {10000, 10000}},
                      StoreCase{"no floors", 0, {}, {10000}}));

// ---- analysed frames ----

constexpr double E = 20500, A = 100, I = 20000;
// Coordinates are in cm. Node positions are stored as integers of hundredths by At below.
constexpr double H = 400, B = 600; // storey height and bay, cm
constexpr double P2 = 30, P3 = 20; // horizontal loads at floors 2 and 3

class AnalysedFrame : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CMate mate;
        mate.m_dYoungModulus = E;
        mate.m_dShearModulus = E / 2.6;
        // Read before AddMate, so m is the index the new material receives.
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        column = NewSection(L"C", m, CSect::kColumn);
        beam = NewSection(L"G", m, CSect::kBeam);
        brace = NewSection(L"V", m, CSect::kBrace);
        // Shear deformation is switched off for these runs, even though As is set on every
        // section.
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
    }
    int NewSection(const wchar_t* name, int material, int kind)
    {
        CSect* s = Sect(name, material);
        s->m_byMemberKind = static_cast<BYTE>(kind);
        s->m_dProp[kPlanePropA] = A;
        s->m_dProp[kPlanePropAs] = A;
        s->m_dProp[kPlanePropI] = I;
        // The index of the section just added, used as the section number for Bar.
        return doc.GetRecordCount<CSect>() - 1;
    }
    int At(double x, double z, int floor, int restraint = 0)
    {
        // Positions go to the node as hundredths of a cm, rounded. The floor number in frameZ is
        // what groups columns into storeys for the shear and factor calculations.
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        doc.PeekRecord<CNode>(n)->frameZ = static_cast<uint8_t>(floor);
        return n;
    }
    int Bar(int i, int j, int section)
    {
        Memb(i, j, section);
        return doc.GetRecordCount<CMemb>() - 1;
    }
    void PushX(int node, double px)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = 0;
        l.m_dPX = px;
        doc.AddNLoad(l);
    }
    // Two storeys, one bay, fixed feet, horizontal loads at floors 2 and 3;
    // a diagonal brace in the storeys asked for.
    void TwoStoreys(bool braceLower, bool braceUpper)
    {
        // Restraint 7 is used for the fixed feet. The upper nodes are left free and are kept in c,
        // d, e and f so tests can read their sway.
        const int a = At(0, 0, 1, 7), b = At(B, 0, 1, 7);
        c = At(0, H, 2), d = At(B, H, 2);
        e = At(0, 2 * H, 3), f = At(B, 2 * H, 3);
        Bar(a, c, column);
        Bar(b, d, column);
        Bar(c, e, column);
        Bar(d, f, column);
        Bar(c, d, beam);
        Bar(e, f, beam);
        if (braceLower)
            Bar(a, d, brace);
        if (braceUpper)
            Bar(c, f, brace);
        PushX(c, P2);
        PushX(e, P3);
    }
    CComb& Analyse()
    {
        PlaneQuestions q;
        // These callbacks answer the questions the run may ask. This one always answers true, and
        // unusedLoadCase always answers false.
        q.cancel = [](const Message&) { return true; };
        q.unstableRows = [](const Message&) { return true; };
        q.unusedLoadCase = [](const Message&) { return false; };
        PlaneStressRun run(doc, q);
        const StepStatus s = run.Run();
        EXPECT_TRUE(s.ok()) << s.message().Format().ToUtf8();
        EXPECT_TRUE(doc.HasResults());
        // The combination takes load case 0, which holds the horizontal loads from PushX, at
        // factor 1.0.
        return *doc.AddComb(L"Case", 0, 1.0);
    }
    double X(int node, const CComb& comb)
    {
        double u[CComb::kDispCount];
        comb.GetNodeDisp(doc, node, u);
        // Component 0 of the node displacement is the horizontal sway used by the drift checks.
        return u[0];
    }

    int column = 0, beam = 0, brace = 0;
    int c = 0, d = 0, e = 0, f = 0;
};

struct BraceLayout {
    const char* name;
    bool lower, upper;
};
void PrintTo(const BraceLayout& c, std::ostream* os)
{
    *os << c.name;
}


class StoreyShears : public AnalysedFrame, public ::testing::WithParamInterface<BraceLayout> {};

// Frame plus brace shear of every storey is the load above it; a storey
// without a brace carries nothing in the wall part; a braced storey's brace
// takes most of it.
TEST_P(StoreyShears, FramePlusWallsIsTheStoreyShear)
{
    const BraceLayout& layout = GetParam();
    TwoStoreys(layout.lower, layout.upper);
    CComb& comb = Analyse();
    if (!doc.HasResults())
        return;
    std::vector<double> frame, wall;
    comb.CalcStoryShears(doc, frame, wall);
    ASSERT_EQ(frame.size(), 2u);
    ASSERT_EQ(wall.size(), 2u);
    // The run reports forces in the unit system's force unit, so the applied loads are divided by
    // its factor before comparison.
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    // Storey 1 carries both loads, 30 + 20 = 50; storey 2 carries only the 20 at floor 3.
    const double above[2] = {(P2 + P3) / ff, P3 / ff};
    const bool braced[2] = {layout.lower, layout.upper};
    // The sign of the first storey's total fixes the direction that the second must share.
    double sign = 0;
    for (size_t s = 0; s < 2; ++s) {
        const double total = frame[s] + wall[s];
        EXPECT_NEAR(std::fabs(total), above[s], 1e-6 * above[s]) << layout.name << " storey " << s + 1;
        // Both storeys lean the same way.
        if (sign == 0)
            sign = total > 0 ? 1 : -1;
        EXPECT_GT(sign * total, 0) << layout.name << " storey " << s + 1;
        // A braced storey must have a wall share above 5/7, which puts its factor at the 1.5 cap,
        // stored as 15000.
        if (braced[s])
            EXPECT_GT(std::fabs(wall[s] / total), 5.0 / 7) << layout.name << " storey " << s + 1;
        else
            EXPECT_EQ(wall[s], 0.0) << layout.name << " storey " << s + 1;
    }
    // The factors follow the storeys' shares, the top floor its storey's.
    comb.m_nStoryFactor[7] = 4321;
    // It returns 1 when factors were written. Slot 7 lies beyond the three floors and was set to
    // 4321 just above, so it checks that unused slots are reset.
    ASSERT_EQ(comb.CalcShareFactors(doc), 1);
    EXPECT_EQ(comb.m_nStoryFactor[1], braced[0] ? 15000 : 10000) << layout.name;
    EXPECT_EQ(comb.m_nStoryFactor[2], braced[1] ? 15000 : 10000) << layout.name;
    // Floor 3 is the top floor and takes the factor of storey 2 below it.
    EXPECT_EQ(comb.m_nStoryFactor[3], comb.m_nStoryFactor[2]) << layout.name;
    EXPECT_EQ(comb.m_nStoryFactor[7], CombFields::kUnitStoryFactor) << layout.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, StoreyShears,
                         ::testing::Values(BraceLayout{"no brace", false, false},
                                           BraceLayout{"lower storey braced", true, false},
                                           BraceLayout{"upper storey braced", false, true},
                                           BraceLayout{"both braced", true, true}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // every other character becomes '_'.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(AnalysedFrame, NoFloorNumbersLeaveTheFactorsAlone)
{
    TwoStoreys(true, false);
    // Clearing every floor number leaves no storeys to group columns into.
    doc.ForEachRecord<CNode>([](CNode& n, int) { n.frameZ = 0; });
    CComb& comb = Analyse();
    comb.m_nStoryFactor[1] = 4321;
    // Both vectors are pre-filled to show that the call empties them rather than appending.
    std::vector<double> frame{1.0}, wall{2.0};
    comb.CalcStoryShears(doc, frame, wall);
    EXPECT_TRUE(frame.empty());
    EXPECT_TRUE(wall.empty());
    // A return of 0 means nothing was written, so the 4321 placed in slot 1 must survive.
    EXPECT_EQ(comb.CalcShareFactors(doc), 0);
    EXPECT_EQ(comb.m_nStoryFactor[1], 4321);
}

// The drift of each column is its height over the relative sway of its
// ends; the smallest ratio is reported, the start value when no column
// sways.
TEST_F(AnalysedFrame, DriftOfTheColumns)
{
    TwoStoreys(false, false);
    // The upper floor's height offset adds to the upper columns' height.
    doc.PeekRecord<CNode>(e)->floorHeight = 5000;
    doc.PeekRecord<CNode>(f)->floorHeight = 5000;
    // A floorHeight of 5000 at the upper nodes is 50 cm at the node scale, so the upper columns
    // count as H + 50 = 450 cm tall.
    CComb& comb = Analyse();
    if (!doc.HasResults())
        return;
    std::vector<CComb::ColumnDrift> columns;
    const double smallest = comb.CalcStoryDrift(doc, 9999, columns);
    // Columns are listed in member order: a–c, b–d, c–e and d–f are members 0 to 3. The two beams
    // come after them and are not listed.
    ASSERT_EQ(columns.size(), 4u); // the beams are not columns
    const double lowerRatio = H / std::fabs(X(c, comb));
    // An upper column's ratio uses the sway of its top relative to its foot, not the sway from the
    // ground.
    const double upperRatio = (H + 50) / std::fabs(X(e, comb) - X(c, comb));
    const double expected[4] = {lowerRatio, H / std::fabs(X(d, comb)), upperRatio,
                                (H + 50) / std::fabs(X(f, comb) - X(d, comb))};
    const double heights[4] = {H, H, H + 50, H + 50};
    double least = 9999;
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(columns[k].member, static_cast<int>(k));
        EXPECT_NEAR(columns[k].height, heights[k], 1e-9) << k;
        EXPECT_NEAR(columns[k].ratio, expected[k], 1e-9 * expected[k]) << k;
        least = std::min(least, expected[k]);
    }
    EXPECT_NEAR(smallest, least, 1e-9 * least);
    EXPECT_LT(smallest, 9999);
}

struct StartCase {
    const char* name;
    double start;
};
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}


class DriftStart : public AnalysedFrame, public ::testing::WithParamInterface<StartCase> {};

// A column held at both ends does not sway: it shows the start value, never
// an infinite ratio, and does not lower the smallest.
TEST_P(DriftStart, ColumnWithoutSwayShowsTheStartValue)
{
    const double start = GetParam().start;
    // Both ends of the single column are restrained with 7. Only the beam's free end g can move,
    // under a vertical load, so the column's relative sway is zero.
    const int a = At(0, 0, 1, 7), b = At(0, H, 2, 7), g = At(B, H, 2);
    Bar(a, b, column);
    Bar(b, g, beam);
    CNLoad l;
    l.m_nNode = g;
    l.m_dPZ = -10;
    doc.AddNLoad(l);
    CComb& comb = Analyse();
    if (!doc.HasResults())
        return;
    std::vector<CComb::ColumnDrift> columns;
    // Dividing the height by a zero sway would give an infinite ratio. Instead the column reports
    // the start value, and the smallest ratio stays at the start value.
    EXPECT_EQ(comb.CalcStoryDrift(doc, start, columns), start) << GetParam().name;
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].ratio, start) << GetParam().name;
    EXPECT_TRUE(std::isfinite(columns[0].ratio));
}

INSTANTIATE_TEST_SUITE_P(Starts, DriftStart,
                         ::testing::Values(StartCase{"text", 9999}, StartCase{"html", 999999}));

TEST_F(AnalysedFrame, NoColumnGivesTheStartValue)
{
    // The only member is a beam, so there is no column to list and the start value is returned
    // unchanged.
    const int a = At(0, 0, 1, 7), b = At(B, 0, 1);
    Bar(a, b, beam);
    PushX(b, 5);
    CComb& comb = Analyse();
    std::vector<CComb::ColumnDrift> columns;
    EXPECT_EQ(comb.CalcStoryDrift(doc, 9999, columns), 9999);
    EXPECT_TRUE(columns.empty());
}

} // namespace

} // namespace zuv2_story_shear_test
