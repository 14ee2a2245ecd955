// Names of the texts in Generate.inc, for the code that shows them.
#pragma once

namespace strid {

enum GenerateId : unsigned {
    kTooManySpans = 3098,    // "Ｘ方向スパン数が多すぎます。,Y方向…,Z方向…" (one item per axis)
    kSpanNotANumber = 3960,  // "%s方向のスパン「%s」は数値ではありません。"
};

} // namespace strid
