#include "framework/base/StringTable.h"
#include "zuv3/resources/StringTable.h"

#include <gtest/gtest.h>
#include <set>

// The texts come from several files; an id given twice would silently replace
// the first text with the second.
TEST(Zuv3StringTable, EveryIdAppearsOnce)
{
    size_t n = 0;
    const StringTableEntry* e = Zuv3StringEntries(n);
    ASSERT_GT(n, 0u);
    std::set<unsigned> seen;
    for (size_t i = 0; i < n; ++i)
        EXPECT_TRUE(seen.insert(e[i].id).second) << "id " << e[i].id << " appears twice";
}
