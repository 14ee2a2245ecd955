// The grid's copy and paste over a small table: the text of a block, the
// reading of pasted texts, where a paste goes, and the paste itself with its
// refusals, its expressions and its one undo step.
#include "zuv_ui/GridClipboard.h"
#include "zuv_ui/GridView.h"

#include "framework/base/Services.h"
#include "tests/zuv_ui/GridTestTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// A table that adds no row, as one whose rows need records that do not exist.
class NoRowsTable : public TestGridTable {
public:
    using TestGridTable::TestGridTable;
    // Every batch of this table refuses everything it is given: SetCellText and AppendRow return 0
    // and Commit does nothing. So the case that needs rows appended expects Refused, with the
    // cells unchanged and no message.
    std::unique_ptr<GridEditBatch> BeginGridEdits() override { return std::make_unique<Refusing>(); }

private:
    struct Refusing : GridEditBatch {
        int SetCellText(int, int, const CString&) override { return 0; }
        int AppendRow() override { return 0; }
        void Commit() override {}
    };
};

// The grid of a table: its columns and its rows with the title row.
struct GridSize {
    // Both counts include the row-number column and the title row, so {5, 4} is 4 columns and 3
    // rows of data.
    int columns, rows;
};

// Titles hold a line break, which the copy text shows as a space ("T2 (u)").
CString Title(int column) { return CString::Formatted(L"T%i\n(u)", column); }

// Items committed as the grid commits them (its entry rule), by a grid on
// the table that outlives the paste.
GridItemCommit ViewCommit(GridTable& table)
{
    // The returned function holds the view, so the view lives as long as the commit function and
    // not only as long as this call.
    auto view = std::make_shared<CGridView>(table);
    return [view](int row, int column, const CString& item, GridEditBatch& batch) {
        view->CommitCellText(row, column, item, FALSE, &batch);
    };
}

// Column comes before row, the opposite of the table's cells[row][column]; anchor and corner may
// be given in either order.
GridSelection Sel(int anchorColumn, int anchorRow, int cornerColumn, int cornerRow)
{
    return GridSelection{anchorColumn, anchorRow, cornerColumn, cornerRow};
}

} // namespace

TEST(GridCopy, TheBlockOfASelectionAndItsText)
{
    TestGridTable table(4, 4); // grid 4 columns, 5 rows
    table.cells[1][2] = L"";
    table.cells[2][1] = L"x\ty\nz";
    // Row 0 in a selection takes whole columns with their titles, column 0 takes whole rows with
    // their numbers, and (0, 0) takes everything. Items are joined by tabs and each row ends in CR
    // LF; the empty cell becomes a space, and the tab and line feed inside cell [2][1] become
    // spaces.
    const struct {
        const char* what;
        GridSelection selection;
        const wchar_t* text;
    } cases[] = {
        {"rows 2 to 3, columns 1 to 2", Sel(1, 2, 2, 3), L"r1c1\t \r\nx y z\tr2c2\r\n"},
        {"the same dragged from the lower right", Sel(2, 3, 1, 2), L"r1c1\t \r\nx y z\tr2c2\r\n"},
        {"one cell", Sel(3, 4, 3, 4), L"r3c3\r\n"},
        {"a column through its title", Sel(2, 0, 2, 0), L"T2 (u)\r\nr0c2\r\n \r\nr2c2\r\nr3c2\r\n"},
        {"whole rows through their numbers", Sel(0, 3, 0, 4), L"3 \tx y z\tr2c2\tr2c3\r\n4 \tr3c1\tr3c2\tr3c3\r\n"},
        {"everything", Sel(0, 0, 0, 0),
         L"T0 (u)\tT1 (u)\tT2 (u)\tT3 (u)\r\n1 \tr0c1\tr0c2\tr0c3\r\n2 \tr1c1\t \tr1c3\r\n3 \tx y z\tr2c2\tr2c3\r\n4 \tr3c1\tr3c2\tr3c3\r\n"},
    };
    for (const auto& c : cases) {
        // 4 and 5 are the grid's columns and rows, with the title row and the row-number column
        // included.
        const GridCellBlock block = GridCopyBlock(c.selection, 4, 5);
        EXPECT_EQ(BuildGridCopyText(table, block, Title), CString(c.text)) << c.what;
    }
}

