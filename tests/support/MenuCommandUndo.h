// The undo check of the commands a user runs from the menu, for the programs
// of both kinds: the sample opened afresh, the selection picked from what
// the model has, the dialogs and message boxes scripted, the command chosen
// from the frame's menu (through the update handlers and the command
// routing). It must open one undo level and change the saved document;
// Undo from the menu gives back the bytes from before it, Redo those after
// it, and Undo once more those from before again.
#pragma once

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/UiTypes.h"
#include "tests/support/ColumnUndo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class Doc>
struct MenuCommandCase {
    using Step = std::function<void(Doc&)>;
    MenuCommandCase(const char* name_, UINT command_, Step prepare_, Step answer_, Step complete_ = nullptr)
        : name(name_), command(command_), prepare(std::move(prepare_)), answer(std::move(answer_)),
          complete(std::move(complete_))
    {
    }

    const char* name;
    UINT command;
    // The selection the command works on, and what else it needs of the
    // model, made before the bytes are taken (no undo step).
    std::function<void(Doc&)> prepare;
    // The dialogs and message boxes of the command, scripted.
    std::function<void(Doc&)> answer;
    // What the user does after choosing it to finish it (a drag in a view).
    std::function<void(Doc&)> complete;
};

// How the check reaches the program: its menu, its document, the sample
// opened afresh (no undo history) and the document's saved bytes (without
// what follows the commands as view state and without the results, which
// every undo discards).
template <class Doc>
struct MenuCommandProgram {
    HeadlessBackend& ui;
    CWnd& frame;
    Doc& doc;
    std::function<void()> reopen;
    std::function<std::vector<uint8_t>()> bytes;
    // What follows a command in the running program before the user goes
    // on: the posted messages, the idle update and the repainted views.
    std::function<void()> settle;
};

template <class Doc>
void CheckMenuCommandUndo(const MenuCommandProgram<Doc>& p, const MenuCommandCase<Doc>& c)
{
    SCOPED_TRACE(c.name);
    p.reopen();
    if (c.prepare)
        c.prepare(p.doc);
    p.settle();
    p.doc.UndoRecords().clear();
    p.doc.m_nUndoLevel = 0;
    p.doc.m_nRedoCount = 0;
    const std::vector<uint8_t> before = p.bytes();
    if (c.answer)
        c.answer(p.doc);
    const size_t unscripted = p.ui.Unscripted().size();
    const bool chosen = p.ui.ChooseMenuCommand(p.frame, c.command);
    if (chosen && c.complete)
        c.complete(p.doc);
    const size_t pending = p.ui.PendingScripts();
    p.settle();
    p.ui.ForgetScripts();
    ASSERT_TRUE(chosen) << "the command is greyed";
    for (size_t k = unscripted; k < p.ui.Unscripted().size(); ++k)
        ADD_FAILURE() << "not scripted: " << p.ui.Unscripted()[k].ToUtf8();
    ASSERT_EQ(pending, 0u) << "a scripted dialog never came";
    ASSERT_EQ(p.doc.m_nUndoLevel, 1u) << "one undo level";
    const std::vector<uint8_t> after = p.bytes();
    ASSERT_NE(FirstByteDifference(after, before), "") << "the command changed nothing";
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    p.settle();
    EXPECT_EQ(FirstByteDifference(p.bytes(), before), "") << "undo";
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_REDO));
    p.settle();
    EXPECT_EQ(FirstByteDifference(p.bytes(), after), "") << "redo";
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    p.settle();
    EXPECT_EQ(FirstByteDifference(p.bytes(), before), "") << "undo after redo";
}
