// Names of the texts in Frame.inc, for the code that shows them (the texts
// of the windows both programs share are named in zuv_ui/WindowTextIds.h).
#pragma once

#include "zuv_common/messages/SharedMessageIds.h"

namespace strid {

enum FrameId : unsigned {
    kNoSectionChoice = 2564,  // "1:未定義"
    kWallStressItems = 2618,  // "全て,M,Q,N,M + N,M + Q,Q + N,表示しない"
    kMsgReplaceFile = 3946,   // "%s は既に存在します。 上書きしますか?"
    kMsgReadmeMissing = 3947, // "File not found!  Readme.txt"
    kBadSetting = 3119, // "設定値に誤りがあります。"
};

} // namespace strid
