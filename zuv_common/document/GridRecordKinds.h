// The grid tables of a document whose rows are the records of one record
// kind, in the order of the grid: each program lists its own as
//   using GridRecordKinds = GridRecordKindList<GridRecordKind<kGridNodes, CNode>, ...>;
// and the services that go from a table to its record class, or walk every
// such table, are written once over the list (the walk for values that are
// not finite: FiniteInputs.h).
#pragma once

#include "zuv_common/document/RecordTable.h"

template <int Table, class Record>
struct GridRecordKind {
    static constexpr int kTable = Table;
    using Type = Record;
};

template <class... Kinds>
struct GridRecordKindList {};

// Calls f.template operator()<T>() with the record class of the table; false
// for a table the list does not hold.
template <class... Kinds, class F>
bool WithGridRecordKind(GridRecordKindList<Kinds...>, int table, F&& f)
{
    return ((table == Kinds::kTable ? (f.template operator()<typename Kinds::Type>(), true) : false) || ...);
}

// The rows of a table of the list (its record count); -1 for a table the
// list does not hold.
template <class... Kinds, class Doc>
int GridRecordRows(GridRecordKindList<Kinds...> kinds, Doc& doc, int table)
{
    int rows = -1;
    WithGridRecordKind(kinds, table, [&]<class T>() { rows = doc.template GetRecordCount<T>(); });
    return rows;
}

// What an undone or redone step on the rows of a table of the list (a cell
// edit, a reordering) asks for: what the steps of its record kind ask for
// (undo::UndoRefreshOf); 0 for a table the list does not hold.
template <class... Kinds>
unsigned GridTableUndoRefresh(GridRecordKindList<Kinds...> kinds, int table)
{
    unsigned refresh = 0;
    WithGridRecordKind(kinds, table, [&]<class T>() { refresh = undo::UndoRefreshOf<T>(); });
    return refresh;
}
