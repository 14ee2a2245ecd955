// The tree's output-load items follow the output-load table through every
// kind of change and its undo and redo, for the programs of both kinds: the
// running program with three cases, their table shown in the grid, each step
// done as the user does it (a double click on the name cell, typing, Enter;
// Ctrl+Insert, Ctrl+Delete and Ctrl+Down on a row; the row's dialog;
// Ctrl+Z, Ctrl+Y), and after every step the table holds the names planned
// and the tree lists exactly those names in that order.
#pragma once

#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/UiTypes.h"
#include "tests/framework/ui/TreeItemQueries.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/TableTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct OutputLoadTreeWindows {
    HeadlessBackend& ui;
    CGridView& grid;
    CTableTree& tree;
    int gridKind;     // the output-load table
    UINT dialogId;    // the case's dialog
    UINT nameControl; // its name field
};

template <class Comb, class Doc>
std::vector<std::string> OutputLoadNames(Doc& doc)
{
    std::vector<std::string> names;
    doc.template ForEachRecord<Comb>([&](const Comb& r, int) { names.push_back(r.GetName().ToUtf8()); });
    return names;
}

template <class Comb, class Doc>
void ExpectOutputLoadTreeFollowsTheTable(Doc& doc, const OutputLoadTreeWindows& w)
{
    HeadlessBackend& ui = w.ui;
    CGridView& grid = w.grid;
    for (const wchar_t* name : {L"長期", L"短期X", L"短期Y"})
        doc.AddComb(name, 0, 1.0);
    doc.RefreshOutputLoadTree(0);
    doc.UndoRecords().clear();
    doc.m_nUndoLevel = 0;
    doc.m_nRedoCount = 0;
    ASSERT_TRUE(doc.SelectTableItem(w.gridKind));
    ASSERT_EQ(doc.m_GridKind, w.gridKind);
    grid.SetFocus();

    const auto key = [&](UINT vk, BYTE modifiers = 0) {
        ui.PressKey(vk, modifiers);
        ui.Pump();
    };
    // The name cell of the row (1 for the first case) double-clicked, the
    // text typed, Enter.
    const auto typeName = [&](int row, const wchar_t* text) {
        const CRect cell = grid.GetCellRect(1, row);
        ui.Mouse(grid, CWnd::MouseAction::LButtonDblClk, cell.CenterPoint(), MK_LBUTTON);
        ui.Pump();
        ASSERT_TRUE(grid.EditBox().IsWindowVisible());
        grid.EditBox().UserTyped(text);
        key(VK_RETURN);
    };
    const auto selectRow = [&](int row) { grid.SetSelection(1, row, 1, row); };
    const auto undo = [&] { key('Z', FCONTROL); };
    const auto redo = [&] { key('Y', FCONTROL); };
    const std::string inserted = Comb().GetName().ToUtf8();
    const std::string lt = "LT", l = "長期", x = "短期X", y = "短期Y", e = "地震";

    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> names;
    };
    const Step steps[] = {
        {"rename in the cell", [&] { typeName(1, L"LT"); }, {lt, x, y}},
        {"undo the rename", undo, {l, x, y}},
        {"redo the rename", redo, {lt, x, y}},
        {"insert a row",
         [&] {
             selectRow(2);
             key(VK_INSERT, FCONTROL);
         },
         {lt, inserted, x, y}},
        {"undo the insertion", undo, {lt, x, y}},
        {"redo the insertion", redo, {lt, inserted, x, y}},
        {"delete the row",
         [&] {
             selectRow(2);
             key(VK_DELETE, FCONTROL);
         },
         {lt, x, y}},
        {"undo the deletion", undo, {lt, inserted, x, y}},
        {"redo the deletion", redo, {lt, x, y}},
        {"move a row down",
         [&] {
             selectRow(2);
             key(VK_DOWN, FCONTROL);
         },
         {lt, y, x}},
        {"undo the move", undo, {lt, x, y}},
        {"redo the move", redo, {lt, y, x}},
        {"rename in the dialog",
         [&] {
             selectRow(3);
             ui.ExpectDialog(w.dialogId, [&](DialogDriver& d) {
                 d.Type(w.nameControl, L"地震");
                 d.PressOK();
             });
             key('E', FCONTROL);
         },
         {lt, y, e}},
        {"undo the dialog", undo, {lt, y, x}},
        {"redo the dialog", redo, {lt, y, e}},
        // Everything taken back and done again, level by level.
        {"undo every step",
         [&] {
             while (doc.CanUndo())
                 undo();
         },
         {l, x, y}},
        {"redo every step",
         [&] {
             while (doc.CanRedo())
                 redo();
         },
         {lt, y, e}},
    };
    HTREEITEM group = VisibleTreeItem(w.tree, L"出力荷重");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(TreeChildTexts(w.tree, group), (std::vector<std::string>{l, x, y}));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "the dialog never came";
        EXPECT_EQ(OutputLoadNames<Comb>(doc), s.names) << "the table";
        EXPECT_EQ(TreeChildTexts(w.tree, group), s.names) << "the tree";
    }
}
