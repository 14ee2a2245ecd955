// Names of the texts in Walls.inc, for the code that shows them.
#pragma once

namespace strid {

enum WallsId : unsigned {
    kDistributionNames = 2586, // "両方向,Ｘ方向,Ｙ方向"
    kDirectionNames = 2587,    // "基準系X-,基準系Y-,基準系Z-,面法線"
    kSlabPieces = 2588,        // "本"
    kSlabNone = 2589,          // "なし"
    kSlabReportLabels = 2590,  // "床[床組],小梁自重,本,小梁間隔,等間隔,手前/奥 (比率)"
    kFaceUnknown = 3142, // "指定構面が判断できません。"
};

} // namespace strid
