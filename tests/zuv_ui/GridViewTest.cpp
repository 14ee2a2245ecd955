// The data grid driven headless over a table in memory: geometry, selection
// by mouse and keys, the in-cell editors and the commit of entries, the keys
// that append, copy and clear, the commands' states, column widths, table
// switches and what a paint fetches.
#include "tests/zuv_ui/GridTestTable.h"

#include "framework/base/Services.h"
#include "framework/base/StringTable.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/GridCommands.h"
#include "zuv_ui/GridView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using MA = CWnd::MouseAction;

// Resource id under which the context menu is registered and then handed to the grid.
constexpr UINT kTestMenu = 7104;

// Message texts the entry tests compare against the boxes shown, registered under these ids.
const StringTableEntry kMessages[] = {
    {3121, L"数式に誤りがあります。"},
    {3177, L"数式が長すぎます。"},
};

void RegisterTestResources()
{
    // SetUp runs for every test in the process, so the static flag lets the strings and the menu
    // be registered only once.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterStringTable(kMessages, std::size(kMessages));
    using namespace gridcmd;
    // Every grid command the tests check is in the menu, so ContextMenu can report each one's
    // state.
    RegisterMenu(kTestMenu, {MenuPopup(L"GRID", {MenuItem(L"新規データ", kNewRow), MenuItem(L"行挿入", kInsertRows),
                                                 MenuItem(L"行削除", kDeleteRows), MenuItem(L"データ選択", kSelectElements),
                                                 MenuItem(L"ダイアログ編集", kEditRow), MenuItem(L"列ソート", kSortColumn),
                                                 MenuItem(L"上へ", kMoveRowUp), MenuItem(L"下へ", kMoveRowDown),
                                                 MenuItem(L"コピーして追加", kCopyAppendRows), MenuItem(L"ヘルプ", kHelp)})});
}

// Geometry of the fixture: row height 18, title 38, every column 60 wide,
// client 600 x 400 (20 rows to a page).
constexpr int kRowH = 18, kTitleH = 38, kColW = 60;

CPoint CellCentre(int column, int row)
{
    // Assumes scroll positions 1, 1 and 60-unit columns. Column 3, row 4 gives x 210 and y 38 + 3
    // × 18 + 9 = 101, and row 0 gives the middle of the title.
    return CPoint(column * kColW + kColW / 2, row == 0 ? kTitleH / 2 : kTitleH + (row - 1) * kRowH + kRowH / 2);
}

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestResources();
        // A 600 × 400 parent, with the grid filling it, gives the 20 rows a page that the key
        // tests count on.
        ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        // The grid is created through the raw pointer while the unique_ptr still owns it, and is
        // then adopted by the parent. The fixture keeps only the pointer.
        auto owned = std::make_unique<CGridView>(table, kTestMenu);
        grid = owned.get();
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        ASSERT_TRUE(grid->Create(&parent, 1, CRect(0, 0, 600, 400), &context));
        CWnd::AdoptChild(&parent, std::move(owned));
        // The initial update comes before SetFocus, so key tests start with a loaded grid that
        // holds the focus.
        grid->OnInitialUpdate();
        grid->SetFocus();
    }
    void TearDown() override { parent.DestroyWindow(); }

    void Click(CPoint p, UINT flags = 0)
    {
        // Button down carries MK_LBUTTON and button up does not, matching the button state each
        // message reports.
        ui.Mouse(*grid, MA::LButtonDown, p, flags | MK_LBUTTON);
        ui.Mouse(*grid, MA::LButtonUp, p, flags);
    }
    void Drag(CPoint from, CPoint to, UINT flags = 0)
    {
        // A single move between press and release carries the selection to the release point.
        ui.Mouse(*grid, MA::LButtonDown, from, flags | MK_LBUTTON);
        ui.Mouse(*grid, MA::Move, to, flags | MK_LBUTTON);
        ui.Mouse(*grid, MA::LButtonUp, to, flags);
    }
    void Key(UINT vk, BYTE modifiers = 0)
    {
        // Pump delivers the messages the key press produced before the test checks the result.
        ui.PressKey(vk, modifiers);
        ui.Pump();
    }
    // Types a text into the open edit box and ends it with a key.
    void TypeAndPress(const CString& text, UINT vk)
    {
        // Asserts that the box is open, so a failed edit start stops the test instead of typing
        // into nothing.
        ASSERT_TRUE(grid->EditBox().IsWindowVisible());
        grid->EditBox().UserTyped(text);
        Key(vk);
    }
    // anchor column, anchor row, corner column, corner row
    std::array<int, 4> Selection() const
    {
        return {grid->GetAnchorColumn(), grid->GetAnchorRow(), grid->GetCornerColumn(), grid->GetCornerRow()};
    }
    // The state of each grid command as the context menu shows it.
    MenuSnapshot ContextMenu()
    {
        // The chooser returns 0 and so picks no command. Opening the menu then only records its
        // items' states.
        ui.SetPopupChooser([](const MenuSnapshot&) { return 0u; });
        CPoint screen(300, 300);
        grid->ClientToScreen(&screen);
        grid->OnContextMenu(grid, screen);
        return ui.LastPopup();
    }

    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    TestGridTable table{30, 6};
    CDocument document;
    CWnd parent;
    CGridView* grid = nullptr;
};

