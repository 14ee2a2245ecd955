// Names of the texts in Document.inc, for the code that shows them.
#pragma once

namespace strid {

enum DocumentId : unsigned {
    kNodeWord = 2504,           // "節点"
    kDefaultProjectName = 2545, // "物件名称"
    kDefaultTitle = 2546,       // "新規架構"
    kUndoCount = 2807,          // "Option,UndoCount,15"
    kGridDivX = 2818,           // "Grid,Xdiv,100"
    kUnitForce = 2821,          // "Unit,Force,1"
    kBadNodeData = 3055, // "不正なデータが検出されました。(節点) 一度ファイルを閉じてください。"
    kBadMembData = 3056, // "不正なデータが検出されました。(部材) 一度ファイルを閉じてください。"
    kBadSectData = 3057, // "不正なデータが検出されました。(断面) 一度ファイルを閉じてください。"
    kBadMateData = 3058, // "不正なデータが検出されました。(材料) 一度ファイルを閉じてください。"
    kBadSprgData = 3059, // "不正なデータが検出されました。(節点バネ) 一度ファイルを閉じてくださ…"
    kBadWallData = 3060, // "不正なデータが検出されました。(壁) 一度ファイルを閉じてください。"
    kBadGroupData = 3061, // "不正なデータが検出されました。(同一変位) 一度ファイルを閉じてくださ…"
    kBadNDispData = 3062, // "不正なデータが検出されました。(強制変位) 一度ファイルを閉じてくださ…"
    kBadNLoadData = 3063, // "不正なデータが検出されました。(節点荷重) 一度ファイルを閉じてくださ…"
    kBadMLoadData = 3064, // "不正なデータが検出されました。(部材荷重) 一度ファイルを閉じてくださ…"
    kBadTLoadData = 3065, // "不正なデータが検出されました。(温度荷重) 一度ファイルを閉じてくださ…"
    kBadDispData = 3066, // "不正なデータが検出されました。(節点変位) 一度ファイルを閉じてくださ…"
    kBadStrsData = 3067, // "不正なデータが検出されました。(部材応力) 一度ファイルを閉じてくださ…"
    kBadSprtData = 3068, // "不正なデータが検出されました。(支点反力) 一度ファイルを閉じてくださ…"
    kBadViewPosData = 3069, // "不正なデータが検出されました。(視点登録) 一度ファイルを閉じてくださ…"
    kBadDLenbData = 3070, // "不正なデータが検出されました。(横つなぎ) 一度ファイルを閉じてくださ…"
    kBadHinjiData = 3072, // "不正なデータが検出されました。(拘束変更) 一度ファイルを閉じてくださ…"
    kMsgNoViewPos = 3169, // "視点データがありません。"
    kBadSLoadData = 3136, // "不正なデータが検出されました。(床荷重) 一度ファイルを閉じてください。"
    kBadSlabData = 3137, // "不正なデータが検出されました。(床組荷重) 一度ファイルを閉じてくださ…"
    kBadGLoadData = 3138, // "不正なデータが検出されました。(剛床荷重) 一度ファイルを閉じてくださ…"
    kAskCreateSection = 3112, // "1つ以上断面を作成して下さい。\n断面を作成しますか？"
    kNoGroup = 3168,          // "剛床・同一変位データがありません。"
};

} // namespace strid
