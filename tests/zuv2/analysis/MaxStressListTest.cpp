// The largest-stress list of the plane frame on an analysed model whose
// largest forces are known by hand: which member each line names, in which
// output load case, at which end or mid-span; the output load cases that take
// part; the unit labels of both systems; a list without results.
#include "tests/support/MaxStressHeadings.h"
#include "tests/support/ViewerObserver.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_max_stress_list_test {

using namespace zuv2;

namespace {

constexpr double H = 300, L = 600;                   // column height, beam span (cm)
constexpr double P = 100, H1 = 10, T = 40, H2 = 20;  // kN
constexpr double W = 0.05;                           // kN/cm

// Section C: two cantilever columns, 1-2 (load case 0: P down and H1
// across at the top) and 3-4 (case 0: T up at the top; case 1: H2 across).
// Section G: the simply supported beam 5-6 (case 1: W along it). Section E
// has no members.
class MaxStressFrame : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        CMate mate;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        const int material = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        for (const wchar_t* name : {L"C", L"G", L"E"}) {
            CSect* s = Sect(name, material);
            s->m_dProp[kPlanePropA] = 100;
            s->m_dProp[kPlanePropAs] = 60;
            s->m_dProp[kPlanePropI] = 20000;
        }
        const int sections = doc.GetRecordCount<CSect>();
        const int C = sections - 3, G = sections - 2;
        const int a = At(0, 0, 7), b = At(0, H, 0), c = At(L, 0, 7), d = At(L, H, 0);
        const int e = At(0, 2 * H, 3), f = At(L, 2 * H, 2);
        Memb(a, b, C);
        Memb(c, d, C);
        Memb(e, f, G);
        Force(b, 0, H1, -P);
        Force(d, 0, 0, T);
        Force(d, 1, H2, 0);
        CMLoad w(doc, doc.GetRecordCount<CMemb>() - 1, 1);
        w.m_dP[0] = W;
        doc.AddMLoad(w);
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;

        doc.AddComb(L"Long", 0, 1.0);
        CComb* both = doc.AddComb(L"Both", 0, 1.0);
        both->m_nLoad[1] = 1;
        both->m_dFactor[1] = 2.0;
        doc.AddComb(L"Off", 0, 1.0)->m_bDataOutput = false;
        CComb* stale = doc.AddComb(L"Stale", 0, 1.0);
        stale->m_nLoad[1] = 5;
        stale->m_dFactor[1] = 1.0;

        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
    }
    void TearDown() override { UnitSystem::Select(1); }

    int At(double x, double z, int restraint)
    {
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        return n;
    }
    void Force(int node, int load, double px, double pz)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPX = px;
        l.m_dPZ = pz;
        doc.AddNLoad(l);
    }
};

// The list's member lines by section, case and line label: the node pair
// as printed and the seven values.
struct Listed {
    std::wstring nodes;
    std::vector<double> values;
};
using Key = std::tuple<std::wstring, std::wstring, std::wstring>;

std::map<Key, Listed> Parse(const std::wstring& text, std::vector<std::wstring>& headings)
{
    std::map<Key, Listed> lines;
    std::wstring section, name;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(L"\r\n", at);
        const std::wstring line = text.substr(at, end - at);
        at = end == std::wstring::npos ? text.size() : end + 2;
        if (const size_t colon = line.find(L'：'); colon != std::wstring::npos) {
            section = line.substr(0, colon);
        } else if (const size_t nodes = line.find(L"( i  -  j )"); nodes != std::wstring::npos) {
            name = line.substr(0, nodes);
            headings.push_back(line);
            name.erase(0, name.find_first_not_of(L' '));
            name.erase(name.find_last_not_of(L' ') + 1);
        } else if (line.size() > 10 && line[10] == L'(') {
            Listed l;
            l.nodes = line.substr(10, 11);
            for (size_t k = 0; k < 7; ++k)
                l.values.push_back(std::stod(line.substr(22 + 10 * k, 9)));
            lines[{section, name, line.substr(0, 10)}] = l;
        }
    }
    return lines;
}

