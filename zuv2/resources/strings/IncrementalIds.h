// Names of the texts in Incremental.inc, for the code that shows them.
#pragma once

namespace strid {

enum IncrementalId : unsigned {
    kIncrementalCaseName = 2570,     // "増分解析"
    kIncrementalEndReasons = 2627,   // "崩壊メカニズム,エラー,キャンセル,ステップ数,..."
    kMsgNoIncrementLoad = 3035,      // "増分荷重番号の節点荷重がない。"
    kMsgIgnoreOtherLoads = 3036,     // "増分荷重番号の部材荷重・温度荷重・強制変位・拘束変更などがある。..."
    kMsgNoUpliftInIncremental = 3129, // "増分解析は浮き上がり考慮ではなく、..."
    kMsgLongTermBeyondStrength = 3130, // "長期応力が部材耐力を超えています。選択された部材"
    kMsgIncrementalSummary = 3131,   // "計算終了ステップ：%i 終了原因：%s"
    kMsgIncrementalNeedsResults = 3195, // "増分解析の前に応力計算を実行してください。"
};

} // namespace strid
