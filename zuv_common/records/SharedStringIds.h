// Names of the texts that the shared records read. Each program's string
// table holds them, with the same texts (choice lists keep their numbers);
// a program's own id headers name them only here.
#pragma once

namespace strid {

enum SharedRecordId : unsigned {
    kFontFace = 294,             // "ＭＳ 明朝": the default face of labels and drawing fonts
    kFontCharSet = 296,          // "128": their character set
    kDefaultSectionName = 2502,  // "新規断面"
    kDefaultLoadCaseName = 2503, // "LoadCase": the name of a new output load case
    kNoYesChoices = 2533,        // "0:しない,1:する": option columns of output load cases and walls
    kMemberKinds = 2535,         // "0:柱,1:梁,2:ブレース,3:その他"
    kShapeNames = 2536,          // "0:矩形,1:円形,2:鋼管,3:箱形,4:Ｈ形,5:Ｈ形弱軸,6:Ｔ形,7:直接"
    kTensionNames = 2537,        // "0:通常,1:テンション"
    kMaterialKinds = 2538,       // "0:S,1:RC,2:SRC,3:WOOD,4:その他"
    kWallMethodNames = 2541,     // "0:ブレース,1:エレメント,2:なし,3:ブレース直接,4:エレメント直接"
    kWallLoadRuleNames = 2542,   // "0:上下梁端部,1:上下梁,2:左右柱,3:上梁,4:無視"
    kDesignTableHint = 2547,     // "行番号をダブルクリック": the design-data section table's hint
    kDirectInput = 2548,         // "直接入力": the designation of a section typed directly
    kWallReportLabels = 2550,    // "置換方法,等価断面性能"
    kNewMaterialChoice = 2583,   // "0:新規": the first choice of a section's material column
    kWallMethodWords = 2584,     // "ブレース,エレメント"
    kDefaultMaterialName = 2623, // "SS400"
};

} // namespace strid
