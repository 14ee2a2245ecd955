// Names of the texts in Generate.inc, for the code that shows them (the span
// list messages 3098 and 3960 are named in zuv_common/messages/SharedMessageIds.h).
#pragma once

namespace strid {

enum GenerateId : unsigned {
    kEraseAllQuestion = 3097, // "既存データを全て消去します。"
    // The text import skipped member lines whose section it did not find and
    // node lines whose coordinates leave the stored range.
    kMsgImportSkipped = 3969, // "断面名が見つからない行、両端が同じ節点の行、または座標が範囲…を超える行 %i 行を読み込みませんでした。"
};

} // namespace strid
