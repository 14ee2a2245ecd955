// Names of the texts in MemberTools.inc, for the code that shows them.
#pragma once

namespace strid {

enum MemberToolsId : unsigned {
    kCodeAnglePrompt = 2516,     // "部材主軸の角度,度"
    kNodesNotMerged = 3093,      // "選択節点の中で接続される部材が..."
    kMembersNotArced = 3171,     // "円弧化できない部材（鉛直部材，部材長>直径）がありました。"
};

} // namespace strid
