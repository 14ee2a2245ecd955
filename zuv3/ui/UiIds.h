// Numbers of ZUV3's window resources: menus, toolbars and accelerator
// tables, dialog templates, their controls, and the commands the menus,
// keys and toolbars send. The resources themselves are C++ data registered
// at start-up (UiResources.cpp).
#pragma once

#include "framework/ui/UiTypes.h"

namespace zuv3ui {

// ---- resources ----
enum : UINT {
    IDR_MAINFRAME = 131,     // main menu, accelerators, frame title string
    IDR_MAINTOOLBAR = 132,   // the standard toolbar
    IDR_DISPLAYBAR = 106,    // "表示"
    IDR_TOOLBAR1 = 107,      // "ツール１"
    IDR_TOOLBAR2 = 108,      // "ツール２"
    IDR_VIEWBAR = 109,       // "ビュー": viewpoints, sections, stresses, frames, height
    IDR_FUNCTIONBAR = 103,   // function keys at the bottom
    IDR_VIEWERMENU = 135,    // the text viewer's menu

    IDD_PROGRESS = 101,
    IDD_ABOUTBOX = 301,
    IDD_TEXTVIEWER = 339,
    IDD_INFO = 345,
    IDD_INPUT = 347,
    IDD_LABEL = 351,
    IDD_MEMB = 359,
    IDD_NODE = 373,
    IDD_SELECT = 411,
    IDD_SELLIST = 415,
    IDD_PREVIEWBAR = 468,
    IDD_DXFFILE = 469,
    IDD_SORTDATA = 482,
    IDD_FRAMENAME = 483,
    IDD_CUSTOMIZE = 484,

