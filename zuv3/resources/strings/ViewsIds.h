// Names of the texts in Views.inc, for the code that shows them.
#pragma once

namespace strid {

enum ViewsId : unsigned {
    kStressItems = 2517,   // "全て,My,Mz,Qy,Qz,N,Tx,My＋Qz,Mz＋Qy,My+…"
    kDrawingTitles = 2544, // "架構形状図,荷重作用図：,架構変位図(cm rad)：,軸力（Ｎ）図：…"
    kWholeModel = 2597,    // "全体"
    kDisplaySettingsCaption = 281, // "表示の詳細設定"
    kScalePrompt = 2528,           // "表示倍率の設定"
    kScaleUnit = 2529,             // "1 / n 倍"
    kDetailDiagramTitles = 2554,   // "【Ｎ図】,【Ｑy図】,【Ｑz図】,【T図】,【Ｍy図】,【Ｍz図】"
    kMsgSelectionOnlyView = 3145,  // "この機能で表示された画面は視点登録は出来ません。"
    kMsgResetDisplay = 3174,       // "現在の表示内容を初期化し、…よろしいですか？"
};

} // namespace strid
