// Names of the texts in Tools.inc, for the code that shows them.
#pragma once

namespace strid {

enum ToolsId : unsigned {
    kNoDataChanged = 3000,    // "変更されたデータはありませんでした。"
    kMemberWord = 2505,       // "部材"
    kSameSupportState = 2530, // "支点状態を同じにする。"
    kSameSection = 2531,      // "断面を同じにする。"
    kBucklingCaption = 300,   // "鉄骨座屈長さ係数の設定"
    kBucklingTitleZ = 302,    // "z方向（y軸回り）"
    kBucklingTitleY = 303,    // "y方向（z軸回り）"
};

} // namespace strid
