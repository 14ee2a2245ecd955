// Names of the texts in Loads.inc, for the code that shows them.
#pragma once

namespace strid {

enum LoadsId : unsigned {
    kMemberLoadTypes = 2539,      // "0:直接入力,1:集中荷重,2:集中曲げ,3:等 分布,4:不等分布,…"
    kMemberLoadDirections = 2540, // "0:基準系X,1:基準系Z,2:部材系x,3:部材系z"
    kAutomaticDepth = 2549,       // "0:自動計算"
    kMemberLoadFaultWords = 2571, // "部材荷重タイプ,エラー"
    kLoadNotPlaced = 3002,     // "部材が見つからないか パラメータ(P1～P6）に誤りがあります。"
    kLoadPositionFault = 3127, // "%sの作用位置に誤りがある。"
};

} // namespace strid
