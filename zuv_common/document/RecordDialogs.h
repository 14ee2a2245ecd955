// The dialogs of records that a document's grid services open but cannot
// reach (they belong to the window layer): the program installs them at
// start and takes them away at exit. A document without them opens no
// dialog: the row edit does nothing and "0:新規" changes nothing. The row
// edit and the "0:新規" choice of either document are here; each document
// gives its tables that refuse a dialog and its cells that take the choice.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/CellText.h"

#include <functional>
#include <optional>

template <class Doc>
struct BasicRecordDialogs {
    // The dialog edit of a row of a grid table: 1 when the user confirmed,
    // 0 when not, -1 when the table has no dialog.
    std::function<int(Doc& doc, int gridKind, int row)> editRow;
    // Whether a grid table's rows have a dialog.
    std::function<bool(int gridKind)> hasRowEditor;
    // A new material or section with its defaults filled in its dialog and
    // added through the edit: its index, -1 when the user cancelled.
    std::function<int(Doc& doc, BasicDocumentEdit<Doc>& edit)> addMate;
    std::function<int(Doc& doc, BasicDocumentEdit<Doc>& edit)> addSect;
};

// The dialogs installed for the documents of one kind.
template <class Doc>
BasicRecordDialogs<Doc>& InstalledRecordDialogs()
{
    static BasicRecordDialogs<Doc> dialogs;
    return dialogs;
}
template <class Doc>
void SetRecordDialogs(BasicRecordDialogs<Doc> dialogs)
{
    InstalledRecordDialogs<Doc>() = std::move(dialogs);
}
template <class Doc>
const BasicRecordDialogs<Doc>& GetRecordDialogs()
{
    return InstalledRecordDialogs<Doc>();
}

// Whether the row edit of the current table does something: opens a dialog,
// or says that the table has none (refused).
template <class Doc>
bool CanEditCurrentGridRow(const Doc& doc, bool refused)
{
    const int kind = doc.m_GridKind;
    if (kind < 0 || kind >= Doc::kGridNone)
        return false;
    const BasicRecordDialogs<Doc>& dialogs = GetRecordDialogs<Doc>();
    return refused || (dialogs.hasRowEditor && dialogs.hasRowEditor(kind));
}

// Edits the element of a row of the current table in its dialog; true when
// the dialog changed it (all views are then updated). A refused table says
// so (message refusalId); a negative row, a row past the table and "no
// table" do nothing. After a section's dialog the section combo is filled
// again with its first section current, whatever the answer.
template <class Doc>
bool EditCurrentGridRow(Doc& doc, int row, bool refused, unsigned refusalId)
{
    const int kind = doc.m_GridKind;
    if (row < 0 || kind < 0 || kind >= Doc::kGridNone)
        return false;
    if (refused) {
        AfxMessageBox(refusalId, MB_OK);
        return false;
    }
    const BasicRecordDialogs<Doc>& dialogs = GetRecordDialogs<Doc>();
    if (row >= doc.GetGridRowCount(kind) || !dialogs.editRow)
        return false;
    const int answer = dialogs.editRow(doc, kind, row);
    if (kind == Doc::kGridSections)
        doc.FillSectionCombo(0);
    if (answer <= 0)
        return false;
    doc.UpdateAllViews();
    return true;
}

// What "0:新規" typed into a cell asks for.
enum class NewRecordChoice { None, Material, Section };

// "0:新規" typed into a cell that takes it (choice): the new record filled in
// its dialog and added in the edit, then chosen by its number through the
// document's own cell input (SetGridCellText). Adding the record is a change
// even where the cell already named it (react takes the edit and the
// change). Cancelled, nothing changes. nullopt for any other text or cell.
template <class Doc, class React>
std::optional<CellChange> AddFromNewChoice(Doc& doc, BasicDocumentEdit<Doc>& edit, int row, int column,
                                           const CString& text, NewRecordChoice choice, React react)
{
    if (choice == NewRecordChoice::None || text != LoadResString(strid::kNewMaterialChoice))
        return std::nullopt;
    const BasicRecordDialogs<Doc>& dialogs = GetRecordDialogs<Doc>();
    const auto& add = choice == NewRecordChoice::Section ? dialogs.addSect : dialogs.addMate;
    const int added = add ? add(doc, edit) : -1;
    if (added < 0)
        return CellChange::Unchanged;
    CellChange change =
        doc.SetGridCellText(edit, row, column, CString::Formatted(L"%i:", added + 1)).value_or(CellChange::Unchanged);
    if (change == CellChange::Unchanged) {
        change = CellChange::ResultsDiscarded;
        react(edit, change);
    }
    edit.Refresh(kRefreshGrids);
    return change;
}
