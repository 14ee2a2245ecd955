// The shared largest-stress list: which member each line names (the first on
// a tie, none below 0.01), the signs and units of the printed columns, and
// the list of sections without members or cases.
#include "zuv_common/report/MaxStressList.h"

#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// End forces of two slots: an axial force N (0) and a moment M (1).
const MaxStressLayout& Layout()
{
    static const MaxStressLayout layout{
        L"( i - j )",
        {{L"N", false, 8, {0, -1}}, {L"M", true, 10, {1, 1}}},
        {
            {L" |M|", MaxStressLine::kLargestAbs, {{1, 1}}},
            {L"comp", MaxStressLine::kLargest, {{0, 1}}},
            {L"tens", MaxStressLine::kSmallest, {{0, 1}}},
        },
        2,
    };
    return layout;
}

struct Forces {
    double N, M;
};

// One section "S" of the members with these forces (nodes 2k and 2k + 1),
// one case "C".
CString ListOf(const std::vector<Forces>& forces)
{
    std::vector<MaxStressMember> members;
    for (int k = 0; k < static_cast<int>(forces.size()); ++k)
        members.push_back({k, 0, 2 * k, 2 * k + 1});
    const MaxStressCase c{L"C", [&forces](int member, double* out) {
                              out[0] = forces[static_cast<size_t>(member)].N;
                              out[1] = forces[static_cast<size_t>(member)].M;
                          }};
    return BuildMaxStressList(Layout(), L"T\r\n", {{0, L"S", L"D"}}, members, {c});
}

// The member line of a quantity: its nodes and values, or empty.
std::wstring Line(const wchar_t* label, int member, const Forces& f)
{
    return std::wstring(CString::Formatted(L"%s(%4i-%4i) %9.2f %9.2f \r\n", label, 2 * member + 1, 2 * member + 2,
                                           -f.N, f.M));
}

class SharedMaxStressList : public ::testing::Test {
protected:
    void SetUp() override { UnitSystem::Select(1); }
    void TearDown() override { UnitSystem::Select(1); }
};

