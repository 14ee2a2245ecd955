// Names of the texts in Sections.inc, for the code that shows them.
#pragma once

namespace strid {

enum SectionsId : unsigned {
    kMemberKinds = 2535,  // "0:柱,1:梁,2:ブレース,3:その他"
    kShapeNames = 2536,   // "0:矩形,1:円形,2:鋼管,3:箱形,4:Ｈ形,5:Ｈ形弱軸,6:Ｔ…"
    kTensionNames = 2537, // "0:通常,1:テンション"
    kNewMaterial = 2583,  // "0:新規"
};

} // namespace strid