TEST_F(GridViewTest, CellRectanglesAndHitsFollowTheScrollPositions)
{
    struct Case {
        int firstRow, firstColumn;
        int column, row;
        CRect rect;
    };
    // Row y is 38 + (row − firstRow) × 18, so row 3 from first row 5 lies at 2, above the title's
    // bottom. Column x is 60 + (column − firstColumn) × 60, so column 1 from first column 3 lies
    // at −60. A row number spans all six columns (360). A title runs down to the table's end, 38 +
    // 30 × 18 = 578, past the client.
    const Case cases[] = {
        {1, 1, 1, 1, CRect(60, 38, 120, 56)},
        {1, 1, 3, 2, CRect(180, 56, 240, 74)},
        {5, 1, 2, 5, CRect(120, 38, 180, 56)},
        {5, 1, 2, 3, CRect(120, 2, 180, 20)},   // above the first row shown
        {1, 3, 3, 1, CRect(60, 38, 120, 56)},   // the first column shown
        {1, 3, 1, 1, CRect(-60, 38, 0, 56)},    // scrolled away to the left
        {1, 1, 0, 4, CRect(0, 92, 360, 110)},   // row numbers: the whole row
        {1, 1, 2, 0, CRect(120, 0, 180, 578)},  // title: the whole column
    };
    for (const Case& c : cases) {
        grid->SetScrollPos(SB_VERT, c.firstRow);
        grid->SetScrollPos(SB_HORZ, c.firstColumn);
        EXPECT_EQ(grid->GetCellRect(c.column, c.row), c.rect) << c.column << "," << c.row << " from " << c.firstRow;
        // Only data cells that are shown are hit-tested. Titles, row numbers and cells scrolled
        // away are skipped.
        if (c.row >= c.firstRow && c.column >= c.firstColumn && c.column > 0 && c.row > 0) {
            EXPECT_EQ(grid->HitTest(c.rect.CenterPoint()), CPoint(c.column, c.row));
        }
    }
    // Points past the last column and row are limited to them.
    grid->SetScrollPos(SB_VERT, 25);
    grid->SetScrollPos(SB_HORZ, 1);
    // (590, 395) lies past column 5, which ends at 360, and below the last row, so the hit is
    // limited to (5, 30).
    EXPECT_EQ(grid->HitTest(CPoint(590, 395)), CPoint(5, 30));
}

