// Names of the texts in Model.inc, for the code that shows them.
#pragma once

namespace strid {

enum ModelId : unsigned {
    kSkewOrderChoices = 2520, // "0:なし,1:x->y->z,2:x->z->y,3:y->x->z,…"
    kFreeFixedChoices = 2532, // "0:自由,1:固定"
    kNoYesChoices = 2533,     // "0:しない,1:する"
};

} // namespace strid
