// The column titles of the grid's data tables, read from a header file beside
// the program: one title per line in CP932, table after table, column 0 (the
// row number) first in each; a line holding "//" is a comment, "\n" in a
// title is a line break, and a title that shows a unit holds one "%s" that
// becomes the unit label of the current unit system. Each program names its
// file, the column counts of its tables and the slots that show a unit.
#pragma once

#include "framework/base/String.h"

#include <span>
#include <vector>

inline constexpr int kGridTitleLength = 29;

// A run of slots whose titles show the label of one unit quantity
// (UnitSystem::Force, Moment or ForcePerLength).
struct GridUnitRun {
    int first, last, quantity;
};

// What differs between the programs' header files.
struct GridHeaderLayout {
    const wchar_t* fileName;               // beside the program
    std::span<const int> columnCounts;     // per table, the row-number column included
    std::span<const GridUnitRun> unitRuns; // in slot order

    int SlotCount() const;
    // The slot of a table's first column.
    int FirstSlot(int kind) const;
    // The slot of a table's column, -1 outside the tables.
    int Slot(int kind, int column) const;
    // The unit quantity a slot's title shows, -1 for a title without a unit.
    int SlotUnit(int slot) const;
    // The file beside the program.
    CString Path() const;
};

// How a load ended: the file was missing, or a line was wrong. The message
// names the file (and the line) and says what is wrong.
struct GridHeaderLoad {
    enum Result { Loaded, Missing, Faulty } result = Loaded;
    CString message;
    bool ok() const { return result == Loaded; }
};

// Reads the file into the titles (one per slot of the layout) with the labels
// of the current unit system. The titles change only when the whole file was
// good.
GridHeaderLoad ReadGridHeaderFile(const GridHeaderLayout& layout, std::span<CString> titles, const CString& path);
// The same in two steps, for a program that reads the file once and shows
// the titles in whichever unit system is chosen later: the checked lines of
// the file, each unit title with its "%s" (lines change only when the whole
// file was good), and the titles from them with the current unit labels.
GridHeaderLoad ReadGridHeaderLines(const GridHeaderLayout& layout, std::vector<CString>& lines, const CString& path);
void FillGridTitles(const GridHeaderLayout& layout, const std::vector<CString>& lines, std::span<CString> titles);
