// Names of the texts in EditCommands.inc.
#pragma once

namespace strid {

enum EditCommandsId : unsigned {
    kFramePrompt = 2506,         // "フレーム名称の変更 'Y1'のように入力します。…"
    kCoordinatePrompts = 2513,   // "節点座標(X)の変更,…(Y)…,…(Z)…"
    kNodeMovePrompts = 2514,     // "節点の移動(X方向),…"
    kMemberMovePrompts = 2515,   // "部材の移動(X方向),…"
    kFloorHeightPrompt = 2519,   // "床面までの高さの変更"
    kRigidZonePrompt = 2563,     // "選択節点に取付く部材端の剛域"
    kMemberWeightPrompt = 2619,  // "部材自重の変更"
    kSelfWeightHeader = 2622,    // the "-w" list's header with two "%s": units
    kAskAddMaterialForSection = 3077, // "定義されていない材料が設定されました。\n材料を追加しますか？"
    kAskAllZero = 3078,          // "数値が全て 0 です。\nデータを作成しますか？"
    kAskLoadOnEachMember = 3079, // "選択された全ての部材に部材荷重を追加しますか？"
    kWallFiveNodes = 3080,       // "節点が５つ以上選択されている。"
    kWallFourNodes = 3081,       // "４つの節点を選択してください。"
    kWallShapeUnknown = 3082,    // "壁の形状が認識できません。"
    kAskAddMaterialForWall = 3083, // "定義されていない材料が設定されました。\n新規に材料を追加しますか？"
    kZeroLength = 3084,          // "部材の長さが０です。\nこの操作は無視されます。"
    kRigidZoneTooLong = 3085,    // "両端の剛域長さの合計が部材長を越えています。"
    kFocusPointTooFar = 3086,    // "着目点位置が部材長を越えたものがあります。"
    kAskComboSection = 3087,     // "選択されている部材断面を変更しますか。"
    kSelfWeightMissing = 3088,   // "部材の断面(材料)は定義されていない。\n"
    kNoSpringToDelete = 3101,    // "選択中の節点にバネはありません。"
    kNoNodalLoad = 3102,         // "選択中の節点に（表示）節点荷重はありません。"
    kNoForcedDisp = 3103,        // "選択中の節点に（表示）強制変位はありません。"
    kNoMemberLoad = 3104,        // "選択中の部材に（表示）荷重はありません。"
    kGroupNoDirection = 3110,    // "同一変位の方向が指定されていません。…"
    kAskDeleteUnusedNodes = 3113, // "部材及び荷重の無い節点を削除します。\nよろしいですか。"
    kFloorTooManyNodes = 3140,   // "節点が%iつ以上選択されている。"
    kFloorTooFewNodes = 3141,    // "節点が２つ以下です。"
    kFramingFiveNodes = 3143,    // "選択節点が４つを超えている。"
    kFramingFourNodes = 3144,    // "４節点を選択してください。"
    kNoSpringToChange = 3154,    // "選択中の節点にバネはありません。"
    kNoSectionOfSelection = 3157, // "選択中の部材の断面は定義されていません。"
};

} // namespace strid
