// What a print preview shows after a change made while it runs, for both
// programs: the preview (of the graphic view, of the grid's table or of the
// design-check window) is opened from the menu, shows a page, and the change
// is made from the menu as a user makes it: the page setup (the single view
// and the tiles, the cells of a page, the margins), the printer setup
// (the orientation), the grid's menu (rows added to the table), or a text
// that prints changed outside the undo history (the data title, the frame
// names). The
// preview then counts the new pages, keeps its page within them, and the
// page it shows is the page a print job gives. A command that replaces the
// document ends the preview first, and the preview command is grey while a
// preview runs.
#pragma once

#include "framework/gdi/RecordingDC.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiTypes.h"
#include "zuv_ui/GridCommands.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/GridView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace preview_after_setup {

// "ページ設定", under one number in both programs.
constexpr UINT kPageSetupCommand = 32882;

// The page setup's controls in a program's numbers.
struct PageSetupControls {
    UINT dialog, displayedOnly, across, down, marginTop, marginLeft;
};

// A layout of the printout: the displayed view only (across 0), or the
// tiles of the diagram list in cells across and down a page.
struct Layout {
    int across = 0, down = 0;
};

inline std::string Describe(const Layout& l)
{
    return l.across == 0 ? "single view" : std::to_string(l.across) + "x" + std::to_string(l.down);
}

// The first difference of two recorded pages ("" when they draw the same).
inline std::string PageDifference(const std::vector<CRecordingDC::Record>& shown,
                                  const std::vector<CRecordingDC::Record>& printed)
{
    const size_t n = std::min(shown.size(), printed.size());
    for (size_t k = 0; k < n; ++k) {
        const CRecordingDC::Record& a = shown[k];
        const CRecordingDC::Record& b = printed[k];
        if (a.op != b.op || a.text != b.text || a.points != b.points || a.rect != b.rect)
            return "record " + std::to_string(k) + ": shown \"" + a.text.ToUtf8() + "\", printed \"" +
                   b.text.ToUtf8() + "\"";
    }
    if (shown.size() != printed.size())
        return std::to_string(shown.size()) + " records shown, " + std::to_string(printed.size()) + " printed";
    return "";
}

// Each case: the preview opened on `from` at page `page`, the page setup
// changed to `to`; then `pages` pages and the page `shownPage` shown.
struct Change {
    Layout from;
    UINT page;
    Layout to;
    UINT pages, shownPage;
};

// The changes between the single view and the tiles and between cells of a
// page, for a list of seven diagrams.
inline std::vector<Change> SevenDiagramChanges()
{
    return {
        {{2, 2}, 2, {0, 0}, 1, 1},
        {{0, 0}, 1, {2, 2}, 2, 1},
        {{1, 3}, 3, {2, 2}, 2, 2},
        {{2, 2}, 1, {1, 3}, 3, 1},
    };
}

// The program's side: its main frame and its page setup.
struct Program {
    HeadlessBackend& ui;
    CFrameWnd& frame;
    PageSetupControls ids;
};

inline void ChooseLayout(const Program& p, const Layout& l)
{
    p.ui.ExpectDialog(p.ids.dialog, [ids = p.ids, l](DialogDriver& d) {
        d.SetCheck(ids.displayedOnly, l.across == 0 ? 1 : 0);
        if (l.across != 0) {
            d.Type(ids.across, CString::Formatted(L"%d", l.across));
            d.Type(ids.down, CString::Formatted(L"%d", l.down));
        }
        d.PressOK();
    });
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, kPageSetupCommand));
    ASSERT_EQ(p.ui.PendingScripts(), 0u) << "the page setup never came";
}

// A preview that runs, the view it shows and the frame whose menu runs the
// commands (the preview stands in it).
struct PreviewOf {
    HeadlessBackend& ui;
    CFrameWnd& frame;
    CView& view;
};

// The preview before and after the change.
struct Followed {
    UINT pagesBefore = 0, pagesAfter = 0, shownPage = 0;
};

