/*
 * Runs the shared group-chain walk over the plane document through a PlaneDesignModel view.
 */
#include "zuv2/design/CheckGroups.h"

#include "zuv2/design/PlaneDesignModel.h"
#include "zuv_common/design/GroupMemberList.h"

namespace zuv2 {

bool BuildGroupMemberList(CZUV2Doc& doc, CGroupMembInfo& g)
{
    PlaneDesignModel model(doc);
    return ::BuildGroupMemberList(model, g);
}

} // namespace zuv2
