// Names of the texts in DesignData.inc; the lateral-bracing commands' texts
// are shared (zuv_common/messages/SharedMessageIds.h).
#pragma once

namespace strid {

enum DesignDataId : unsigned {
    kOneMemberSelected = 3109,    // "選択部材が一つしかない。…"
    kSelectionNotChain = 3155,    // "選択部材が不連続なため、グループ化できません。"
    kInvalidCheckGroup = 3152,    // "%i グループが空き番号か、…"
    kFaceWithoutSection = 3117,   // "断面が定義されていない部材があります。"
    kSpliceTooLong = 3118,        // "両端の継手位置の合計が部材長を越えています。"
    kBucklingUndefined = 3126,    // "%i:番目の部材の断面あるいは材料が未定義です。"
    kBucklingScopeChoices = 2569, // "選択された鉄骨造柱部材,全ての鉄骨造柱部材"
};

} // namespace strid
