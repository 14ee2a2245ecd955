// Names of the texts the shared section check run shows: the load kinds of
// its rows and its refusals. Each program's string table holds them; its
// own id headers name them only here.
#pragma once

namespace strid {

enum SectionCheckMessageId : unsigned {
    kDesignLoadKinds = 2556,        // "長期,地震,積雪,風圧,その他"
    kDesignBadSetting = 3119,       // "設定値に誤りがあります。"
    kMsgDesignLoadNumber = 3178,    // "%i 番目の出力荷重(%s)の荷重番号に誤りがあります。"
    kMsgNegativeWithTension = 3191, // "%i 番目の出力荷重(%s)の荷重倍率が負値で、..."
};

} // namespace strid
