// Names of the texts in GroupsFrames.inc, for the code that shows them.
#pragma once

namespace strid {

enum GroupsFramesId : unsigned {
    kPlaneFrameNumberPrompt = 2506, // "フレーム名称の変更 'X1'のように入力します。\n数値は0 ～ 255までとします。"
    kPlaneGroupNoDirection = 3110, // "同一変位の方向が指定されていません。\nこの操作は無視されます。"
    kPlaneBadSetting = 3119, // "設定値に誤りがあります。"
};

} // namespace strid
