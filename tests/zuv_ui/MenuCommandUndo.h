// The undo check of the commands a user runs from the menu, for the programs
// of both kinds: the sample opened afresh, the selection picked from what
// the model has, the dialogs and message boxes scripted, the command chosen
// from the frame's menu (through the update handlers and the command
// routing). It must open one undo level and change the saved document;
// Undo from the menu gives back the bytes from before it, Redo those after
// it, and Undo once more those from before again.
#pragma once

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/UiTypes.h"
#include "tests/support/ColumnUndo.h"
#include "tests/zuv_ui/SectionBoxItems.h"
#include "zuv_ui/GridCommands.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/WindowIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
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

// Chooses the command from the menu, its dialogs scripted by answer and the
// user's finishing steps in complete, and settles the program after it.
// Fails when the command is greyed, a dialog came that no script answered or
// a scripted one never came.
template <class Doc>
void RunScriptedMenuCommand(const MenuCommandProgram<Doc>& p, UINT command, const std::function<void(Doc&)>& answer,
                            const std::function<void(Doc&)>& complete = nullptr)
{
    if (answer)
        answer(p.doc);
    const size_t unscripted = p.ui.Unscripted().size();
    const bool chosen = p.ui.ChooseMenuCommand(p.frame, command);
    if (chosen && complete)
        complete(p.doc);
    const size_t pending = p.ui.PendingScripts();
    p.settle();
    p.ui.ForgetScripts();
    ASSERT_TRUE(chosen) << "the command is greyed";
    for (size_t k = unscripted; k < p.ui.Unscripted().size(); ++k)
        ADD_FAILURE() << "not scripted: " << p.ui.Unscripted()[k].ToUtf8();
    ASSERT_EQ(pending, 0u) << "a scripted dialog never came";
}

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
    p.settle();
    ASSERT_NO_FATAL_FAILURE(RunScriptedMenuCommand(p, c.command, c.answer, c.complete));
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

// A dialog answered with OK after the script filled it.
inline void ScriptOk(HeadlessBackend& ui, UINT dialog, std::function<void(DialogDriver&)> fill = {})
{
    ui.ExpectDialog(dialog, [fill](DialogDriver& d) {
        if (fill)
            fill(d);
        d.PressOK();
    });
}

// A click and a drag with the left button in a view.
inline void MouseClick(HeadlessBackend& ui, CWnd& view, CPoint p)
{
    ui.Mouse(view, CWnd::MouseAction::LButtonDown, p, MK_LBUTTON);
    ui.Mouse(view, CWnd::MouseAction::LButtonUp, p, 0);
}
inline void MouseDrag(HeadlessBackend& ui, CWnd& view, CPoint from, CPoint to)
{
    ui.Mouse(view, CWnd::MouseAction::LButtonDown, from, MK_LBUTTON);
    ui.Mouse(view, CWnd::MouseAction::Move, to, MK_LBUTTON);
    ui.Mouse(view, CWnd::MouseAction::LButtonUp, to, 0);
}

// Fails for every command of the menu that is neither one of the cases nor
// named as changing no model data; the commands of the popup named
// viewMenu (views and display settings) and the recent files are left out.
template <class Doc>
void ExpectEveryModelCommandInTheTable(const CMenu& menu, std::initializer_list<std::vector<MenuCommandCase<Doc>>> tables,
                                       const std::set<UINT>& noModelChange, const std::string& viewMenu)
{
    std::set<UINT> covered;
    for (const auto& cases : tables)
        for (const auto& c : cases)
            covered.insert(c.command);
    std::function<void(const std::vector<MenuSnapshot::Item>&, const std::string&)> walk =
        [&](const std::vector<MenuSnapshot::Item>& items, const std::string& path) {
            for (const MenuSnapshot::Item& item : items) {
                const std::string name = path + "/" + item.text.ToUtf8();
                if (!item.items.empty()) {
                    if (name != "/" + viewMenu)
                        walk(item.items, name);
                } else if (item.id != 0 && !covered.count(item.id) && !noModelChange.count(item.id) &&
                           !(item.id >= zuvui::ID_FILE_MRU_FIRST && item.id <= zuvui::ID_FILE_MRU_LAST)) {
                    ADD_FAILURE() << item.id << " " << name << ": neither in the undo table nor without model change";
                }
            }
        };
    walk(SnapshotMenu(menu).items, "");
}

