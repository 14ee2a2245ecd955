// The grid's copy, paste and print commands in a frame on the headless
// window system: what reaches the clipboard, what a paste leaves in the
// table and the selection, the commands' states, and the printed job.
#include "zuv_ui/GridView.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "tests/framework/ui/UiTestSupport.h"
#include "tests/zuv_ui/GridTestTable.h"
#include "zuv_ui/GridClipboard.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a frame whose active view is a CGridView over a 3-row, 4-column table, with
// column 0 holding the row numbers. The ui and boxes members come from HeadlessUiTest.
class GridOutput : public HeadlessUiTest {
protected:
    void SetUp() override
    {
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        // The frame creates its view through this factory, so the view reads this fixture's table.
        context.m_newView = [this] { return std::make_unique<CGridView>(table); };
        ASSERT_TRUE(frame.LoadFrame(9601, 0, nullptr, &context));
        // The cast yields null, and the test stops, if the frame's active view is not a grid.
        view = dynamic_cast<CGridView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
        // The view takes in the table's rows and columns before any test sets a selection.
        view->UpdateTableLayout();
    }
    void TearDown() override
    {
        // Removes the handler a test installed, so it cannot answer a later test's print dialog.
        SetPrintDialogHandler(nullptr);
        HeadlessUiTest::TearDown();
    }
    void Command(UINT id) { frame.OnCommand(id, CN_COMMAND, nullptr); }
    // A command's state as the frame's routing finds it.
    bool Enabled(UINT id)
    {
        // The update runs through the frame's command routing. A command that no handler enabled
        // counts as disabled.
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&frame, true);
        return ui.m_enabled.value_or(false);
    }
    CString Clipboard()
    {
        // Fails the test, leaving the text empty, when the clipboard cannot be read.
        CString text;
        EXPECT_TRUE(PasteTextFromClipboard(text));
        return text;
    }

    TestGridTable table{3, 4};
    CDocument doc;
    CFrameWnd frame;
    CGridView* view = nullptr;
};

} // namespace

TEST_F(GridOutput, CopyPutsTheSelectedCellsOnTheClipboard)
{
    // The arguments are anchor column, anchor row, corner column, corner row. This block covers
    // columns 1-2 and grid rows 2-3, which are table rows 1 and 2, given anchor-last. The copy
    // comes out in table order, each line ending in CRLF.
    view->SetSelection(2, 3, 1, 2);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), CString(L"r1c1\tr1c2\r\nr2c1\tr2c2\r\n"));
    // Whole rows through their numbers: the numbers first.
    view->SetSelection(0, 1, 3, 1);
    Command(ID_EDIT_COPY);
    // Grid row 1 is table row 0, and its number is copied as 1 and a blank, as the table gives it.
    EXPECT_EQ(Clipboard(), CString(L"1 \tr0c1\tr0c2\tr0c3\r\n"));
}

TEST_F(GridOutput, PasteFillsTheTableAndSelectsThePastedBlock)
{
    ASSERT_TRUE(CopyTextToClipboard(L"a\tb\r\nc\td\r\ne\tf\r\n"));
    view->SetSelection(2, 3, 2, 3); // the last row: two rows are appended
    Command(ID_EDIT_PASTE);
    // Three pasted rows starting at table row 2 need rows 2 to 4, so the table grows from 3 rows
    // to 5.
    ASSERT_EQ(table.cells.size(), 5u);
    const std::vector<std::vector<const wchar_t*>> expected{{L"a", L"b"}, {L"c", L"d"}, {L"e", L"f"}};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 2; ++c)
            EXPECT_EQ(table.cells[r + 2][c + 2], CString(expected[r][c])) << r << "," << c;
    // The whole paste, appended rows included, is one undo step.
    EXPECT_EQ(table.undoSteps, 1);
    // Five table rows plus the title row.
    EXPECT_EQ(view->GetRowCount(), 6);
    // The pasted block, columns 2-3 and grid rows 3-5, becomes the selection.
    EXPECT_EQ(view->GetAnchorColumn(), 2);
    EXPECT_EQ(view->GetAnchorRow(), 3);
    EXPECT_EQ(view->GetCornerColumn(), 3);
    EXPECT_EQ(view->GetCornerRow(), 5);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(GridOutput, APasteRefusedChangesNothing)
{
    ASSERT_TRUE(CopyTextToClipboard(L"a\tb\r\n"));
    // Column 3 is the table's last column, so a two-column paste there does not fit. It is refused
    // with a message, and the selection keeps its corner.
    view->SetSelection(3, 1, 3, 1);
    const auto before = table.cells;
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(table.cells, before);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"データ数が不正です。"});
    EXPECT_EQ(view->GetCornerColumn(), 3);
}

