/*
 * Keeps every table kind's column widths in one shared byte array, with the kinds' columns one
 * after another. Offset turns a kind and column into an index into that array. Set, Get and
 * IsDefault all go through Offset, so a column outside its kind, or beyond the capacity, is never
 * read or written.
 */
#include "zuv_common/document/GridColumns.h"

#include "zuv_common/document/ProfileSettings.h"

#include <algorithm>

namespace {
// More columns than any table has.
constexpr int kMaxDefaultColumns = 32;
} // namespace

int GridColumnWidths::ColumnCount(int kind) const
{
    if (kind < 0 || kind >= kindCount)
        return 1;
    return std::max<int>(counts[kind], 1);
}

int GridColumnWidths::Offset(int kind, int column) const
{
    // The column must lie within its own kind's count. This check also refuses every column of a
    // kind whose count is zero or negative.
    if (kind < 0 || kind >= kindCount || column < 0 || column >= counts[kind])
        return -1;
    // The sum is kept in long long so that large counts cannot overflow before the capacity check.
    long long offset = column;
    // The columns of the earlier kinds come first, and a negative count adds nothing. For example,
    // with counts {3, 5}, kind 1 column 2 is at 3 + 2 = 5.
    for (int k = 0; k < kind; ++k)
        offset += std::max<int32_t>(counts[k], 0);
    return offset < capacity ? static_cast<int>(offset) : -1;
}

void GridColumnWidths::Set(int kind, int column, int width) const
{
    if (const int at = Offset(kind, column); at >= 0)
        widths[at] = static_cast<BYTE>(std::clamp(width, kMinWidth, kMaxWidth));
}

int GridColumnWidths::Get(int kind, int column, int percent) const
{
    const int at = Offset(kind, column);
    if (at < 0)
        return 0;
    // For example, a stored 200 at percent 150 gives 300, which is clamped to 255. A negative
    // percent gives 0.
    const long long scaled = static_cast<long long>(widths[at]) * percent / 100;
    return static_cast<int>(std::clamp<long long>(scaled, 0, kMaxWidth));
}

bool GridColumnWidths::IsDefault(int kind, int column) const
{
    const int at = Offset(kind, column);
    if (at < 0)
        return false;
    BYTE defaults[kMaxDefaultColumns] = {};
    const int count = LoadGridColWidths(defaults, kMaxDefaultColumns, kind, TRUE);
    // A column beyond the defaults that LoadGridColWidths filled in never counts as default.
    return column < std::min(count, kMaxDefaultColumns) && widths[at] == defaults[column];
}