// The commands of the graphic view and its labels that both programs have
// under the same numbers.
namespace menucase {
enum : UINT {
    kAddOutputLoad = 32772, kAddLabel = 32776, kAddDispLegend = 32777, kAddReactionLegend = 32778,
    kAddStressLegend = 32779, kAddSectionListLabel = 32780, kDeleteSelected = 32859,
    kPrintRangeClear = 32883, kPrintRangeSet = 32884, kPrintRangeChange = 32885, kPrintRangeCommon = 34039,
    kLabelDelete = 34030, kLabelCopy = 34031, kLabelAlignTop = 34032, kLabelAlignLeft = 34033,
    kLabelSameSize = 34034, kLabelMinimize = 34035, kLabelEdit = 34044, kLabelFont = 34045,
};
} // namespace menucase

// The cases both programs run alike: an output load case and the labels
// added, the labels edited (in the label dialog, labelDialog with its
// horizontal alignment list), arranged, deleted and given a font, and the
// print range dragged in the graphic view. Picks gives the labels
// (ModelPicks).
template <class Picks>
std::vector<MenuCommandCase<typename Picks::Doc>> GraphicViewCases(HeadlessBackend& ui, CWnd& view, UINT labelDialog,
                                                                 UINT labelAlignment)
{
    using namespace menucase;
    using Doc = typename Picks::Doc;
    const auto drag = [&ui, &view](CPoint from, CPoint to) {
        return [&ui, &view, from, to](Doc&) { MouseDrag(ui, view, from, to); };
    };
    return {
        {"output load", kAddOutputLoad, {}, {}},
        {"label", kAddLabel, {}, {}},
        {"displacement legend", kAddDispLegend, {}, {}},
        {"stress legend", kAddStressLegend, {}, {}},
        {"reaction legend", kAddReactionLegend, {}, {}},
        {"section list label", kAddSectionListLabel, {}, {}},
        {"label edited", kLabelEdit, Picks::AddLabel,
         [&ui, labelDialog, labelAlignment](Doc&) {
             ScriptOk(ui, labelDialog, [labelAlignment](DialogDriver& d) { d.Select(labelAlignment, 2); });
         }},
        {"labels deleted", kLabelDelete, Picks::AddLabels, {}},
        {"labels copied", kLabelCopy, Picks::AddLabels, {}},
        {"labels minimized", kLabelMinimize, Picks::AddLabels, {}},
        {"labels aligned left", kLabelAlignLeft, Picks::AddLabels, {}},
        {"labels aligned top", kLabelAlignTop, Picks::AddLabels, {}},
        {"labels of one size", kLabelSameSize, Picks::AddLabels, {}},
        {"labels deleted with the delete command", kDeleteSelected, Picks::AddLabels, {}},
        {"label font", kLabelFont, Picks::AddLabels,
         [](Doc&) {
             SetFontDialogHandler([](FontDialogRequest& r) {
                 r.font.lfHeight = -40;
                 r.color = 0x0000FF;
                 r.pointSize = 300;
                 return true;
             });
         }},
        {"print range set", kPrintRangeSet, {}, {}, drag(CPoint(50, 40), CPoint(250, 160))},
        {"print range changed", kPrintRangeChange,
         [&ui, &view](Doc&) {
             ASSERT_TRUE(ui.ChooseMenuCommand(*view.GetParentFrame(), kPrintRangeSet));
             MouseDrag(ui, view, CPoint(100, 60), CPoint(300, 200));
         },
         {}, drag(CPoint(302, 202), CPoint(352, 232))},
        {"print range common to every view", kPrintRangeCommon,
         [](Doc& d) {
             d.AddViewPos(L"A");
             d.AddViewPos(L"B");
         },
         {}, drag(CPoint(300, 200), CPoint(100, 60))},
        {"print range cleared", kPrintRangeClear,
         [&ui, &view](Doc&) {
             ASSERT_TRUE(ui.ChooseMenuCommand(*view.GetParentFrame(), kPrintRangeSet));
             MouseDrag(ui, view, CPoint(100, 60), CPoint(300, 200));
         },
         {}},
    };
}

