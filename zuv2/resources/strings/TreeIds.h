// Names of the texts in Tree.inc, for the code that shows them.
#pragma once

namespace strid {

enum TreeId : unsigned {
    kTreeOutputLoads = 2578, // "出力荷重"
    kTreeDisplay = 2579,     // "フレーム画面,架構図,荷重図,変位図,応力図,反力図,断面検定情報"
    kTreeModelData = 2580,   // "架構データ,節点,部材,材料,断面,バネ,壁,同一変位,拘束変更,節点荷重,部材荷重,温度荷重,強制変位,出力荷重"
    kTreeResults = 2581,     // "計算結果,節点変位,部材応力,支点反力"
    kTreeDesignData = 2582,  // "設計データ,部材定義,断面定義,横つなぎ,直行応力,部材耐力"
};

} // namespace strid
