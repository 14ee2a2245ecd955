// Names of the texts in DesignCheck.inc: the section check run, its
// load-selection dialog and the design-check window (the run's own texts
// are named in zuv_common/design/SectionCheckMessageIds.h).
#pragma once

#include "zuv_common/design/SectionCheckMessageIds.h"

namespace strid {

enum DesignCheckId : unsigned {
    kDesignWindowTitle = 134,    // "断面検定"
};

} // namespace strid
