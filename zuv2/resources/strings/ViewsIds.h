// Names of the texts in Views.inc, for the code that shows them.
#pragma once

namespace strid {

enum ViewsId : unsigned {
    kLateralTiesTooLong = 3162, // "横つなぎ位置が部材長以上です。"
    kDrawingTitles = 2544, // "架構形状図,荷重作用図：,架構変位図(cm rad)：,軸力（Ｎ）図：…"
};

} // namespace strid
