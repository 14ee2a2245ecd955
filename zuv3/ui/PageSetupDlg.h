// The page setup ("ページ設定", command 32882) of ZUV3 on the shared dialog
// (zuv_ui/PageSetupDlg.h): its template and control numbers; the print
// options are bits 0 to 5. EditPageSetup is the shared page setup command
// on ZUV3's document.
#pragma once

#include "zuv_ui/PageSetupDlg.h"

class CZUV3Doc;

namespace pagesetup {
enum : UINT {
    IDD_PAGE_SETUP = 391,
    IDC_MARGIN_TOP = 1542,
    IDC_MARGIN_LEFT = 1284,
    IDC_MARGIN_RIGHT = 1463,
    IDC_MARGIN_BOTTOM = 1041,
    IDC_SPIN_TOP = 1603, // .. 1606 with the margins in this order
    IDC_DISPLAYED_ONLY = 1052,
    IDC_ACROSS = 1563,
    IDC_DOWN = 1569,
    IDC_SPIN_ACROSS = 1506,
    IDC_SPIN_DOWN = 1602,
    IDC_PRINTER_SETUP = 1427,
};
// Print option bits 0..5 and their check boxes.
inline constexpr UINT kOptionIds[6] = {1149, 1214, 1539, 1502, 1505, 1513};
// The checks of the diagrams of tiled printing (kPageDrawingCodes).
inline constexpr UINT kDrawingIds[7] = {1058, 1076, 1087, 1094, 1095, 1096, 1109};

// The print option bits of the checks, and the list shown up to its first
// free entry.
inline constexpr PageSetupForm kPageSetupForm{{1, 2, 4, 8, 16, 32}, true};

void RegisterTemplates();
} // namespace pagesetup

// Runs the page setup on the document over the main frame
// (zuvui::RunPageSetup): the printer setup is offered only while the frame
// shows no preview; on OK the values are stored outside the undo history,
// the document marked modified, every view updated and a running preview
// shows the new pages; TRUE. On Cancel nothing changes.
BOOL EditPageSetup(CZUV3Doc& doc, CWnd* frame);
