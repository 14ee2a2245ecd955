// The plane program's design-data commands in the window layer: the
// numbers of the five design-condition dialogs, the dialogs the commands
// open (installed into the document layer as its DesignDataDialogs) and
// their menu commands.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/DesignSetDlgs.h"

class CommandMap;

namespace zuv2 {

class CZUV2Doc;

// The templates and controls of the design-condition dialogs.
inline constexpr zuvui::DesignSetDlgIds kPlaneDesignSetIds = {
    .steelColumn = 403,            // 鉄骨造柱
    .steelBeam = 417,              // 鉄骨造はり
    .steelBrace = 401,             // 鉄骨造ブレース
    .rcColumn = 393,               // 鉄筋コンクリート造柱
    .rcBeam = 395,                 // 鉄筋コンクリート造はり
    .allCommon = 1504,             // "全て共通"
    .factorX = {1330, 1520, 1022}, // bending, shear, axial
    .factorY = {1331, 1521, 1023},
    .stkr = 1372, // first of four radios
    .tensionAreaLoss = 1254,
    .bolt = 1254,
    .webEnd = 1616,   // first of three radios
    .webJoint = 1619, // first of three radios
    .shearLoss = {1267, 1268},
    .flangeEnd = 1036, // bolt, weld
    .webEndJoint = 1047,
    .flangeSplice = 1038,
    .webSplice = 1049,
    .axialConsidered = 1078,
    .lkEqualsLb = 1079,
    .compressionLoss = 1265,
    .tensionLoss = 1266,
    .shearFormula = 1454, // first of three radios
    .n = 1458,
    .alpha = 1457,
    .alpha1 = 1276,
    .alpha2 = 1280,
    .slabBars = 1017,
    .slabYield = 1560,
    .deflection = 1269,
    .momentPositions = {1322, 1335, 1332},
};

// Registers the design-condition dialogs with this program's numbers.
void RegisterPlaneDesignSetDlgs();

// Installs the dialogs of the design-data commands; removing takes them
// away.
void InstallDesignDataDialogs();
void RemoveDesignDataDialogs();

// The design-condition and lateral-bracing commands of the document on the
// map of the document target.
void DeclareDesignDataCommands(CommandMap& map, CZUV2Doc& doc);

} // namespace zuv2
