#include "framework/base/StringTable.h"

#include <unordered_map>

namespace {
std::unordered_map<unsigned, const wchar_t*>& Table()
{
    static std::unordered_map<unsigned, const wchar_t*> t;
    return t;
}
} // namespace

void RegisterStringTable(const StringTableEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        Table()[entries[i].id] = entries[i].text;
}

bool FindResString(unsigned id, CString& text)
{
    auto it = Table().find(id);
    if (it == Table().end())
        return false;
    text = it->second;
    return true;
}
