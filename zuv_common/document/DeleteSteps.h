// Steps of the deletions that both programs' documents share: whether a
// record is in use, and the question before a forced deletion.
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/RecordTable.h"

// True when a record of table T holds the element a in the field.
template <class T, class Doc, class Field>
bool IsHeldBy(Doc& doc, int a, Field field)
{
    bool held = false;
    doc.template ForEachRecord<T>([&](T& r, int) { held = held || field(r) == a; });
    return held;
}

// Asks, for an element in use, whether its deletion is to be left (Yes) or
// forced (No); true when it is left. Nobody is asked while undo or redo
// applies a deletion.
template <class Doc>
bool KeepsElementInUse(Doc& doc, bool used, unsigned question)
{
    return used && !doc.m_bUndoSuspended && AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
