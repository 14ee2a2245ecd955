// The tree's output-load items follow the output-load table through every
// kind of change and its undo and redo, for the programs of both kinds: the
// running program with three cases, their table shown in the grid, each step
// done as the user does it (a double click on the name cell, typing, Enter;
// Ctrl+Insert, Ctrl+Delete and Ctrl+Down on a row; the row's dialog;
// Ctrl+Z, Ctrl+Y), and after every step the table holds the names planned
// and the tree lists exactly those names in that order. With them, the
// check of the tree against the document that the command tables run after
// every step (its table icons too), and the analysis commands that add an
// output load case of their own.
#pragma once

#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/UiTypes.h"
#include "tests/framework/ui/TreeItemQueries.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/TableTree.h"
#include "zuv_ui/WindowIds.h"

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

// Where the tree falls behind the document: its output-load items against
// the names of the output load cases, and the icon of every table item
// against whether its table holds rows; empty when they agree.
template <class Comb, class Doc>
std::string OutputLoadTreeMismatch(const CTableTree& tree, Doc& doc)
{
    std::string found;
    HTREEITEM group = VisibleTreeItem(tree, L"出力荷重");
    const std::vector<std::string> items = group ? TreeChildTexts(tree, group) : std::vector<std::string>{};
    const std::vector<std::string> names = OutputLoadNames<Comb>(doc);
    if (items != names)
        found += "the output-load items are " + std::to_string(items.size()) + " for " + std::to_string(names.size()) +
                 " cases; ";
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextVisibleItem(i)) {
        const auto data = static_cast<int>(tree.GetItemData(i));
        if (data < CTableTree::kTableData)
            continue;
        const bool filled = doc.GetGridRowCount(data - CTableTree::kTableData) > 0;
        if (TreeItemImage(tree, i) != (filled ? CTableTree::kTableFilled : CTableTree::kTableEmpty))
            found += tree.GetItemText(i).ToUtf8() + (filled ? " shows no rows; " : " shows rows; ");
    }
    return found;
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

// The data check (F6), and a stress calculation (F5) that its data check
// refuses, chosen from the menu of the running program on a document that
// has a file name and holds no output load case (nor a frame to analyse),
// the output-load table shown in the grid: each adds its case (the data
// check dataCheckCase, the calculation "LoadCase1"), which the tree lists at
// once, with the table's icon filled, and the grid shows as a row. Between
// the two the case is deleted in the grid.
template <class Comb, class Doc>
void ExpectTheAnalysisCommandsListTheirCase(HeadlessBackend& ui, CWnd& frame, Doc& doc, const CTableTree& tree,
                                            const CGridView& grid, int gridKind, const char* dataCheckCase)
{
    ASSERT_EQ(doc.template GetRecordCount<Comb>(), 0);
    ASSERT_FALSE(doc.GetPathName().IsEmpty()) << "the calculation would ask for a file name first";
    ASSERT_TRUE(doc.SelectTableItem(gridKind));
    ASSERT_EQ(OutputLoadTreeMismatch<Comb>(tree, doc), "");
    const auto gridRows = [&] { return grid.GetRowCount() - 1; };
    ASSERT_EQ(gridRows(), 0);
    ASSERT_TRUE(ui.ChooseMenuCommand(frame, zuvui::ID_CALC_DATA_CHECK));
    ui.Pump();
    EXPECT_EQ(OutputLoadNames<Comb>(doc), std::vector<std::string>{dataCheckCase});
    EXPECT_EQ(OutputLoadTreeMismatch<Comb>(tree, doc), "") << "after the data check";
    EXPECT_EQ(gridRows(), 1) << "after the data check";

    ASSERT_EQ(doc.DeleteGridRows(0, 1), 1);
    ui.Pump();
    ASSERT_EQ(OutputLoadTreeMismatch<Comb>(tree, doc), "") << "after the deletion";
    ASSERT_EQ(gridRows(), 0);

    ASSERT_TRUE(ui.ChooseMenuCommand(frame, zuvui::ID_CALC_STRESS));
    ui.Pump();
    EXPECT_FALSE(doc.m_bResults) << "the data check should refuse the calculation";
    EXPECT_EQ(OutputLoadNames<Comb>(doc), std::vector<std::string>{"LoadCase1"});
    EXPECT_EQ(OutputLoadTreeMismatch<Comb>(tree, doc), "") << "after the refused calculation";
    EXPECT_EQ(gridRows(), 1) << "after the refused calculation";
}
