// Names of the texts in Tools.inc, for the code that shows them.
#pragma once

namespace strid {

enum ToolsId : unsigned {
    kSameSupportState = 2530, // "支点状態を同じにする。"
    kSameSection = 2531,      // "断面を同じにする。"
};

} // namespace strid
