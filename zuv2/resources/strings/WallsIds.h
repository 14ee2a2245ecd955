// Names of the texts in Walls.inc, for the code that shows them.
#pragma once

namespace strid {

enum WallsId : unsigned {
    kNewMaterialItem = 2501,  // "新規材料": the last item of the wall dialog's material list
    kBadWallData = 3060,      // "不正なデータが検出されました。(壁) 一度ファイルを閉じてください。"
};

} // namespace strid
