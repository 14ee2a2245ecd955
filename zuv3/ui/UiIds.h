// Numbers of ZUV3's window resources: menus, toolbars and accelerator
// tables, dialog templates, their controls, and the commands the menus,
// keys and toolbars send. The resources themselves are C++ data registered
// at start-up (UiResources.cpp). The numbers both programs share (the main
// frame's, the shared dialogs') are zuv_ui's and are named here too.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/WindowIds.h"

namespace zuv3ui {

using namespace zuvui;

// ---- resources ----
enum : UINT {
    IDR_EDITMENU = 119, // the edit menu as a context menu

    IDD_INFO = 345,
    IDD_LABEL = 351,
    IDD_MEMB = 359,
    IDD_NODE = 373,
    IDD_FRAMENAME = 483,
    IDD_CUSTOMIZE = 484,
};

// ---- controls ----
enum : UINT {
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
    IDC_FRAME_EDIT_Z = 1339, // and the buttons 変更 (X, Y, Z): IDC_BUTTON_1 .. 3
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
    ID_ADD_NODE = 32787,
    ID_ADD_RIGID_ZONES = 32788,
    ID_ADD_SECTION = 32789,
    ID_ADD_FLOOR_FRAMING = 32790,
    ID_ADD_FLOOR_LOAD = 32791,
    ID_ADD_SPRING = 32792,
    ID_ADD_WALL = 32794,
    // 計算・設計ツール
    ID_CALC_ECCENTRICITY = 32796,
    ID_CALC_NODE_WEIGHTS = 32797,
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
    ID_DESIGN_CHECK = 32848,
    ID_SELECT_SECTION_MEMBERS = 32872,
    ID_SELECT_BEAMS = 32863,
    ID_SELECT_BRACES = 32864,
    ID_SELECT_COLUMNS = 32865,
    ID_SELECT_OTHERS = 32866,
    ID_SELECT_WALLS = 32875,
    ID_DELETE_SELECTED = 32859,
    ID_FILE_IMPORT_ZU2 = 32878,
    ID_FILE_IMPORT_TEXT = 32879,
    ID_FILE_PAGE_SETUP_ZUV = 32882,
    ID_PRINT_RANGE_CLEAR = 32883,
    ID_PRINT_RANGE_SET = 32884,
    ID_PRINT_RANGE_CHANGE = 32885,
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
    ID_TOOL_SORT_DATA = 34023,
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
    // ZUV3's toolbar controls of the "ビュー" bar after the shared ones
    ID_COMBO_FRAME = 40008,
    ID_COMBO_HEIGHT = 40009,
};

// ---- editing commands of the selection ----
enum : UINT {
    ID_SELECT_ALL_MEMBERS = 32862,
    ID_SELECT_HORIZONTAL = 32867,
    ID_SELECT_X_MEMBERS = 32868,
    ID_SELECT_Y_MEMBERS = 32869,
    ID_SELECT_INVERT = 32870,
    ID_SELECT_DIAGONAL = 32871,
    ID_SELECT_BY_SECTION = 32873,
    ID_SELECT_VERTICAL = 32874,
    ID_CLEAR_MEMBER_SELECTION = 34048,
    ID_CLEAR_NODE_SELECTION = 34049,
    ID_TOOL_AUTO_FRAME_NUMBERS = 32949,
    ID_CHANGE_NODAL_LOADS = 34015,
    ID_CHANGE_SPRINGS = 34017,
    ID_CHANGE_FORCED_DISPS = 34018,
    ID_CHANGE_MEMBER_LOADS = 34020,
    ID_CHANGE_MEMBER_WEIGHT = 34021,
    ID_CHANGE_SECTION_SHAPES = 34022,
    ID_EDIT_ELEMENT = 34008,
};

// ---- group, member-edit and editing-tool dialogs ----
enum : UINT {
    IDD_ARCH = 304,           // 部材の円弧化
    IDD_AUTOMAKE = 305,       // フレームの自動作成
    IDD_AUTOMAKE2 = 307,      // 材料・断面の一括作成
    IDD_CANTI = 309,          // 片持ち部材の作成
    IDD_CHAKU = 311,          // 着目点
    IDD_COPY = 313,           // コピー
    IDD_DIVIDE = 333,         // 部材の分割
    IDD_JOINT = 349,          // 鉄骨造はり継手位置の設定
    IDD_MEMBPIN = 357,        // 部材接合
    IDD_MEMBFAI = 361,        // 部材剛性増大率
    IDD_MIRROR = 363,         // ミラー複写
    IDD_NODEEDIT = 371,       // 同一変位グループの変更
    IDD_RIGID = 397,          // 剛域の設定
    IDD_ROUT = 399,           // 回転
    IDD_SELFLOAD = 413,       // 自重の割増率
    IDD_STRUCT = 437,         // データタイトル
    IDD_RENUM = 474,          // データの並び替え

