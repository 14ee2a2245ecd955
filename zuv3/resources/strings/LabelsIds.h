// Names of the texts in Labels.inc, for the code that shows them.
#pragma once

namespace strid {

enum LabelsId : unsigned {
    kLinkFace = 294, // "ＭＳ 明朝"
    kCharSet = 296,  // "128"
};

} // namespace strid