TEST_F(GridViewTest, MouseSelectsCellsBlocksWholeRowsAndWholeColumns)
{
    struct Case {
        const char* what;
        CPoint press, release;
        bool shiftFromCell22;
        std::array<int, 4> selection;
    };
    // Row numbers select whole rows, with anchor column 0 and the last column, 5, as corner
    // column. A title selects the whole column down to row 30. With shift, the anchor stays at the
    // previously clicked (2, 2).
    const Case cases[] = {
        {"one cell", CellCentre(3, 4), CellCentre(3, 4), false, {3, 4, 3, 4}},
        {"a block dragged up and left", CellCentre(4, 6), CellCentre(2, 3), false, {4, 6, 2, 3}},
        {"row numbers 2 to 5: whole rows", CellCentre(0, 2), CellCentre(0, 5), false, {0, 2, 5, 5}},
        {"a column title: the whole column", CellCentre(3, 0), CellCentre(3, 0), false, {3, 0, 3, 30}},
        {"shift extends from the current cell", CellCentre(4, 5), CellCentre(4, 5), true, {2, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        grid->ClearSelection();
        UINT flags = 0;
        if (c.shiftFromCell22) {
            Click(CellCentre(2, 2));
            flags = MK_SHIFT;
        }
        Drag(c.press, c.release, flags);
        EXPECT_EQ(Selection(), c.selection) << c.what;
        // The capture taken on button down must be released on button up.
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.what;
    }
}

TEST_F(GridViewTest, KeysMoveAndExtendTheSelection)
{
    struct Case {
        const char* what;
        CPoint start;
        UINT key;
        BYTE modifiers;
        std::array<int, 4> selection;
    };
    // Page down moves 20 rows, the full rows of a 400-high client, (400 − 38) / 18 = 20, so row 3
    // goes to 23. Shift page up from row 5 is limited to row 1. Shift moves only the corner, and
    // plain keys move both ends.
    const Case cases[] = {
        {"right", {2, 2}, VK_RIGHT, 0, {3, 2, 3, 2}},
        {"left stops at column 1", {1, 2}, VK_LEFT, 0, {1, 2, 1, 2}},
        {"up stops at row 1", {2, 1}, VK_UP, 0, {2, 1, 2, 1}},
        {"down stops at the last row", {2, 30}, VK_DOWN, 0, {2, 30, 2, 30}},
        {"home", {4, 3}, VK_HOME, 0, {1, 3, 1, 3}},
        {"end", {2, 3}, VK_END, 0, {5, 3, 5, 3}},
        {"page down: one page of rows", {2, 3}, VK_NEXT, 0, {2, 23, 2, 23}},
        {"shift right extends", {2, 2}, VK_RIGHT, FSHIFT, {2, 2, 3, 2}},
        {"shift page up extends to row 1", {2, 5}, VK_PRIOR, FSHIFT, {2, 5, 2, 1}},
        {"shift home extends to column 1", {4, 3}, VK_HOME, FSHIFT, {4, 3, 1, 3}},
        {"shift end extends to the last column", {2, 3}, VK_END, FSHIFT, {2, 3, 5, 3}},
    };
    for (const Case& c : cases) {
        // Each case starts from a single selected cell.
        grid->SetSelection(c.start.x, c.start.y, c.start.x, c.start.y);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Selection(), c.selection) << c.what;
    }
}

TEST_F(GridViewTest, MovingBelowThePageScrollsTheCurrentCellIntoView)
{
    // Row 20 is the last full row at first. Moving to 21 scrolls by one, so rows 2 to 21 show.
    grid->SetSelection(1, 20, 1, 20);
    Key(VK_DOWN);
    EXPECT_EQ(grid->GetAnchorRow(), 21);
    EXPECT_EQ(grid->GetFirstRow(), 2);
    EXPECT_EQ(grid->LastFullRow(), 21);
    grid->SetSelection(1, 2, 1, 2);
    // Moving up to row 1, above the first row shown, scrolls back.
    Key(VK_UP);
    EXPECT_EQ(grid->GetFirstRow(), 1);
}

TEST_F(GridViewTest, EntriesAreCommittedThroughTheEntryRule)
{
    struct Case {
        const char* what;
        CString typed;
        CString stored; // empty: the cell keeps its value
        const wchar_t* message;
    };
    // Entries starting with = are evaluated and their result stored. A faulty, non-finite or
    // over-long expression keeps the cell and shows a message; the long case is = and 100 digits,
    // 101 characters. A trailing carriage return, or tab and carriage return, is dropped.
    const Case cases[] = {
        {"an expression with a negative start", L"=(-2+5)*2", L"6", nullptr},
        {"blanks in an expression", L"= 1 + 2", L"3", nullptr},
        {"a faulty expression", L"=1+", L"", L"数式に誤りがあります。"},
        {"a value that is not finite", L"=1/0", L"", L"数式に誤りがあります。"},
        {"an expression of 101 characters", CString(L"=") + CString(L'1', 100), L"", L"数式が長すぎます。"},
        {"a carriage return at the end", L"12\r", L"12", nullptr},
        {"a tab then a carriage return", L"12\t\r", L"12", nullptr},
        {"a plain text", L"C1", L"C1", nullptr},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        // Grid column 3, row 3 is table row 2, column 3.
        const CString before = table.Cell(2, 3);
        grid->SetSelection(3, 3, 3, 3);
        // The selection is reset in every case, so each Enter starts from column 3 and is expected
        // to land on column 4.
        Key(VK_F2);
        TypeAndPress(c.typed, VK_RETURN);
        EXPECT_EQ(table.Cell(2, 3), c.stored.IsEmpty() ? before : c.stored) << c.what;
        if (c.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u) << c.what;
            EXPECT_EQ(boxes.Texts()[0], c.message) << c.what;
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << c.what;
        }
        EXPECT_FALSE(grid->IsEditing()) << c.what;
        // Enter after an edit moves one column right.
        EXPECT_EQ(Selection(), (std::array<int, 4>{4, 3, 4, 3})) << c.what;
    }
}

