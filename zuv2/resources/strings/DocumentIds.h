// Names of the texts in Document.inc, for the code that shows them.
#pragma once

namespace strid {

enum DocumentId : unsigned {
    kDefaultProjectName = 2545, // "物件名称"
    kDefaultTitle = 2546,       // "新規架構"
    kNodeWord = 2504,           // "節点"
    kBadNodeData = 3055, // "不正なデータが検出されました。(節点) 一度ファイルを閉じてください。"
    kBadMembData = 3056, // "不正なデータが検出されました。(部材) 一度ファイルを閉じてください。"
    kBadSectData = 3057, // "不正なデータが検出されました。(断面) 一度ファイルを閉じてください。"
    kBadMateData = 3058, // "不正なデータが検出されました。(材料) 一度ファイルを閉じてください。"
    kBadSprgData = 3059, // "不正なデータが検出されました。(節点バネ) 一度ファイルを閉じてくださ…"
    kBadGroupData = 3061, // "不正なデータが検出されました。(同一変位) 一度ファイルを閉じてくださ…"
    kBadNDispData = 3062, // "不正なデータが検出されました。(強制変位) 一度ファイルを閉じてくださ…"
    kBadDLenbData = 3070, // "不正なデータが検出されました。(横つなぎ) 一度ファイルを閉じてくださ…"
    kBadDStrsData = 3071, // "不正なデータが検出されました。(直行応力) 一度ファイルを閉じてくださ…"
    kBadMLoadData = 3064, // "不正なデータが検出されました。(部材荷重) 一度ファイルを閉じてください。"
    kBadHinjiData = 3072, // "不正なデータが検出されました。(拘束変更) 一度ファイルを閉じてくださ…"
};

} // namespace strid
