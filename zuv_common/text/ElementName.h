// The default name of an element appended after another of its table.
#pragma once

#include "framework/base/String.h"

// The part before the first digit and the number there plus one (C12 -> C13,
// 2F -> 3), or the name and "-1" when it holds no digit.
CString NextElementName(const CString& name);

// The name after the last record's of the document's table of T, or first
// when the table is empty.
template <class T, class Doc>
CString NameAfterLast(Doc& doc, const wchar_t* first)
{
    const int count = doc.template GetRecordCount<T>();
    if (const T* last = count > 0 ? doc.template PeekRecord<T>(count - 1) : nullptr)
        return NextElementName(last->GetName());
    return first;
}
