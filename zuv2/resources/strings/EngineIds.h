// Names of the texts in Engine.inc, for the code that shows them.
#pragma once

namespace strid {

enum EngineId : unsigned {
    kMsgStopCalculation = 3003, // "計算を中止しますか？"
    kStatusLoadCase = 2511,     // "応力計算 荷重": the status of a load case's solution
    kMsgUnstableNode = 3033,    // "不安定架構(前進消去) 節点番号:%i(%s)"
    kMsgLimitExceeded = 3034,   // "変位値が制限値(%g cm、%g rad）を超えています。 節点番号:%i(%s)"
    kMsgUnusedLoadCase = 3161,  // "荷重番号:%i（最大値:%i） は使用されていません。 計算を中止しますか？"
    kMsgUnstableGroup = 3163,   // "不安定架構 同一変位:%i"
    kMsgTooManyPasses = 3189,   // "再計算の回数が%iを超えました(%i 回）。 計算を終了しますか？"
};

} // namespace strid
