// What the result records share: where a result is stored, and the node and
// load fields that lead the records of nodes.
#pragma once

#include "framework/base/Archive.h"
#include "zuv_common/text/ShownNumber.h"
#include "framework/base/String.h"

#include <cstdint>

// The index load x perLoad + element of a result array; -1, which lies
// outside every array, when it is negative or does not fit an int.
inline int ResultIndex(long long load, long long perLoad, long long element)
{
    const long long index = load * perLoad + element;
    return index >= 0 && index <= INT32_MAX ? static_cast<int>(index) : -1;
}

// Node, load and six values, in the archive's direction.
inline void SerializeNodeResult(CArchive& ar, int32_t& node, int32_t& load, double* values)
{
    if (ar.IsStoring()) {
        ar << node << load;
        for (int i = 0; i < 6; ++i)
            ar << values[i];
    } else {
        ar >> node >> load;
        for (int i = 0; i < 6; ++i)
            ar >> values[i];
    }
}

// Grid columns 1 (node number) and 2 (load as stored); false for another column.
inline bool NodeResultKeyCell(int column, int32_t node, int32_t load, CString& text)
{
    if (column == 1)
        text.Format(L"%i", ShownNumber(node));
    else if (column == 2)
        text.Format(L"%i", load);
    else
        return false;
    return true;
}
