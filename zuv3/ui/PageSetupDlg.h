// The page setup ("ページ設定", command 32882): margins, print options, the
// single-view choice and the tiled printing (cells across and down, which
// diagrams). EditPageSetup copies the document's values in, runs the dialog
// and on OK stores them in one undoable DocumentEdit.
#pragma once

#include "framework/ui/Dialog.h"

struct CPrintInfo;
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
// The diagrams of tiled printing in their fixed order, and their checks.
inline constexpr int kDrawingCodes[7] = {0, 10, 20, 31, 33, 35, 50};
inline constexpr UINT kDrawingIds[7] = {1058, 1076, 1087, 1094, 1095, 1096, 1109};

void RegisterTemplates();
} // namespace pagesetup

class CPrintDlg : public CDialog {
public:
    explicit CPrintDlg(CWnd* parent = nullptr);
    double m_dMargin[4] = {}; // top, left, right, bottom (mm)
    int m_bOption[6] = {};
    int m_bDisplayedOnly = 0;
    int m_nAcross = 2, m_nDown = 2;
    int m_bDrawing[7] = {};
    bool m_bPrinterSetupEnabled = true;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void ApplyDisplayedOnlyRule();
    void OnPrinterSetup();
};

// Runs the page setup on the document. running: the print information of a
// running job or preview (null when none): the printer setup is then not
// offered and on OK the job's last page follows the new setup. On OK the
// values are stored, the document marked modified and every view updated;
// TRUE. On Cancel nothing changes.
BOOL EditPageSetup(CZUV3Doc& doc, CWnd* parent, CPrintInfo* running);