    IDC_TOOL_SPIN = 1601, // the spin control of a count field

    // group dialog
    IDC_GROUP_NAME = 1337,
    IDC_GROUP_RIGID_FLOOR = 1211,
    IDC_GROUP_INVALID = 1185,
    IDC_GROUP_GX = 1236,
    IDC_GROUP_GY = 1237,
    IDC_GROUP_NODES = 1288,
    IDC_GROUP_TAKE_SELECTION = 1494, // 選択中の節点に変更
    IDC_GROUP_RESTORE = 1353,        // 元に戻す
    // member-end pins
    IDC_PIN_MEMBERS = 1532,
    IDC_PIN_PRESET = 1417, // four radios, 1417..1420
    // beam splice positions and buckling length factors
    IDC_JOINT_START_TITLE = 1533,
    IDC_JOINT_START_ON = 1520,
    IDC_JOINT_START = 1471,
    IDC_JOINT_END_TITLE = 1534,
    IDC_JOINT_END_ON = 1206,
    IDC_JOINT_END = 1472,
    // mirror copy
    IDC_MIRROR_X = 1564, // radios X, Y, Z: 1564, 1570, 1580
    IDC_MIRROR_Y = 1570,
    IDC_MIRROR_Z = 1580,
    IDC_MIRROR_POSITION = 1199,
    // frame generation
    IDC_AUTO_ERASE = 1177,
    IDC_AUTO_MEMBERS = 1053,
    // materials and sections in one go
    IDC_AUTO2_FC = 1304,
    IDC_AUTO2_PREFIX = 1482,
    IDC_AUTO2_PREFIX_NAMES = 1488,
    IDC_AUTO2_ERASE_MATERIALS = 1579,
    IDC_AUTO2_ERASE_SECTIONS = 1173,
    // arcs
    IDC_ARCH_RADIUS = 1447,
    IDC_ARCH_COUNT = 1187,
    IDC_ARCH_MODE = 1179, // radios 1179..1182
    // cantilever
    IDC_CANTI_LENGTH = 1286,
    IDC_CANTI_SECTION = 1490,
    IDC_CANTI_DIRECTION = 1179, // radios 1179..1184
    // parallel copies
    IDC_COPY_COUNT = 1166,
    IDC_COPY_LOADS = 1164,
    IDC_COPY_SAME = 1165,
    // member division
    IDC_DIVIDE_EQUAL = 1450,
    IDC_DIVIDE_POSITIONS_MODE = 1451,
    IDC_DIVIDE_COUNT = 1199,
    IDC_DIVIDE_POSITIONS = 1532,
    // renumbering
    IDC_RENUM_NODES = 1450,   // radios 1450..1452
    IDC_RENUM_MEMBERS = 1701, // radios 1701..1703
    IDC_RENUM_SECTIONS = 1054,
    // rotation
    IDC_ROUT_AXIS = 1563, // radios X, Y, Z: 1563, 1569, 1578
    IDC_ROUT_AXIS_Y = 1569,
    IDC_ROUT_AXIS_Z = 1578,
    IDC_ROUT_ANGLE = 1464,
    IDC_ROUT_COUNT = 1166,
    IDC_ROUT_KEEP = 1163,
    // data title
    IDC_STRUCT_PROJECT = 1337,
    IDC_STRUCT_FRAME = 1338,
    IDC_STRUCT_DATE = 1339,
    IDC_STRUCT_PERSON = 1340,
    IDC_STRUCT_KIND = 1479, // radios 1479, 1456, 1518, 1562, 1208
    IDC_STRUCT_SHOW = 1040,
};

// Group dialog: tie boxes dX, dY, dZ, rX, rY, rZ.
inline constexpr UINT kGroupTieControls[6] = {1563, 1569, 1578, 1466, 1469, 1474};
// Member-end pins: [i, j][about x, y, z].
inline constexpr UINT kPinControls[2][3] = {{1421, 1422, 1423}, {1424, 1425, 1426}};
// Stiffness increase ratios A, Asy, Asz, Ix, Iy, Iz: the box and its ratio.
inline constexpr UINT kFaiChecks[6] = {1563, 1569, 1578, 1466, 1469, 1474};
inline constexpr UINT kFaiRatios[6] = {1566, 1572, 1582, 1467, 1470, 1475};
// X, Y, Z fields of a base point, increment or centre.
inline constexpr UINT kToolXyzControls[3] = {1568, 1574, 1584};
inline constexpr UINT kAutoBaseControls[3] = {1567, 1573, 1583};
inline constexpr UINT kAutoSpanControls[3] = {1202, 1203, 1204};
// Steel grades SS400 .. STKR400 and the five section-name fields C, G, V, B, P.
inline constexpr UINT kAuto2SteelControls[11] = {1519, 1522, 1523, 1503, 1504, 1500, 1501, 1029, 1030, 1031, 1525};
inline constexpr UINT kAuto2SectionControls[5] = {1483, 1484, 1485, 1486, 1487};
// Rigid zones i z, i y, j z, j y: the box and its length.
inline constexpr UINT kRigidChecks[4] = {1292, 1293, 1294, 1295};
inline constexpr UINT kRigidLengths[4] = {1471, 1476, 1472, 1477};
// Points of interest L1..L6: the box and its position.
inline constexpr UINT kChakuChecks[6] = {1052, 1053, 1054, 1055, 1056, 1057};
inline constexpr UINT kChakuPositions[6] = {1311, 1312, 1313, 1314, 1315, 1316};
// Self-weight factors of columns, beams, braces, other members and walls.
inline constexpr UINT kSelfLoadControls[5] = {1148, 1034, 1042, 1208, 1561};
// Structure kinds S, RC, SRC, wood, other.
inline constexpr UINT kStructKindControls[5] = {1479, 1456, 1518, 1562, 1208};

// ---- section, material and lateral-restraint dialogs ----
enum : UINT {
    IDD_DLENB = 335,   // "横つなぎ設定"
    IDD_MATE = 353,    // "材料の設定"
    IDD_MATEPICK = 355, // "材料選択"
    IDD_SECT = 405,    // "断面設定"
    IDD_SECTPICK = 407, // "定型断面選択"
    IDD_SECTION = 409, // "検定断面"
    // material dialog
    IDC_MATE_NAME = 1337,
    IDC_MATE_KIND_S = 1479, // the five kind radios in kind order
    IDC_MATE_KIND_RC = 1456,
    IDC_MATE_KIND_SRC = 1518,
    IDC_MATE_KIND_WOOD = 1562,
    IDC_MATE_KIND_OTHER = 1208,
    IDC_MATE_STRENGTH = 1210,
    IDC_MATE_YOUNG = 1198,
    IDC_MATE_SHEAR = 1215,
    IDC_MATE_THERMAL = 1530,
    IDC_MATE_WEIGHT = 1217,
    IDC_MATE_YOUNG_UNIT = 1547,
    IDC_MATE_SHEAR_UNIT = 1548,
    IDC_MATE_WEIGHT_UNIT = 1549,
    IDC_MATE_RECOMPUTE = 1013,
    IDC_MATE_CATALOGUE = 1457,
    // catalogue pickers (materials and steel shapes)
    IDC_PICK_FILES = 1543,
    IDC_PICK_ENTRIES = 1494,
    IDC_PICK_TURNED = 1022,
    // section dialog
    IDC_SECT_NAME = 1337,
    IDC_SECT_SHAPE = 1543,
    IDC_SECT_KIND = 1205,
    IDC_SECT_MATERIAL = 1305,
    IDC_SECT_TENSION = 1544,
    IDC_SECT_DESIGNATION = 1532,
    IDC_SECT_CATALOGUE = 1457,
    IDC_SECT_PICTURE = 1392,
    // design section dialog
    IDC_SECTION_GRADE = 1150,
    IDC_SECTION_HAUNCH_I = 1238,
    IDC_SECTION_HAUNCH_J = 1240,
    IDC_SECTION_COVER = 1174,
    IDC_SECTION_RESTORE = 1353,
    IDC_SECTION_DEFAULT = 1175,
};
// Section dialog: P1..P5, then A, Asy, Asz, Ix, Iy, Iz, Zy, Zz, iy, iz,
// 89000/(h/Af) and eta.
inline constexpr UINT kSectDimensionControls[5] = {1355, 1357, 1358, 1359, 1360};
inline constexpr UINT kSectPropertyControls[12] = {1011, 1024, 1025, 1250, 1251, 1252,
                                                   1592, 1593, 1248, 1249, 1209, 1207};
// Design section dialog, per position (i end, centre, j end).
inline constexpr UINT kSectionShapeControls[3] = {1491, 1492, 1493};
inline constexpr UINT kSectionPickButtons[3] = {1043, 1044, 1045};
inline constexpr UINT kSectionWidthControls[3] = {1026, 1027, 1028};
inline constexpr UINT kSectionDepthControls[3] = {1170, 1171, 1172};
inline constexpr UINT kSectionTopBarControls[3] = {1018, 1019, 1020};
inline constexpr UINT kSectionBottomBarControls[3] = {1014, 1015, 1016};
inline constexpr UINT kSectionStirrupControls[3] = {1242, 1243, 1244};
// Its row labels: b, D, top bars, bottom bars, stirrups.
inline constexpr UINT kSectionRowLabels[5] = {1610, 1611, 1612, 1613, 1614};
// Lateral-restraint dialog: Lb1..Lb8.
inline constexpr UINT kDLenbControls[8] = {1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281};

// ---- load, spring, support and wall dialogs ----
enum : UINT {
    IDD_GLOAD = 341,
    IDD_SELECTCOMB = 344,
    IDD_MLOAD = 365,
    IDD_NDISP = 367,
    IDD_NLOAD = 369,
    IDD_NODEK = 375,
    IDD_SLOAD = 419,
    IDD_SPRG = 421,
    IDD_SPRT = 423,
    IDD_TLOAD = 439,
    IDD_WALL = 441,
    IDD_SLAB = 443,

