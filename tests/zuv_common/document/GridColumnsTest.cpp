// The grid's column counts and widths of both documents: each kind's widths
// after the earlier kinds' (a negative count takes no room), a column beyond
// the kind's or the array's end has no width and takes none, widths are
// clamped when stored and when scaled.
#include "zuv_common/document/GridColumns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GridColumns, CountsOffsetsAndWidths)
{
    const int32_t counts[] = {3, -2, 0, 4};
    std::vector<BYTE> widths(6, 50); // room for kind 0 and three columns of kind 3
    const GridColumnWidths grid{widths.data(), int(widths.size()), counts, 4};

    const struct {
        const char* what;
        int kind, column, columns, offset;
    } rows[] = {
        {"first kind", 0, 2, 3, 2},
        {"after a negative and an empty count", 3, 0, 4, 3},
        {"last column held", 3, 2, 4, 5},
        {"beyond the array", 3, 3, 4, -1},
        {"column beyond the kind's", 0, 3, 3, -1},
        {"negative column", 0, -1, 3, -1},
        {"kind without columns", 2, 0, 1, -1},
        {"negative count", 1, 0, 1, -1},
        {"kind outside the tables", 4, 0, 1, -1},
        {"negative kind", -1, 0, 1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(grid.ColumnCount(r.kind), r.columns);
        EXPECT_EQ(grid.Offset(r.kind, r.column), r.offset);
        const std::vector<BYTE> before = widths;
        grid.Set(r.kind, r.column, 77);
        if (r.offset < 0) {
            EXPECT_EQ(widths, before) << "nothing else is touched";
            EXPECT_EQ(grid.Get(r.kind, r.column, 100), 0);
        } else {
            EXPECT_EQ(grid.Get(r.kind, r.column, 100), 77);
        }
    }

    const struct {
        int stored, percent, shown;
    } scaled[] = {{3, 100, 10}, {300, 100, 255}, {200, 200, 255}, {201, 50, 100}, {100, -10, 0}};
    for (const auto& s : scaled) {
        grid.Set(0, 0, s.stored);
        EXPECT_EQ(grid.Get(0, 0, s.percent), s.shown) << s.stored << " at " << s.percent << "%";
    }
}

} // namespace