TEST_F(GridViewTest, TypingReplacesTheCellAndArrowsLeaveTheBox)
{
    grid->SetSelection(2, 4, 2, 4);
    // A typed character opens the box holding just that character, in the mode where arrow keys
    // leave it.
    Key('7');
    ASSERT_TRUE(grid->EditBox().IsWindowVisible());
    EXPECT_EQ(grid->EditBox().GetWindowTextValue(), L"7");
    EXPECT_TRUE(grid->EditBox().ArrowExit());
    // Down stores the entry, moves one row down and gives the focus back to the grid.
    Key(VK_DOWN);
    EXPECT_EQ(table.Cell(3, 2), L"7");
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 5, 2, 5}));
    EXPECT_EQ(CWnd::GetFocus(), grid);

    // A box opened on the cell's text keeps Left and Right for its caret.
    Key(VK_F2);
    ASSERT_TRUE(grid->EditBox().IsWindowVisible());
    EXPECT_EQ(grid->EditBox().GetWindowTextValue(), table.Cell(4, 2));
    // Left moves the caret in a box opened by F2, so the box stays open.
    Key(VK_LEFT);
    EXPECT_TRUE(grid->EditBox().IsWindowVisible());
    // Esc drops the entry.
    grid->EditBox().UserTyped(L"99");
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(4, 2), L"r4c2");
    // The stored 7 made the only undo step. The dropped 99 made none.
    EXPECT_EQ(table.undoSteps, 1);
}

TEST_F(GridViewTest, PlusStartsNoEditAndKeypadPlusCopiesTheCellAbove)
{
    grid->SetSelection(2, 3, 2, 3);
    // The + character is sent to the grid directly and opens no edit box.
    grid->OnChar('+', 1, 0);
    EXPECT_FALSE(grid->IsEditing());

    grid->SetSelection(2, 1, 2, 1);
    // Row 1 has no row above, so VK_ADD copies nothing and the selection stays put.
    Key(VK_ADD);
    EXPECT_EQ(table.Cell(0, 2), L"r0c2") << "row 1 has nothing above";
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 1, 2, 1}));

    grid->SetSelection(2, 3, 2, 3);
    Key(VK_ADD);
    // On grid row 3 it copies table row 1's text into table row 2 and moves one column right, as
    // one undo step.
    EXPECT_EQ(table.Cell(2, 2), L"r1c2");
    EXPECT_EQ(Selection(), (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(table.undoSteps, 1);
}

TEST_F(GridViewTest, EnterAppendsARowOnlyOnTheLastRow)
{
    grid->SetSelection(2, 10, 2, 10);
    // Enter without an edit on a row other than the last appends nothing and leaves the anchor row
    // at 10.
    Key(VK_RETURN);
    EXPECT_EQ(table.GetGridRowCount(-1), 30);
    EXPECT_EQ(grid->GetAnchorRow(), 10);

    grid->SetSelection(2, 30, 2, 30);
    Key(VK_RETURN);
    // The table grows to 31 rows, the grid counts 32 with its title row, and the new row is
    // selected.
    EXPECT_EQ(table.GetGridRowCount(-1), 31);
    EXPECT_EQ(grid->GetRowCount(), 32);
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 31, 2, 31}));

    // A refused row: nothing moves.
    table.refuseAppend = true;
    // With the append refused, the selection stays on row 31.
    Key(VK_RETURN);
    EXPECT_EQ(grid->GetAnchorRow(), 31);
}

