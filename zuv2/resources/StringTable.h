// The string table of ZUV2, the plane-frame program: messages, default names,
// choice lists and report texts, by numeric id. Its own table: a text of the
// same id may differ from the three-dimensional program's, except the texts
// the shared core reads (zuv_common/records/SharedStringIds.h).
#pragma once

#include <cstddef>

struct StringTableEntry;

namespace zuv2 {

// Registers the table with the framework; called once at start-up (and by
// tests that read texts).
void RegisterZuv2Strings();

// The entries of the table, in file order (each id must appear once).
const StringTableEntry* Zuv2StringEntries(size_t& count);

} // namespace zuv2
