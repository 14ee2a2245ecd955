// Grid cell edits shared by the load tables.
#pragma once

#include "framework/base/String.h"
#include "zuv3/model/NDisp.h"

#include <cstdint>

// Stores the first length characters of the text as the name: 2 (changed,
// results kept), or 0 when the name stays the same.
inline int StoreNameCell(CString& name, const CString& text, int length)
{
    const CString cut = text.Left(length);
    if (cut == name)
        return 0;
    name = cut;
    return 2;
}

// Stores a load case typed as n and raises the document's number of basic
// load cases to n + 1: 1, or 0 when it stays the same.
inline int StoreLoadCaseCell(int32_t& loadCase, int n)
{
    if (n == loadCase)
        return 0;
    loadCase = n;
    RaiseBasicLoadCount(n);
    return 1;
}

// Stores a value: result when it changed, 0 when it is the one already there.
template <class T>
int StoreCellValue(T& field, T value, int result = 1)
{
    if (field == value)
        return 0;
    field = value;
    return result;
}
