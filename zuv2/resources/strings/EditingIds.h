// Names of the texts in Editing.inc, for the code that shows them.
#pragma once

namespace strid {

enum EditingId : unsigned {
    kBadNLoadData = 3063,     // "不正なデータが検出されました。(節点荷重) 一度ファイルを閉じてください。"
    kBadTLoadData = 3065,     // "不正なデータが検出されました。(温度荷重) 一度ファイルを閉じてください。"
    kBadViewPosData = 3069,   // "不正なデータが検出されました。(視点登録) 一度ファイルを閉じてください。"
    kCannotAppend = 3073,     // "このデータは追加できません。"
    kNeedNode = 3074,         // "節点を最低１つ作成してください。"
    kNeedMember = 3075,       // "部材を最低１つ作成してください。"
    kCannotAppendResult = 3076, // "計算結果は追加できません。"
    kCannotSortResult = 3111,   // "計算結果は並び替えができません。"
    kSectionInUse = 3095,     // "削除する断面はいくつかの部材で使用されています。…"
    kMaterialInUse = 3096,    // "削除する材料はいくつかの断面,壁で使用されています。…"
    kCannotDeleteHere = 3172, // "このデータは（ここでは）削除できません。"
    kNoDialogEdit = 3173,     // "このデータはダイアログ編集できません。"
    kNoDataChanged = 3000,    // "変更されたデータはありませんでした。"
};

} // namespace strid