// The grid shows the table (kind) and is the active view with the focus,
// the cell of the record's row and the column selected (record -1: the
// column's title, as a click on it selects it).
template <class Frame>
CGridView& ShowCellInGrid(Frame& frame, int kind, int record, int column)
{
    frame.Target().SetGridKind(kind);
    auto& grid = dynamic_cast<CGridView&>(*frame.GridPane());
    frame.SetActiveView(&grid);
    grid.SetFocus();
    grid.SetSelection(column, record + 1, column, record + 1);
    return grid;
}

// The grid's commands of the menu on the node table (kind) with its X
// column: cells pasted, a cell edited in place (F2), and the commands of
// the main menu's "グリッド(&G)" on a row (or on the column's title for the
// sort): a new row, rows inserted, deleted, copied to the end, moved up and
// down, sorted, and a row edited in its dialog (nodeDialog with its X field
// nodeX).
template <class Doc, class Frame>
std::vector<MenuCommandCase<Doc>> GridCases(HeadlessBackend& ui, Frame& frame, int kind, int column, UINT nodeDialog,
                                          UINT nodeX)
{
    const auto cell = [&frame, kind, column](int record) {
        return [&frame, kind, column, record](Doc&) { ShowCellInGrid(frame, kind, record, column); };
    };
    return {
        {"cells pasted into the node table", ID_EDIT_PASTE,
         [&frame, kind, column](Doc&) {
             ShowCellInGrid(frame, kind, 0, column);
             ASSERT_TRUE(CopyTextToClipboard(L"123\t456\r\n789\t12\r\n"));
         },
         {}},
        {"a cell of the grid edited in place", zuvui::ID_GRID_DATA_CHANGE, cell(1), {},
         [&ui, &frame](Doc&) {
             dynamic_cast<CGridView&>(*frame.GridPane()).EditBox().UserTyped(L"-77");
             ui.PressKey(VK_RETURN);
         }},
        {"a new row of the grid", gridcmd::kNewRow, cell(1), {}},
        {"a row of the grid inserted", gridcmd::kInsertRows, cell(1), {}},
        {"a row of the grid deleted", gridcmd::kDeleteRows, cell(1), {}},
        {"a row of the grid copied to the end", gridcmd::kCopyAppendRows, cell(1), {}},
        {"a row of the grid moved up", gridcmd::kMoveRowUp, cell(1), {}},
        {"a row of the grid moved down", gridcmd::kMoveRowDown, cell(1), {}},
        {"a row of the grid edited in its dialog", gridcmd::kEditRow, cell(1),
         [&ui, nodeDialog, nodeX](Doc&) { ScriptOk(ui, nodeDialog, [nodeX](DialogDriver& d) { d.Type(nodeX, L"-77"); }); }},
        {"the grid sorted by a column", gridcmd::kSortColumn,
         [&frame, kind, column](Doc&) { ShowCellInGrid(frame, kind, -1, column); }, {}},
    };
}

