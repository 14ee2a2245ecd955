// The columns of the data grid's tables as both documents keep them: the
// column count of every table kind, and one width byte per column, the
// tables' columns one after the other in one array.
#pragma once

#include "framework/base/Types.h"

#include <cstdint>

struct GridColumnWidths {
    BYTE* widths;          // of all tables, in kind order
    int capacity;          // bytes in widths
    const int32_t* counts; // columns per kind
    int kindCount;

    static constexpr int kMinWidth = 10;
    static constexpr int kMaxWidth = 255;

    // Columns of a kind, at least 1; 1 for a kind outside the tables.
    int ColumnCount(int kind) const;
    // Index in widths of a column of a kind; -1 outside the kind's columns
    // or beyond the capacity.
    int Offset(int kind, int column) const;
    // Stores a width (clamped to kMinWidth .. kMaxWidth); a column outside
    // the kind's is left alone.
    void Set(int kind, int column, int width) const;
    // The stored width scaled by percent, at most kMaxWidth; 0 outside the
    // kind's columns.
    int Get(int kind, int column, int percent) const;
    // Whether the stored width is the column's default (string 2421 + kind,
    // as a kind without a profile entry reads it).
    bool IsDefault(int kind, int column) const;
};