    // shared by the load dialogs
    IDC_LOAD_NUMBER = 1051,
    IDC_LOAD_SPIN = 1506,
    IDC_LOAD_NAME = 1337,
    IDC_LOAD_DIRECTION = 1179,
    IDC_LOAD_FORCE_UNIT = 1547,  // nodal load and spring: force (per cm)
    IDC_LOAD_MOMENT_UNIT = 1548, // nodal load and spring: moment (per rad)
    IDC_LOAD_UNIT = 1546,        // rigid-floor, floor and wall loads
    // rigid-floor load
    IDC_GLOAD_GROUP = 1235,
    IDC_GLOAD_PX = 1428,
    IDC_GLOAD_PY = 1430,
    IDC_GLOAD_LX = 1236,
    IDC_GLOAD_LY = 1237,
    // member load
    IDC_MLOAD_TYPE = 1543,
    IDC_MLOAD_TC = 1531,
    IDC_MLOAD_MYC = 1168,
    IDC_MLOAD_MZC = 1169,
    IDC_MLOAD_PICTURE = 1392,
    // node seismic loads
    IDC_NODEK_X = 1563,
    IDC_NODEK_Y = 1569,
    IDC_NODEK_COEFF_X = 1271,
    IDC_NODEK_COEFF_Y = 1272,
    IDC_NODEK_LOAD_X = 1282,
    IDC_NODEK_LOAD_Y = 1283,
    // floor framing
    IDC_SLAB_BEAM_DIRECTION = 1032,
    IDC_SLAB_BEAM_COUNT = 1033,
    IDC_SLAB_WEIGHT_GROUP = 1546,
    // floor load
    IDC_SLOAD_OPENING = 1035,
    IDC_SLOAD_TRANSFER = 1543,
    IDC_SLOAD_LOAD = 1188,
    IDC_SLOAD_LOAD2 = 1296,
    // temperature load
    IDC_TLOAD_PICTURE = 1391,
    // wall
    IDC_WALL_THICKNESS = 1530,
    IDC_WALL_MATERIAL = 1305,
    IDC_WALL_OPENING = 1035,
    IDC_WALL_METHOD = 1543,
    IDC_WALL_RULE = 1288,
    IDC_WALL_WEIGHT = 1495,
    IDC_WALL_HEAD = 1462,
    IDC_WALL_FOOT = 1461,
    IDC_WALL_A = 1011,
    IDC_WALL_AS = 1025,
    IDC_WALL_I = 1251,
    // support state
    IDC_SPRT_NODES = 1532,
    IDC_SPRT_PATTERN = 1514, // four radios 1514..1517
    // output load cases of the eccentricity calculation
    IDC_SELCOMB_VERTICAL = 1129,
    IDC_SELCOMB_X = 1130,
    IDC_SELCOMB_Y = 1131,
    IDC_SELCOMB_NEGATIVE = 1053,
    IDC_SELCOMB_NEG_X = 1132,
    IDC_SELCOMB_NEG_Y = 1133,
    // the pictures of the nodal load, forced displacement and spring dialogs
    IDC_LOAD_PICTURE = 1390,
    // output load case (484 in the numbering the dialogs follow is taken by
    // the toolbar customisation)
    IDD_COMB = 485,
    IDC_COMB_DATA_OUTPUT = 1151,
    IDC_COMB_SHARE = 1152,
    IDC_COMB_DRIFT = 1153,
};
// Output load case: the ten load numbers, their up-down controls and factors.
inline constexpr UINT kCombLoadControls[10] = {1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067};
inline constexpr UINT kCombSpinControls[10] = {1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610};
inline constexpr UINT kCombFactorControls[10] = {1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085};
// Nodal load: PX, PY, PZ and MX, MY, MZ.
inline constexpr UINT kNLoadControls[6] = {1428, 1430, 1433, 1327, 1329, 1331};
// Forced displacement: dX, dY, dZ and thX, thY, thZ.
inline constexpr UINT kNDispControls[6] = {1192, 1194, 1196, 1189, 1190, 1191};
// Member load: P1..P6; direct input of the i and j ends (N, Qy, Qz, T, Cy, Cz).
inline constexpr UINT kMLoadParamControls[6] = {1355, 1357, 1358, 1359, 1360, 1361};
inline constexpr UINT kMLoadDirectControls[2][6] = {{1342, 1440, 1441, 1538, 1124, 1125},
                                                    {1343, 1442, 1443, 1540, 1126, 1127}};
// Floor framing: corners (lower left, lower right, upper right, upper left),
// spacing ratios P1..P8 and beam weights w1..w4.
inline constexpr UINT kSlabCornerControls[4] = {1333, 1334, 1335, 1336};
inline constexpr UINT kSlabRatioControls[8] = {1355, 1357, 1358, 1359, 1360, 1361, 1362, 1363};
inline constexpr UINT kSlabWeightControls[4] = {1533, 1534, 1535, 1536};
// Temperature load: D, B, T0, TU, TB, TL.
inline constexpr UINT kTLoadControls[6] = {1354, 1355, 1357, 1358, 1359, 1360};
// Nodal spring: KX, KY, KZ, KRX, KRY, KRZ.
inline constexpr UINT kSprgControls[6] = {1271, 1272, 1273, 1267, 1268, 1269};
// Support state: X, Y, Z, X rotation, Y rotation, Z rotation.
inline constexpr UINT kSprtControls[6] = {1566, 1572, 1582, 1467, 1470, 1475};

// ---- design-data commands and the design-condition dialogs ----
enum : UINT {
    ID_DESIGN_GROUP_CLEAR = 32842,
    ID_DESIGN_FACES = 32844,
    ID_DESIGN_GROUP_SET = 32845,
    ID_DESIGN_SPLICES = 32846,
    ID_BRACING_NEW = 32847,
    ID_CONDITIONS_RC_COLUMN = 32849,
    ID_CONDITIONS_RC_BEAM = 32850,
    ID_CONDITIONS_STEEL_BRACE = 32851,
    ID_CONDITIONS_STEEL_COLUMN = 32852,
    ID_BRACING_NUMBER = 32853,
    ID_BUCKLING_AUTO = 32854,
    ID_CONDITIONS_STEEL_BEAM = 32855,
    ID_BRACING_SPACING = 34014,
    ID_BRACING_CLEAR = 34028,
    ID_BRACING_REVERSE = 34029,
    ID_BUCKLING_INPUT = 34040,

