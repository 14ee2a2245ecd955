// The OK half of a record's dialog edit, for either document: one edit level
// that snapshots the record, the dialog's values stored into it, the
// record's table made the current table with its tree item selected.
#pragma once

#include "zuv_common/document/DocumentEdit.h"

#include <type_traits>

// Closes the edit of a record of the grid's table: the table made current,
// the refreshes asked for (with a redraw), the level committed, the table's
// tree item selected and the grids refreshed. TRUE.
template <class Doc>
BOOL CommitRecordEdit(Doc& doc, BasicDocumentEdit<Doc>& edit, int gridKind, unsigned refresh)
{
    doc.m_GridKind = gridKind;
    edit.Refresh(refresh | kRefreshRedraw);
    edit.Commit();
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
    return TRUE;
}

// Stores the values (store(record, edit)) into the record at the index;
// FALSE (nothing changed) when there is no such record, or when store
// returns false (the level is taken back). The results are discarded unless
// told otherwise.
template <class T, class Doc, class Store>
BOOL StoreRecordEdit(Doc& doc, int index, int gridKind, unsigned refresh, Store store,
                     EditResults results = EditResults::Discarded)
{
    BasicDocumentEdit<Doc> edit(doc, results);
    T* record = edit.template Modify<T>(index);
    if (!record)
        return FALSE;
    if constexpr (std::is_same_v<std::invoke_result_t<Store&, T&, BasicDocumentEdit<Doc>&>, bool>) {
        if (!store(*record, edit))
            return FALSE;
    } else {
        store(*record, edit);
    }
    return CommitRecordEdit(doc, edit, gridKind, refresh);
}

// The dialog edit of the record at the index: editValues(doc, copy) runs the
// dialog on a copy, store(copy) puts it into the document. FALSE without a
// record and on Cancel.
template <class T, class Doc, class EditValues, class Store>
BOOL EditRecordCopy(Doc& doc, int index, EditValues editValues, Store store)
{
    const T* record = doc.template PeekRecord<T>(index);
    if (!record)
        return FALSE;
    T changed(*record);
    if (!editValues(doc, changed))
        return FALSE;
    return store(changed);
}
