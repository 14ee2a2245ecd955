/*
 * Builds a check group's member list from the document through its DesignModel view.
 */
#include "zuv3/design/DesignModel.h"

#include "zuv_common/design/GroupMemberList.h"

bool BuildGroupMemberList(CZUV3Doc& doc, CGroupMembInfo& g)
{
    DesignModel model(doc);
    return BuildGroupMemberList(model, g);
}
