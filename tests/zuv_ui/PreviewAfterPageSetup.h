// The print preview of the graphic view when the page setup changes the
// layout in it, for both programs: the preview is opened from the menu on
// one layout, shows a page, and the page setup (chosen from the menu, its
// dialog scripted) switches the single view and the tiles or the cells of a
// page. The preview then counts the new pages, keeps its page within them,
// and the page it shows is the page a print job gives.
#pragma once

#include "framework/gdi/RecordingDC.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiTypes.h"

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
    UINT dialog, displayedOnly, across, down;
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

// The program's side: its frame and the command that prints its graphic
// view without the print dialog.
struct Program {
    HeadlessBackend& ui;
    CFrameWnd& frame;
    PageSetupControls ids;
    std::function<void()> printDirect;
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

inline void ExpectThePreviewShowsWhatPrints(const Program& p, const Change& c)
{
    SCOPED_TRACE(Describe(c.from) + " -> " + Describe(c.to));
    ChooseLayout(p, c.from);
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_FILE_PRINT_PREVIEW));
    CPreviewView* preview = GetPrintPreview(p.frame);
    ASSERT_NE(preview, nullptr);
    while (preview->GetCurrentPage() < c.page && preview->GetCurrentPage() < preview->GetPageCount())
        preview->OnNextPage();
    ASSERT_EQ(preview->GetCurrentPage(), c.page);
    p.ui.Paint(*preview);
    ASSERT_NE(preview->GetPage(c.page), nullptr);

    ChooseLayout(p, c.to);
    ASSERT_EQ(GetPrintPreview(p.frame), preview) << "the preview stays";
    EXPECT_EQ(preview->GetPageCount(), c.pages);
    EXPECT_EQ(preview->GetCurrentPage(), c.shownPage);
    p.ui.Paint(*preview);
    const CRecordingDC* page = preview->GetPage(preview->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    const std::vector<CRecordingDC::Record> shown = page->GetRecords();
    const UINT shownPage = preview->GetCurrentPage();
    EndPrintPreview(p.frame);

    const size_t jobs = p.ui.PrintedJobs().size();
    p.printDirect();
    ASSERT_EQ(p.ui.PrintedJobs().size(), jobs + 1);
    const PrintedJob& job = *p.ui.PrintedJobs().back();
    ASSERT_TRUE(job.completed);
    ASSERT_EQ(job.pages.size(), c.pages);
    ASSERT_GE(shownPage, 1u);
    ASSERT_LE(shownPage, job.pages.size());
    EXPECT_EQ(PageDifference(shown, job.pages[shownPage - 1]->GetRecords()), "") << "page " << shownPage;
}

} // namespace preview_after_setup
