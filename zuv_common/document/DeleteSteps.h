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

// What a deletion of a section or a material came to.
enum class DeleteOutcome {
    Missing,   // no such record
    KeptInUse, // in use, and the user left it
    Deleted,
};

// Deletes section a. When members use it and the user leaves it, those
// members are shown selected (for a change of their section first) and the
// section stays; else members on it or a later section move to the one
// before (each recorded with the code), the section goes and the toolbar's
// section box lists the sections left with the first chosen. section gives
// a member's section field.
template <class Sect, class Memb, class Doc, class Field>
DeleteOutcome DeleteSectRecord(Doc& doc, int a, unsigned inUseQuestion, int code, Field section)
{
    if (!doc.template PeekRecord<Sect>(a))
        return DeleteOutcome::Missing;
    if (KeepsElementInUse(doc, IsHeldBy<Memb>(doc, a, section), inUseQuestion)) {
        doc.template ForEachRecord<Memb>([&](Memb& m, int) { m.SetSelected(section(m) == a); });
        doc.m_nSelMemb = 1;
        return DeleteOutcome::KeptInUse;
    }
    MoveHoldersToPrevious<Memb>(doc, a, code, section);
    doc.template RemoveRecord<Sect>(a);
    doc.FillSectionCombo(0);
    return DeleteOutcome::Deleted;
}

// Deletes material a. When sections or walls use it and the user leaves it,
// it stays; else sections and walls on it or a later material move to the
// one before (recorded with sectCode and wallCode) and the material goes.
template <class Mate, class Sect, class Wall, class Doc>
DeleteOutcome DeleteMateRecord(Doc& doc, int a, unsigned inUseQuestion, int sectCode, int wallCode)
{
    if (!doc.template PeekRecord<Mate>(a))
        return DeleteOutcome::Missing;
    const auto sectMaterial = [](Sect& s) -> int32_t& { return s.m_nMaterial; };
    const auto wallMaterial = [](Wall& w) -> int32_t& { return w.m_nMaterial; };
    const bool used = IsHeldBy<Sect>(doc, a, sectMaterial) || IsHeldBy<Wall>(doc, a, wallMaterial);
    if (KeepsElementInUse(doc, used, inUseQuestion))
        return DeleteOutcome::KeptInUse;
    MoveHoldersToPrevious<Sect>(doc, a, sectCode, sectMaterial);
    MoveHoldersToPrevious<Wall>(doc, a, wallCode, wallMaterial);
    doc.template RemoveRecord<Mate>(a);
    return DeleteOutcome::Deleted;
}

// Deletes lateral-restraint spacing a: the members' signed references to it
// are cleared (recorded with the code), those to later ones move down (the
// document's references of the table), and the record goes. 1 when it was
// there. lateral gives a member's reference field.
template <class DLenb, class Memb, class Doc, class Field>
int DeleteDLenbRecord(Doc& doc, int a, int code, Field lateral)
{
    if (!doc.template PeekRecord<DLenb>(a))
        return 0;
    ClearSignedReferences<Memb>(doc, a, code, lateral);
    doc.template RemoveRecord<DLenb>(a, true);
    return 1;
}
