// The real values of a model that are not finite. A file may hold NaN or an
// infinity in any real field; the data check of both programs refuses such
// a value, naming the table, the record and the column where the user can
// type a number instead, before the analysis computes anything with it.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/document/GridRecordKinds.h"
#include "zuv_common/document/RecordTable.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/messages/StepStatus.h"

// Where a value that is not finite stands.
struct NonFiniteInput {
    int table = -1;  // the grid table that shows the record
    int row = 0;     // the record, from 0
    int column = 0;  // the grid column
    double value = 0;
};

// Looks through the records of kind T, which table shows, with the record's
// function columnOf(record, value) -> column (0: every value finite). True
// at the first record that holds a value that is not finite.
template <class T, class Doc, class ColumnOf>
bool FindNonFiniteInput(Doc& doc, int table, NonFiniteInput& found, ColumnOf columnOf)
{
    const int count = RecordTraits<T>::Count(doc);
    for (int i = 0; i < count; ++i) {
        const T* record = doc.template PeekRecord<T>(i);
        double value = 0;
        if (!record)
            continue;
        if (const int column = columnOf(*record, value)) {
            found = {table, i, column, value};
            return true;
        }
    }
    return false;
}

// The same with the record's NonFiniteColumn.
template <class T, class Doc>
bool FindNonFiniteInput(Doc& doc, int table, NonFiniteInput& found)
{
    return FindNonFiniteInput<T>(doc, table, found, [](const T& r, double& value) { return r.NonFiniteColumn(value); });
}

// The refusal (kMsgNonFiniteInput): the table's name, the record's number,
// the column and the value as the C library prints it ("nan", "-inf").
inline Message NonFiniteInputMessage(const CString& tableName, const NonFiniteInput& found)
{
    return Message::Of(strid::kMsgNonFiniteInput, tableName, ShownNumber(found.row), found.column,
                       CString::Formatted(L"%g", found.value));
}

// The first value that is not finite in the tables of the list, in their
// order, of the kinds that hold real values (those with NonFiniteColumn).
template <class... Kinds, class Doc>
bool FindNonFiniteGridInput(GridRecordKindList<Kinds...>, Doc& doc, NonFiniteInput& found)
{
    const auto inTable = [&]<class Kind>() {
        using T = typename Kind::Type;
        static_assert(sizeof(T) > 0, "the record's header is needed to see whether it holds real values");
        if constexpr (requires(const T& r, double& v) { r.NonFiniteColumn(v); })
            return FindNonFiniteInput<T>(doc, Kind::kTable, found);
        else
            return false;
    };
    return (inTable.template operator()<Kinds>() || ...);
}
