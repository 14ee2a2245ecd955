// The column titles of the 22 data tables, read from "GridHeader3.txt" beside
// the program with the shared loader (zuv_common/text/GridHeaders.h); the 51
// titles that show a unit hold one "%s".
#pragma once

#include "zuv_common/text/GridHeaders.h"

#include <array>

// Columns of each table (GridKind 0 to 21), the row-number column included.
inline constexpr int kGridTableCount = 22;
inline constexpr int kGridColumnCounts[kGridTableCount] = {23, 25, 8, 17, 8, 18, 13, 10, 11, 15, 9,
                                                           9,  18, 20, 8, 25, 9, 18, 9,  12, 4,  9};
inline constexpr int kGridHeaderSlots = 298;

// The file name, the tables' column counts and the unit slots of this program.
const GridHeaderLayout& Zuv3GridHeaderLayout();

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

// The header file beside the program.
CString GridHeaderPath();
// Reads the file into the table with the labels of the current unit system.
// The table changes only when the whole file was good.
GridHeaderLoad LoadGridHeaders(GridHeaderTable& table, const CString& path = GridHeaderPath());