TEST_F(GridViewTest, DeleteClearsTheSameBlockEitherWayAsOneStep)
{
    struct Case {
        const char* what;
        CPoint from, to;
    };
    const Case cases[] = {
        {"dragged down and right", {2, 3}, {4, 5}},
        {"dragged up and left", {4, 5}, {2, 3}},
    };
    for (const Case& c : cases) {
        // Copying a fresh table's cells and zeroing the undo count resets the fixture's table for
        // each case.
        TestGridTable fresh(30, 6);
        table.cells = fresh.cells;
        table.undoSteps = 0;
        Drag(CellCentre(c.from.x, c.from.y), CellCentre(c.to.x, c.to.y));
        Key(VK_DELETE);
        EXPECT_EQ(table.undoSteps, 1) << c.what;
        for (int r = 0; r < 30; ++r)
            for (int col = 1; col < 6; ++col) {
                // Grid rows 3-5 and columns 2-4 are table rows 2-4. These are the only cells
                // expected to be empty.
                const bool inside = r >= 2 && r <= 4 && col >= 2 && col <= 4;
                EXPECT_EQ(table.Cell(r, col).IsEmpty(), inside) << c.what << " row " << r << " column " << col;
            }
    }
}

TEST_F(GridViewTest, DropDownCommitsOnEnterAndNothingOnEsc)
{
    // A column with choices is edited through the drop-down, which opens on the index of the
    // cell's current text, here 0.
    table.choices[4] = {L"0:自由", L"1:固定"};
    table.cells[1][4] = L"0:自由";
    grid->SetSelection(4, 2, 4, 2);
    Key(VK_F2);
    ASSERT_TRUE(grid->DropDown().IsWindowVisible());
    EXPECT_FALSE(grid->EditBox().IsWindowVisible());
    EXPECT_EQ(grid->DropDown().GetCurSel(), 0);
    grid->DropDown().UserSelected(1);
    // Esc drops the choice that was made.
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(1, 4), L"0:自由");

    Key(VK_F2);
    grid->DropDown().UserSelected(1);
    Key(VK_RETURN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(1, 4), L"1:固定");
}

TEST_F(GridViewTest, AnEntryIsCommittedWhenTheFocusLeavesTheGridOrByAClickInIt)
{
    CEdit elsewhere;
    ASSERT_TRUE(elsewhere.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 99));
    // Another pane takes the focus: the entry is stored, one undo step, and
    // the focus stays where it went.
    grid->SetSelection(2, 2, 2, 2);
    Key('5');
    // Moving the focus to another window commits the entry as Enter would.
    elsewhere.SetFocus();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(1, 2), L"5");
    EXPECT_EQ(table.undoSteps, 1);
    EXPECT_EQ(CWnd::GetFocus(), &elsewhere);

    // So is a choice made in the drop-down.
    table.choices[4] = {L"0:自由", L"1:固定"};
    table.cells[1][4] = L"0:自由";
    grid->SetFocus();
    grid->SetSelection(4, 2, 4, 2);
    Key(VK_F2);
    grid->DropDown().UserSelected(1);
    elsewhere.SetFocus();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(1, 4), L"1:固定");

    // A faulty expression is refused with its message as after Enter.
    grid->SetFocus();
    grid->SetSelection(2, 3, 2, 3);
    Key(VK_F2);
    grid->EditBox().UserTyped(L"=1+");
    elsewhere.SetFocus();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(table.Cell(2, 2), L"r2c2");
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"数式に誤りがあります。"}));

    // A click on another cell of the grid stores it and selects that cell.
    grid->SetFocus();
    grid->SetSelection(2, 2, 2, 2);
    Key('6');
    // A click on another cell commits the entry into table row 1 first, then selects the clicked
    // cell.
    Click(CellCentre(3, 6));
    EXPECT_EQ(table.Cell(1, 2), L"6");
    EXPECT_EQ(Selection(), (std::array<int, 4>{3, 6, 3, 6}));
}

