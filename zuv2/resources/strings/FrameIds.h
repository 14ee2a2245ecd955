// Names of the texts in Frame.inc, for the code that shows them (the texts
// of the windows both programs share are named in zuv_ui/WindowTextIds.h).
#pragma once

namespace strid {

enum PlaneFrameId : unsigned {
    kNoSectionChoice = 2564, // "1:未定義"
};

} // namespace strid
