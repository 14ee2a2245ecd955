// Names of the texts in MemberTools.inc, for the code that shows them.
#pragma once

namespace strid {

enum MemberToolsId : unsigned {
    kCodeAnglePrompt = 2516,     // "部材主軸の角度,度"
    kPieceTooShort = 3089,       // "分割された部材長が０に近い長さになります。"
    kDivisionTooLong = 3090,     // "全分割長が部材長さを超えているか、..."
    kMoreThanTwoMembers = 3091,  // "３つ以上の部材が選択されています。..."
    kMembersDoNotCross = 3092,   // "部材が交差していないか、選択に誤りがあります。"
    kNodesNotMerged = 3093,      // "選択節点の中で接続される部材が..."
    kMembersNotArced = 3171,     // "円弧化できない部材（鉛直部材，部材長>直径）がありました。"
};

} // namespace strid
