// The shared data grid over a plane document, driven headless: entries and
// their expressions, Delete and keypad "+", copy and paste through the
// clipboard, an entry left open when the focus goes elsewhere, the keys as
// the plane program has them, and the page layout of the printout.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "tests/framework/base/TestSupport.h"
#include "zuv2/loads/NLoad.h"
#include "zuv_ui/GridView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace zuv2;

namespace {

// This is the resource id passed to LoadFrame when the grid's frame is created.
constexpr UINT kGridFrame = 9611;

// The grid as the plane program shows it: column titles from the header
// file, Home and End without extending.
class PlaneGrid : public CGridView {
public:
    // With extending switched off, Shift+Home and Shift+End only move the current cell, as the
    // Home and End test checks.
    explicit PlaneGrid(CZUV2Doc& doc) : CGridView(doc), m_doc(doc) { SetShiftExtendsHomeEnd(false); }

protected:
    // Column titles come from the headers loaded in SetUp. The copy test reads the same text back
    // through GetGridHeaderText.
    CString GetColumnTitle(int column) override { return m_doc.GetGridHeaderText(column); }

private:
    CZUV2Doc& m_doc;
};

// Five nodal loads on three nodes, shown in the grid: columns node, load
// number, PX, PZ, MY and name.
class PlaneGridTest : public DocumentFixture {
protected:
    // The headers must load before the view is created so that column titles exist. The five loads
    // go on nodes 0, 1, 2, 0, 1, with PX = 10, 20, 30, 40, 50 and PZ = -1 to -5.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ASSERT_TRUE(doc.LoadGridHeaders(CZUV2Doc::GetGridHeaderLayout().Path()).ok());
        Frame(3);
        for (int k = 0; k < 5; ++k) {
            CNLoad load;
            load.m_nNode = k % 3;
            load.m_dPX = 10.0 * (k + 1);
            load.m_dPZ = -(k + 1);
            doc.AddNLoad(load);
        }
        doc.m_GridKind = CZUV2Doc::kGridNodalLoads;
        // The setup itself must leave no undo step, so each test's undo can be measured from an
        // empty history.
        ASSERT_FALSE(doc.CanUndo());
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        context.m_newView = [this] { return std::make_unique<PlaneGrid>(doc); };
        ASSERT_TRUE(frame.LoadFrame(kGridFrame, 0, nullptr, &context));
        frame.MoveWindow(CRect(0, 0, 800, 500));
        frame.ShowWindow(SW_SHOW);
        grid = dynamic_cast<CGridView*>(frame.GetActiveView());
        ASSERT_NE(grid, nullptr);
        grid->OnInitialUpdate();
        grid->SetFocus();
        // This snapshot of the table is what every undo in the tests must restore.
        start = TableBytes();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
    }

    // Cell takes a document row, and grid rows are one higher because grid row 0 holds the titles.
    // For example, grid row 2 is Cell(1, ...).
    CString Cell(int row, int column)
    {
        CString text;
        doc.GetGridCellText(row, column, text);
        return text;
    }
    // Pumping delivers the key to the grid before the caller checks anything.
    void Key(UINT vk, BYTE modifiers = 0)
    {
        ui.PressKey(vk, modifiers);
        ui.Pump();
    }
    void Command(UINT id) { frame.OnCommand(id, CN_COMMAND, nullptr); }
    void Select(int anchorColumn, int anchorRow, int cornerColumn, int cornerRow)
    {
        grid->SetSelection(anchorColumn, anchorRow, cornerColumn, cornerRow);
    }
    // The order is anchor column, anchor row, corner column, corner row, the same order Select
    // takes.
    std::array<int, 4> Selection() const
    {
        return {grid->GetAnchorColumn(), grid->GetAnchorRow(), grid->GetCornerColumn(), grid->GetCornerRow()};
    }
    // Types a text into the current cell (F2, the text, Enter).
    void Enter(const CString& text)
    {
        // F2 opens the edit box, which must be visible before the text goes in, and Enter commits
        // the entry.
        Key(VK_F2);
        ASSERT_TRUE(grid->EditBox().IsWindowVisible());
        grid->EditBox().UserTyped(text);
        Key(VK_RETURN);
    }
    // Rows counts only the document's records. GetRowCount of the grid is one more because of the
    // title row: 8 against 7.
    int Rows() { return doc.GetGridRowCount(); }

    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    CDocument target;
    CFrameWnd frame;
    CGridView* grid = nullptr;
    std::vector<uint8_t> start;
};

constexpr int kColPX = CNLoad::kColPX;