TEST(GridPasteText, RowsAndItemsOfAText)
{
    // kGridPasteItemLength characters is the longest item a paste takes; one more character is
    // refused.
    const CString longItem(L'x', kGridPasteItemLength);
    // Rows end at line feeds and items at tabs, and a carriage return before the line feed stays
    // in the row's last item ("b\r"). A text's final line feed opens no further row, but a line
    // holding only "\r" is a row. Every row must hold as many items as the others.
    const struct {
        const char* what;
        CString text;
        GridPasteStatus status;
        int rows, columns;
        std::vector<const wchar_t*> items;
    } cases[] = {
        {"two rows of two, CR LF", L"a\tb\r\nc\td\r\n", GridPasteStatus::Done, 2, 2, {L"a", L"b\r", L"c", L"d\r"}},
        {"line feeds only", L"a\tb\nc\td\n", GridPasteStatus::Done, 2, 2, {L"a", L"b", L"c", L"d"}},
        {"no line break after the last row", L"a\tb\r\nc\td", GridPasteStatus::Done, 2, 2, {L"a", L"b\r", L"c", L"d"}},
        {"one item, no line break", L"12", GridPasteStatus::Done, 1, 1, {L"12"}},
        {"empty items", L"\t\r\n", GridPasteStatus::Done, 1, 2, {L"", L"\r"}},
        {"an empty last line is a row", L"a\r\n\r\n", GridPasteStatus::Done, 2, 1, {L"a\r", L"\r"}},
        {"3 tabs over 2 rows", L"a\tb\tc\r\nd\te\r\n", GridPasteStatus::BadFormat, 0, 0, {}},
        {"2 tabs, unequal rows", L"a\tb\tc\r\nd\r\n", GridPasteStatus::BadFormat, 0, 0, {}},
        {"an item of 255 characters", longItem + L"\r\n", GridPasteStatus::Done, 1, 1, {}},
        {"an item of 256 characters", L"1\t" + longItem + L"x\r\n", GridPasteStatus::BadFormat, 0, 0, {}},
        {"nothing", L"", GridPasteStatus::Nothing, 0, 0, {}},
    };
    for (const auto& c : cases) {
        GridClipItems items;
        EXPECT_EQ(ReadGridClipText(c.text, items), c.status) << c.what;
        if (c.status != GridPasteStatus::Done)
            continue;
        EXPECT_EQ(items.rows, c.rows) << c.what;
        EXPECT_EQ(items.columns, c.columns) << c.what;
        ASSERT_EQ(items.items.size(), static_cast<size_t>(c.rows * c.columns)) << c.what;
        // Cases that list no items check only the counts.
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(items.items[i], CString(c.items[i])) << c.what << " item " << i;
    }
}

// Reading takes time in proportion to the text: 300,000 lines, whose last
// ends in a tab that every line used to search the rest of the text for,
// are read (and refused for the uneven last line) in a small part of a
// second; the bound allows for a loaded machine and the sanitizers.
TEST(GridPasteText, ReadingAHugeTextIsLinear)
{
    // 300,000 lines of "1\r\n" and then a lone tab, 900,001 characters in all: the last line has 2
    // items against 1 in the others, so the read must end in BadFormat.
    std::wstring text;
    text.reserve(300000 * 3 + 1);
    for (int i = 0; i < 300000; ++i)
        text += L"1\r\n";
    text += L'\t';
    const CString pasted(std::move(text));
    GridClipItems items;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadGridClipText(pasted, items), GridPasteStatus::BadFormat);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3.0);
}

