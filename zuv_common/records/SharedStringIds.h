// The string ids that the shared records read: each program's string table
// holds them, with the same texts (choice lists keep their numbers).
#pragma once

inline constexpr unsigned kSharedRecordStringIds[] = {
    294,  // "ＭＳ 明朝": the default face of labels and drawing fonts
    296,  // "128": their character set
    2502, // "新規断面": the name of a new section
    2535, // "0:柱,1:梁,2:ブレース,3:その他": member kinds of sections
    2536, // "0:矩形,1:円形,2:鋼管,3:箱形,4:Ｈ形,5:Ｈ形弱軸,6:Ｔ形,7:直接": section shapes
    2537, // "0:通常,1:テンション": the tension-only switch
    2538, // "0:S,1:RC,2:SRC,3:WOOD,4:その他": material kinds
    2547, // "行番号をダブルクリック": the design-data section table's hint
    2548, // "直接入力": the designation of a section typed directly
    2583, // "0:新規": the first choice of a section's material column
    2623, // "SS400": the name of a new material
};
