// Names of the texts in Selection.inc, for the code that shows them.
#pragma once

namespace strid {

enum SelectionId : unsigned {
    kPlaneMsgNoGroup = 3168, // "同一変位データがありません。"
};

} // namespace strid
