// Names of the texts in Options.inc, for the code that shows them (the
// options both programs keep are named in zuv_common/document/OptionIds.h).
#pragma once

#include "zuv_common/document/OptionIds.h"

namespace strid {

enum OptionsId : unsigned {
    kPenDefaults = 2400,       // "5,0,0"
    kGridWidthDefaults = 2421, // "40,100,100, 80, 80, 80, 80, 80, 80, 80, 80, 80,100, 80, 80"
    kGridDivZ = 2820,          // "Grid,Zdiv,100"
};

} // namespace strid
