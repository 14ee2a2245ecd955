// Names of the texts that the shared records read. Each program's string
// table holds them, with the same texts (choice lists keep their numbers);
// a program's own id headers name them only here.
#pragma once

namespace strid {

enum SharedRecordId : unsigned {
    kFontFace = 294,             // "ＭＳ 明朝": the default face of labels and drawing fonts
    kFontCharSet = 296,          // "128": their character set
    kDefaultSectionName = 2502,  // "新規断面"
    kMemberKinds = 2535,         // "0:柱,1:梁,2:ブレース,3:その他"
    kShapeNames = 2536,          // "0:矩形,1:円形,2:鋼管,3:箱形,4:Ｈ形,5:Ｈ形弱軸,6:Ｔ形,7:直接"
    kTensionNames = 2537,        // "0:通常,1:テンション"
    kMaterialKinds = 2538,       // "0:S,1:RC,2:SRC,3:WOOD,4:その他"
    kDesignTableHint = 2547,     // "行番号をダブルクリック": the design-data section table's hint
    kDirectInput = 2548,         // "直接入力": the designation of a section typed directly
    kDefaultMaterialName = 2623, // "SS400"
};

} // namespace strid
