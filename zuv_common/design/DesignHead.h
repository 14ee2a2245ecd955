// The head of a check's sheet column in both programs: the position text,
// section name and length of a member, or of the check group it stands for.
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/GroupMembInfo.h"

// From the group's record when one is given, else from the member and its
// section (no name without one).
template <class Doc, class Memb, class Sect>
void FillDesignHead(Doc& doc, const CGroupMembInfo* group, const Memb& memb, const Sect* sect, CDMemb& head)
{
    if (group) {
        head.m_position = group->m_position;
        head.m_sectionName = group->m_sectionName;
        head.m_length = group->m_length;
        return;
    }
    head.m_position = doc.FormatMemberPosition(memb.GetNodeIndex(0), memb.GetNodeIndex(1));
    head.m_sectionName = sect ? sect->GetName() : CString();
    head.m_length = memb.GetLength(doc);
}
