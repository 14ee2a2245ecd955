// The page setup dialog CPrintDlg ("ページ設定") of both programs: margins
// (mm, 0 to 300), six print options, the single-view choice and the tiled
// printing (cells across and down, 1 to 10, and which diagrams). While the
// single view is chosen, the tiled-print controls and the two options of
// every drawing are disabled; the printer setup is offered only without a
// print preview. Each program registers its template and the numbers of
// its controls (PageSetupIds).
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/OptionValues.h"

namespace zuvui {

struct PageSetupIds {
    UINT templateId = 0;
    UINT margin[4] = {};     // top, left, right, bottom
    UINT marginSpin[4] = {}; // their spins
    UINT option[6] = {};     // colour, frame lines, title, shrink, dimensions, supports
    UINT displayedOnly = 0;
    UINT across = 0, down = 0, acrossSpin = 0, downSpin = 0;
    UINT drawing[7] = {}; // kPageDrawingCodes
    UINT printerSetup = 0;
};

void RegisterPageSetupDlg(const PageSetupIds& ids);
const PageSetupIds& PageSetupIdsInUse();

} // namespace zuvui

class CPrintDlg : public CDialog {
public:
    explicit CPrintDlg(CWnd* parent = nullptr);
    double m_dMargin[4] = {}; // top, left, right, bottom (mm)
    int m_bOption[6] = {};
    int m_bDisplayedOnly = 0;
    int m_nAcross = 2, m_nDown = 2;
    int m_bDrawing[7] = {};
    bool m_bPrinterSetupEnabled = true;

    void FromEntry(const PageSetupEntry& entry);
    PageSetupEntry ToEntry() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void ApplyDisplayedOnlyRule();
    void OnPrinterSetup();
};

// Runs the dialog on the entry: true after OK with the entry as confirmed.
bool AskPageSetup(PageSetupEntry& entry, CWnd* parent);

namespace zuvui {

// Whether the frame window shows a print preview in its pane.
bool ShowsPrintPreview(CWnd* frame);

// The page setup command (32882) of both programs: the dialog over the main
// frame, the printer setup offered only while the frame shows no preview,
// the values stored by ChangePageSetup (a running preview shows the new
// pages at once). True on OK.
template <class Doc>
bool RunPageSetup(Doc& doc, CWnd* frame, const PageSetupForm& form)
{
    return ChangePageSetup(
        doc, [frame](PageSetupEntry& entry) { return AskPageSetup(entry, frame); }, ShowsPrintPreview(frame), form);
}

} // namespace zuvui
