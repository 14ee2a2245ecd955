// Names of the texts in Geometry.inc, for the code that shows them.
#pragma once

namespace strid {

enum GeometryId : unsigned {
    kCoordinatePrompts = 2513,   // "節点座標(X)の変更,節点座標(Z)の変更"
    kNodeMovePrompts = 2514,     // "節点の移動(X方向),節点の移動(Z方向)"
    kMemberMovePrompts = 2515,   // "部材の移動(X方向),部材の移動(Z方向)"
    kFloorHeightPrompt = 2519,   // "床面までの高さの変更"
};

} // namespace strid
