/*
 * Checks that the plane program's string table holds the texts that ids from its own headers, the
 * shared headers and the shared cell-entry check refer to. Each test fetches the table as a
 * pointer plus a count written into n, and looks ids up linearly.
 */
#include "tests/support/StringIdHeaders.h"
#include "tests/support/TestPaths.h"
#include "zuv2/resources/StringTable.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/text/CellEntry.h"

#include <algorithm>
#include <cwchar>

TEST(Zuv2StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = zuv2::Zuv2StringEntries(n);
    const std::filesystem::path source(TestPath(ZUV_SOURCE_DIR));
    // CheckIdHeaders gets the table, the folder of this program's string files, and the two shared
    // id headers whose ids must also resolve here.
    string_ids::CheckIdHeaders(e, n, source / "zuv2/resources/strings",
                               {source / "zuv_common/records/SharedStringIds.h",
                                source / "zuv_common/messages/AnalysisMessageIds.h"});
}

// The grid's refusals of a typed expression name texts of this table too.
TEST(Zuv2StringIds, HoldsTheTextsOfTheGridEntryRefusals)
{
    size_t n = 0;
    const StringTableEntry* e = zuv2::Zuv2StringEntries(n);
    const struct {
        std::wstring entry;
        const wchar_t* message;
    } cases[] = {
        {L"=1+", L"数式に誤りがあります。"},
        {L"=" + std::wstring(100, L'1'), L"数式が長すぎます。"},
    };
    for (const auto& c : cases) {
        // PrepareCellEntry refuses both texts: "=1+" ends on an operator, and the second is an
        // expression of 101 characters.
        const unsigned id = PrepareCellEntry(CString(c.entry)).messageId;
        // find_if returns e + n when no entry carries the id, so the ASSERT_NE must stop the test
        // before found is dereferenced.
        const StringTableEntry* found = std::find_if(e, e + n, [id](const StringTableEntry& s) { return s.id == id; });
        ASSERT_NE(found, e + n) << "id " << id;
        EXPECT_STREQ(found->text, c.message) << "id " << id;
    }
}

// The shared loader of the grid's column titles reports through texts that
// this table must hold too.
TEST(Zuv2StringIds, HoldsTheTextsOfTheGridHeaderFaults)
{
    size_t n = 0;
    const StringTableEntry* e = zuv2::Zuv2StringEntries(n);
    const unsigned ids[] = {strid::kMsgMissingFiles, strid::kMsgHeaderFileLine, strid::kMsgHeaderTooFew,
                            strid::kMsgHeaderUnitSlot, strid::kMsgHeaderTooLong, strid::kMsgHeaderUnreadable};
    for (unsigned id : ids) {
        const StringTableEntry* found = std::find_if(e, e + n, [id](const StringTableEntry& s) { return s.id == id; });
        ASSERT_NE(found, e + n) << "id " << id;
        // Only a non-empty text is required for these ids, not a particular wording.
        EXPECT_GT(std::wcslen(found->text), 0u) << "id " << id;
    }
}