// Value columns: -Ni, Qi, -Mi, Nj, -Qj, Mj, Mc.
enum Column { kNiCol, kQiCol, kMiCol, kNjCol, kQjCol, kMjCol, kMcCol };

TEST_F(MaxStressFrame, NamesTheMembersOfTheLargestForces)
{
    std::vector<std::wstring> headings;
    const std::wstring text(doc.GetMaxStressListText());
    const auto lines = Parse(text, headings);
    EXPECT_EQ(text.rfind(L"最大応力部材一覧\r\nC：", 0), 0u);
    // Only the cases with data output whose load numbers have results.
    EXPECT_EQ(headings.size(), 6u); // two cases in each of three sections
    EXPECT_EQ(text.find(L"Off"), std::wstring::npos);
    EXPECT_EQ(text.find(L"Stale"), std::wstring::npos);

    // Moments in kN m: the base of column 1-2 H1 H, of 3-4 under "Both"
    // 2 H2 H; the beam's mid-span 2 W L² / 8.
    struct Row {
        const wchar_t* section;
        const wchar_t* name;
        const wchar_t* label;
        const wchar_t* nodes; // null: no line
        Column column;
        double value; // its absolute value (kN, kN m)
    } rows[] = {
        {L"C", L"Long", L"   |M| max", L"(   1-   2)", kMiCol, H1 * H / 100},
        {L"C", L"Long", L"   |M| max", L"(   1-   2)", kMcCol, H1 * H / 200},
        {L"C", L"Long", L"   |Q| max", L"(   1-   2)", kQiCol, H1},
        {L"C", L"Long", L"    N comp", L"(   1-   2)", kNiCol, P},
        {L"C", L"Long", L"    N tens", L"(   3-   4)", kNjCol, T},
        {L"C", L"Both", L"   |M| max", L"(   3-   4)", kMiCol, 2 * H2 * H / 100},
        {L"C", L"Both", L"   |Q| max", L"(   3-   4)", kQjCol, 2 * H2},
        {L"C", L"Both", L"    N comp", L"(   1-   2)", kNjCol, P},
        {L"C", L"Both", L"    N tens", L"(   3-   4)", kNiCol, T},
        {L"G", L"Long", L"   |M| max", nullptr, kMcCol, 0},
        {L"G", L"Long", L"   |Q| max", nullptr, kQiCol, 0},
        {L"G", L"Both", L"   |M| max", L"(   5-   6)", kMcCol, 2 * W * L * L / 800},
        {L"G", L"Both", L"   |Q| max", L"(   5-   6)", kQiCol, W * L},
        {L"G", L"Both", L"    N comp", nullptr, kNiCol, 0},
        {L"G", L"Both", L"    N tens", nullptr, kNiCol, 0},
        {L"E", L"Long", L"   |M| max", nullptr, kMiCol, 0},
        {L"E", L"Both", L"    N comp", nullptr, kNiCol, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE((CString(r.section) + L" " + r.name + L" " + r.label).ToUtf8());
        const auto it = lines.find({r.section, r.name, r.label});
        if (!r.nodes) {
            EXPECT_EQ(it, lines.end());
            continue;
        }
        ASSERT_NE(it, lines.end());
        EXPECT_EQ(it->second.nodes, r.nodes);
        EXPECT_NEAR(std::fabs(it->second.values[r.column]), r.value, 0.005);
    }
    // Compression prints negative at both ends (-Ni and Nj), tension
    // positive.
    const Listed& comp = lines.at({L"C", L"Long", L"    N comp"});
    EXPECT_NEAR(comp.values[kNiCol], -P, 0.005);
    EXPECT_NEAR(comp.values[kNjCol], -P, 0.005);
    const Listed& tens = lines.at({L"C", L"Long", L"    N tens"});
    EXPECT_NEAR(tens.values[kNiCol], T, 0.005);
    EXPECT_NEAR(tens.values[kNjCol], T, 0.005);
    // The cantilever's top end carries no moment.
    EXPECT_NEAR(lines.at({L"C", L"Long", L"   |M| max"}).values[kMjCol], 0.0, 0.005);
}

TEST_F(MaxStressFrame, LabelsAndValuesInTheCurrentUnitSystem)
{
    const std::wstring kN(doc.GetMaxStressListText());
    EXPECT_NE(kN.find(L"   Long   ( i  -  j )    Ni(kN)    Qi(kN)  Mi(kN･m)    Nj(kN)    Qj(kN)  Mj(kN･m)  Mc(kN･m)\r\n"),
              std::wstring::npos);

    doc.m_Unit[0] = 0;
    doc.SetUnitSystem();
    std::vector<std::wstring> headings;
    const std::wstring tf(doc.GetMaxStressListText());
    EXPECT_NE(tf.find(L"   Long   ( i  -  j )    Ni(tf)    Qi(tf)  Mi(tf･m)    Nj(tf)    Qj(tf)  Mj(tf･m)  Mc(tf･m)\r\n"),
              std::wstring::npos);
    EXPECT_EQ(tf.find(L"kN"), std::wstring::npos);
    const auto lines = Parse(tf, headings);
    const double g = 9.80665;
    EXPECT_NEAR(std::fabs(lines.at({L"C", L"Both", L"   |M| max"}).values[kMiCol]), 2 * H2 * H / 100 / g, 0.005);
    EXPECT_NEAR(lines.at({L"C", L"Long", L"    N comp"}).values[kNiCol], -P / g, 0.005);
}

// Case names that fill the heading's field (ten bytes) and differ only in
// their last byte: every heading holds its whole name, a blank before the
// nodes' heading, so no two cases share a heading.
TEST_F(MaxStressFrame, CaseNamesOfTenBytesStandWholeInTheirHeadings)
{
    const std::vector<std::wstring> names = {L"長期+地震X", L"長期+地震Y", L"CASE-ABC-1", L"CASE-ABC-2"};
    for (const std::wstring& name : names)
        doc.AddComb(CString(name), 0, 1.0);
    ASSERT_TRUE(doc.HasResults());
    const std::wstring text(doc.GetMaxStressListText());
    std::map<std::wstring, int> count;
    for (const std::wstring& name : HeadedCaseNames(text))
        ++count[name];
    for (const std::wstring& name : names) {
        EXPECT_EQ(count[name], 3) << CString(name.c_str()).ToUtf8(); // once in each section
        EXPECT_NE(text.find(name + L" ( i  -  j )"), std::wstring::npos) << CString(name.c_str()).ToUtf8();
    }
}

TEST_F(MaxStressFrame, WithoutResultsTheSectionsOnly)
{
    doc.ClearResults();
    EXPECT_EQ(std::wstring(doc.GetMaxStressListText()),
              std::wstring(L"最大応力部材一覧\r\nC：bD-300x600\r\n\r\nG：bD-300x600\r\n\r\nE：bD-300x600\r\n\r\n"));
}

TEST_F(MaxStressFrame, CommandShowsTheListInTheViewerOnlyWithResults)
{
    struct Case {
        const char* name;
        bool results;
    } cases[] = {{"with results", true}, {"without results", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.results)
            doc.ClearResults();
        doc.SetPathName(L"/data/frames.v2/frame.zu2");
        ViewerObserver viewer;
        doc.AddObserver(&viewer);
        doc.OnMaxStressMembers();
        doc.RemoveObserver(&viewer);
        EXPECT_EQ(doc.IsResultCommandEnabled(), c.results);
        if (!c.results) {
            EXPECT_EQ(viewer.shown, 0);
            continue;
        }
        ASSERT_EQ(viewer.shown, 1);
        // The list with its result lines; the save name keeps the folder's dot.
        EXPECT_EQ(std::wstring(viewer.text), std::wstring(doc.GetMaxStressListText()));
        EXPECT_NE(viewer.text.Find(L"   |M| max("), -1);
        EXPECT_EQ(std::wstring(viewer.saveStem), std::wstring(L"/data/frames.v2/frame-max"));
        EXPECT_GT(viewer.width, 0);
        EXPECT_GT(viewer.height, 0);
        EXPECT_EQ(viewer.helpContext, 0x10000u + 32806u);
    }
}

} // namespace

} // namespace zuv2_max_stress_list_test
