// Names of the texts in Frame.inc, for the code that shows them.
#pragma once

#include "zuv_common/messages/SharedMessageIds.h"

namespace strid {

enum FrameId : unsigned {
    kStandardTitle = 124,    // "標準"
    kMenuFontSize = 291,     // "95"
    kPaneFontSize = 292,     // "110"
    kPaneFontFace = 295,     // "MS Sans Serif"
    kProgramFilter = 2518,   // "アプリケーション(*)|*||"
    kViewpointPrompt = 2522, // "視点の名称"
    kMailTarget = 2557,      // "mailto:support@kestrow.example"
    kNoSectionChoice = 2564, // "1:未定義"
    kBarNames = 2572,        // "表示,ツール１,ツール２,ビュー,ファンクション"
    kViewpointName = 2573,   // "視点%i"
    kDxfFilter = 2596,       // "DXFファイル(*.dxf)|*.dxf||"
    kWallStressItems = 2618, // "全て,M,Q,N,M + N,M + Q,Q + N,表示しない"
    kMsgNotCp932 = 3945, // "次の文字はシフトJISで保存できないため、ファイルを保存できませんでし…"
    kMsgReplaceFile = 3946,    // "%s は既に存在します。 上書きしますか?"
    kMsgReadmeMissing = 3947,  // "File not found!  Readme.txt"
    kMsgAskSave = 3948,        // "%s への変更を保存しますか?"
    kRecentPlaceholder = 3949, // "最近使ったファイル"
};

} // namespace strid
