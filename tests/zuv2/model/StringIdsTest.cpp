#include "tests/support/StringIdHeaders.h"
#include "zuv2/resources/StringTable.h"

TEST(Zuv2StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = zuv2::Zuv2StringEntries(n);
    string_ids::CheckIdHeaders(e, n, std::filesystem::path(ZUV_SOURCE_DIR) / "zuv2/resources/strings");
}
