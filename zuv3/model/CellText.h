// Grid cell texts shared by the record tables.
#pragma once

#include "framework/base/String.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// A grid cell holds 30 characters with the terminator.
constexpr int kCellTextLength = 29;

// The absolute value of the typed integer (leading-text conversion), without
// overflow for INT_MIN.
inline int AbsCellInt(const CString& text)
{
    const long long n = std::llabs(static_cast<long long>(ToInt(text)));
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}
