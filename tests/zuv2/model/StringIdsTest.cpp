#include "tests/support/StringIdHeaders.h"
#include "zuv2/resources/StringTable.h"

TEST(Zuv2StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = zuv2::Zuv2StringEntries(n);
    const std::filesystem::path source(ZUV_SOURCE_DIR);
    string_ids::CheckIdHeaders(e, n, source / "zuv2/resources/strings",
                               {source / "zuv_common/records/SharedStringIds.h"});
}
