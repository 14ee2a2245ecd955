// The plane program's numbering of its small document dialogs (frame
// information, data title, output load case, label editor) and of the text
// viewer, the one-value input and the DXF file dialog, whose templates are
// zuv_ui's. RegisterPlaneDialogTemplates registers the first four; the frame
// gives the other three's numbers to RegisterSharedDialogs through
// SetPlaneSmallDialogIds.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/SharedDialogs.h"

namespace zuv2 {

namespace smalldlg {
enum : UINT {
    IDD_INFO = 345,
    IDD_LABEL = 351,
    IDD_STRUCT = 437,
    IDD_COMB = 484, // a template of the frame's toolbar customisation must not take it

    // text viewer, one-value input, DXF file name and label text
    IDC_TEXT = 1202,
    IDC_INPUT_PROMPT = 1563,
    IDC_INPUT_UNIT = 1577,
    IDC_DXF_BROWSE = 1482,
    IDC_DXF_OPEN = 1055,
    IDC_DXF_PROGRAM = 1203,
    IDC_DXF_BROWSE_PROGRAM = 1483,
    // data title
    IDC_STRUCT_PROJECT = 1352,
    IDC_STRUCT_FRAME = 1353,
    IDC_STRUCT_DATE = 1354,
    IDC_STRUCT_PERSON = 1355,
    IDC_STRUCT_SHOW = 1040,
    // output load case: the name and the three option lists
    IDC_COMB_NAME = 1352,
    IDC_COMB_DATA_OUTPUT = 1155,
    IDC_COMB_SHARE = 1156,
    IDC_COMB_DRIFT = 1157,
    // label editor
    IDC_LABEL_FRAME = 1055,
    IDC_LABEL_TRANSPARENT = 1056,
    IDC_LABEL_PRINT_FRAME = 1062,
    IDC_LABEL_PRINT_LOAD = 1080,
    IDC_LABEL_PRINT_DISP = 1091,
    IDC_LABEL_PRINT_STRESS = 1098,
    IDC_LABEL_PRINT_REACTION = 1113,
    IDC_LABEL_HALIGN = 1155,
    IDC_LABEL_VALIGN = 1156,
    IDC_LABEL_FONT = 1215,
};

// The radios of the structure kind: S, RC, SRC, wood, other.
inline constexpr UINT kStructKindControls[5] = {1503, 1480, 1547, 1593, 1211};
// The output load case's load numbers, their up-down controls and factors.
inline constexpr UINT kCombLoadControls[10] = {1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071};
inline constexpr UINT kCombSpinControls[10] = {1531, 1533, 1534, 1535, 1536, 1537, 1538, 1539, 1540, 1532};
inline constexpr UINT kCombFactorControls[10] = {1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089};
// The counts of the frame information in the order of its rows: nodes,
// members, materials, sections, springs, walls, equal-displacement groups,
// output loads, nodal, member and temperature loads, forced displacements,
// restraint changes; node displacement, member stress and reaction records.
inline constexpr UINT kInfoControls[16] = {1363, 1318, 1315, 1513, 1541, 1592, 1241, 1053,
                                           1360, 1328, 1572, 1356, 1250, 1190, 1555, 1542};
} // namespace smalldlg

// Registers the templates of the frame information, data title, output load
// case and label dialogs with the plane program's numbers; calling it again
// registers the same.
void RegisterPlaneDialogTemplates();

// Sets the plane program's numbers of the text viewer, the one-value input
// and the DXF file dialog; the other fields are left as they are.
void SetPlaneSmallDialogIds(zuvui::SharedDialogIds& ids);
// The plane program's numbering of all the shared dialogs' controls. The
// shared templates are registered once per process: whoever registers them
// again (a test) registers this numbering, so that later windows of the
// program find their controls.
zuvui::SharedDialogIds PlaneSharedDialogIds();

} // namespace zuv2
