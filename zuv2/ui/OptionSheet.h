// The options sheet ("オプション", F4) and the page setup ("ページ設定") of the
// plane program on the shared sheet and dialog (zuv_ui/OptionSheet.h,
// zuv_ui/PageSetupDlg.h): their templates in the sheet font and the numbers
// of their controls; eleven pens and fonts, grid increments X and Z.
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

namespace planeoptions {
enum : UINT {
    IDD_PAGE1 = 377,
    IDD_PAGE2 = 379,
    IDD_PAGE3 = 381,
    IDD_PAGE4 = 383,
    // "基本設定"
    IDC_PEN_STYLE = 1155, // .. 1165, one per pen
    IDC_PEN_WIDTH = 1384, // .. 1394
    IDC_PEN_COLOR = 1396, // .. 1406
    IDC_PEN_DEFAULTS = 1043,
    IDC_GRID_X = 1596,
    IDC_GRID_Z = 1602,
    IDC_FONT_LIST = 1216,
    IDC_FONT_DEFAULTS = 1044,
    IDC_NODE_SIZE = 1363,
    IDC_SPIN_NODE_SIZE = 1531,
    IDC_SET_DEFAULT = 1179,
    // "ファイル等"
    IDC_BACKUP = 1054,
    IDC_REPORT_HTML = 1471,
    IDC_REPORT_TEXT = 1472,
    IDC_SECTION_HTML = 1473,
    IDC_SECTION_TEXT = 1474,
    IDC_REPORT_EDITOR = 1203,
    IDC_SECTION_EDITOR = 1204,
    IDC_BROWSE_REPORT = 1482,
    IDC_BROWSE_SECTION = 1483,
    IDC_UNDO_COUNT = 1563,
    IDC_SPIN_A = 1530, // the first spin of pages 2, 3 and 4
    // "計算"
    IDC_SHEAR_NORMAL = 1368,
    IDC_SHEAR_AREA = 1369,
    IDC_SHEAR_IGNORED = 1370,
    IDC_UNIT_SYSTEM = 1577,
    IDC_SELF_WEIGHT = 1519,
    IDC_WALL_MOMENT = 1055,
    IDC_DISP_LIMIT = 1196,
    IDC_ROTATION_LIMIT = 1194,
    // "出力と画面"
    IDC_REPORT_LINES = 1489,
    IDC_FIRST_PAGE = 1372,
    IDC_SPIN_B = 1533,
    IDC_NO_PAGE_BREAK = 1063,
    IDC_FOCUS_STRESS = 1062,
    IDC_HTML_LINE = 1249,
    IDC_HTML_FONT = 1248,
    IDC_RENDER_DEFAULTS = 1043,
    IDC_FONT_SIZE = 1217,
    IDC_FONT_SIZE1 = 1218,
    IDC_COL_WIDTH = 1219,
};
inline constexpr int kPenRows = 11;
inline constexpr int kFontRows = 11;
// " S", "RC", "SRC", "WOOD", "その他"
inline constexpr UINT kRenderColorIds[5] = {1503, 1480, 1547, 1593, 1211};

// The four page templates and the numbers of their controls.
void RegisterTemplates();
} // namespace planeoptions

namespace planepagesetup {
enum : UINT {
    IDD_PAGE_SETUP = 391,
    IDC_MARGIN_TOP = 1573,
    IDC_MARGIN_LEFT = 1294,
    IDC_MARGIN_RIGHT = 1487,
    IDC_MARGIN_BOTTOM = 1041,
    IDC_SPIN_TOP = 1534, // .. 1537 with the margins in this order
    IDC_DISPLAYED_ONLY = 1054,
    IDC_ACROSS = 1594,
    IDC_DOWN = 1600,
    IDC_SPIN_ACROSS = 1530,
    IDC_SPIN_DOWN = 1533,
    IDC_PRINTER_SETUP = 1445,
};
// "カラー印刷", "枠線を印刷", "タイトルを印刷", "縮小して全体を印刷",
// "全図で寸法線を印刷", "全図で支点状態を印刷" (print flag bits 1 to 6).
inline constexpr UINT kOptionIds[6] = {1153, 1220, 1570, 1526, 1529, 1542};
// The diagrams of tiled printing (kPageDrawingCodes).
inline constexpr UINT kDrawingIds[7] = {1062, 1080, 1091, 1098, 1099, 1100, 1113};

void RegisterTemplates();
} // namespace planepagesetup

// The options command (F4) on the sheet; a changed font size reaches the
// frame's fonts when the frame is given.
bool EditPlaneOptions(CZUV2Doc& doc, CWnd* frame);
// The page setup command in its dialog; an open print preview of the frame
// offers no printer setup and its page count follows the new setup.
bool EditPlanePageSetup(CZUV2Doc& doc, CWnd* frame);

} // namespace zuv2
