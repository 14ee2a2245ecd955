// The lists and files of the bulk commands: span lists (with the decimal
// point whatever the locale), the text model file
// with its faults per line, the node and member indexes (the same answers
// as a search through the whole table) and the key sort of the data sort.
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/document/Permutation.h"

#include "framework/base/Cp932.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(BulkInput, SpanListsRepeatSpansAndRefuseTooManyOrNoNumber)
{
    using F = bulk::SpanList::Fault;
    const struct {
        const wchar_t* text;
        F fault;
        std::vector<double> spans;
    } cases[] = {
        {L"600*2", F::kNone, {600, 600}},
        {L" 450,600\t\n320 ", F::kNone, {450, 600, 320}},
        {L"0", F::kNone, {}},                 // a single 0: no spans
        {L"0,0", F::kNone, {0, 0}},
        {L"600*0 300", F::kNone, {300}},      // a repeat below 1 adds nothing
        {L"1.5*3", F::kNone, {1.5, 1.5, 1.5}},
        {L"100*100", F::kNone, std::vector<double>(100, 100)},
        {L"100*101", F::kTooMany, {}},
        {L"100*99 5 6", F::kTooMany, {}},
        {L"60O", F::kNotANumber, {}},
        {L"600*x", F::kNotANumber, {}},
        {L"*2", F::kNotANumber, {}},
        {L"inf", F::kNotANumber, {}},
    };
    for (const auto& c : cases) {
        const bulk::SpanList list = bulk::ParseSpanList(c.text);
        EXPECT_EQ(list.fault, c.fault) << CString(c.text).ToUtf8();
        EXPECT_EQ(list.spans, c.spans) << CString(c.text).ToUtf8();
    }
    std::wstring many;
    for (int k = 0; k < 101; ++k)
        many += L"1 ";
    EXPECT_EQ(bulk::ParseSpanList(many.c_str()).fault, F::kTooMany);
    EXPECT_EQ(bulk::ParseSpanList(L"600*2,abc").token, CString(L"abc"));
}

// The window layer may set a locale whose decimal point is a comma: typed
// lists and the numbers the data sort compares still read the point.
TEST(BulkInput, ListsAndSortKeysReadTheDecimalPointWhateverTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const bulk::SpanList list = bulk::ParseSpanList(L"1.5*2 2.25");
    EXPECT_EQ(list.fault, bulk::SpanList::kNone);
    EXPECT_EQ(list.spans, (std::vector<double>{1.5, 1.5, 2.25}));
    EXPECT_EQ(SortByCellTexts({L"1.5", L"1.25", L"1"}, false, false), (Permutation{2, 1, 0}));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The first node within the tolerance in index order, by a walk through all.
int SearchAll(const std::vector<std::array<int, 3>>& points, int x, int y, int z)
{
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i][0] - x) < 10 && std::abs(points[i][1] - y) < 10 && std::abs(points[i][2] - z) < 10)
            return static_cast<int>(i);
    return -1;
}

TEST(BulkInput, TheNodeLocatorFindsTheNodeTheWholeTableSearchFinds)
{
    // Points crowded on a small lattice, negative coordinates included, so
    // that many lie within 10 units of several others.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    std::vector<std::array<int, 3>> points;
    bulk::NodeLocator locator;
    for (int i = 0; i < 400; ++i) {
        const std::array<int, 3> p{coordinate(random), coordinate(random), coordinate(random)};
        points.push_back(p);
        locator.Add(i, p[0], p[1], p[2]);
    }
    for (int q = 0; q < 2000; ++q) {
        const int x = coordinate(random), y = coordinate(random), z = coordinate(random);
        ASSERT_EQ(locator.Find(x, y, z), SearchAll(points, x, y, z)) << x << " " << y << " " << z;
    }
    EXPECT_EQ(locator.Find(1000, 0, 0), -1);
    bulk::NodeLocator edge;
    edge.Add(0, -5, 0, 0);
    EXPECT_EQ(edge.Find(4, 0, 0), 0);  // 9 apart across zero
    EXPECT_EQ(edge.Find(5, 0, 0), -1); // 10 apart
}

