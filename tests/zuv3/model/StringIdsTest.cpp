#include "tests/support/StringIdHeaders.h"
#include "tests/support/TestPaths.h"
#include "zuv3/resources/StringTable.h"

TEST(Zuv3StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = Zuv3StringEntries(n);
    const std::filesystem::path source(TestPath(ZUV_SOURCE_DIR));
    string_ids::CheckIdHeaders(
        e, n, source / "zuv3/resources/strings",
        {source / "zuv_common/records/SharedStringIds.h", source / "zuv_common/messages/SharedMessageIds.h",
         source / "zuv_common/messages/AnalysisMessageIds.h"});
}

// The texts the shared windows show (the frame's skeleton and the shared
// dialogs) are in the table, each named once.
TEST(Zuv3StringIds, HoldsTheTextsOfTheSharedWindows)
{
    size_t n = 0;
    const StringTableEntry* e = Zuv3StringEntries(n);
    const std::filesystem::path source(TestPath(ZUV_SOURCE_DIR));
    string_ids::CheckIdHeaders(e, n, source / "zuv3/resources/strings", {source / "zuv_ui/WindowTextIds.h"});
}
