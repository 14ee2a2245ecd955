// Names of the texts in Engine.inc, for the code that shows them; the cancel
// question, the progress lines and the messages of the shared command frame
// are named in the shared headers.
#pragma once

#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/messages/SharedMessageIds.h"

namespace strid {

enum EngineId : unsigned {
    kStatusLoadCase = 2511,   // "応力計算 荷重"
    kMsgUnstableNode = 3033,  // "不安定架構(前進消去) 節点番号:%i(%s)"
    kMsgLimitExceeded = 3034, // "変位値が制限値(%g cm、%g rad）を超えています。 節点番号:…"
    kMsgUnusedLoad = 3161, // "荷重番号:%i（最大値:%i） は使用されていません。 計算を中止しま…"
    kMsgUnstableGroup = 3163, // "不安定架構 剛床・同一変位:%i"
    kMsgRetryQuestion = 3189, // "再計算の回数が%iを超えました(%i 回）。 計算を終了しますか？"
};

} // namespace strid