TEST_F(GridOutput, CommandStates)
{
    // Across these cases paste needs text on the clipboard and a selection of cells or whole rows.
    // Copy stays enabled even with whole columns or no selection.
    const struct {
        const char* what;
        bool clipboardText;
        GridSelection selection;
        bool copy, paste;
    } cases[] = {
        {"a cell, text on the clipboard", true, {1, 1, 1, 1}, true, true},
        {"a cell, nothing on the clipboard", false, {1, 1, 1, 1}, true, false},
        {"whole columns", true, {1, 0, 1, 3}, true, false},
        {"whole rows", true, {0, 2, 3, 2}, true, true},
        {"no selection", true, {-1, -1, -1, -1}, true, false},
    };
    for (const auto& c : cases) {
        // Cleared so that text from a previous case cannot enable paste.
        ui.GetClipboard().Clear();
        if (c.clipboardText) {
            ASSERT_TRUE(CopyTextToClipboard(L"x"));
        }
        view->SetSelection(c.selection.anchorColumn, c.selection.anchorRow, c.selection.cornerColumn,
                           c.selection.cornerRow);
        EXPECT_EQ(Enabled(ID_EDIT_COPY), c.copy) << c.what;
        EXPECT_EQ(Enabled(ID_EDIT_PASTE), c.paste) << c.what;
    }
    // An empty table: neither.
    table.cells.clear();
    view->UpdateTableLayout();
    view->ClearSelection();
    // With no rows and no selection, both commands are disabled.
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
}

TEST_F(GridOutput, PrintingTheTable)
{
    // The handler accepts the dialog unchanged, so the job prints without a question.
    SetPrintDialogHandler([](PrintDialogRequest&) { return true; });
    Command(ID_FILE_PRINT);
    ASSERT_EQ(ui.PrintedJobs().size(), 1u);
    const PrintedJob& job = *ui.PrintedJobs()[0];
    EXPECT_TRUE(job.completed);
    // All three rows fit on one page, so the page number reads 1/1.
    ASSERT_EQ(job.pages.size(), 1u);
    std::vector<CString> texts;
    for (const auto& r : job.pages[0]->GetRecords())
        if (r.op == CRecordingDC::Op::DrawText)
            texts.push_back(r.text);
    // Row numbers and cells carry one trailing blank, and the page number carries five.
    for (const wchar_t* text : {L"1/1     ", L"r0c1 ", L"r2c3 ", L"3 "})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(text)), texts.end()) << CString(text).ToUtf8();
}

TEST_F(GridOutput, AChangedPaperAsksBeforePrinting)
{
    for (const int answer : {IDNO, IDYES}) {
        boxes.Plan(answer);
        // Flips the orientation on every call, so the paper always differs from the one the layout
        // was made for and each print asks a question.
        SetPrintDialogHandler([](PrintDialogRequest& r) {
            r.printer.orientation = r.printer.orientation == DMORIENT_LANDSCAPE ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
            return true;
        });
        const size_t jobs = ui.PrintedJobs().size();
        Command(ID_FILE_PRINT);
        // No cancels the job, and yes prints it on the new paper.
        EXPECT_EQ(ui.PrintedJobs().size(), jobs + (answer == IDYES ? 1 : 0)) << answer;
    }
    EXPECT_EQ(boxes.Texts().size(), 2u);
}

TEST_F(GridOutput, AClipboardHeldElsewhereIsReported)
{
    ASSERT_TRUE(CopyTextToClipboard(L"a\r\n"));
    view->SetSelection(1, 1, 1, 1);
    const auto before = table.cells;
    // Holding the clipboard open here makes the view's own attempt to open it fail.
    CClipboard held;
    ASSERT_TRUE(held.Open(nullptr));
    for (const UINT command : {ID_EDIT_COPY, ID_EDIT_PASTE}) {
        boxes.Clear();
        Command(command);
        // Copy and paste each report the same error box and change nothing.
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"エラー"}) << command;
    }
    held.Close();
    EXPECT_EQ(table.cells, before);
    EXPECT_EQ(Clipboard(), CString(L"a\r\n"));
}
