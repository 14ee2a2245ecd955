// What the shared design routines ask of a section through a program's model
// adapter (SectionKind, SectionName, HaunchRule), for either program's
// sections.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DesignMember.h"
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

// The name of section index of the document: false (name untouched) for an
// index outside the section table.
template <class Sect, class Doc>
bool DesignSectionNameOf(Doc& doc, int index, CString& name)
{
    const Sect* s = doc.template PeekRecord<Sect>(index);
    if (s)
        name = s->GetName();
    return s != nullptr;
}

// The haunch lengths (cm) of section index and the rule they follow: a
// steel or an RC beam's, none for every other section (haunch 0).
template <class Sect, class Doc>
DesignHaunchRule DesignHaunchRuleOf(Doc& doc, int index, double (&haunch)[2])
{
    haunch[0] = haunch[1] = 0.0;
    const Sect* s = doc.template PeekRecord<Sect>(index);
    const CMate* mate = s ? doc.template PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    if (!s || !mate || s->m_byMemberKind != Sect::kBeam)
        return DesignHaunchRule::kNone;
    s->GetHaunchLengths(haunch);
    if (mate->m_byMaterialKind == CMate::kRC)
        return DesignHaunchRule::kRcBeam;
    return mate->m_byMaterialKind == CMate::kSteel ? DesignHaunchRule::kSteelBeam : DesignHaunchRule::kNone;
}
