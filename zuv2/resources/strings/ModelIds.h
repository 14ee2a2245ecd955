// Names of the texts in Model.inc, for the code that shows them.
#pragma once

// The yes/no choices and the default names are shared: zuv_common/records/SharedStringIds.h.
#include "zuv_common/records/SharedStringIds.h"

namespace strid {

enum ModelId : unsigned {
    kFreeFixedChoices = 2532,     // "0:自由,1:固定"
    kEndConditionWords = 2534,    // "0:剛,1:ピン,2:半剛"
    kGroupKindNames = 2592,       // "同一変位,剛床,無効"
    kGroupDependenceNames = 2593, // "0:独立,1:従属"
};

} // namespace strid
