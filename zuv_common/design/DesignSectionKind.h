// The member kind of a section as the shared design routines ask it of a
// program's model adapter (SectionKind), for either program's sections.
#pragma once

#include "zuv_common/records/Mate.h"

// The member kind (column 0, beam 1, brace 2, other 3) of section index of
// the document, -1 without one; with rcOnly -1 too for a section whose
// material is not RC.
template <class Sect, class Doc>
int DesignSectionKindOf(Doc& doc, int index, bool rcOnly)
{
    const Sect* s = doc.template PeekRecord<Sect>(index);
    const CMate* mate = s ? doc.template PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    if (!s || (rcOnly && (!mate || mate->m_byMaterialKind != CMate::kRC)))
        return -1;
    return s->m_byMemberKind;
}
