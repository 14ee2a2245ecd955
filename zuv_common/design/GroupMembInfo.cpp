#include "zuv_common/design/GroupMembInfo.h"

void CGroupMembInfo::Reset(int group)
{
    const CString position = m_position, name = m_sectionName;
    *this = CGroupMembInfo(group);
    m_position = position;
    m_sectionName = name;
}