TEST(GridPasteText, WhereABlockGoes)
{
    const GridSize grid{5, 4}; // 4 columns of data, 3 rows
    // A single cell places the block with its top left there. In the second case the 3 rows from
    // row 3 reach row 5, which is 2 past the last row, so 2 rows are appended. A larger selection
    // becomes the target only if it is a whole multiple of the block in each direction: 4 columns
    // over 2 tiles, 3 over 2 does not, and 3 rows over a 2-row block does not. From column 4, 2
    // items would need column 5, past the last.
    const struct {
        const char* what;
        const wchar_t* text;
        GridSelection selection;
        GridPasteStatus status;
        GridCellBlock target;
        bool tiled;
        int append;
    } cases[] = {
        {"one cell, block inside", L"a\tb\r\nc\td\r\n", Sel(2, 1, 2, 1), GridPasteStatus::Done, {2, 1, 3, 2}, false, 0},
        {"into the last row, 3 rows", L"a\r\nb\r\nc\r\n", Sel(1, 3, 1, 3), GridPasteStatus::Done, {1, 3, 1, 5}, false, 2},
        {"as wide as the table from column 3", L"a\tb\r\n", Sel(3, 1, 3, 1), GridPasteStatus::Done, {3, 1, 4, 1}, false, 0},
        {"wider than the table from column 4", L"a\tb\r\n", Sel(4, 1, 4, 1), GridPasteStatus::TooWide, {}, false, 0},
        {"2 x 1 into 4 x 1", L"a\tb\r\n", Sel(1, 2, 4, 2), GridPasteStatus::Done, {1, 2, 4, 2}, true, 0},
        {"2 x 1 into 4 x 1 dragged back", L"a\tb\r\n", Sel(4, 2, 1, 2), GridPasteStatus::Done, {1, 2, 4, 2}, true, 0},
        {"2 x 1 into 3 x 1", L"a\tb\r\n", Sel(1, 2, 3, 2), GridPasteStatus::BadFormat, {}, false, 0},
        {"1 x 2 into 2 x 3", L"a\r\nb\r\n", Sel(1, 1, 2, 3), GridPasteStatus::BadFormat, {}, false, 0},
        {"1 x 1 into 2 x 3", L"a\r\n", Sel(1, 1, 2, 3), GridPasteStatus::Done, {1, 1, 2, 3}, true, 0},
        {"whole rows take the copied row numbers", L"1 \ta\tb\tc\td\r\n", Sel(0, 2, 4, 2), GridPasteStatus::Done,
         {0, 2, 4, 2}, true, 0},
        {"a column's title is no target", L"a\r\n", Sel(1, 0, 1, 3), GridPasteStatus::Nothing, {}, false, 0},
    };
    for (const auto& c : cases) {
        GridClipItems items;
        // Every text here reads correctly, so the status compared below comes from planning alone.
        ASSERT_EQ(ReadGridClipText(c.text, items), GridPasteStatus::Done) << c.what;
        GridPastePlan plan;
        EXPECT_EQ(PlanGridPaste(items, c.selection, grid.columns, grid.rows, plan), c.status) << c.what;
        if (c.status != GridPasteStatus::Done)
            continue;
        EXPECT_EQ(plan.target.left, c.target.left) << c.what;
        EXPECT_EQ(plan.target.top, c.target.top) << c.what;
        EXPECT_EQ(plan.target.right, c.target.right) << c.what;
        EXPECT_EQ(plan.target.bottom, c.target.bottom) << c.what;
        EXPECT_EQ(plan.tiled, c.tiled) << c.what;
        EXPECT_EQ(plan.rowsToAppend, c.append) << c.what;
    }
}

TEST(GridPaste, CellsAfterAPasteAndItsOneUndoLevel)
{
    // The paste drops each item's trailing carriage return and evaluates expressions through the
    // grid's entry rule. It leaves a cell alone for an empty item, a row-number item, a faulty
    // expression (with its message) or text the table refuses ("bad"), and it still reports Done
    // in these cases.
    const struct {
        const char* what;
        const wchar_t* text;
        GridSelection selection;
        std::vector<std::vector<const wchar_t*>> rows; // columns 1 to 3 afterwards
        std::vector<CString> messages;
    } cases[] = {
        {"a block, the CR dropped", L"p\tq\r\nr\ts\r\n", Sel(1, 1, 1, 1),
         {{L"p", L"q", L"r0c3"}, {L"r", L"s", L"r1c3"}, {L"r2c1", L"r2c2", L"r2c3"}}, {}},
        {"tiled over 4 x 1", L"p\t7\r\n", Sel(2, 2, 3, 3),
         {{L"r0c1", L"r0c2", L"r0c3"}, {L"r1c1", L"p", L"7"}, {L"r2c1", L"p", L"7"}}, {}},
        {"rows appended at the end", L"p\r\nq\r\nr\r\n", Sel(2, 3, 2, 3),
         {{L"r0c1", L"r0c2", L"r0c3"}, {L"r1c1", L"r1c2", L"r1c3"}, {L"r2c1", L"p", L"r2c3"}, {L"r3c1", L"q", L"r3c3"}, {L"r4c1", L"r", L"r4c3"}},
         {}},
        {"expressions evaluated, a faulty one refused", L"=(-2+5)*2\t=1+\t= 1 + 2\r\n", Sel(1, 1, 1, 1),
         {{L"6", L"r0c2", L"3"}, {L"r1c1", L"r1c2", L"r1c3"}, {L"r2c1", L"r2c2", L"r2c3"}},
         {L"数式に誤りがあります。"}},
        {"a record's refusal leaves its cell", L"p\tq\tbad\r\n", Sel(1, 2, 1, 2),
         {{L"r0c1", L"r0c2", L"r0c3"}, {L"p", L"q", L"r1c3"}, {L"r2c1", L"r2c2", L"r2c3"}}, {}},
        {"the row number of whole rows is not pasted", L"1 \tp\tq\t8\r\n", Sel(0, 3, 3, 3),
         {{L"r0c1", L"r0c2", L"r0c3"}, {L"r1c1", L"r1c2", L"r1c3"}, {L"p", L"q", L"8"}}, {}},
        {"empty items change nothing", L"\tq\t\r\n", Sel(1, 1, 1, 1),
         {{L"r0c1", L"q", L"r0c3"}, {L"r1c1", L"r1c2", L"r1c3"}, {L"r2c1", L"r2c2", L"r2c3"}}, {}},
    };
    // Each case starts from a fresh 3-row table whose untouched cells read "r<row>c<column>", as
    // do the cells of appended rows; the 4, 4 are the grid's columns and rows.
    for (const auto& c : cases) {
        TestGridTable table(3, 4);
        ScriptedMessageBoxes boxes;
        GridCellBlock pasted;
        EXPECT_EQ(PasteGridText(table, c.text, c.selection, 4, 4, ViewCommit(table), &pasted), GridPasteStatus::Done) << c.what;
        ASSERT_EQ(table.cells.size(), c.rows.size()) << c.what;
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_EQ(table.cells[r][k + 1], CString(c.rows[r][k])) << c.what << " row " << r << " column " << k + 1;
        // Appended rows and tiled copies included, the whole paste is one undo step.
        EXPECT_EQ(table.undoSteps, 1) << c.what;
        // Only the faulty expression shows a message; a record's refusal shows none.
        EXPECT_EQ(boxes.Texts(), c.messages) << c.what;
    }
}

