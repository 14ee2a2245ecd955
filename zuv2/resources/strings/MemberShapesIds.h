// Names of the texts in MemberShapes.inc, for the code that shows them.
#pragma once

namespace strid {

enum MemberShapesId : unsigned {
    kSelfWeightHeader = 2622,  // the "-w" list's header with two "%s": units
    kSelfWeightMissing = 3088, // "部材の断面(材料)は定義されていない。\n"
    kNodesNotMerged = 3093,    // "選択節点の中で接続される部材が..."
    kMembersNotArced = 3171,   // "円弧化できない部材（部材長>直径）がありました。"
};

} // namespace strid
