// Names of the texts in Eigen.inc, for the code that shows them.
#pragma once

namespace strid {

enum EigenId : unsigned {
    kModeCountTexts = 2567,       // "次,求める固有値の次数：%5i以下"
    kPeriodListHeading = 2568,    // " 次数   T =  固有周期          節点        x …"
    kNodeWeightHeading = 2620,    // " 節点重量データ (kN)\r "
    kGroupWeightHeading = 2621,   // " 同一変位重量データ (kN)\r "
    kMsgNoMass = 3116,            // "自由度（節点重量）がありません。"
    kMsgUnstable = 3180,          // "不安定架構 固有値の計算が行なえませんでした。"
    kMsgModeCountBelowOne = 3920, // "求める固有値の次数には 1 以上の整数を入力してください。"
};

} // namespace strid
