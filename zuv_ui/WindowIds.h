// Numbers of the window resources both programs share: the main frame's
// menu, bars, status panes and the controls of its "ビュー" toolbar, the
// looks, the commands the frame handles itself, and the templates, menus and
// controls of the shared dialogs that both programs number alike.
//
// Where the programs number a shared dialog's controls differently, the
// program gives its numbering with its templates (SharedDialogIds,
// SharedDialogs.h).
#pragma once

#include "framework/ui/UiTypes.h"

namespace zuvui {

// ---- resources ----
enum : UINT {
    IDR_MAINFRAME = 131,   // main menu, accelerators, frame title string
    IDR_MAINTOOLBAR = 132, // the standard toolbar
    IDR_DISPLAYBAR = 106,  // "表示"
    IDR_TOOLBAR1 = 107,    // "ツール１"
    IDR_TOOLBAR2 = 108,    // "ツール２"
    IDR_VIEWBAR = 109,     // "ビュー": viewpoints, sections, stresses (and more)
    IDR_FUNCTIONBAR = 103, // function keys at the bottom
    IDR_VIEWERMENU = 135,  // the text viewer's menu

    IDD_PROGRESS = 101,
    IDD_ABOUTBOX = 301,
    IDD_TEXTVIEWER = 339,
    IDD_INPUT = 347,
    IDD_SELECT = 411,
    IDD_SELLIST = 415,
    IDD_DXFFILE = 469,
    IDD_SORTDATA = 482,

    IDC_LINKCURSOR = 217, // the hand over the about box's links
    IDD_PREVIEWBAR = 468, // the print preview's toolbar

    // the data grid's context menu (popup "GRID"), its key table and the
    // cursor over its cells
    IDR_GRIDMENU = 104,
    IDR_GRIDKEYS = 480,
    IDC_GRIDCURSOR = 223,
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

// ---- controls of the shared dialogs both programs number alike ----
enum : UINT {
    // progress window
    IDC_PROGRESS_PERCENT = 1000,
    IDC_PROGRESS_BAR = 1001,
    IDC_PROGRESS_STATUS = 1002,
    // about box
    IDC_ABOUT_VERSION = 1551,
    IDC_ABOUT_WEB = 1550,
    IDC_ABOUT_MAIL = 1303,
    // the buttons of the sort dialog: 上へ, 下へ, 削除
    IDC_BUTTON_1 = 1043,
    IDC_BUTTON_2 = 1044,
    IDC_BUTTON_3 = 1045,
    // toolbar customisation
    IDC_CUSTOM_TOOLBARS = 1600,
    IDC_CUSTOM_NEW = 1601,
    IDC_CUSTOM_DELETE = 1602,
    IDC_CUSTOM_COMMANDS = 1603,
    IDC_CUSTOM_BUTTONS = 1604,
    IDC_CUSTOM_ADD = 1605,
    IDC_CUSTOM_REMOVE = 1606,
    IDC_CUSTOM_NAME = 1607,
};

// ---- commands and panes of the frame ----
enum : UINT {
    ID_MODE_ADD_MEMBER = 32786, // draw members
    ID_VIEWPOINT_REGISTER = 32793,
    ID_VIEWPOINT_DELETE = 32841,
    ID_MODE_SELECT = 32861, // select elements
    ID_INDICATOR_SCALE = 32904,
    ID_INDICATOR_COORDS = 32905,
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
    // toolbar controls of the "ビュー" bar both programs have
    ID_COMBO_VIEWPOINT = 40001,
    ID_COMBO_SECTION = 40002,
    ID_COMBO_STRESS_COLUMN = 40003,
    ID_COMBO_STRESS_BEAM = 40004,
    ID_COMBO_STRESS_BRACE = 40005,
    ID_COMBO_STRESS_OTHER = 40006,
    ID_COMBO_STRESS_WALL = 40007,
    // the document's commands both programs have
    ID_CALC_EIGEN = 32795,
    ID_FRAME_INFO = 32801,
    ID_CALC_MAX_STRESS = 32806,
    ID_CALC_DATA_CHECK = 32807,
    ID_CALC_STRESS = 32809,
    ID_GRID_DATA_CHANGE = 32860,
    ID_FILE_REPORT = 32880,
    ID_FILE_STRESS_TABLE = 32881,
    // the recent files of the File menu
    ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1,
    ID_FILE_MRU_LAST = ID_FILE_MRU_FILE1 + 7,
};

// The status panes that the frame shows its texts in.
inline constexpr int kPaneCoordinates = 1;
inline constexpr int kPaneScale = 2;

} // namespace zuvui
