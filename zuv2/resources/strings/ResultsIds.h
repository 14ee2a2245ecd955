// Names of the texts in Results.inc, for the code that shows them.
#pragma once

namespace strid {

enum ResultsId : unsigned {
    kBadDispData = 3066,   // "不正なデータが検出されました。(節点変位) 一度ファイルを閉じてください。"
    kBadStrsData = 3067,   // "不正なデータが検出されました。(部材応力) 一度ファイルを閉じてください。"
    kBadSprtData = 3068,   // "不正なデータが検出されました。(支点反力) 一度ファイルを閉じてください。"
    kMaxStressListTitle = 2566, // "最大応力部材一覧\r\n"
};

} // namespace strid