// Makes the view the frame's active one, opens its preview from the menu,
// shows page `page` (or the last), makes the change and expects the
// preview to stay with the page count and the shown page of a print job
// made after it.
inline Followed ExpectTheChangeShownAsPrinted(const PreviewOf& p, UINT page, const std::function<void()>& change)
{
    Followed f;
    p.frame.SetActiveView(&p.view);
    EXPECT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_FILE_PRINT_PREVIEW));
    CPreviewView* preview = GetPrintPreview(p.frame);
    EXPECT_NE(preview, nullptr);
    if (!preview)
        return f;
    EXPECT_EQ(preview->GetPrintView(), &p.view);
    while (preview->GetCurrentPage() < page && preview->GetCurrentPage() < preview->GetPageCount())
        preview->OnNextPage();
    f.pagesBefore = preview->GetPageCount();
    p.ui.Paint(*preview);
    EXPECT_NE(preview->GetPage(preview->GetCurrentPage()), nullptr);

    change();
    EXPECT_EQ(GetPrintPreview(p.frame), preview) << "the preview stays";
    if (GetPrintPreview(p.frame) != preview)
        return f;
    f.pagesAfter = preview->GetPageCount();
    f.shownPage = preview->GetCurrentPage();
    p.ui.Paint(*preview);
    const CRecordingDC* shownDC = preview->GetPage(f.shownPage);
    EXPECT_NE(shownDC, nullptr);
    const std::vector<CRecordingDC::Record> shown = shownDC ? shownDC->GetRecords() : std::vector<CRecordingDC::Record>();
    const DeviceCaps caps = preview->GetPageCaps();
    EndPrintPreview(p.frame);

    const size_t jobs = p.ui.PrintedJobs().size();
    EXPECT_TRUE(RunPrintJob(p.view, true));
    EXPECT_EQ(p.ui.PrintedJobs().size(), jobs + 1);
    if (p.ui.PrintedJobs().size() != jobs + 1)
        return f;
    const PrintedJob& job = *p.ui.PrintedJobs().back();
    EXPECT_TRUE(job.completed);
    EXPECT_EQ(job.pages.size(), f.pagesAfter) << "pages shown and printed";
    if (job.pages.empty() || f.shownPage < 1 || f.shownPage > job.pages.size())
        return f;
    const DeviceCaps& printed = job.pages[f.shownPage - 1]->GetCaps();
    EXPECT_EQ(caps.physicalWidth, printed.physicalWidth) << "the paper shown and printed";
    EXPECT_EQ(caps.physicalHeight, printed.physicalHeight) << "the paper shown and printed";
    EXPECT_EQ(PageDifference(shown, job.pages[f.shownPage - 1]->GetRecords()), "") << "page " << f.shownPage;
    return f;
}

inline void ExpectThePreviewShowsWhatPrints(const Program& p, const Change& c)
{
    SCOPED_TRACE(Describe(c.from) + " -> " + Describe(c.to));
    ChooseLayout(p, c.from);
    CView* view = p.frame.GetActiveView();
    ASSERT_NE(view, nullptr);
    const Followed f = ExpectTheChangeShownAsPrinted({p.ui, p.frame, *view}, c.page, [&] { ChooseLayout(p, c.to); });
    EXPECT_EQ(f.pagesAfter, c.pages);
    EXPECT_EQ(f.shownPage, c.shownPage);
}

// ---- margins and the printer's paper ----

// The page setup's top and left margins (mm), chosen from the menu.
inline void ChooseMargins(const Program& p, int top, int left)
{
    p.ui.ExpectDialog(p.ids.dialog, [ids = p.ids, top, left](DialogDriver& d) {
        d.Type(ids.marginTop, CString::Formatted(L"%d", top));
        d.Type(ids.marginLeft, CString::Formatted(L"%d", left));
        d.PressOK();
    });
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, kPageSetupCommand));
    ASSERT_EQ(p.ui.PendingScripts(), 0u) << "the page setup never came";
}