TEST_F(GridViewTest, CommandStatesFollowTheSelection)
{
    struct Case {
        const char* what;
        std::array<int, 4> selection;
        bool newRow, insert, remove, select, copy;
    };
    // Whole rows disable a new row. A whole column disables every command here, and with nothing
    // selected only a new row is offered. Edit row, sort and the row moves stay disabled in every
    // case.
    const Case cases[] = {
        {"a cell", {2, 3, 2, 3}, true, true, true, true, true},
        {"whole rows", {0, 3, 5, 4}, false, true, true, true, true},
        {"a whole column", {2, 0, 2, 30}, false, false, false, false, false},
        {"nothing", {-1, -1, -1, -1}, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        grid->SetSelection(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        const MenuSnapshot menu = ContextMenu();
        using namespace gridcmd;
        const std::pair<UINT, bool> expected[] = {{kNewRow, c.newRow},         {kInsertRows, c.insert},
                                                  {kDeleteRows, c.remove},     {kSelectElements, c.select},
                                                  {kCopyAppendRows, c.copy},   {kEditRow, false},
                                                  {kSortColumn, false},        {kMoveRowUp, false},
                                                  {kMoveRowDown, false}};
        for (auto [id, enabled] : expected) {
            const MenuSnapshot::Item* item = menu.Find(id);
            ASSERT_NE(item, nullptr) << id;
            EXPECT_EQ(item->enabled, enabled) << c.what << ": command " << id;
        }
    }
}

TEST_F(GridViewTest, RowCommandsActOnTheSelectedRows)
{
    // The context menu puts a block dragged upwards in order first.
    grid->SetSelection(3, 6, 2, 4);
    // The chooser picks the insert command, so the menu runs it after ordering the block as anchor
    // (2, 4) and corner (3, 6).
    ui.SetPopupChooser([](const MenuSnapshot&) { return UINT(gridcmd::kInsertRows); });
    CPoint screen(10, 10);
    grid->OnContextMenu(grid, screen);
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 4, 3, 6}));
    ASSERT_EQ(table.insertions.size(), 1u);
    // Grid rows 4-6 are table rows 3-5, so the insert is logged as (3, 3) and the copy below as
    // (3, 5).
    EXPECT_EQ(table.insertions[0], std::make_pair(3, 3));

    grid->OnCommand(gridcmd::kCopyAppendRows, CN_COMMAND, nullptr);
    ASSERT_EQ(table.copies.size(), 1u);
    EXPECT_EQ(table.copies[0], std::make_pair(3, 5));

    // Space on a row number selects the row's elements; Delete there deletes
    // the rows and clears the selection.
    Drag(CellCentre(0, 2), CellCentre(0, 3));
    Key(VK_SPACE);
    // Grid rows 2-3, selected by their numbers, are table rows 1 and 2.
    EXPECT_EQ(table.selectedRows, (std::vector<int>{1, 2}));
    Key(VK_DELETE);
    ASSERT_EQ(table.deletions.size(), 1u);
    // Delete on whole rows removes them as (1, 2). That leaves 28 rows, 29 with the title row.
    EXPECT_EQ(table.deletions[0], std::make_pair(1, 2));
    EXPECT_FALSE(grid->HasSelection());
    EXPECT_EQ(grid->GetRowCount(), 29);
}

TEST_F(GridViewTest, ColumnWidthsByDragAndByFitting)
{
    // The border of column 2 is at x 180.
    ui.Mouse(*grid, MA::LButtonDown, CPoint(181, 10), MK_LBUTTON);
    // The press 1 unit right of the border grabs it. Moving 19 units right makes column 2 79 wide
    // in both the grid and the table.
    ui.Mouse(*grid, MA::Move, CPoint(200, 10), MK_LBUTTON);
    ui.Mouse(*grid, MA::LButtonUp, CPoint(200, 10), 0);
    EXPECT_EQ(grid->GetColumnWidth(2), 79);
    EXPECT_EQ(table.StoredWidth(2), 79);

    // Dragged left past the column's own left edge: the table keeps at
    // least 10, and the grid shows that.
    ui.Mouse(*grid, MA::LButtonDown, CPoint(199, 10), MK_LBUTTON);
    // The border is now at 199. Moving it to 20 asks for 79 − 179, so the table clamps to 10, the
    // grid reads that back, and column 3 starts at 120 + 10 = 130.
    ui.Mouse(*grid, MA::Move, CPoint(20, 10), MK_LBUTTON);
    ui.Mouse(*grid, MA::LButtonUp, CPoint(20, 10), 0);
    EXPECT_EQ(table.StoredWidth(2), 10);
    EXPECT_EQ(grid->GetColumnWidth(2), 10);
    EXPECT_EQ(grid->GetCellRect(3, 1).left, 130) << "column 3 follows at once";

    // Whole columns 3 to 4 selected: dragging one sizes both.
    grid->SetSelection(3, 0, 4, 30);
    const int border3 = grid->GetCellRect(3, 1).right;
    // With columns 3 and 4 selected as whole columns, moving one border 10 right makes both 70
    // wide. Column 5 keeps its 60.
    ui.Mouse(*grid, MA::LButtonDown, CPoint(border3, 10), MK_LBUTTON);
    ui.Mouse(*grid, MA::LButtonUp, CPoint(border3 + 10, 10), 0);
    EXPECT_EQ(grid->GetColumnWidth(3), 70);
    EXPECT_EQ(grid->GetColumnWidth(4), 70);
    EXPECT_EQ(grid->GetColumnWidth(5), 60);

    // A double click on the top-left title fits every column, the row
    // numbers included, to its widest text plus 15, at most 255.
    table.cells[7][5] = CString(L'W', 80);
    // The double click at (5, 5) falls on the title above the row numbers.
    ui.Mouse(*grid, MA::LButtonDblClk, CPoint(5, 5), MK_LBUTTON);
    // 80 W's would need more than 255, so column 5 is capped.
    EXPECT_EQ(grid->GetColumnWidth(5), 255);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid->GetColumnWidth(c), grid->AutoFitWidth(c)) << c;
        EXPECT_LT(grid->GetColumnWidth(c), 255) << c;
        EXPECT_GT(grid->GetColumnWidth(c), 15) << c;
    }
}

