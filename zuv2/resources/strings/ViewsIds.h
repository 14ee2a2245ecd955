// Names of the texts in Views.inc, for the code that shows them.
#pragma once

namespace strid {

enum ViewsId : unsigned {
    kDrawingTitles = 2544, // "架構形状図,荷重作用図：,架構変位図(cm rad)：,軸力（Ｎ）図：…"
};

} // namespace strid
