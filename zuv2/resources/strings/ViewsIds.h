// Names of the texts in Views.inc, for the code that shows them.
#pragma once

namespace strid {

enum ViewsId : unsigned {
    kLateralTiesTooLong = 3162, // "横つなぎ位置が部材長以上です。"
    kDrawingTitles = 2544, // "架構形状図,荷重作用図：,架構変位図(cm rad)：,軸力（Ｎ）図：…"
    kDisplaySettingsCaption = 281, // "表示の詳細設定"
    kStressItems = 2517,           // "全て,M,Q,N,M+N,M+Q,Q+N,表示しない"
    kDetailDiagramTitles = 2554,   // "【Ｎ図】,【Ｑ図】,【Ｍ図】"
};

} // namespace strid
