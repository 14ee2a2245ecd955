// Names of the texts in Sections.inc, for the code that shows them; the
// texts the shared records read are named in the shared header.
#pragma once

#include "zuv_common/records/SharedStringIds.h"

namespace strid {

enum SectionsId : unsigned {
};

} // namespace strid
