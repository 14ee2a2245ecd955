// The check-group records of the plane document: a group of members with
// one check-group number described as one chain (the shared walk of
// zuv_common/design/GroupMemberList.h over PlaneDesignModel).
#pragma once

#include "zuv_common/design/GroupMembInfo.h"

namespace zuv2 {

class CZUV2Doc;

// Fills the record of group g.m_group (made for it or Reset): its chain from
// the first node in node order that one member of the group reaches to the
// second, lengths in cm, the end data of the chain's first and last member,
// the haunch positions, and the reversed flag set when the end node lies at
// a smaller X than the start node (or the same X and a smaller Z). True
// when the members form one open chain.
bool BuildGroupMemberList(CZUV2Doc& doc, CGroupMembInfo& g);

} // namespace zuv2