TEST_F(GridViewTest, ATableSwitchClearsTheSelectionAndARefreshKeepsIt)
{
    grid->SetSelection(2, 3, 4, 5);
    // An update with the same table kind keeps the selection, and one with a new kind clears it.
    grid->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 3, 4, 5}));
    table.kind = 7;
    grid->OnUpdate(nullptr, 0, nullptr);
    EXPECT_FALSE(grid->HasSelection());
    // Rows removed under a selection: it follows the end of the table.
    grid->SetSelection(2, 28, 2, 30);
    // Shrinking the table to 10 rows moves a selection of rows 28-30 onto row 10.
    table.cells.resize(10);
    grid->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(Selection(), (std::array<int, 4>{2, 10, 2, 10}));
}

TEST_F(GridViewTest, APaintFetchesOnlyTheCellsItShows)
{
    TestGridTable big(20000, 6);
    // The grid over a long table, scrolled to the middle.
    auto owned = std::make_unique<CGridView>(big);
    CGridView& view = *owned;
    CCreateContext context;
    context.m_pCurrentDoc = &document;
    ASSERT_TRUE(view.Create(&parent, 2, CRect(0, 0, 600, 400), &context));
    CWnd::AdoptChild(&parent, std::move(owned));
    view.OnInitialUpdate();
    // Vertical position 12000 puts table row 11999 at the top.
    view.SetScrollPos(SB_VERT, 12000);
    big.fetches = 0;
    big.fetchedRows.clear();
    view.Invalidate();
    ui.Paint(view);
    // Rows shown, counting a partly visible last one: (400 − 38 + 17) / 18 = 21.
    const int rowsShown = (400 - kTitleH + kRowH - 1) / kRowH;
    // At most five fetches per shown row, and only from rows 11999 onward.
    EXPECT_LE(big.fetches, rowsShown * 5);
    EXPECT_GT(big.fetches, 0);
    for (int r : big.fetchedRows) {
        EXPECT_GE(r, 11999);
        EXPECT_LT(r, 11999 + rowsShown);
    }
    // A part of the client: only the cells in it.
    big.fetches = 0;
    CRect part = view.GetCellRect(2, 12003);
    // Validating the whole client first leaves only this one cell to repaint, so exactly one fetch
    // is expected.
    view.ValidateRect(nullptr);
    view.InvalidateRect(&part, FALSE);
    ui.Paint(view);
    EXPECT_EQ(big.fetches, 1);
}

TEST_F(GridViewTest, TheSelectionScrollsWithTimeNotWithMouseMessages)
{
    ui.Mouse(*grid, MA::LButtonDown, CellCentre(2, 3), MK_LBUTTON);
    // Below the client: many moves without time pass scroll nothing.
    for (int i = 0; i < 50; ++i)
        ui.Mouse(*grid, MA::Move, CPoint(130, 420 + i), MK_LBUTTON);
    // Moves below the client with no time passing leave the first row where it was.
    EXPECT_EQ(grid->GetFirstRow(), 1);
    // 600 ms of timer time scrolls 8 to 10 rows.
    ui.AdvanceTime(600);
    const int scrolled = grid->GetFirstRow() - 1;
    EXPECT_GE(scrolled, 8);
    EXPECT_LE(scrolled, 10);
    EXPECT_EQ(grid->GetCornerRow(), grid->LastFullRow() + 1 > 30 ? 30 : grid->GetCornerRow());
    ui.Mouse(*grid, MA::LButtonUp, CPoint(130, 420), 0);
    ui.AdvanceTime(600);
    // Once the button is up, further time scrolls nothing, and the anchor stays at row 3.
    EXPECT_EQ(grid->GetFirstRow() - 1, scrolled) << "no scrolling after the button went up";
    EXPECT_EQ(grid->GetAnchorRow(), 3);
}

