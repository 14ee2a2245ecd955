// The plane program's single-load dialogs: the nodal load ("節点荷重"), the
// forced displacement ("強制変位"), the member load ("部材荷重") and the
// temperature load ("温度荷重") are zuv_ui's classes on this program's
// numbering and values (RegisterPlaneLoadDlgs). The record edits fill them
// from the record in the current unit system and, on OK, store the values
// converted back in one undo level that discards the results, raise the
// document's count of basic load cases to the load number + 1 and make the
// record's table current; Cancel changes nothing.
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;
class CMLoad;
class CNDisp;
class CNLoad;
class CTLoad;

namespace loaddlg {
enum : UINT {
    IDD_MLOAD = 365,
    IDD_NDISP = 367,
    IDD_NLOAD = 369,
    IDD_TLOAD = 439,

    IDC_LOAD_NUMBER = 1053,
    IDC_LOAD_SPIN = 1530,
    IDC_LOAD_PICTURE = 1390, // the nodal load's, forced displacement's and temperature load's picture
    // nodal load: the unit texts of PX, PZ and MY
    IDC_NLOAD_PX_UNIT = 1578,
    IDC_NLOAD_PZ_UNIT = 1579,
    IDC_NLOAD_MY_UNIT = 1580,
    // member load
    IDC_MLOAD_TYPE = 1574,
    IDC_MLOAD_DIRECTION = 1183,
    IDC_MLOAD_PICTURE = 1410,
};
// The nodal load's PX, PZ, MY.
inline constexpr UINT kNLoadControls[3] = {1447, 1449, 1344};
// The forced displacement's dX, dZ (cm) and rotation (rad).
inline constexpr UINT kNDispControls[3] = {1196, 1198, 1194};
// The member load's P1 .. P6 and its directly given end forces Nl, Ql, Cl,
// Mo, Nr, Qr, Cr.
inline constexpr UINT kMLoadParamControls[6] = {1373, 1375, 1376, 1377, 1378, 1379};
inline constexpr UINT kMLoadDirectControls[7] = {1359, 1463, 1132, 1312, 1364, 1465, 1171};
// The temperature load's depth D (cm), reference, upper and lower face
// temperatures.
inline constexpr UINT kTLoadControls[4] = {1373, 1375, 1376, 1377};
} // namespace loaddlg

// Registers the four dialogs with this program's numbers; calling it again
// registers the same.
void RegisterPlaneLoadDlgs();

// The record edits of the load tables: TRUE when OK stored the values.
BOOL EditNLoad(CZUV2Doc& doc, int index, CWnd* parent);
BOOL EditNDisp(CZUV2Doc& doc, int index, CWnd* parent);
// The load is placed again on its member or member chain after OK.
BOOL EditMLoad(CZUV2Doc& doc, int index, CWnd* parent);
BOOL EditTLoad(CZUV2Doc& doc, int index, CWnd* parent);

// The dialogs on a record outside the document (an add command's
// template): true on OK with the values in the record, nothing recorded.
bool EditNLoadValues(CZUV2Doc& doc, CNLoad& load, CWnd* parent);
bool EditNDispValues(CZUV2Doc& doc, CNDisp& disp, CWnd* parent);
bool EditMLoadValues(CZUV2Doc& doc, CMLoad& load, CWnd* parent);
bool EditTLoadValues(CZUV2Doc& doc, CTLoad& load, CWnd* parent);

} // namespace zuv2
