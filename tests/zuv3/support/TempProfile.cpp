// An application profile in memory for the test programs, used only while the
// framework does not provide its own.
#include "framework/base/Profile.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<std::wstring, std::wstring>, std::wstring>& Entries()
{
    static std::map<std::pair<std::wstring, std::wstring>, std::wstring> entries;
    return entries;
}
CString& Path()
{
    static CString path;
    return path;
}
} // namespace

void SetProfileProgram(const CString&, const CString&) {}
void SetProfilePath(const CString& iniPath) { Path() = iniPath; }
CString GetProfilePath() { return Path(); }

CString GetProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue)
{
    auto it = Entries().find({section, key});
    return it != Entries().end() ? CString(it->second) : CString(defaultValue);
}

int GetProfileInt(const wchar_t* section, const wchar_t* key, int defaultValue)
{
    auto it = Entries().find({section, key});
    return it != Entries().end() ? ToInt(it->second.c_str()) : defaultValue;
}

bool WriteProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    Entries()[{section, key}] = value ? value : L"";
    return true;
}

bool WriteProfileInt(const wchar_t* section, const wchar_t* key, int value)
{
    return WriteProfileString(section, key, CString::Formatted(L"%d", value));
}
