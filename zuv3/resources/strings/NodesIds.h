// Names of the texts in Nodes.inc, for the code that shows them.
#pragma once

namespace strid {

enum NodesId : unsigned {
    kSkewAnglesLabel = 2521, // "支点傾斜角度(度)："
};

} // namespace strid
