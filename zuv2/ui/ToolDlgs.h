// The plane program's numbering and templates of the generation and
// geometric editing dialogs of the shared window layer (zuv_ui/ToolDlgs.h):
// frame generation, materials and sections, arc, cantilever, copy,
// division, mirror, rotation and points of interest, with the X and Z axes
// of the plane frame, and the values their commands keep while the program
// runs.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/ToolDlgs.h"

namespace zuv2 {

namespace tooldlg {
enum : UINT {
    IDD_ARCH = 304,
    IDD_AUTOMAKE = 305,
    IDD_AUTOMAKE2 = 307,
    IDD_CANTI = 309,
    IDD_CHAKU = 311,
    IDD_COPY = 313,
    IDD_DIVIDE = 333,
    IDD_MIRROR = 363,
    IDD_ROUT = 399,

    IDC_SPIN = 1531, // beside the count field of a dialog
    // frame generation
    IDC_AUTO_BASE_X = 1598,
    IDC_AUTO_BASE_Z = 1604,
    IDC_AUTO_SPANS_X = 1205,
    IDC_AUTO_SPANS_Z = 1206,
    IDC_AUTO_ERASE = 1181,
    IDC_AUTO_MEMBERS = 1055,
    // materials and sections
    IDC_AUTO2_FC = 1314,
    IDC_AUTO2_PREFIX = 1506,
    IDC_AUTO2_PREFIX_NAMES = 1512,
    IDC_AUTO2_ERASE_MATERIALS = 1610,
    IDC_AUTO2_ERASE_SECTIONS = 1177,
    // arc
    IDC_ARCH_RADIUS = 1468,
    IDC_ARCH_COUNT = 1191,
    IDC_ARCH_MODE = 1183, // radios Mode1..Mode4: 1183..1186
    // cantilever
    IDC_CANTI_LENGTH = 1296,
    IDC_CANTI_SECTION = 1514,
    // copy and rotation: the X and Z fields
    IDC_TOOL_X = 1599,
    IDC_TOOL_Z = 1605,
    IDC_COPY_COUNT = 1170,
    IDC_COPY_SAME = 1169,
    IDC_COPY_LOADS = 1168,
    // division
    IDC_DIVIDE_EQUAL = 1471,
    IDC_DIVIDE_POSITIONS_MODE = 1472,
    IDC_DIVIDE_COUNT = 1202,
    IDC_DIVIDE_POSITIONS = 1563,
    // mirror
    IDC_MIRROR_X = 1595,
    IDC_MIRROR_Z = 1601,
    IDC_MIRROR_POSITION = 1202,
    // rotation
    IDC_ROUT_ANGLE = 1488,
    IDC_ROUT_COUNT = 1170,
    IDC_ROUT_KEEP = 1167,
};
// The steel grades SS400, STK400, STK490, SN400, SN490, SM400, SM490,
// BCP235, BCP325, BCR295, STKR400.
inline constexpr UINT kAuto2SteelControls[11] = {1548, 1551, 1552, 1527, 1528, 1524, 1525, 1029, 1030, 1031, 1553};
// The section lists C, G, V, B, P.
inline constexpr UINT kAuto2SectionControls[5] = {1507, 1508, 1509, 1510, 1511};
// The cantilever's radios +X, -X, +Z, -Z in template order.
inline constexpr UINT kCantiRadios[4] = {1183, 1184, 1186, 1185};
// The points of interest L1..L6: their boxes and positions.
inline constexpr UINT kChakuChecks[6] = {1054, 1055, 1056, 1057, 1058, 1059};
inline constexpr UINT kChakuPositions[6] = {1322, 1323, 1324, 1325, 1326, 1327};
} // namespace tooldlg

// The plane program's numbers of the dialogs.
zuvui::ToolDlgIds PlaneToolDlgIds();

// Keeps the plane program's numbers and registers the nine templates.
void RegisterPlaneToolDlgTemplates();

// The values the commands keep while the program runs, as they are at its
// start: the frame generation offers the spans "600*3,320" along X and
// "450,420" along Z, the rotation 45 degrees once with the members kept.
GenerationDialogMemory NewPlaneToolMemory();

} // namespace zuv2