TEST(BulkInput, TheMemberIndexFindsTheFirstMemberOfANodePairEitherWay)
{
    bulk::MemberPairIndex index;
    index.Add(0, 1, 2);
    index.Add(1, 2, 3);
    index.Add(2, 1, 2);
    EXPECT_EQ(index.Find(2, 1), 0);
    EXPECT_EQ(index.Find(2, 3), 1);
    EXPECT_EQ(index.Find(1, 3), -1);
    // A cut moves a member's end: the pair it left falls to its next member
    // in index order, the pair it joined takes it when it comes first.
    index.Move(0, 1, 2, 1, 3);
    EXPECT_EQ(index.Find(1, 2), 2);
    EXPECT_EQ(index.Find(3, 1), 0);
    index.Move(2, 1, 2, 2, 3);
    EXPECT_EQ(index.Find(1, 2), -1);
    EXPECT_EQ(index.Find(2, 3), 1);
    index.Move(1, 2, 3, 4, 5);
    EXPECT_EQ(index.Find(2, 3), 2);
}

std::string Cp932Lines(std::initializer_list<const wchar_t*> lines)
{
    std::string bytes;
    for (const wchar_t* line : lines)
        bytes += cp932::FromWide(line) + "\r\n";
    return bytes;
}

TEST(BulkInput, ATextModelIsReadByBlocksAndEveryFaultyLineIsNamed)
{
    const bulk::TextModel model = bulk::ReadTextModel(
        Cp932Lines({L"節点データ 1,2,3", L"Node", L"1,0,0,0", L"", L" 2  600 ,0,\t0", L"Section", L"1,G1",
                    L"Member", L"1,2,G1", L"1,2", L"1,2,G1,4", L"x,2,G1", L"2,1,梁"}),
        3);
    ASSERT_EQ(model.entries.size(), 5u);
    EXPECT_EQ(model.entries[0].kind, bulk::TextModelEntry::kNode);
    EXPECT_EQ(model.entries[1].coords, (std::array<double, 3>{600, 0, 0}));
    EXPECT_EQ(model.entries[1].line, 5);
    EXPECT_EQ(model.entries[2].name, CString(L"G1"));
    EXPECT_EQ(model.entries[3].nodeJ, 2);
    EXPECT_EQ(model.entries[4].name, CString(L"梁"));
    ASSERT_EQ(model.problems.size(), 3u);
    EXPECT_EQ(model.problems[0].line, 10);
    EXPECT_EQ(model.problems[0].fault, bulk::TextModelFault::kFieldCount);
    EXPECT_EQ(model.problems[0].expected, 3);
    EXPECT_EQ(model.problems[1].line, 11);
    EXPECT_EQ(model.problems[2].line, 12);
    EXPECT_EQ(model.problems[2].fault, bulk::TextModelFault::kNotANumber);

    // A good data line holding a keyword stays data; another line with one
    // switches the block; bytes that are no CP932 text are a fault of their
    // line; a plane file has two coordinates.
    const bulk::TextModel other =
        bulk::ReadTextModel("Section\n1,MemberA\n1,2,3\nMember list\n1,2,MemberA\nNode\n1,\x81\n", 2);
    ASSERT_EQ(other.entries.size(), 2u);
    EXPECT_EQ(other.entries[0].kind, bulk::TextModelEntry::kSection);
    EXPECT_EQ(other.entries[0].name, CString(L"MemberA"));
    EXPECT_EQ(other.entries[1].kind, bulk::TextModelEntry::kMember);
    ASSERT_EQ(other.problems.size(), 2u);
    EXPECT_EQ(other.problems[0].line, 3);
    EXPECT_EQ(other.problems[0].fault, bulk::TextModelFault::kFieldCount);
    EXPECT_EQ(other.problems[1].line, 7);
    EXPECT_EQ(other.problems[1].fault, bulk::TextModelFault::kUnreadable);
}

TEST(BulkInput, SortIndexKeysOrdersByTheLastKeyFirstAndKeepsTies)
{
    // Keys 3, 1, 3, 2 in the primary key: P = [2, 0, 3, 1], ties in order.
    Permutation P{0, 1, 2, 3};
    std::vector<int32_t> k0{0, 0, 0, 0}, k1{0, 0, 0, 0}, k2{3, 1, 3, 2};
    ASSERT_EQ(SortIndexKeys(P, k0, k1, k2), 1);
    EXPECT_EQ(P, (Permutation{2, 0, 3, 1}));
    EXPECT_EQ(k2, (std::vector<int32_t>{1, 2, 3, 3}));
    // Three keys: by k2, then k1, then k0.
    Permutation Q{0, 1, 2, 3, 4};
    std::vector<int32_t> a{5, 4, 3, 2, 1}, b{1, 0, 1, 0, 1}, c{0, 0, 0, 0, 0};
    ASSERT_EQ(SortIndexKeys(Q, a, b, c), 1);
    EXPECT_EQ(Q, (Permutation{4, 1, 3, 0, 2}));
    Permutation one{0};
    EXPECT_EQ(SortIndexKeys(one, a, b, c), 0);
}

} // namespace
