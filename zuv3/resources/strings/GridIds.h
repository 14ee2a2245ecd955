// Names of the texts in Grid.inc, for the code that shows them.
#pragma once

namespace strid {

enum GridId : unsigned {
    kGridCannotAdd = 3073,       // "このデータは追加できません。"
    kGridNeedsNode = 3074,       // "節点を最低１つ作成してください。"
    kGridNeedsMember = 3075,     // "部材を最低１つ作成してください。"
    kGridCannotAddResult = 3076, // "計算結果は追加できません。"
    kGridNeedsGroup = 3139,      // "剛床データを最低１つ作成してください。"
    kGridCannotDelete = 3172,    // "このデータは（ここでは）削除できません。"
    kGridNoDialogEdit = 3173,    // "このデータはダイアログ編集できません。"
    kGridCannotSortResult = 3111, // "計算結果は並び替えができません。"
};

} // namespace strid
