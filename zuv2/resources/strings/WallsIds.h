// Names of the texts in Walls.inc, for the code that shows them.
#pragma once

namespace strid {

enum WallsId : unsigned {
    kMethodNames = 2541,      // "0:ブレース,1:エレメント,2:なし,3:ブレース直接,4:エレメン…"
    kLoadRuleNames = 2542,    // "0:上下梁端部,1:上下梁,2:左右柱,3:上梁,4:無視"
    kWallReportLabels = 2550, // "置換方法,等価断面性能"
    kMethodWords = 2584,      // "ブレース,エレメント"
    kBadWallData = 3060,      // "不正なデータが検出されました。(壁) 一度ファイルを閉じてください。"
};

} // namespace strid