TEST_F(GridViewTest, AnEmptyTableOpensNoEditorAndAClickOpensTheMenu)
{
    // With no rows, a click opens the context menu, offering a new row but not deletion. Keys open
    // no editor and make no selection.
    table.cells.clear();
    grid->OnUpdate(nullptr, 0, nullptr);
    ui.SetPopupChooser([](const MenuSnapshot&) { return 0u; });
    const int popups = ui.PopupCount();
    Click(CellCentre(2, 2));
    EXPECT_EQ(ui.PopupCount(), popups + 1);
    EXPECT_TRUE(ui.LastPopup().Find(gridcmd::kNewRow)->enabled);
    EXPECT_FALSE(ui.LastPopup().Find(gridcmd::kDeleteRows)->enabled);
    Key(VK_F2);
    Key('4');
    EXPECT_FALSE(grid->IsEditing());
    Key(VK_DOWN);
    EXPECT_FALSE(grid->HasSelection());
}

} // namespace

namespace {

TEST_F(GridViewTest, TheInputMethodComposesAtTheCurrentCellAndIsCancelledWhenTheGridLetsGo)
{
    CRect spot;
    grid->SetSelection(3, 4, 3, 4);
    // The composition spot is the current cell's top-left corner, moved in by 1 in each direction.
    ASSERT_TRUE(grid->QueryInputMethod(spot));
    const CRect cell = grid->GetCellRect(3, 4);
    EXPECT_EQ(spot.TopLeft(), CPoint(cell.left + 1, cell.top + 1));

    // A committed text of several characters: the first opens the box, the
    // others follow it.
    grid->OnChar(L'あ', 1, 0);
    // The first character opens the box and the second is added to it.
    grid->OnChar(L'い', 1, 0);
    EXPECT_EQ(grid->EditBox().GetWindowTextValue(), L"あい");
    const int before = ui.CancelledCompositions();
    // Enter stores both characters in table row 3, column 3. Moving the focus into the box and
    // back cancels no composition.
    Key(VK_RETURN);
    EXPECT_EQ(table.Cell(3, 3), L"あい");
    EXPECT_EQ(ui.CancelledCompositions(), before) << "the focus went into the box and back";

    // A click in the grid cancels one composition, and the focus leaving the grid cancels another.
    Click(CellCentre(2, 2));
    EXPECT_EQ(ui.CancelledCompositions(), before + 1) << "a click";
    CEdit elsewhere;
    ASSERT_TRUE(elsewhere.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 99));
    elsewhere.SetFocus();
    EXPECT_EQ(ui.CancelledCompositions(), before + 2) << "the focus left the grid";
}

} // namespace

namespace {

TEST_F(GridViewTest, MovingRightOfTheLastFullColumnScrollsItIntoView)
{
    // Columns 1-5 become 150 wide. With column 0 at 60, columns 1-3 end at 510 and column 4 at
    // 660, past 600, so column 3 is the last full column.
    for (int c = 1; c < 6; ++c)
        table.SetGridColWidth(c, 150);
    grid->OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(grid->LastFullColumn(), 3);
    grid->SetSelection(3, 1, 3, 1);
    // Moving to column 4 scrolls the first column to 2, so columns 2-4 end at 510.
    Key(VK_RIGHT);
    EXPECT_EQ(grid->GetAnchorColumn(), 4);
    EXPECT_EQ(grid->GetFirstColumn(), 2);
    EXPECT_LE(grid->GetCellRect(4, 1).right, 600);
    // End goes to column 5 with columns 3-5 shown, and Home scrolls back to column 1.
    Key(VK_END);
    EXPECT_EQ(grid->GetAnchorColumn(), 5);
    EXPECT_EQ(grid->GetFirstColumn(), 3);
    Key(VK_HOME);
    EXPECT_EQ(grid->GetAnchorColumn(), 1);
    EXPECT_EQ(grid->GetFirstColumn(), 1);
    // The cells are drawn where they are after scrolling.
    grid->SetScrollPos(SB_HORZ, 3);
    // From first column 3, x 220 falls in column 4 (210 to 360) and y 50 in row 1 (38 to 56).
    EXPECT_EQ(grid->HitTest(CPoint(60 + 150 + 10, 50)), CPoint(4, 1));
}

} // namespace
