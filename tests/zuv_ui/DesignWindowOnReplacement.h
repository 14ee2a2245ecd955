// The design-check window of either program against what it may print: a
// command of the main frame's menu that replaces the document (File Open,
// a recent file) closes the window of the document that went, whose pane
// prints nothing meanwhile; and a window with every sheet kind hidden has
// no page to print or preview (its print commands are grey and a job is
// refused), instead of an empty page.
#pragma once

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"
#include "zuv_ui/DocTargetBase.h"

#include <gtest/gtest.h>

#include <functional>

namespace design_window_replaced {

// The program's side: its main frame and document, the section check run
// from its menu (the design window it opened, null when none) and the open
// window.
struct Program {
    HeadlessBackend& ui;
    ScriptedMessageBoxes& boxes;
    CFrameWnd& main;
    CDocTargetBase& target;
    std::function<CFrameWnd*()> openDesignWindow;
    std::function<CFrameWnd*()> designWindow;
};

// The window's first pane (null without one).
inline CDesignView* FirstPane(CFrameWnd* window)
{
    auto* design = dynamic_cast<CDesignFrame*>(window);
    return design && !design->Panes().empty() ? dynamic_cast<CDesignView*>(design->Panes()[0]) : nullptr;
}

// The pane prints nothing: no job and no preview begins.
inline void ExpectNothingPrinted(HeadlessBackend& ui, CDesignView& view)
{
    const size_t jobs = ui.PrintedJobs().size();
    EXPECT_FALSE(RunPrintJob(view, true)) << "a job of an empty page";
    EXPECT_FALSE(RunPrintJob(view, false)) << "a job of an empty page";
    EXPECT_EQ(ui.PrintedJobs().size(), jobs);
    CFrameWnd* frame = view.GetParentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(StartPrintPreview(view, 0)) << "a preview of an empty page";
    if (GetPrintPreview(*frame))
        EndPrintPreview(*frame);
}

// The design window open, then the menu's command (its file answered with
// `path` where it asks, the results of the document left unsaved): the
// window of the document that went is closed at once, prints nothing until
// it is gone, and is gone once the messages are delivered.
inline void ExpectTheCommandClosesTheDesignWindow(const Program& p, UINT command, const CString& path, const char* what)
{
    SCOPED_TRACE(what);
    CFrameWnd* window = p.openDesignWindow();
    ASSERT_NE(window, nullptr) << "the section check opened no window";
    CDesignView* view = FirstPane(window);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Records(), nullptr);
    ASSERT_FALSE(view->Records()->List(DesignSheetKind::SteelColumn).empty()) << "the window shows sheets";

    p.boxes.Plan(IDNO); // the results are not saved
    const OpenFileHandler before = SetOpenFileHandler([&](const SaveFileRequest&, CString& chosen) {
        chosen = path;
        return true;
    });
    const bool chosen = p.ui.ChooseMenuCommand(p.main, command);
    SetOpenFileHandler(before);
    ASSERT_TRUE(chosen) << "the command is offered";

    EXPECT_EQ(p.designWindow(), nullptr) << "the window of the document that went";
    if (CWnd::IsLive(view))
        ExpectNothingPrinted(p.ui, *view);
    p.ui.Pump();
    EXPECT_FALSE(CWnd::IsLive(window)) << "the window is gone";
    EXPECT_EQ(p.designWindow(), nullptr);
}

// Every kind of the window hidden (the toggles of its toolbar): print,
// direct print and preview are grey in its menu and refused; a kind shown
// again prints.
inline void ExpectNoPageWithoutShownSheets(HeadlessBackend& ui, CFrameWnd& window)
{
    CDesignView* view = FirstPane(&window);
    ASSERT_NE(view, nullptr);
    window.SetActiveView(view);
    std::vector<UINT> hidden;
    for (UINT toggle : {32908u, 32909u, 32910u, 32911u, 32912u, 32914u, 32915u, 32916u})
        if (view->OnCmdMsg(toggle, 0, nullptr, false))
            hidden.push_back(toggle);
    ASSERT_FALSE(hidden.empty());
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW})
        EXPECT_FALSE(ui.ChooseMenuCommand(window, id)) << "grey without sheets: " << id;
    ExpectNothingPrinted(ui, *view);

    for (UINT toggle : hidden)
        view->OnCmdMsg(toggle, 0, nullptr, false);
    const size_t jobs = ui.PrintedJobs().size();
    EXPECT_TRUE(RunPrintJob(*view, true));
    ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
    EXPECT_EQ(ui.PrintedJobs().back()->pages.size(), static_cast<size_t>(view->CountedPages()));
}

// The program on the document file `checked` (whose section check opens the
// window): File Open of the file `other`, then `checked` opened again and
// `other` chosen from the recent files; each closes the window.
inline void ExpectOpeningAFileOrARecentOneClosesTheDesignWindow(const Program& p, const CString& checked,
                                                                const CString& other)
{
    ExpectTheCommandClosesTheDesignWindow(p, ID_FILE_OPEN, other, "File Open");
    EXPECT_EQ(p.target.GetPathName(), other);
    ASSERT_TRUE(p.target.OpenDocumentFile(checked));
    ASSERT_EQ(p.target.RecentFiles()[1], other);
    ExpectTheCommandClosesTheDesignWindow(p, zuvui::ID_FILE_MRU_FIRST + 1, CString(), "a recent file");
    EXPECT_EQ(p.target.GetPathName(), other);
}

} // namespace design_window_replaced