TEST_F(PlaneGridTest, EntriesAreStoredAsTheirValuesOrRefusedWithTheirMessage)
{
    // 44 times "+1": with two "(-" that become "(0-", 98 characters typed
    // are 100 evaluated; one digit more is 101.
    CString plusOnes;
    for (int k = 0; k < 44; ++k)
        plusOnes += L"+1";
    // "=1" and 49 "+1" make 100 characters with the value 50. The case adds two blanks, so 102
    // characters are typed.
    CString fifty = L"=1";
    for (int k = 0; k < 49; ++k)
        fifty += L"+1";
    struct Case {
        const char* what;
        CString typed;
        const wchar_t* shown;   // nullptr: the cell keeps its value
        const wchar_t* message; // nullptr: none
    };
    // "=2*(-3)" gives -6 because "(-" becomes "(0-", while "=2*-3" has no parenthesis before the
    // minus and is refused.
    const Case cases[] = {
        {"a negative start in parentheses", L"=2*(-3)", L"-6", nullptr},
        {"blanks", L"= 1 + 2", L"3", nullptr},
        {"a plain number", L"12.5", L"12.5", nullptr},
        {"100 characters once (- became (0-", L"=(-1)+(-1)" + plusOnes, L"42", nullptr},
        {"101 characters once (- became (0-", L"=(-1)+(-1)" + plusOnes + L"1", nullptr, L"数式が長すぎます。"},
        {"102 typed, 100 without blanks", fifty + L"  ", L"50", nullptr},
        {"a syntax error", L"=2*-3", nullptr, L"数式に誤りがあります。"},
        {"an open parenthesis", L"=(1+2", nullptr, L"数式に誤りがあります。"},
    };
    // Every case enters into grid row 2 (document row 1). A stored entry is undone so the next
    // case starts from the same table.
    for (const Case& c : cases) {
        boxes.Clear();
        const CString before = Cell(1, kColPX);
        Select(kColPX, 2, kColPX, 2);
        Enter(c.typed);
        EXPECT_EQ(Cell(1, kColPX), c.shown ? CString(c.shown) : before) << c.what;
        EXPECT_EQ(boxes.Texts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{}) << c.what;
        EXPECT_FALSE(grid->IsEditing()) << c.what;
        // A stored value is one undo step, a refused one none.
        EXPECT_EQ(doc.CanUndo() != FALSE, c.shown != nullptr) << c.what;
        if (doc.CanUndo())
            doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), start) << c.what;
        EXPECT_FALSE(doc.CanUndo()) << c.what;
    }
}

TEST_F(PlaneGridTest, AnOpenEntryIsStoredWhenTheFocusLeavesTheGrid)
{
    CEdit elsewhere;
    ASSERT_TRUE(elsewhere.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 99));
    Select(kColPX, 3, kColPX, 3);
    // A typed character opens the edit box with that character as its text. The entry is replaced
    // by 42 before the focus moves.
    Key('4');
    EXPECT_EQ(grid->EditBox().GetWindowTextValue(), L"4");
    grid->EditBox().UserTyped(L"42");
    elsewhere.SetFocus();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(Cell(2, kColPX), L"42");
    // Storing the entry does not take the focus back from the other control.
    EXPECT_EQ(CWnd::GetFocus(), &elsewhere);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), start);
}

// Anchor (MY, 4) and corner (PX, 2) cover columns PX to MY on grid rows 2 to 4, which are document
// rows 1 to 3. Document row 0 keeps its 10.
TEST_F(PlaneGridTest, DeleteClearsABlockAsOneUndoStep)
{
    // Dragged from the lower right: the same block.
    Select(CNLoad::kColMY, 4, kColPX, 2);
    Key(VK_DELETE);
    for (int row = 0; row < 5; ++row)
        for (int column = kColPX; column <= CNLoad::kColPZ; ++column)
            EXPECT_EQ(Cell(row, column) == L"0", row >= 1 && row <= 3) << row << "," << column;
    EXPECT_EQ(Cell(0, kColPX), L"10");
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), start);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(PlaneGridTest, KeypadPlusCopiesTheCellAboveAndPlusStartsNoEdit)
{
    // A plain '+' arriving as a character does not open the edit box.
    grid->OnChar('+', 1, 0);
    EXPECT_FALSE(grid->IsEditing());

    // Grid row 1 is the first document row. With nothing above it, keypad "+" changes nothing and
    // the selection stays put.
    Select(kColPX, 1, kColPX, 1);
    Key(VK_ADD);
    EXPECT_EQ(TableBytes(), start) << "the first row has nothing above";
    EXPECT_EQ(Selection(), (std::array<int, 4>{kColPX, 1, kColPX, 1}));

    // On grid row 3 keypad "+" copies PX of the row above (20). The current cell then moves one
    // column right without opening the edit box.
    Select(kColPX, 3, kColPX, 3);
    Key(VK_ADD);
    EXPECT_EQ(Cell(2, kColPX), L"20");
    EXPECT_EQ(Selection(), (std::array<int, 4>{kColPX + 1, 3, kColPX + 1, 3}));
    EXPECT_FALSE(grid->IsEditing());
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), start);
}

