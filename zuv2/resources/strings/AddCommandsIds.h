// Names of the texts in AddCommands.inc, for the code that shows them.
#pragma once

namespace strid {

enum AddCommandsId : unsigned {
    kAskAddMaterialForSection = 3077, // "定義されていない材料が設定されました。\n材料を追加しますか？"
    kAskAllZero = 3078,               // "数値が全て 0 です。\nデータを作成しますか？"
    kAskLoadOnEachMember = 3079,      // "選択された全ての部材に部材荷重を追加しますか？"
    kWallFiveNodes = 3080,            // "節点が５つ以上選択されている。"
    kWallFourNodes = 3081,            // "４つの節点を選択してください。"
    kWallShapeUnknown = 3082,         // "壁の形状が認識できません。"
    kAskAddMaterialForWall = 3083,    // "定義されていない材料が設定されました。\n新規に材料を追加しますか？"
    kCantileverZeroLength = 3084,     // "部材の長さが０です。\nこの操作は無視されます。"
    kAskMakeSection = 3112,           // "1つ以上断面を作成して下さい。\n断面を作成しますか？"
};

} // namespace strid