TEST(GridPaste, AFaultyTextChangesNothing)
{
    const CString tooLong(L'1', kGridPasteItemLength + 1);
    // Each refusal is decided before any cell changes. In the first case the three short rows
    // would already need rows appended below row 3 when the long item is met, yet nothing is
    // appended and no undo step is made.
    const struct {
        const char* what;
        CString text;
        GridSelection selection;
        GridPasteStatus status;
        const wchar_t* message; // null: none
        bool refuseRows;
    } cases[] = {
        // Rows that would be appended before the long item is met.
        {"an item over 255 characters", L"p\r\nq\r\nr\r\n" + tooLong + L"\r\n", Sel(1, 3, 1, 3),
         GridPasteStatus::BadFormat, L"データ形式が不正です。", false},
        {"unequal rows", L"p\tq\r\nr\r\n", Sel(1, 1, 1, 1), GridPasteStatus::BadFormat, L"データ形式が不正です。", false},
        {"a block that does not tile", L"p\tq\r\n", Sel(1, 1, 3, 1), GridPasteStatus::BadFormat,
         L"データ形式が不正です。", false},
        {"wider than the table", L"p\tq\tr\r\n", Sel(2, 1, 2, 1), GridPasteStatus::TooWide, L"データ数が不正です。", false},
        {"an empty clipboard", L"", Sel(1, 1, 1, 1), GridPasteStatus::Nothing, nullptr, false},
        {"rows that cannot be added", L"p\r\nq\r\n", Sel(1, 3, 1, 3), GridPasteStatus::Refused, nullptr, true},
    };
    for (const auto& c : cases) {
        // NoRowsTable is used only for the case whose rows cannot be added; its refusal gives the
        // Refused status without a message.
        std::unique_ptr<TestGridTable> made =
            c.refuseRows ? std::make_unique<NoRowsTable>(3, 4) : std::make_unique<TestGridTable>(3, 4);
        TestGridTable& table = *made;
        // Copied before the paste, for the whole-table comparison below.
        const auto before = table.cells;
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(PasteGridText(table, c.text, c.selection, 4, 4, ViewCommit(table)), c.status) << c.what;
        EXPECT_EQ(table.cells, before) << c.what;
        EXPECT_EQ(table.undoSteps, 0) << c.what;
        if (c.message)
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message}) << c.what;
        else
            EXPECT_TRUE(boxes.Texts().empty()) << c.what;
    }
}

TEST(GridPaste, ACopiedBlockPastesBackAsItWas)
{
    TestGridTable source(3, 4);
    source.cells[0][1] = L"=1";
    // Rows 1 and 2, columns 1 to 3 of the source: data rows 0 and 1, whose cell [0][1] is "=1".
    const CString text = BuildGridCopyText(source, GridCopyBlock(Sel(1, 1, 3, 2), 4, 4), Title);
    TestGridTable target(3, 4);
    // Pasted from grid row 2, so the block lands on data rows 1 and 2 without appending any row.
    EXPECT_EQ(PasteGridText(target, text, Sel(1, 2, 1, 2), 4, 4, ViewCommit(target)), GridPasteStatus::Done);
    // "=1" is an expression again and stores its value.
    const std::vector<CString> second{L"", L"1", L"r0c2", L"r0c3"}, third{L"", L"r1c1", L"r1c2", L"r1c3"};
    ASSERT_EQ(target.cells.size(), 3u);
    // Column 0, the row number, is not compared.
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(target.cells[1][k], second[k]) << k;
        EXPECT_EQ(target.cells[2][k], third[k]) << k;
    }
}
