// The plane program's material, section and design-section dialogs and its
// catalogue pickers: the shared dialogs of zuv_ui with this program's
// numbers, its seven section properties (with the catalogue fields each is
// read from) and its bounds of the design text's fields; and the section's
// dialog edit.
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

namespace sectdlg {
enum : UINT {
    IDD_MATE = 353,     // "材料の設定"
    IDD_MATEPICK = 355, // "材料選択"
    IDD_SECT = 405,     // "断面設定"
    IDD_SECTPICK = 407, // "定型断面選択"
    IDD_SECTION = 409,  // "検定断面"
    // material dialog
    IDC_MATE_NAME = 1352,
    IDC_MATE_STRENGTH = 1213,
    IDC_MATE_YOUNG = 1201,
    IDC_MATE_SHEAR = 1221,
    IDC_MATE_THERMAL = 1561,
    IDC_MATE_WEIGHT = 1223,
    IDC_MATE_YOUNG_UNIT = 1578,
    IDC_MATE_SHEAR_UNIT = 1579,
    IDC_MATE_WEIGHT_UNIT = 1580,
    IDC_MATE_CATALOGUE = 1481,
    IDC_MATE_RECOMPUTE = 1013,
    // catalogue pickers
    IDC_PICK_FILES = 1574,
    IDC_PICK_ENTRIES = 1518,
    IDC_PICK_TURNED = 1022,
    // section dialog
    IDC_SECT_NAME = 1352,
    IDC_SECT_SHAPE = 1574,
    IDC_SECT_KIND = 1208,
    IDC_SECT_MATERIAL = 1315,
    IDC_SECT_TENSION = 1575,
    IDC_SECT_DESIGNATION = 1563,
    IDC_SECT_PICTURE = 1410,
    IDC_SECT_CATALOGUE = 1481,
    // design-section dialog
    IDC_SECTION_GRADE = 1154,
    IDC_SECTION_HAUNCH_I = 1245,
    IDC_SECTION_HAUNCH_J = 1247,
    IDC_SECTION_COVER = 1178,
    IDC_SECTION_RESTORE = 1371,
    IDC_SECTION_DEFAULT = 1179,
};
// The material kind radios S, RC, SRC, WOOD, その他.
inline constexpr UINT kMateKindControls[5] = {1503, 1480, 1547, 1593, 1211};
// Section dialog: P1..P5; A, Asz, Iy typed; Zy, i, 89000/(h/Af), eta for
// the stress file.
inline constexpr UINT kSectDimensionControls[5] = {1373, 1375, 1376, 1377, 1378};
inline constexpr UINT kSectPropertyControls[7] = {1011, 1025, 1261, 1609, 1255, 1212, 1210};
// Design-section dialog, per position (i end, centre, j end).
inline constexpr UINT kSectionShapeControls[3] = {1515, 1516, 1517};
inline constexpr UINT kSectionPickButtons[3] = {1043, 1044, 1045};
inline constexpr UINT kSectionWidthControls[3] = {1026, 1027, 1028};
inline constexpr UINT kSectionDepthControls[3] = {1174, 1175, 1176};
inline constexpr UINT kSectionTopBarControls[3] = {1018, 1019, 1020};
inline constexpr UINT kSectionBottomBarControls[3] = {1014, 1015, 1016};
inline constexpr UINT kSectionStirrupControls[3] = {1251, 1252, 1253};
// Its row labels: b, D, top bars, bottom bars, stirrups.
inline constexpr UINT kSectionRowLabels[5] = {1564, 1565, 1566, 1567, 1568};
} // namespace sectdlg

// Registers the material, section and design-section templates and the
// two pickers with the plane program's numbers; calling it again registers
// the same.
void RegisterPlaneSectionDialogs();

// Edits the section at the index in its dialog: OK stores the values as one
// undo level (results discarded), recomputes the properties and refreshes
// the design text; a chosen "新規材料" is added in the same level. TRUE when
// the user pressed OK.
BOOL EditSect(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
