// Names of the texts in Generate.inc, for the code that shows them.
#pragma once

namespace strid {

enum GenerateId : unsigned {
    kTooManySpans = 3098,    // "Ｘ方向スパン数が多すぎます。,Y方向…,Z方向…" (one item per axis)
    kZeroIncrement = 3105,   // "増分値が０です。\nこの操作は無視されます。"
    kZeroAngle = 3108,       // "回転角度が 0 度です。\nこの操作は無視されます。"
    kSpanNotANumber = 3960,  // "%s方向のスパン「%s」は数値ではありません。"
};

} // namespace strid
