// Tables of grid cell edits: the text typed into a column, the answer of the
// record's cell edit and the text the column shows afterwards, applied in
// order to one record.
#pragma once

#include "zuv_common/text/CellText.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct CellRow {
    int column;
    const wchar_t* typed;
    CellChange result;
    const wchar_t* shown;
};

template <class Set, class Get>
void ExpectCellRows(std::initializer_list<CellRow> rows, Set set, Get get)
{
    for (const CellRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "column " << r.column << " typed " << CString(r.typed).ToUtf8());
        EXPECT_EQ(set(r.column, CString(r.typed)), r.result);
        EXPECT_EQ(get(r.column), CString(r.shown));
    }
}
