// Names of the texts in Members.inc, for the code that shows them (the
// member tool dialogs' texts are named in zuv_ui/WindowTextIds.h).
#pragma once

namespace strid {

enum MembersId : unsigned {
    kEndWord = 2574,           // "端"
    kRigidZonesTooLong = 3085, // "両端の剛域長さの合計が部材長を越えています。"
    kFocusPointsTooFar = 3086, // "着目点位置が部材長を越えたものがあります。"
    kAskSectionOfSelection = 3087, // "選択されている部材断面を変更しますか。"
};

} // namespace strid
