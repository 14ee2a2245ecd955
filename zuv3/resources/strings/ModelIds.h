// Names of the texts in Model.inc, for the code that shows them.
#pragma once

// The yes/no choices and the default names are shared: zuv_common/records/SharedStringIds.h.
#include "zuv_common/records/SharedStringIds.h"

namespace strid {

enum ModelId : unsigned {
    kSkewOrderChoices = 2520, // "0:なし,1:x->y->z,2:x->z->y,3:y->x->z,…"
    kFreeFixedChoices = 2532, // "0:自由,1:固定"
};

} // namespace strid