TEST_F(PlaneGridTest, CopyGivesTabSeparatedLinesEachEndedByCrLf)
{
    struct Case {
        const char* what;
        std::array<int, 4> selection;
        const wchar_t* text;
    };
    // The first block has its anchor below and its corner above, so it covers document rows 0 to 1
    // in PX and PZ. In a whole row, column 0 gives the row number followed by a blank, and the
    // name column gives a blank.
    const Case cases[] = {
        {"a block dragged up", {CNLoad::kColPZ, 2, kColPX, 1}, L"10\t-1\r\n20\t-2\r\n"},
        {"whole rows: their numbers first", {0, 5, CNLoad::kColName, 5}, L"5 \t2\t0\t50\t-5\t0\t \r\n"},
    };
    for (const Case& c : cases) {
        Select(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        Command(ID_EDIT_COPY);
        CString text;
        ASSERT_TRUE(PasteTextFromClipboard(text)) << c.what;
        EXPECT_EQ(text, CString(c.text)) << c.what;
    }
    // A whole column: its title first, its line break a blank.
    Select(kColPX, 0, kColPX, 5);
    Command(ID_EDIT_COPY);
    CString text;
    ASSERT_TRUE(PasteTextFromClipboard(text));
    CString title = doc.GetGridHeaderText(kColPX);
    title.Replace(L"\n", L" ");
    EXPECT_EQ(text, title + L"\r\n10\r\n20\r\n30\r\n40\r\n50\r\n");
}

TEST_F(PlaneGridTest, APasteFillsRepeatsOrIsRefusedWhole)
{
    const CString block = L"7\t8\r\n9\t6\r\n";
    struct Case {
        const char* what;
        CString text;
        std::array<int, 4> selection;
        const wchar_t* message;           // nullptr: pasted
        std::array<int, 4> selectedAfter; // on a paste
    };
    const int px = kColPX, my = CNLoad::kColMY;
    // A 2 x 2 block fills exactly one 2 x 2 area, or tiles a selection whose sides are multiples
    // of 2, as in 4 x 4. A 3 x 3 selection is refused, and so are rows of unequal length and a
    // block wider than the columns left.
    const Case cases[] = {
        {"2 x 2 on one cell", block, {px, 2, px, 2}, nullptr, {px, 2, px + 1, 3}},
        {"the last line without its break", L"7\t8\r\n9\t6", {px, 2, px, 2}, nullptr, {px, 2, px + 1, 3}},
        {"2 x 2 repeated over 4 x 4", block, {px, 1, CNLoad::kColName, 4}, nullptr, {px, 1, CNLoad::kColName, 4}},
        {"2 x 2 on 3 x 3", block, {px, 1, my, 3}, L"データ形式が不正です。", {}},
        {"rows of unequal length", L"7\t8\r\n9\r\n", {px, 2, px, 2}, L"データ形式が不正です。", {}},
        {"wider than the table from the column", block, {CNLoad::kColName, 2, CNLoad::kColName, 2},
         L"データ数が不正です。", {}},
        {"a refused block below the last row appends nothing", L"1\t2\t3\r\n4\t5\r\n", {px, 5, px, 5},
         L"データ形式が不正です。", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        ASSERT_TRUE(CopyTextToClipboard(c.text));
        Select(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        Command(ID_EDIT_PASTE);
        // A refused paste must leave the table, its five rows and the empty undo history
        // untouched.
        if (c.message) {
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
            EXPECT_EQ(TableBytes(), start);
            EXPECT_EQ(Rows(), 5);
            EXPECT_FALSE(doc.CanUndo());
            continue;
        }
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Selection(), c.selectedAfter);
        const int left = c.selectedAfter[0], top = c.selectedAfter[1];
        for (int row = top; row <= c.selectedAfter[3]; ++row)
            for (int column = left; column <= c.selectedAfter[2]; ++column) {
                // The tiled block repeats every two rows and every two columns from the top-left
                // corner. Row - 1 turns the grid row into the document row.
                const wchar_t* items[2][2] = {{L"7", L"8"}, {L"9", L"6"}};
                EXPECT_EQ(Cell(row - 1, column), items[(row - top) % 2][(column - left) % 2]) << row << "," << column;
            }
        // One undo takes the whole paste back.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), start);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(PlaneGridTest, RowsAppendedBelowTheLastRowUndoWithThePaste)
{
    ASSERT_TRUE(CopyTextToClipboard(L"1\t11\r\n2\t12\r\n3\t13\r\n"));
    // Three rows pasted at the last document row (4) fill rows 4 to 6, which appends two records:
    // 7 rows in the document and 8 in the grid with its titles.
    Select(kColPX, 5, kColPX, 5);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(Rows(), 7);
    EXPECT_EQ(grid->GetRowCount(), 8);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Cell(4 + k, kColPX), CString::Formatted(L"%i", k + 1));
        EXPECT_EQ(Cell(4 + k, CNLoad::kColPZ), CString::Formatted(L"%i", k + 11));
    }
    EXPECT_EQ(Selection(), (std::array<int, 4>{kColPX, 5, CNLoad::kColPZ, 7}));
    // The same single undo also removes the appended rows.
    doc.OnEditUndo();
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(TableBytes(), start);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(PlaneGridTest, HomeAndEndMoveTheCurrentCellAlsoWithShift)
{
    struct Case {
        UINT key;
        BYTE modifiers;
        std::array<int, 4> selection;
    };
    // Home goes to column 1 and End to column 6, leaving one selected cell with or without Shift.
    // Shift+Right still extends the selection.
    const Case cases[] = {
        {VK_HOME, 0, {1, 3, 1, 3}},
        {VK_HOME, FSHIFT, {1, 3, 1, 3}},
        {VK_END, FSHIFT, {6, 3, 6, 3}},
        {VK_RIGHT, FSHIFT, {kColPX, 3, kColPX + 1, 3}}, // the arrows still extend
    };
    for (const Case& c : cases) {
        Select(kColPX, 3, kColPX, 3);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Selection(), c.selection) << c.key << " " << int(c.modifiers);
    }
}

// The page layout of the printout of the plane table on an A4 page at 600
// dpi: every page holds rows (none of titles only), and margins that leave
// no room for a row still print one row a page.
TEST_F(PlaneGridTest, ThePrintoutHasNoPageOfTitlesOnly)
{
    GridPrintOptions options;
    options.margins = doc.m_rcMargin;
    options.screenDpiY = 96;
    PrinterSettings a4;
    a4.paperSize = DMPAPER_A4;
    a4.orientation = DMORIENT_PORTRAIT;
    const DeviceCaps caps = StandardPageCaps(a4, 600);
    const GridPrintTable table = grid->GetPrintTable();
    const GridPrintLayout layout = ComputeGridPrintLayout(table, options, caps);
    // More than five rows must fit on a page, so the table's five records print on a single page.
    ASSERT_GT(layout.rowsPerPage, 5);

    struct Case {
        const char* what;
        int records;
        int pages;
    };
    const int perPage = layout.rowsPerPage;
    // Zero records still give one page of titles. One row more than a full page adds a page, and
    // on the last page lastRow equals the record count, so no page holds titles only.
    const Case cases[] = {
        {"no rows: the titles", 0, 1},
        {"exactly one page of rows", perPage, 1},
        {"one row more", perPage + 1, 2},
        {"exactly two pages", 2 * perPage, 2},
    };
    for (const Case& c : cases) {
        GridPrintTable t = table;
        t.records = c.records;
        const GridPrintLayout l = ComputeGridPrintLayout(t, options, caps);
        EXPECT_EQ(l.Pages(), c.pages) << c.what;
        // Pages are numbered from 1, so Pages() is the number of the last page.
        const GridPrintLayout::Page last = l.PageAt(l.Pages(), static_cast<int>(t.widths.size()), c.records);
        if (c.records > 0) {
            EXPECT_EQ(last.lastRow, c.records) << c.what;
            EXPECT_LE(last.firstRow, last.lastRow) << c.what;
        }
    }

    // Top and bottom margins that leave less than a row: one row a page.
    options.margins = CRect(1500, 14000, 1500, 14000);
    // Margins too large for even one row still give one row per page. Each of the five records
    // then takes one page in every column band.
    const GridPrintLayout tight = ComputeGridPrintLayout(table, options, caps);
    EXPECT_EQ(tight.rowsPerPage, 1);
    EXPECT_EQ(tight.Pages(), 5 * static_cast<int>(tight.bandStarts.size()));
}

} // namespace