TEST_F(SharedMaxStressList, FindsTheMemberOfEachLine)
{
    struct Case {
        const char* name;
        std::vector<Forces> forces;
        // Member of the |M|, compression and tension lines; -1: no line.
        int moment, compression, tension;
    } cases[] = {
        {"each line its own member", {{5, 1}, {-7, -30}, {2, 4}}, 1, 0, 1},
        {"a tie keeps the first member", {{5, -30}, {5, 30}, {-3, 2}}, 0, 0, 2},
        {"the largest absolute moment is negative", {{1, 10}, {1, -10.5}}, 1, 0, -1},
        {"no tension: every N positive", {{1, 1}, {2, 1}}, 0, 1, -1},
        {"no compression: every N negative", {{-1, 1}, {-2, 1}}, 0, -1, 1},
        {"below 0.01 no line, 0.01 a line", {{0.0099, 0.01}, {-0.0099, -0.0099}}, 0, -1, -1},
        {"all zero", {{0, 0}, {0, 0}}, -1, -1, -1},
        {"no members", {}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring expected = L"T\r\nS：D\r\n    C     ( i - j )   N(kN)   M(kN･m)\r\n";
        if (c.moment >= 0)
            expected += Line(L" |M|", c.moment, c.forces[static_cast<size_t>(c.moment)]);
        if (c.compression >= 0)
            expected += Line(L"comp", c.compression, c.forces[static_cast<size_t>(c.compression)]);
        if (c.tension >= 0)
            expected += Line(L"tens", c.tension, c.forces[static_cast<size_t>(c.tension)]);
        expected += L"\r\n";
        EXPECT_EQ(std::wstring(ListOf(c.forces)), expected);
    }
}

TEST_F(SharedMaxStressList, HeadingTakesTheLabelsOfTheCurrentUnits)
{
    EXPECT_EQ(MaxStressCaseHeading(Layout(), L"Long"), CString(L"   Long   ( i - j )   N(kN)   M(kN･m)\r\n"));
    UnitSystem::Select(0);
    EXPECT_EQ(MaxStressCaseHeading(Layout(), L"Long"), CString(L"   Long   ( i - j )   N(tf)   M(tf･m)\r\n"));
}

// A case name stands centred in its field of ten bytes, whole up to ten
// bytes and cut to ten beyond; one that fills the field gets a blank after
// it where the nodes' heading would otherwise touch it.
TEST_F(SharedMaxStressList, CaseNameFillsItsFieldAndIsPartedFromTheNodesHeading)
{
    MaxStressLayout blankFirst = Layout();
    blankFirst.nodesHeading = L" ( i - j )";
    const struct {
        const wchar_t* name;
        const MaxStressLayout& layout;
        const wchar_t* start;
    } cases[] = {
        {L"Long", Layout(), L"   Long   ( i - j )"},
        {L"長期+地震", Layout(), L"長期+地震 ( i - j )"},
        {L"長期+地震X", Layout(), L"長期+地震X ( i - j )"},
        {L"ABCDEFGHIJKL", Layout(), L"ABCDEFGHIJ ( i - j )"},
        {L"長期+地震X方向", Layout(), L"長期+地震X ( i - j )"},
        {L"長期+地震", blankFirst, L"長期+地震  ( i - j )"},
        {L"長期+地震X", blankFirst, L"長期+地震X ( i - j )"},
    };
    for (const auto& c : cases) {
        const CString heading = MaxStressCaseHeading(c.layout, c.name);
        EXPECT_EQ(heading.Left(CString(c.start).GetLength()), CString(c.start)) << CString(c.name).ToUtf8();
    }
}

// Two names that are cut to the same ten bytes stand whole, so that every
// case has a heading of its own; a long name cut to a text of its own is cut.
TEST_F(SharedMaxStressList, NamesCutAlikeStandWhole)
{
    std::vector<MaxStressCase> cases;
    for (const wchar_t* name : {L"長期+地震X方向", L"長期+地震X向き", L"ABCDEFGHIJKL", L"長期+地震Y"})
        cases.push_back({name, [](int, double* out) { out[0] = out[1] = 0; }});
    const CString list = BuildMaxStressList(Layout(), L"T\r\n", {{0, L"S", L"D"}}, {}, cases);
    EXPECT_EQ(list, CString(L"T\r\nS：D\r\n") + L"長期+地震X方向 ( i - j )   N(kN)   M(kN･m)\r\n" +
                        L"長期+地震X向き ( i - j )   N(kN)   M(kN･m)\r\n" +
                        L"ABCDEFGHIJ ( i - j )   N(kN)   M(kN･m)\r\n" +
                        L"長期+地震Y ( i - j )   N(kN)   M(kN･m)\r\n\r\n");
}

TEST_F(SharedMaxStressList, SectionsWithoutMembersOrCases)
{
    const std::vector<MaxStressSection> sections{{0, L"A", L"x"}, {1, L"B", L"y"}};
    // Member 1 of a section not listed is in no section.
    const std::vector<MaxStressMember> members{{0, 1, 0, 1}, {1, 5, 2, 3}};
    int asked = 0;
    const MaxStressCase c{L"C", [&asked](int member, double* out) {
                              ++asked;
                              EXPECT_EQ(member, 0);
                              out[0] = 0;
                              out[1] = 2;
                          }};
    EXPECT_EQ(BuildMaxStressList(Layout(), L"T\r\n", sections, members, {c}),
              CString(L"T\r\nA：x\r\n    C     ( i - j )   N(kN)   M(kN･m)\r\n\r\n"
                      L"B：y\r\n    C     ( i - j )   N(kN)   M(kN･m)\r\n"
                      L" |M|(   1-   2)     -0.00      2.00 \r\n\r\n"));
    EXPECT_GT(asked, 0);
    // Without a taking case every section has its heading and nothing else.
    EXPECT_EQ(BuildMaxStressList(Layout(), L"T\r\n", sections, members, {}), CString(L"T\r\nA：x\r\n\r\nB：y\r\n\r\n"));
    EXPECT_EQ(BuildMaxStressList(Layout(), L"T\r\n", {}, members, {c}), CString(L"T\r\n"));
}

} // namespace
