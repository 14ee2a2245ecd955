// Names of the texts that the shared windows (the main frame's skeleton and
// the shared dialogs) show. Each program's string table holds them; a
// program's own id headers do not name them again.
#pragma once

namespace strid {

enum WindowTextId : unsigned {
    kProgressCaption = 102,    // "計算中"
    kStandardTitle = 124,      // "標準"
    kMenuFontSize = 291,       // "95"
    kPaneFontSize = 292,       // "110"
    kPaneFontFace = 295,       // "MS Sans Serif"
    kProgramFilter = 2518,     // "アプリケーション(*)|*||"
    kViewpointPrompt = 2522,   // "視点の名称"
    kMailTarget = 2557,        // "mailto:support@kestrow.example"
    kBarNames = 2572,          // "表示,ツール１,ツール２,ビュー,ファンクション"
    kViewpointName = 2573,     // "視点%i"
    kDxfFilter = 2596,         // "DXFファイル(*.dxf)|*.dxf||"
    kGridNameHeading = 2598,   // "名称": a column of names, sorted as text
    kMsgNotCp932 = 3945,       // "次の文字はシフトJISで保存できないため、…"
    kMsgAskSave = 3948,        // "%s への変更を保存しますか?"
    kRecentPlaceholder = 3949, // "最近使ったファイル"
    // The member tool dialogs.
    kMemberWord = 2505,        // "部材"
    kBucklingCaption = 300,    // "鉄骨座屈長さ係数の設定"
    kBucklingTitleZ = 302,     // "z方向（y軸回り）"
    kBucklingTitleY = 303,     // "y方向（z軸回り）"
    // The copy dialog's box of what the copies keep.
    kCopySameSupportState = 2530, // "支点状態を同じにする。"
    kCopySameSection = 2531,      // "断面を同じにする。"
};

} // namespace strid
