// The string table of ZUV3: messages, default names, choice lists, report
// titles and unit texts, by numeric id.
#pragma once

#include <cstddef>

// Registers the table with the framework; called once at start-up (and by
// tests that read texts).
void RegisterZuv3Strings();

struct StringTableEntry;
// The entries of the table, in file order (each id must appear once).
const StringTableEntry* Zuv3StringEntries(size_t& count);