    IDD_RCLMSET = 393, // 鉄筋コンクリート造柱
    IDD_RGRDSET = 395, // 鉄筋コンクリート造はり
    IDD_SBRCSET = 401, // 鉄骨造ブレース
    IDD_SCLMSET = 403, // 鉄骨造柱
    IDD_SGRDSET = 417, // 鉄骨造はり

    IDC_SET_ALL_COMMON = 1480, // "全て共通"
    IDC_SET_STKR = 1354,       // first of four radios
    IDC_SET_AREA_LOSS = 1245,  // kAe of columns; the bolt diameter of beams
    IDC_SET_BOLT = 1245,
    IDC_SET_WEB_END = 1585,      // first of three radios
    IDC_SET_WEB_JOINT = 1588,    // first of three radios
    IDC_SET_SHEAR_LOSS_1 = 1257, // kAs: X (columns) or end (beams)
    IDC_SET_SHEAR_LOSS_2 = 1258, // kAs: Y (columns) or splice (beams)
    IDC_SET_FLANGE_END = 1036,   // bolt, weld
    IDC_SET_WEB_END_JOINT = 1046,
    IDC_SET_FLANGE_SPLICE = 1038,
    IDC_SET_WEB_SPLICE = 1048,
    IDC_SET_AXIAL_CONSIDERED = 1074,
    IDC_SET_LK_LB = 1075,
    IDC_SET_COMPRESSION_LOSS = 1255,
    IDC_SET_TENSION_LOSS = 1256,
    IDC_SET_SHEAR_FORMULA = 1435, // first of three radios
    IDC_SET_N = 1439,
    IDC_SET_ALPHA = 1438,
    IDC_SET_ALPHA1 = 1266,
    IDC_SET_ALPHA2 = 1270,
    IDC_SET_SLAB_BARS = 1017,
    IDC_SET_SLAB_YIELD = 1529,
    IDC_SET_DEFLECTION = 1259,
};
// The seismic increase factors: bending, shear, axial in X (or the only
// direction) and in Y.
inline constexpr UINT kSetFactorX[3] = {1319, 1496, 1022};
inline constexpr UINT kSetFactorY[3] = {1320, 1497, 1023};
// The first radios of the disabled bending-moment positions: long term,
// long term for the short term, seismic.
inline constexpr UINT kSetMomentPositions[3] = {1311, 1324, 1321};

} // namespace zuv3ui
