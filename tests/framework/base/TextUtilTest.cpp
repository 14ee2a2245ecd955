#include "framework/base/StringTable.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"

#include <gtest/gtest.h>

namespace {
const StringTableEntry kTexts[] = {
    {9001, L"長期,地震,積雪,風圧,その他"},
    {9002, L"0:自由,1:固定"},
    {9003, L"60, 80\t100\r\n120"},
    {9004, L"a b  c"},
};
struct Register {
    Register() { RegisterStringTable(kTexts, std::size(kTexts)); }
} s_register;
} // namespace

TEST(Rounding, HalvesAwayFromZero)
{
    const struct {
        double x;
        int expected;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {0.49, 0}, {-0.5, -1}, {0.0, 0}, {1234.5, 1235}, {-0.49, 0}, {1e12, INT32_MAX}};
    for (auto c : cases)
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(BitFlags, SetAndClearOneBit)
{
    uint32_t w = 0;
    SetBitFlag(w, 31, 1);
    SetBitFlag(w, 3, 5);
    EXPECT_EQ(w, 0x80000008u);
    SetBitFlag(w, 31, 0);
    EXPECT_EQ(w, 8u);
}

TEST(ResourceTexts, MissingIdsAndItems)
{
    EXPECT_EQ(LoadResString(424242), L"Undefined Message");
    EXPECT_EQ(LoadResItem(9001, 4), L"その他");
    EXPECT_EQ(LoadResItem(9001, 5), L"");
    EXPECT_EQ(LoadResItem(424242, 0), L"");
    ChoiceList list;
    EXPECT_EQ(LoadResStringList(9002, list), 2);
    EXPECT_EQ(list[1], L"1:固定");
    EXPECT_EQ(LoadResStringList(424242, list), 0);
    std::vector<int> ints;
    EXPECT_EQ(LoadResInts(9003, ints), 4);
    EXPECT_EQ(ints, (std::vector<int>{60, 80, 100, 120}));
    CStringArray fields;
    EXPECT_TRUE(LoadResFields(9004, fields, 3));
    EXPECT_FALSE(LoadResFields(9004, fields, 2));
    EXPECT_EQ(fields.GetSize(), 2);
    EXPECT_FALSE(LoadResFields(424242, fields, 1));
}

TEST(Parsers, RunsOfSeparatorsAndLeadingText)
{
    CStringArray one, two;
    EXPECT_TRUE(SplitFields(L"A  B,C", one, 3));
    EXPECT_TRUE(SplitFields(L" A B C ", two, 3));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(one[i], two[i]);
    std::vector<int> ints;
    EXPECT_EQ(ParseInts(L",12abc  x -3,", ints), 3);
    EXPECT_EQ(ints, (std::vector<int>{12, 0, -3}));
    std::vector<CString> lines;
    EXPECT_EQ(SplitTextItems(L"軸力,\r\n(kN)", lines), 2);
    EXPECT_EQ(lines[1], L"(kN)");
}

TEST(Parsers, ParseDoublesStoresAtMost99)
{
    CString text;
    for (int i = 0; i < 120; ++i)
        text.AppendFormat(L"%g ", i * 0.5);
    std::vector<double> v;
    EXPECT_EQ(ParseDoubles(text, v), 99);
    EXPECT_DOUBLE_EQ(v[98], 49.0);
}

TEST(ReportFields, WidthsInCp932Bytes)
{
    EXPECT_EQ(PadToWidth(L"断面名", 11), L"断面名     ");
    EXPECT_EQ(PadToWidth(L"ABCDEFGHIJKL", 11), L"ABCDEFGHIJKL");
    EXPECT_EQ(CenterToWidth(L"ABCD", 11), L"   ABCD   ");
    EXPECT_EQ(CenterToWidth(L"柱脚", 11), L"   柱脚   ");
    EXPECT_EQ(CenterToWidth(L"ABCDEFGHIJKL", 11), L"ABCDEFGHIJ");
    // A double-byte character that would be split leaves a blank in its place.
    EXPECT_EQ(CenterToWidth(L"ABCDEFGHI節", 11), L"ABCDEFGHI ");
    EXPECT_EQ(CenterToWidth(L"ABCDEFGHI節", 11).Cp932Length(), 10);
}
