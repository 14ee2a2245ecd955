/*
 * Holds the registered control numbers of the page setup dialog and moves a PageSetupEntry into
 * and out of CPrintDlg. The entry flows in through FromEntry, the dialog's fields are exchanged in
 * DoDataExchange, and ToEntry returns it after OK, all wrapped by AskPageSetup.
 * ApplyDisplayedOnlyRule runs at start-up and on every click of the single-view check to enable or
 * disable the tiled-print controls.
 */
#include "zuv_ui/PageSetupDlg.h"

#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/TemplateControls.h"

#include <iterator>
#include <vector>

using namespace zuvui;

namespace {

constexpr double kMaxPageMargin = 300;

// A function-local static kept for the run; until RegisterPageSetupDlg runs, every number is 0.
PageSetupIds& PageSetupIdsSlot()
{
    static PageSetupIds ids;
    return ids;
}

} // namespace

void zuvui::RegisterPageSetupDlg(const PageSetupIds& ids) { PageSetupIdsSlot() = ids; }

const PageSetupIds& zuvui::PageSetupIdsInUse() { return PageSetupIdsSlot(); }

// The template number is read when the dialog is constructed, so registration must come first.
CPrintDlg::CPrintDlg(CWnd* parent) : CDialog(PageSetupIdsInUse().templateId, parent) {}

void CPrintDlg::FromEntry(const PageSetupEntry& entry)
{
    // Each array is copied whole, in the same field order that ToEntry uses on the way back.
    std::copy(std::begin(entry.margin), std::end(entry.margin), m_dMargin);
    std::copy(std::begin(entry.option), std::end(entry.option), m_bOption);
    m_bDisplayedOnly = entry.displayedOnly;
    m_nAcross = entry.across;
    m_nDown = entry.down;
    std::copy(std::begin(entry.drawing), std::end(entry.drawing), m_bDrawing);
    m_bPrinterSetupEnabled = entry.printerSetup;
}

PageSetupEntry CPrintDlg::ToEntry() const
{
    PageSetupEntry entry;
    std::copy(std::begin(m_dMargin), std::end(m_dMargin), entry.margin);
    std::copy(std::begin(m_bOption), std::end(m_bOption), entry.option);
    entry.displayedOnly = m_bDisplayedOnly;
    entry.across = m_nAcross;
    entry.down = m_nDown;
    std::copy(std::begin(m_bDrawing), std::end(m_bDrawing), entry.drawing);
    entry.printerSetup = m_bPrinterSetupEnabled;
    return entry;
}

void CPrintDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    const PageSetupIds& ids = PageSetupIdsInUse();
    map.On(ids.displayedOnly, [this] { ApplyDisplayedOnlyRule(); });
    map.On(ids.printerSetup, [this] { OnPrinterSetup(); });
}

BOOL CPrintDlg::OnInitDialog()
{
    const PageSetupIds& ids = PageSetupIdsInUse();
    // The spin ranges match the DDV checks: 1 to 10 cells and 0 to kMaxPageMargin mm.
    tmpl::SetSpinRange(*this, ids.acrossSpin, 1, 10);
    tmpl::SetSpinRange(*this, ids.downSpin, 1, 10);
    for (UINT spin : ids.marginSpin)
        tmpl::SetSpinRange(*this, spin, 0, 300);
    const BOOL result = CDialog::OnInitDialog();
    // The button state and the rule are applied after the base call has filled the controls from
    // the members.
    if (CWnd* button = GetDlgItem(ids.printerSetup))
        button->EnableWindow(m_bPrinterSetupEnabled ? TRUE : FALSE);
    ApplyDisplayedOnlyRule();
    return result;
}

void CPrintDlg::ApplyDisplayedOnlyRule()
{
    // The check box is read first, so m_bDisplayedOnly reflects the click that triggered this
    // call.
    UpdateData(TRUE);
    const PageSetupIds& ids = PageSetupIdsInUse();
    const BOOL tiled = m_bDisplayedOnly ? FALSE : TRUE;
    std::vector<UINT> controls(std::begin(ids.drawing), std::end(ids.drawing));
    // option[4] and option[5] are the dimensions and supports options, which are disabled along
    // with the diagrams and the cell counts.
    controls.insert(controls.end(), {ids.option[4], ids.option[5], ids.across, ids.down});
    for (UINT id : controls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(tiled);
}

void CPrintDlg::OnPrinterSetup()
{
    // The application's printer setup: the chosen printer becomes the
    // program's printer.
    if (CWinApp* app = AfxGetApp())
        app->OnFilePrintSetup();
}

void CPrintDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const PageSetupIds& ids = PageSetupIdsInUse();
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, ids.margin[i], m_dMargin[i]);
        // A margin outside 0 to 300 mm fails the exchange and keeps the dialog open.
        DDV_MinMaxDouble(pDX, m_dMargin[i], 0, kMaxPageMargin);
    }
    for (int i = 0; i < 6; ++i)
        DDX_Check(pDX, ids.option[i], m_bOption[i]);
    DDX_Check(pDX, ids.displayedOnly, m_bDisplayedOnly);
    DDX_Text(pDX, ids.across, m_nAcross);
    DDV_MinMaxInt(pDX, m_nAcross, 1, 10);
    DDX_Text(pDX, ids.down, m_nDown);
    DDV_MinMaxInt(pDX, m_nDown, 1, 10);
    for (int i = 0; i < 7; ++i)
        DDX_Check(pDX, ids.drawing[i], m_bDrawing[i]);
}

bool AskPageSetup(PageSetupEntry& entry, CWnd* parent)
{
    CPrintDlg dlg(parent);
    dlg.FromEntry(entry);
    // On Cancel the entry is left as it was.
    if (dlg.DoModal() != IDOK)
        return false;
    entry = dlg.ToEntry();
    return true;
}

bool zuvui::ShowsPrintPreview(CWnd* frame)
{
    // Returns false for a null window or one that is not a frame window.
    const auto* frameWnd = dynamic_cast<CFrameWnd*>(frame);
    return frameWnd && GetPrintPreview(*frameWnd);
}
