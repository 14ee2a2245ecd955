/*
 * Reads a pair such as "3-7" into two integers; on a failed match both outputs keep their old
 * values.
 */
#include "zuv3/document/Lookups.h"

#include <cwchar>

bool ParseNodePairText(const CString& text, int& first, int& second)
{
    int a = 0, b = 0;
    if (std::swscanf(text.GetString(), L"%i-%i", &a, &b) != 2)
        return false;
    first = a;
    second = b;
    return true;
}
