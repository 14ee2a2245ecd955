// A model's counted tables as its records see them, for both programs: each
// program names its tables (an enum) and maps a record class to its table and
// to the warning of its getter for a bad index (TableOf<T>, one
// ZUV_RECORD_TABLE line a class). The program's model interface derives from
// RecordTables and its document implements the three lookups.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/messages/WarningOnceScope.h"

class CObject;

// TableOf<Class>: the table of a record class and the message id of its
// getter's warning for a bad index (0: the getter shows none).
#define ZUV_RECORD_TABLE(TableOf, Class, TableValue, Warning)                                                      \
    template <>                                                                                                    \
    struct TableOf<Class> {                                                                                        \
        static constexpr auto kTable = TableValue;                                                                 \
        static constexpr unsigned kWarningId = Warning;                                                            \
    }

template <class Table, template <class> class TableOf>
class RecordTables {
public:
    // The element at the index, or null, without a warning.
    virtual CObject* PeekRecordAt(Table table, int index) = 0;
    // The count of live elements.
    virtual int GetRecordCountOf(Table table) const = 0;
    // The index of the first element with exactly that name, -1 when none.
    virtual int FindRecordByNameIn(Table table, const CString& name) = 0;

    template <class T>
    T* PeekRecord(int index)
    {
        return static_cast<T*>(PeekRecordAt(TableOf<T>::kTable, index));
    }
    template <class T>
    const T* PeekRecord(int index) const
    {
        return const_cast<RecordTables*>(this)->template PeekRecord<T>(index);
    }
    template <class T>
    int GetRecordCount() const
    {
        return GetRecordCountOf(TableOf<T>::kTable);
    }
    // Calls f(record, index) for every live element of the table.
    template <class T, class F>
    void ForEachRecord(F&& f)
    {
        const int n = GetRecordCount<T>();
        for (int i = 0; i < n; ++i)
            if (T* r = PeekRecord<T>(i))
                f(*r, i);
    }
    template <class T, class F>
    void ForEachRecord(F&& f) const
    {
        const int n = GetRecordCount<T>();
        for (int i = 0; i < n; ++i)
            if (const T* r = PeekRecord<T>(i))
                f(*r, i);
    }
    // The element at the index; outside the table the kind's warning (once
    // per open CWarningOnceScope) and element 0; null when the table is empty.
    template <class T>
    T* GetRecordWarnOnce(int index)
    {
        if (T* r = PeekRecord<T>(index))
            return r;
        if (index < 0 || index >= GetRecordCount<T>())
            CWarningOnceScope::Show(TableOf<T>::kWarningId, MB_ICONWARNING);
        return PeekRecord<T>(0);
    }
    template <class T>
    int FindRecordByName(const CString& name)
    {
        return FindRecordByNameIn(TableOf<T>::kTable, name);
    }

protected:
    RecordTables() = default;
    RecordTables(const RecordTables&) = default;
    RecordTables& operator=(const RecordTables&) = default;
    ~RecordTables() = default;
};
