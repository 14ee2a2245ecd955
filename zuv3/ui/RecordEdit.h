// The OK half of a record's dialog edit: one DocumentEdit level that
// snapshots the record, the dialog's values stored into it, the record's
// table made the current table with its tree item selected.
#pragma once

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"

// Stores the values (store(record, edit)) into the record at the index;
// FALSE (nothing changed) when there is no such record. The results are
// discarded unless told otherwise.
template <class T, class Store>
BOOL StoreRecordEdit(CZUV3Doc& doc, int index, int gridKind, unsigned refresh, Store store,
                     EditResults results = EditResults::Discarded)
{
    DocumentEdit edit(doc, results);
    T* record = edit.template Modify<T>(index);
    if (!record)
        return FALSE;
    store(*record, edit);
    doc.m_GridKind = gridKind;
    edit.Refresh(refresh | kRefreshRedraw);
    edit.Commit();
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
    return TRUE;
}
