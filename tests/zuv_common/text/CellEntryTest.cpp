/*
 * Checks PrepareCellEntry, which turns what is typed into a cell into the text a record stores. An
 * entry starting with "=" is evaluated and printed, one carriage return and then one tab are cut
 * from the end, and anything else is kept. Faulty or too long expressions get their own status and
 * a message id instead. The second test looks that id up in the zuv3 string table to compare the
 * message text.
 */
#include "zuv_common/text/CellEntry.h"

#include "framework/base/StringTable.h"
#include "zuv3/resources/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Accepted {
    const wchar_t* entry;
    const wchar_t* stored;
};

TEST(CellEntry, EntriesBecomeTheTextTheRecordGets)
{
    const Accepted cases[] = {
        {L"=(-2+5)*2", L"6"},     // "(-" read as "(0-"
        {L"=(+2)*3", L"6"},
        {L"= 1 + 2", L"3"},       // blanks removed
        {L"=2*PI()", L"6.28319"}, // printed with %g
        {L"=1/3", L"0.333333"},
        {L"=10^7", L"1e+07"},
        {L"=-2^2", L"-4"},
        {L"12\r", L"12"},         // one carriage return, then one tab, are cut
        {L"12\t\r", L"12"},
        {L"12\r\t", L"12\r"},     // a carriage return before the tab stays
        {L"12\r\r", L"12\r"},
        {L"=1+2\r", L"3"},
        {L"abc", L"abc"},         // anything else goes as typed
        {L" 7 ", L" 7 "},
        {L"\r", L""},
    };
    for (const auto& c : cases) {
        const CellEntry e = PrepareCellEntry(c.entry);
        EXPECT_EQ(e.status, CellEntryStatus::Ready) << std::wstring(c.entry);
        EXPECT_EQ(e.text, c.stored) << std::wstring(c.entry);
        EXPECT_EQ(e.messageId, 0u) << std::wstring(c.entry);
    }
    // An empty entry has its own status, unlike "\r", which is Ready with an empty text.
    EXPECT_EQ(PrepareCellEntry(L"").status, CellEntryStatus::Empty);
}

// Searches the table in order for the id; an id not found gives an empty text, so a missing
// message fails the comparison below instead of reading past the table.
const wchar_t* TableText(const StringTableEntry* e, size_t n, unsigned id)
{
    const StringTableEntry* found = std::find_if(e, e + n, [id](const StringTableEntry& s) { return s.id == id; });
    return found == e + n ? L"" : found->text;
}

TEST(CellEntry, FaultyExpressionsAreRefusedWithTheirMessage)
{
    // 100 characters after the blanks are removed pass, 101 do not.
    std::wstring hundred = L"=1";
    // "=1" plus 49 times "+1" is 2 + 98 = 100 characters.
    for (int i = 0; i < 49; ++i)
        hundred += L"+1";
    ASSERT_EQ(hundred.size(), 100u);
    // 151 characters with the blanks; without them it is the same 100, whose value is 1 + 49 = 50.
    const std::wstring spaced = L"= " + hundred.substr(1) + std::wstring(50, L' ');
    const std::wstring over = hundred + L"1";
    // "(-" grows by one character per occurrence before the count.
    std::wstring grown = L"=";
    // Stops at 1 + 4 × 24 = 97 characters; each of the 24 "(-" gains a "0", giving 121, so the
    // typed text is under the limit but what is counted is over it.
    while (grown.size() < 95)
        grown += L"(-1)";

    struct Refused {
        std::wstring entry;
        CellEntryStatus status;
        const wchar_t* message;
    };
    const Refused cases[] = {
        {L"=1+", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {L"=1/0", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {L"=LOG(0)", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {L"=SQRT(-1)", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {L"=", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {L"=1 2 x", CellEntryStatus::ExpressionInvalid, L"数式に誤りがあります。"},
        {over, CellEntryStatus::ExpressionTooLong, L"数式が長すぎます。"},
        {grown, CellEntryStatus::ExpressionTooLong, L"数式が長すぎます。"},
    };
    size_t n3 = 0;
    const StringTableEntry* zuv3 = Zuv3StringEntries(n3);
    for (const auto& c : cases) {
        const CellEntry e = PrepareCellEntry(CString(c.entry));
        EXPECT_EQ(e.status, c.status) << c.entry;
        EXPECT_STREQ(TableText(zuv3, n3, e.messageId), c.message) << c.entry;
    }

    const CellEntry atLimit = PrepareCellEntry(CString(spaced));
    EXPECT_EQ(atLimit.status, CellEntryStatus::Ready);
    EXPECT_EQ(atLimit.text, L"50");
}

} // namespace
