/*
 * Holds one process-wide map from id to text pointer. RegisterStringTable fills it and
 * FindResString reads it, each under the same mutex.
 */
#include "framework/base/StringTable.h"

#include <map>
#include <mutex>

namespace {

struct Table {
    std::mutex lock;
    std::map<unsigned, const wchar_t*> texts;
};

Table& TheTable()
{
    static Table t;
    return t;
}

} // namespace

void RegisterStringTable(const StringTableEntry* entries, size_t count)
{
    if (!entries)
        return;
    Table& t = TheTable();
    std::lock_guard<std::mutex> g(t.lock);
    for (size_t i = 0; i < count; ++i)
        if (entries[i].text)
            t.texts[entries[i].id] = entries[i].text;
}

bool FindResString(unsigned id, CString& text)
{
    Table& t = TheTable();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = t.texts.find(id);
    if (it == t.texts.end())
        return false;
    text = it->second;
    return true;
}
