// The program's string table: texts by numeric id. Each program registers its
// table (from its resources) at start-up; a missing id reads as
// "Undefined Message".
#pragma once

#include "framework/base/String.h"

#include <cstddef>

struct StringTableEntry {
    unsigned id;
    const wchar_t* text;
};

// Registers the entries (kept by pointer; they must outlive the program).
// Later registrations add to or replace earlier ids.
void RegisterStringTable(const StringTableEntry* entries, size_t count);
// The text of the id; false when the id has none.
bool FindResString(unsigned id, CString& text);
