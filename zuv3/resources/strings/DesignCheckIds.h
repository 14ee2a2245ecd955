// Names of the texts in DesignCheck.inc: the section check run, its
// load-selection dialog and the design-check window.
#pragma once

namespace strid {

enum DesignCheckId : unsigned {
    kDesignWindowTitle = 134,    // "断面検定"
    kDesignLoadKinds = 2556,     // "長期,地震,積雪,風圧,その他"
    kMsgDesignLoadNumber = 3178, // "%i 番目の出力荷重(%s)の荷重番号に誤りがあります。"
    kMsgNegativeWithTension = 3191, // "%i 番目の出力荷重(%s)の荷重倍率が負値で、..."
};

} // namespace strid
