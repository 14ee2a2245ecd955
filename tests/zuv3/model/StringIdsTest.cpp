#include "tests/support/StringIdHeaders.h"
#include "zuv3/resources/StringTable.h"

TEST(Zuv3StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = Zuv3StringEntries(n);
    string_ids::CheckIdHeaders(e, n, std::filesystem::path(ZUV_SOURCE_DIR) / "zuv3/resources/strings");
}