// The cases of the tables with these names, in the order of the names.
template <class Doc>
std::vector<MenuCommandCase<Doc>> CasesNamed(std::initializer_list<std::vector<MenuCommandCase<Doc>>> tables,
                                             std::initializer_list<std::string> names)
{
    std::vector<MenuCommandCase<Doc>> found;
    for (const std::string& name : names) {
        const MenuCommandCase<Doc>* c = nullptr;
        for (const auto& cases : tables)
            for (const auto& k : cases)
                if (!c && name == k.name)
                    c = &k;
        if (c)
            found.push_back(*c);
        else
            ADD_FAILURE() << "no case " << name;
    }
    return found;
}

// The commands that add, take out, change or reorder sections (the named
// cases of the program's menus, then the grid's commands on its section
// table), each run with members selected by select after the case's own
// preparation. The grid's deletion takes out a section in use and erases it
// anyway (its question answered No), so that members fall back to the
// section before.
template <class Doc>
std::vector<MenuCommandCase<Doc>> SectionTableCases(std::vector<MenuCommandCase<Doc>> named,
                                                    std::vector<MenuCommandCase<Doc>> grid,
                                                    ScriptedMessageBoxes& boxes, std::function<void(Doc&)> select)
{
    for (auto& c : grid) {
        if (c.command == gridcmd::kDeleteRows)
            c.answer = [&boxes](Doc&) { boxes.Plan(IDNO); };
        named.push_back(std::move(c));
    }
    for (auto& c : named)
        c.prepare = [prepare = std::move(c.prepare), select](Doc& d) {
            if (prepare)
                prepare(d);
            select(d);
        };
    return named;
}

// Runs each case (run) and fails for each that showed the question
// (question) of the toolbar's section box: a section table filled again is
// no choice of the user's, whatever is selected.
template <class Case, class Run>
void ExpectNoSectionBoxQuestion(const std::vector<Case>& cases, ScriptedMessageBoxes& boxes, const CString& question,
                                Run run)
{
    for (const Case& c : cases) {
        boxes.Clear();
        run(c);
        EXPECT_EQ(std::count(boxes.Texts().begin(), boxes.Texts().end(), question), 0) << c.name;
    }
}

// The items of the toolbar's section box (the framework's combo box)
// against the document's sections; empty when they agree.
template <class Sect, class Doc>
std::string SectionBoxMismatch(const CComboBox* box, Doc& doc)
{
    if (!box)
        return "no section box";
    std::vector<std::string> items;
    for (int i = 0; i < box->GetCount(); ++i)
        items.push_back(box->GetLBTextValue(i).ToUtf8());
    return SectionBoxMismatch<Sect>(items, doc);
}

// ---- the settings kept outside the undo history ----

// A command over settings that are no model data (the options sheet, the
// page setup), with its dialog scripted.
template <class Doc>
struct SettingsCommandCase {
    const char* name;
    UINT command;
    std::function<void(Doc&)> answer;
    bool resultsKept;
    // The settings the command may change, as text.
    std::function<std::string(const Doc&)> setting;
    bool changesSetting;
};

