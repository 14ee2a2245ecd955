// The column titles of the 22 data tables, read from "GridHeader3.txt" beside
// the program: one title per line in CP932, table after table, column 0 (the
// row number) first in each; a line holding "//" is a comment, "\n" in a
// title is a line break, and the 51 titles that show a unit hold one "%s"
// that becomes the unit label of the current unit system.
#pragma once

#include "framework/base/String.h"

#include <array>

// Columns of each table (GridKind 0 to 21), the row-number column included.
inline constexpr int kGridTableCount = 22;
inline constexpr int kGridColumnCounts[kGridTableCount] = {23, 25, 8, 17, 8, 18, 13, 10, 11, 15, 9,
                                                           9,  18, 20, 8, 25, 9, 18, 9,  12, 4,  9};
inline constexpr int kGridHeaderSlots = 298;
inline constexpr int kGridTitleLength = 29;

// The slot of a table's first column.
int GridFirstSlot(int kind);
// The unit quantity (UnitSystem::Force, Moment or ForcePerLength) a slot's
// title shows, -1 for a title without a unit.
int GridSlotUnit(int slot);

struct GridHeaderTable {
    std::array<CString, kGridHeaderSlots> titles;
    // The title of a column of a table; empty outside the tables.
    CString Title(int kind, int column) const;
};

// How a load ended: the file was missing, or a line was wrong (the message
// names the file and the line).
struct GridHeaderLoad {
    enum Result { Loaded, Missing, Faulty } result = Loaded;
    CString message;
    bool ok() const { return result == Loaded; }
};

// The header file beside the program.
CString GridHeaderPath();
// Reads the file into the table with the labels of the current unit system.
// The table changes only when the whole file was good.
GridHeaderLoad LoadGridHeaders(GridHeaderTable& table, const CString& path = GridHeaderPath());