// ファイル ▸ プリンタの設定 from the frame's menu, the orientation chosen in
// its dialog.
inline void ChooseOrientation(HeadlessBackend& ui, CFrameWnd& frame, short orientation)
{
    bool asked = false;
    const PrintDialogHandler before = SetPrintDialogHandler([&](PrintDialogRequest& r) {
        asked = r.setupOnly;
        r.printer.orientation = orientation;
        return true;
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(frame, ID_FILE_PRINT_SETUP)) << "the printer setup is offered";
    SetPrintDialogHandler(before);
    EXPECT_TRUE(asked) << "the printer setup never came";
}

// The table the grid shows, previewed: the margins changed in the page
// setup (60 mm at the top, 40 at the left: more pages; then back) from the
// page shown, the last.
inline void ExpectTheTablePreviewFollowsTheMargins(const Program& p, CView& grid)
{
    ChooseMargins(p, 15, 15);
    const PreviewOf of{p.ui, p.frame, grid};
    {
        SCOPED_TRACE("margins 15/15 -> 60/40");
        const Followed f = ExpectTheChangeShownAsPrinted(of, 99, [&] { ChooseMargins(p, 60, 40); });
        EXPECT_GT(f.pagesAfter, f.pagesBefore) << "the fixture's table takes more pages inside wider margins";
    }
    {
        SCOPED_TRACE("margins 60/40 -> 15/15");
        const Followed f = ExpectTheChangeShownAsPrinted(of, 99, [&] { ChooseMargins(p, 15, 15); });
        EXPECT_LT(f.pagesAfter, f.pagesBefore);
        EXPECT_EQ(f.shownPage, f.pagesAfter) << "the page shown kept within the count";
    }
}

// The table's rows changed from the menu while its preview runs (グリッド ▸
// コピーして追加 on all rows, selected before): the preview shows the longer
// table a job prints.
inline void ExpectTheTablePreviewFollowsItsRows(const Program& p, CGridView& grid)
{
    const int rows = grid.GetRowCount() - 1;
    ASSERT_GT(rows, 0);
    grid.SetSelection(0, 1, 0, rows);
    const Followed f = ExpectTheChangeShownAsPrinted({p.ui, p.frame, grid}, 99, [&] {
        EXPECT_TRUE(p.ui.ChooseMenuCommand(p.frame, gridcmd::kCopyAppendRows));
        EXPECT_EQ(grid.GetRowCount() - 1, 2 * rows) << "the rows were copied";
    });
    EXPECT_GT(f.pagesAfter, f.pagesBefore);
}

// A preview (the frame's active view) while the printer setup turns the
// paper on its side and back: the preview shows the pages on the paper
// chosen.
inline void ExpectThePreviewFollowsTheOrientation(const PreviewOf& of)
{
    for (const short to : {DMORIENT_LANDSCAPE, DMORIENT_PORTRAIT}) {
        SCOPED_TRACE(to == DMORIENT_LANDSCAPE ? "portrait -> landscape" : "landscape -> portrait");
        bool onItsSide = false;
        ExpectTheChangeShownAsPrinted(of, 1, [&] {
            ChooseOrientation(of.ui, of.frame, to);
            if (CPreviewView* preview = GetPrintPreview(of.frame))
                onItsSide = preview->GetPageCaps().physicalWidth > preview->GetPageCaps().physicalHeight;
        });
        EXPECT_EQ(onItsSide, to == DMORIENT_LANDSCAPE) << "the preview's paper";
    }
    ForgetPrinterSettings();
}

// With a preview open the preview command is grey (no message), and a new
// document ends the preview before it replaces the document; the frame's
// pane is back and a preview can be opened again.
inline void ExpectANewDocumentEndsThePreview(const PreviewOf& of)
{
    ASSERT_TRUE(of.ui.ChooseMenuCommand(of.frame, ID_FILE_PRINT_PREVIEW));
    ASSERT_NE(GetPrintPreview(of.frame), nullptr);
    EXPECT_FALSE(of.ui.ChooseMenuCommand(of.frame, ID_FILE_PRINT_PREVIEW)) << "grey while a preview runs";
    EXPECT_NE(GetPrintPreview(of.frame), nullptr);
    EXPECT_TRUE(of.ui.ChooseMenuCommand(of.frame, ID_FILE_NEW));
    EXPECT_EQ(GetPrintPreview(of.frame), nullptr) << "the preview ends with its document";
    of.ui.Pump();
    CWnd* pane = of.frame.GetDlgItem(AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(pane && pane->IsWindowVisible()) << "the frame's pane is back";
    of.frame.SetActiveView(&of.view);
    EXPECT_TRUE(of.ui.ChooseMenuCommand(of.frame, ID_FILE_PRINT_PREVIEW));
    EXPECT_NE(GetPrintPreview(of.frame), nullptr);
    EndPrintPreview(of.frame);
}

// ---- texts that print, changed outside the undo history ----

// The data title's command and dialog ("データタイトル", the edit of the
// frame's name "架構名称") and the frame names' command and dialog (one
// direction's list, its edit and its "変更"), in a program's numbers.
struct DataTitleControls {
    UINT command, dialog, frameEdit;
};
struct FrameNameControls {
    UINT command, dialog, list, edit, change;
};

// 変更 ▸ タイトル from the frame's menu, the frame's name typed, OK.
inline void ChooseDataTitle(HeadlessBackend& ui, CFrameWnd& frame, const DataTitleControls& ids, const CString& name)
{
    ui.ExpectDialog(ids.dialog, [ids, name](DialogDriver& d) {
        d.Type(ids.frameEdit, name);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(frame, ids.command)) << "the data title is offered";
    ASSERT_EQ(ui.PendingScripts(), 0u) << "the data title never came";
}

// The frame names from the frame's menu: the list's entry renamed, OK.
inline void ChooseFrameName(HeadlessBackend& ui, CFrameWnd& frame, const FrameNameControls& ids, int entry,
                            const CString& name)
{
    ui.ExpectDialog(ids.dialog, [ids, entry, name](DialogDriver& d) {
        d.Select(ids.list, entry);
        d.Type(ids.edit, name);
        d.Click(ids.change);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(frame, ids.command)) << "the frame names are offered";
    ASSERT_EQ(ui.PendingScripts(), 0u) << "the frame names never came";
}

// A change from the menu while the preview runs that puts the text on the
// first page: the page shown is the page a job made after it prints, and
// that page carries the text.
inline void ExpectTheNewTextShownAsPrinted(const PreviewOf& of, const CString& text,
                                           const std::function<void()>& change)
{
    SCOPED_TRACE(text.ToUtf8());
    const size_t jobs = of.ui.PrintedJobs().size();
    ExpectTheChangeShownAsPrinted(of, 1, change);
    ASSERT_EQ(of.ui.PrintedJobs().size(), jobs + 1);
    const PrintedJob& job = *of.ui.PrintedJobs().back();
    ASSERT_FALSE(job.pages.empty());
    bool printed = false;
    for (const CRecordingDC::Record& r : job.pages[0]->GetRecords())
        printed = printed || r.text.Find(text) >= 0;
    EXPECT_TRUE(printed) << "the page printed after the change carries the text";
}

// Two names chosen in turn from the menu while the preview runs (`choose`),
// each printed within the format (its %s): shown as printed each time.
inline void ExpectTheNewNamesShownAsPrinted(const PreviewOf& of, const wchar_t* format,
                                            const std::function<void(const CString&)>& choose)
{
    for (const CString name : {CString(L"XYZ"), CString(L"通り1")})
        ExpectTheNewTextShownAsPrinted(of, CString::Formatted(format, name), [&] { choose(name); });
}

// ---- frame numbers, an edit that keeps the results ----

// Whether a recorded page draws a text that holds the part.
inline bool PageCarries(const CRecordingDC& page, const CString& part)
{
    for (const CRecordingDC::Record& r : page.GetRecords())
        if (r.text.Find(part) >= 0)
            return true;
    return false;
}

// The frame-number commands and the node table of a program: ツール ▸
// フレーム番号自動設定 and 変更 ▸ 節点 ▸ フレーム番号 from the main frame's menu
// (its input dialog given `typed` for every node, selected first), and
// "X8" typed into the X frame cell of a node's row of the node table;
// the position text of a member between two nodes.
struct FrameNumberProgram {
    CFrameWnd& main;
    UINT autoNumbers, change, inputDialog, inputText;
    CString typed;
    std::function<void()> selectEveryNode;
    std::function<void(int node)> typeX8IntoNodeTable;
    std::function<CString(int a, int b)> position;
};

// The design window's first pane previewed on the page of its first check
// group, whose column names the group's ends by their frames, while the
// frames are numbered from the coordinates, then typed for every node, then
// typed into the node table for the group's first end: each time the page
// shown is the page a job made after the change prints, and that page
// names the group by its new frames.
inline void ExpectTheNewFramesShownAsPrinted(HeadlessBackend& ui, CDesignFrame& window, const FrameNumberProgram& p)
{
    const std::vector<CWnd*> panes = window.Panes();
    auto* view = panes.empty() ? nullptr : dynamic_cast<CView*>(panes[0]);
    const CGroupMembInfo* group = window.Records().run.GroupOf(0);
    ASSERT_TRUE(view && group);
    const int start = group->m_startNode, end = group->m_endNode;
    const auto position = [&] { return p.position(start, end) + L"[1]"; };
    const PreviewOf of{ui, window, *view};
    ASSERT_TRUE(RunPrintJob(of.view, true));
    UINT page = 0;
    {
        const PrintedJob& job = *ui.PrintedJobs().back();
        for (size_t k = 0; k < job.pages.size() && page == 0; ++k)
            if (PageCarries(*job.pages[k], position()))
                page = static_cast<UINT>(k + 1);
    }
    ASSERT_NE(page, 0u) << "no page names the group " << position().ToUtf8();
    const struct {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"numbered from the coordinates", [&] { EXPECT_TRUE(ui.ChooseMenuCommand(p.main, p.autoNumbers)); }},
        {"typed for the selected nodes",
         [&] {
             p.selectEveryNode();
             ui.ExpectDialog(p.inputDialog, [&](DialogDriver& d) {
                 d.Type(p.inputText, p.typed);
                 d.PressOK();
             });
             EXPECT_TRUE(ui.ChooseMenuCommand(p.main, p.change));
         }},
        {"typed into the node table", [&] { p.typeX8IntoNodeTable(start); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const CString before = position();
        const size_t jobs = ui.PrintedJobs().size();
        const Followed f = ExpectTheChangeShownAsPrinted(of, page, c.make);
        EXPECT_EQ(f.shownPage, page);
        const CString after = position();
        EXPECT_NE(after, before) << "the change gives the group's ends other frames";
        ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
        const PrintedJob& job = *ui.PrintedJobs().back();
        ASSERT_GE(job.pages.size(), page);
        EXPECT_TRUE(PageCarries(*job.pages[page - 1], after)) << "printed after the change: " << after.ToUtf8();
    }
}

// ---- output-load case names, an edit that keeps the results ----

// The design window's first pane previewed on its first page, whose columns
// name the output load case of the row that governs each check, while that
// case is renamed by typing into its name cell of the output-load table
// (`rename`: the case's index and its new name): the page shown is the page
// a job made after the change prints, and that page carries the new name.
// `caseOfRow` gives the case each chosen row stands for.
inline void ExpectTheRenamedCaseShownAsPrinted(HeadlessBackend& ui, CDesignFrame& window,
                                               const std::function<int(int row)>& caseOfRow,
                                               const std::function<void(int c, const CString& name)>& rename)
{
    const std::vector<CWnd*> panes = window.Panes();
    auto* view = panes.empty() ? nullptr : dynamic_cast<CView*>(panes[0]);
    ASSERT_NE(view, nullptr);
    const PreviewOf of{ui, window, *view};
    ASSERT_TRUE(RunPrintJob(of.view, true));
    // The last row whose case the first page names.
    const DesignSheetState& sheet = window.Records().run.sheet;
    int row = sheet.rowCount - 1;
    while (row >= 0 && !PageCarries(*ui.PrintedJobs().back()->pages.at(0), sheet.rowName[row]))
        --row;
    ASSERT_GE(row, 0) << "the first page names no case";
    const CString renamed = L"改名" + sheet.rowName[row];
    const size_t jobs = ui.PrintedJobs().size();
    const Followed f = ExpectTheChangeShownAsPrinted(of, 1, [&] { rename(caseOfRow(row), renamed); });
    EXPECT_EQ(f.shownPage, 1u);
    ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
    const PrintedJob& job = *ui.PrintedJobs().back();
    ASSERT_FALSE(job.pages.empty());
    EXPECT_TRUE(PageCarries(*job.pages[0], renamed)) << "printed after the change: " << renamed.ToUtf8();
}

} // namespace preview_after_setup
