// Names of the texts in Views.inc, for the code that shows them.
#pragma once

namespace strid {

enum ViewsId : unsigned {
    kStressItems = 2517,   // "全て,My,Mz,Qy,Qz,N,Tx,My＋Qz,Mz＋Qy,My+…"
    kDrawingTitles = 2544, // "架構形状図,荷重作用図：,架構変位図(cm rad)：,軸力（Ｎ）図：…"
    kWholeModel = 2597,    // "全体"
};

} // namespace strid
