// Names of the texts in OutputLoads.inc, for the code that shows them.
#pragma once

namespace strid {

enum OutputLoadsId : unsigned {
    kLoadCaseName = 2503, // "LoadCase"
};

} // namespace strid