// Runs the command from the menu on the sample with an undo history of two
// labels, the second undone (one undo level, one redo step), and the
// results of the calculation command. The command opens no level and
// drops no redo step, keeps the results unless it must discard them, marks
// the document modified, and Redo and Undo after it give and take back the
// label, never the settings.
template <class Doc>
void CheckSettingsCommandKeepsTheHistory(const MenuCommandProgram<Doc>& p, const SettingsCommandCase<Doc>& c,
                                         UINT calculate)
{
    SCOPED_TRACE(c.name);
    p.reopen();
    p.settle();
    p.doc.UndoRecords().clear();
    p.doc.m_nUndoLevel = 0;
    p.doc.m_nRedoCount = 0;
    for (int k = 0; k < 2; ++k)
        ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, menucase::kAddLabel));
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, calculate));
    p.settle();
    ASSERT_TRUE(p.doc.m_bResults);
    const UINT level = p.doc.m_nUndoLevel;
    const int32_t redo = p.doc.m_nRedoCount;
    ASSERT_EQ(redo, 1) << "the second label can be redone";
    const int labels = p.doc.m_LabelArray.GetSize();
    const std::string before = c.setting(p.doc);
    p.doc.SetModifiedFlag(FALSE);

    ASSERT_NO_FATAL_FAILURE(RunScriptedMenuCommand(p, c.command, c.answer));
    EXPECT_EQ(p.doc.m_nUndoLevel, level) << "no undo level";
    EXPECT_EQ(p.doc.m_nRedoCount, redo) << "the redo step is kept";
    EXPECT_EQ(p.doc.m_bResults != FALSE, c.resultsKept);
    EXPECT_TRUE(p.doc.IsModified());
    const std::string after = c.setting(p.doc);
    EXPECT_EQ(after != before, c.changesSetting) << before << " -> " << after;

    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_REDO));
    p.settle();
    EXPECT_EQ(p.doc.m_LabelArray.GetSize(), labels + 1) << "redo gives the label";
    EXPECT_EQ(c.setting(p.doc), after) << "redo";
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    ASSERT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    p.settle();
    EXPECT_EQ(p.doc.m_LabelArray.GetSize(), labels - 1) << "undo takes back the labels";
    EXPECT_EQ(c.setting(p.doc), after) << "undo";
}

// The controls of the options sheet and the page setup that the cases of
// the settings commands use, in each program's numbers.
struct SettingsControls {
    UINT pageSetup, marginTop, displayedOnly;
    int calcPage;
    UINT unitSystem, selfWeight;
};

// Page setup and options with OK, unchanged and changed: only a changed
// calculation option (the self-weight load number) discards the results.
template <class Doc>
std::vector<SettingsCommandCase<Doc>> SettingsCommandCases(HeadlessBackend& ui, const SettingsControls& ids)
{
    constexpr UINT kPageSetup = 32882, kOptions = 32945;
    const auto page = [](const Doc& d) {
        const auto v = d.GetPageSetup();
        std::string s = std::to_string(v.margin.top) + " " + std::to_string(v.options) + " " +
                        std::to_string(v.displayedOnly) + " " + std::to_string(v.division[0]) + "x" +
                        std::to_string(v.division[1]);
        for (int32_t code : v.items)
            s += " " + std::to_string(code);
        return s;
    };
    const auto options = [](const Doc& d) {
        std::string s = "unit " + std::to_string(d.m_Unit[0]);
        for (int32_t k : d.m_CalcOption)
            s += " " + std::to_string(k);
        return s;
    };
    const auto pageSetup = [&ui, ids](std::function<void(DialogDriver&)> fill) {
        return [&ui, ids, fill](Doc&) { ScriptOk(ui, ids.pageSetup, fill); };
    };
    const auto sheet = [&ui](std::function<void(SheetDriver&, Doc&)> fill) {
        return [&ui, fill](Doc& d) {
            ui.ExpectSheet([fill, &d](SheetDriver& s) {
                fill(s, d);
                s.PressOK();
            });
        };
    };
    return {
        {"page setup unchanged", kPageSetup, pageSetup({}), true, page, false},
        {"page setup changed", kPageSetup,
         pageSetup([ids](DialogDriver& d) {
             d.Type(ids.marginTop, L"20");
             d.SetCheck(ids.displayedOnly, 1);
         }),
         true, page, true},
        {"options unchanged", kOptions, sheet([](SheetDriver&, Doc&) {}), true, options, false},
        {"options: the unit system only", kOptions,
         sheet([ids](SheetDriver& s, Doc& d) {
             s.SelectPage(ids.calcPage);
             s.Select(ids.unitSystem, d.m_Unit[0] == 0 ? 1 : 0);
         }),
         true, options, true},
        {"options: the self-weight load number", kOptions,
         sheet([ids](SheetDriver& s, Doc& d) {
             s.SelectPage(ids.calcPage);
             s.Type(ids.selfWeight, CString::Formatted(L"%d", d.m_CalcOption[1] + 1));
         }),
         false, options, true},
    };
}