    IDC_LINKCURSOR = 217,
};

// ---- bar ids of the frame ----
enum : UINT {
    ID_VIEW_DISPLAYBAR = 0xE802,
    ID_VIEW_TOOLBAR1 = 0xE803,
    ID_VIEW_TOOLBAR2 = 0xE804,
    ID_VIEW_VIEWBAR = 0xE805,
    ID_VIEW_FUNCTIONBAR = 0xE806,
    ID_VIEW_USERTOOLBAR_FIRST = 0xE828, // ten user toolbars, to 0xE831
};

// ---- controls ----
enum : UINT {
    // progress dialog
    IDC_PROGRESS_PERCENT = 1000,
    IDC_PROGRESS_BAR = 1001,
    IDC_PROGRESS_STATUS = 1002,
    // about box
    IDC_ABOUT_VERSION = 1551,
    IDC_ABOUT_WEB = 1550,
    IDC_ABOUT_MAIL = 1303,
    // text viewer, one-value input and label text
    IDC_TEXT = 1199,
    IDC_INPUT_PROMPT = 1532,
    IDC_INPUT_UNIT = 1546,
    // label dialog
    IDC_LABEL_FRAME = 1053,
    IDC_LABEL_TRANSPARENT = 1054,
    IDC_LABEL_PRINT_FRAME = 1058,
    IDC_LABEL_PRINT_LOAD = 1076,
    IDC_LABEL_PRINT_DISP = 1087,
    IDC_LABEL_PRINT_STRESS = 1094,
    IDC_LABEL_PRINT_REACTION = 1109,
    IDC_LABEL_HALIGN = 1151,
    IDC_LABEL_VALIGN = 1152,
    IDC_LABEL_FONT = 1212,
    // frame-name, sort and list dialogs
    IDC_FRAME_LIST_X = 1289,
    IDC_FRAME_LIST_Y = 1290,
    IDC_FRAME_LIST_Z = 1291,
    IDC_FRAME_EDIT_X = 1337,
    IDC_FRAME_EDIT_Y = 1338,
    IDC_FRAME_EDIT_Z = 1339,
    IDC_BUTTON_1 = 1043, // 変更 (X) / 上へ
    IDC_BUTTON_2 = 1044, // 変更 (Y) / 下へ
    IDC_BUTTON_3 = 1045, // 変更 (Z) / 削除
    IDC_LIST = 1288,
    // selection dialog
    IDC_SELECT_SELECTED = 1450,
    IDC_SELECT_ALL = 1451,
    // DXF file dialog
    IDC_DXF_FILE = 1199,
    IDC_DXF_BROWSE = 1458,
    IDC_DXF_OPEN = 1053,
    IDC_DXF_PROGRAM = 1200,
    IDC_DXF_BROWSE_PROGRAM = 1459,
    // toolbar customisation
    IDC_CUSTOM_TOOLBARS = 1600,
    IDC_CUSTOM_NEW = 1601,
    IDC_CUSTOM_DELETE = 1602,
    IDC_CUSTOM_COMMANDS = 1603,
    IDC_CUSTOM_BUTTONS = 1604,
    IDC_CUSTOM_ADD = 1605,
    IDC_CUSTOM_REMOVE = 1606,
    IDC_CUSTOM_NAME = 1607,
    // node dialog
    IDC_NODE_NUMBER = 1348, // group box "節点番号：n"
    IDC_NODE_X = 1568,
    IDC_NODE_Y = 1574,
    IDC_NODE_Z = 1584,
    IDC_NODE_FIX_X = 1566,
    IDC_NODE_FIX_Y = 1572,
    IDC_NODE_FIX_Z = 1582,
    IDC_NODE_FIX_RX = 1467,
    IDC_NODE_FIX_RY = 1470,
    IDC_NODE_FIX_RZ = 1475,
    IDC_NODE_SKEW_ORDER = 1151,
    IDC_NODE_SKEW_RX = 1453,
    IDC_NODE_SKEW_RY = 1454,
    IDC_NODE_SKEW_RZ = 1455,
    IDC_NODE_UPLIFT = 1053,
    IDC_NODE_UPLIFT_FORCE = 1560,
    IDC_NODE_FORCE_UNIT = 1546,
};

// member dialog
enum : UINT {
    IDC_MEMB_SECTION = 1490,
    IDC_MEMB_WEIGHT = 1495,
    IDC_MEMB_WEIGHT_UNIT = 1546,
    IDC_MEMB_ANGLE = 1449,
    IDC_MEMB_END_I = 1246, // group box " i 端:n"
    IDC_MEMB_END_J = 1253,
    IDC_MEMB_LENGTH = 1285,
    IDC_MEMB_NUMBER = 1719,
};
// The first radio of each end condition, [i, j][about x, y, z]; about x has
// two (rigid, pin), about y and z three (rigid, pin, semi-rigid).
inline constexpr UINT kMembEndRadios[2][3] = {{1396, 1399, 1402}, {1408, 1411, 1414}};
// Springs [i, j][Ky, Kz], rigid zones [i, j][Ly, Lz].
inline constexpr UINT kMembSpringControls[2][2] = {{1261, 1262}, {1264, 1265}};
inline constexpr UINT kMembRigidZoneControls[2][2] = {{1292, 1293}, {1294, 1295}};
// Stiffness increase ratios A, Asy, Asz, Ix, Iy, Iz; points of interest L1..L6.
inline constexpr UINT kMembRatioControls[6] = {1271, 1272, 1273, 1267, 1268, 1269};
inline constexpr UINT kMembFocusControls[6] = {1354, 1355, 1357, 1358, 1359, 1360};

// The node dialog's restraint boxes in the order of the restraint bits.
inline constexpr UINT kNodeRestraintControls[6] = {IDC_NODE_FIX_X,  IDC_NODE_FIX_Y,  IDC_NODE_FIX_Z,
                                                   IDC_NODE_FIX_RX, IDC_NODE_FIX_RY, IDC_NODE_FIX_RZ};
inline constexpr UINT kNodeSkewControls[3] = {IDC_NODE_SKEW_RX, IDC_NODE_SKEW_RY, IDC_NODE_SKEW_RZ};

// The counts of the frame-information dialog, in the order of its rows.
inline constexpr UINT kInfoControls[19] = {1348, 1308, 1305, 1489, 1512, 1561, 1235, 1241, 1345, 1317,
                                            1541, 1341, 1499, 1498, 1216, 1051, 1186, 1524, 1513};

// ---- commands ----
enum : UINT {
    // 追加
    ID_ADD_CANTILEVER = 32771,
    ID_ADD_OUTPUT_LOAD = 32772,
    ID_ADD_FORCED_DISP = 32773,
    ID_ADD_GROUP = 32774,
    ID_ADD_LABEL = 32776,
    ID_ADD_DISP_LEGEND = 32777,
    ID_ADD_REACTION_LEGEND = 32778,
    ID_ADD_STRESS_LEGEND = 32779,
    ID_ADD_SECTION_LIST_LABEL = 32780,
    ID_ADD_RIGID_FLOOR_LOAD = 32781,
    ID_ADD_MEMBER_LOAD = 32782,
    ID_ADD_NODAL_LOAD = 32783,
    ID_ADD_TEMP_LOAD = 32784,
    ID_ADD_MATERIAL = 32785,
    ID_MODE_ADD_MEMBER = 32786,
    ID_ADD_NODE = 32787,
    ID_ADD_RIGID_ZONES = 32788,
    ID_ADD_SECTION = 32789,
    ID_ADD_FLOOR_FRAMING = 32790,
    ID_ADD_FLOOR_LOAD = 32791,
    ID_ADD_SPRING = 32792,
    ID_VIEWPOINT_REGISTER = 32793,
    ID_ADD_WALL = 32794,
    // 計算・設計ツール
    ID_CALC_EIGEN = 32795,
    ID_CALC_ECCENTRICITY = 32796,
    ID_CALC_NODE_WEIGHTS = 32797,
    ID_FRAME_INFO = 32801,
    ID_CALC_MAX_STRESS = 32806,
    ID_CALC_DATA_CHECK = 32807,
    ID_CALC_STRESS = 32809,
    // 変更
    ID_CHANGE_STANDARD_SECTION = 32813,
    ID_CHANGE_GROUP_DELETE = 32814,
    ID_CHANGE_FRAME_NUMBER = 32815,
    ID_CHANGE_GROUP_NODES = 32816,
    ID_CHANGE_FOCUS_POINTS = 32817,
    ID_DELETE_MEMBER_LOADS = 32818,
    ID_CHANGE_STIFFNESS_FACTOR = 32819,
    ID_MOVE_MEMBERS_X = 32820,
    ID_MOVE_MEMBERS_Y = 32821,
    ID_MOVE_MEMBERS_Z = 32822,
    ID_CHANGE_END_RESTRAINT = 32823,
    ID_CHANGE_RIGID_ZONE = 32824,
    ID_CHANGE_AXIS_ANGLE = 32825,
    ID_CHANGE_SECTION = 32826,
    ID_DELETE_FORCED_DISP = 32827,
    ID_DELETE_NODAL_LOADS = 32828,
    ID_DELETE_SPRINGS = 32829,
    ID_CHANGE_FLOOR_HEIGHT = 32830,
    ID_MOVE_NODES_X = 32831,
    ID_MOVE_NODES_Y = 32832,
    ID_MOVE_NODES_Z = 32833,
    ID_CHANGE_NODE_X = 32834,
    ID_CHANGE_NODE_Y = 32835,
    ID_CHANGE_NODE_Z = 32836,
    ID_CHANGE_RESTRAINT = 32837,
    ID_CHANGE_TITLE = 32838,
    ID_VIEWPOINT_DELETE = 32841,
    ID_DESIGN_CHECK = 32848,
    ID_SELECT_SECTION_MEMBERS = 32872,
    ID_SELECT_BEAMS = 32863,
    ID_SELECT_BRACES = 32864,
    ID_SELECT_COLUMNS = 32865,
    ID_SELECT_OTHERS = 32866,
    ID_SELECT_WALLS = 32875,
    ID_DELETE_SELECTED = 32859,
    ID_GRID_DATA_CHANGE = 32860,
    ID_MODE_SELECT = 32861,
    ID_FILE_IMPORT_ZU2 = 32878,
    ID_FILE_IMPORT_TEXT = 32879,
    ID_FILE_REPORT = 32880,
    ID_FILE_STRESS_TABLE = 32881,
    ID_FILE_PAGE_SETUP_ZUV = 32882,
    ID_PRINT_RANGE_CLEAR = 32883,
    ID_PRINT_RANGE_SET = 32884,
    ID_PRINT_RANGE_CHANGE = 32885,
    ID_INDICATOR_SCALE = 32904,
    ID_INDICATOR_COORDS = 32905,
    // ツール
    ID_TOOL_ARC_MEMBERS = 32931,
    ID_TOOL_DELETE_UNUSED_NODES = 32932,
    ID_TOOL_GENERATE_FRAME = 32933,
    ID_TOOL_GENERATE_SECTIONS = 32934,
    ID_TOOL_COPY_MEMBERS = 32935,
    ID_TOOL_COPY_NODES = 32936,
    ID_TOOL_JOIN_CROSSING = 32937,
    ID_TOOL_DIVIDE_MEMBERS = 32938,
    ID_TOOL_MIRROR_MEMBERS = 32939,
    ID_TOOL_MERGE_MEMBERS = 32940,
    ID_TOOL_JOIN_NODES = 32941,
    ID_TOOL_SEISMIC_LOADS = 32942,
    ID_TOOL_RENUMBER_NODES = 32943,
    ID_TOOL_SWAP_NODES = 32944,
    ID_OPTIONS = 32945,
    ID_TOOL_PIN_NODES = 32946,
    ID_TOOL_ROTATE_MEMBERS = 32947,
    ID_TOOL_MEMBER_WEIGHT = 32948,
    // 表示
    ID_VIEW_3D = 32952,
    ID_VIEW_MEMBER_AXES = 32954,
    ID_VIEW_FROM_BELOW = 32955,
    ID_VIEW_DETAIL_STRESS = 32960,
    ID_VIEW_DISP_SCALE_DOWN = 32961,
    ID_VIEW_DISP_SCALE_UP = 32962,
    ID_VIEW_FONT_SMALLER = 32963,
    ID_VIEW_FONT_LARGER = 32964,
    ID_VIEW_FRONT = 32965,
    ID_VIEW_GRID = 32966,
    ID_VIEW_LEFT = 32967,
    ID_VIEW_RENDER = 32968,
    ID_VIEW_SETTINGS = 32969,
    ID_VIEW_BACK = 32970,
    ID_VIEW_REDRAW = 32971,
    ID_VIEW_RIGHT = 32978,
    ID_VIEW_SCALE = 32980,
    ID_VIEW_STRESS_SCALE_DOWN = 32981,
    ID_VIEW_STRESS_SCALE_UP = 32982,
    ID_VIEW_PLAN = 32983,
    ID_VIEW_ZOOM_OUT = 32985,
    ID_ZOOM_WINDOW = 32986,
    ID_VIEW_FIT_ALL = 32987,
    ID_VIEW_ZOOM_IN = 32988,
    ID_HEIGHT_LABEL = 32991,
    ID_FILE_DXF = 34000,
    ID_FRAME_NAMES = 34041,
    ID_HELP_README = 34043,
    ID_VIEWPOINT_SORT = 34038,
    // display commands of the document
    ID_SHOW_ALL_MEMBERS = 32953,
    ID_VIEWPOINT_EDIT = 32956,
    ID_SHOW_NODE_DISP = 32972,
    ID_HIDE_NODE_DISP = 32973,
    ID_SHOW_REACTION = 32974,
    ID_HIDE_REACTION = 32975,
    ID_SHOW_MEMBER_STRESS = 32976,
    ID_HIDE_MEMBER_STRESS = 32977,
    ID_SHOW_SELECTED_MEMBERS = 32979,
    ID_VIEWPOINT_REPLACE = 32989,
    ID_VIEW_RESET_DISPLAY = 34037,
    ID_LABEL_EDIT = 34044,
    ID_LABEL_FONT = 34045,
    // the text viewer's menu
    ID_VIEWER_COPY = 34003,
    ID_VIEWER_SELECT_ALL = 34004,
    ID_VIEWER_SAVE = 34051,
    ID_VIEWER_CLOSE = 34052,
    // the looks and the toolbar customisation
    ID_LOOK_FIRST = 450,
    ID_LOOK_LAST = 464,
    ID_LOOK_DEFAULT = 455,
    ID_VIEW_CUSTOMIZE = 465,
    // status panes 1 and 2 (kept enabled)
    ID_INDICATOR_PANE = 1003,
    // toolbar controls of the "ビュー" bar
    ID_COMBO_VIEWPOINT = 40001,
    ID_COMBO_SECTION = 40002,
    ID_COMBO_STRESS_COLUMN = 40003,
    ID_COMBO_STRESS_BEAM = 40004,
    ID_COMBO_STRESS_BRACE = 40005,
    ID_COMBO_STRESS_OTHER = 40006,
    ID_COMBO_STRESS_WALL = 40007,
    ID_COMBO_FRAME = 40008,
    ID_COMBO_HEIGHT = 40009,
    // the recent files of the File menu
    ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1,
    ID_FILE_MRU_LAST = ID_FILE_MRU_FILE1 + 7,
};

// The data grid's context menu (popup "GRID"), its key table and the cursor
// over its cells.
enum : UINT {
    IDR_GRIDMENU = 104,
    IDR_GRIDKEYS = 480,
    IDC_GRIDCURSOR = 223,
};

// The pane ids of the status bar that the frame shows its texts in.
inline constexpr int kPaneCoordinates = 1;
inline constexpr int kPaneScale = 2;

} // namespace zuv3ui
