// Lookups shared by the tables: a record by its exact name, and the member
// text "i-j" of two node numbers.
#pragma once

#include "zuv_common/text/CellText.h"

#include "framework/base/Collections.h"
#include "framework/base/String.h"

#include <algorithm>

// The index of the first of the first count records whose name (GetName)
// equals the text, code unit by code unit; -1 when none.
template <class T>
int FindByName(const CTypedPtrArray<T>& records, int count, const CString& name)
{
    const int n = std::min(count, records.GetSize());
    for (int i = 0; i < n; ++i)
        if (const T* r = records[i]; r && r->GetName() == name)
            return i;
    return -1;
}

class ModelContext;

// The index of the first material of the model with exactly that name, -1
// when none.
int FindMateByName(ModelContext& model, const CString& name);
// The index of the member named by "i-j" (node numbers from 1, either
// order), -1 when the text names none.
int FindMembByText(ModelContext& model, const CString& text);
