/*
 * Keeps the text before the first digit, adds one to the run of digits there and drops anything
 * after it (A12b -> A13). The run is capped at 9999999999 so the sum cannot overflow.
 */
#include "zuv_common/text/ElementName.h"

#include <algorithm>
#include <string>

CString NextElementName(const CString& name)
{
    const std::wstring& s = name.str();
    const size_t first = s.find_first_of(L"0123456789");
    if (first == std::wstring::npos)
        return name + L"-1";
    long long value = 0;
    for (size_t i = first; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
        value = std::min(value * 10 + (s[i] - L'0'), 9999999999LL);
    return CString(s.substr(0, first)) + CString::Formatted(L"%lld", value + 1);
}
