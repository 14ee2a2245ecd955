/*
 * Registers the layout of the incremental analysis dialog and moves an IncrementalEntry in and out
 * of CZoubunDlg's fields. AskIncremental fills the dialog from the entry and writes the edits back
 * only on OK. OnIncrementalAnalysisCommand hands that asking step to the document as a callback
 * and opens a progress window once the settings are confirmed.
 */
#include "zuv2/ui/ZoubunDlg.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv_ui/TemplateControls.h"

#include <climits>
#include <optional>

namespace zuv2 {

using namespace zoubundlg;

void RegisterZoubunDlg()
{
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(0xFFFF, L"長期の出力荷重", 7, 7, 196, 32));
    c.push_back(tmpl::List(IDC_ZOUBUN_LONG_TERM, 14, 19, 182));
    c.push_back(tmpl::Group(0xFFFF, L"増分荷重番号", 7, 44, 196, 32));
    c.push_back(tmpl::Field(IDC_ZOUBUN_LOAD, 14, 57, 40));
    c.push_back(tmpl::Spin(IDC_ZOUBUN_LOAD_SPIN, 54, 57));
    c.push_back(tmpl::Label(L"計算を終了する層間変形角 1/n", 10, 86, 130));
    c.push_back(tmpl::Field(IDC_ZOUBUN_DRIFT, 146, 84, 57));
    c.push_back(tmpl::Label(L"計算を終了するステップ数", 10, 104, 130));
    c.push_back(tmpl::Field(IDC_ZOUBUN_STEPS, 146, 102, 57));
    c.push_back(tmpl::Ok(41, 126, L"計算"));
    c.push_back(tmpl::Cancel(97, 126));
    c.push_back(tmpl::Help(153, 126));
    RegisterDialogTemplate(tmpl::Page(IDD_ZOUBUN, L"増分解析", CSize(210, 148), std::move(c)));
}

CZoubunDlg::CZoubunDlg(CWnd* parent) : CDialog(IDD_ZOUBUN, parent) {}

void CZoubunDlg::FromEntry(const IncrementalEntry& entry)
{
    // The output load names are only read in. ToEntry never writes them back; they serve only to
    // fill the combo box.
    m_outputLoads = entry.outputLoads;
    m_nLongTerm = entry.longTerm;
    m_nIncrementLoad = entry.incrementLoad;
    m_nDriftDenominator = entry.driftDenominator;
    m_nStepLimit = entry.stepLimit;
}

void CZoubunDlg::ToEntry(IncrementalEntry& entry) const
{
    entry.longTerm = m_nLongTerm;
    entry.incrementLoad = m_nIncrementLoad;
    entry.driftDenominator = m_nDriftDenominator;
    entry.stepLimit = m_nStepLimit;
}

BOOL CZoubunDlg::OnInitDialog()
{
    // The names are added before CDialog::OnInitDialog, whose first data exchange selects the item
    // at m_nLongTerm; without them that selection would have no item to find.
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_ZOUBUN_LONG_TERM))
        for (const CString& name : m_outputLoads)
            combo->AddString(name);
    const BOOL focus = CDialog::OnInitDialog();
    // The spin range matches the 0 to kMaxIncrementLoad check in DoDataExchange. The return value
    // is the base class's focus result.
    tmpl::SetSpinRange(*this, IDC_ZOUBUN_LOAD_SPIN, 0, kMaxIncrementLoad);
    return focus;
}

void CZoubunDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_ZOUBUN_LONG_TERM, m_nLongTerm);
    DDX_Text(pDX, IDC_ZOUBUN_LOAD, m_nIncrementLoad);
    DDV_MinMaxInt(pDX, m_nIncrementLoad, 0, kMaxIncrementLoad);
    DDX_Text(pDX, IDC_ZOUBUN_DRIFT, m_nDriftDenominator);
    // As the denominator of 1/n, the drift value must be at least 1. The step limit may be any
    // value of 0 or more.
    DDV_MinMaxInt(pDX, m_nDriftDenominator, 1, kMaxDriftDenominator);
    DDX_Text(pDX, IDC_ZOUBUN_STEPS, m_nStepLimit);
    DDV_MinMaxInt(pDX, m_nStepLimit, 0, INT_MAX);
}

bool AskIncremental(IncrementalEntry& entry, CWnd* parent)
{
    CZoubunDlg dlg(parent);
    dlg.FromEntry(entry);
    // On cancel, the entry is left exactly as it was passed in.
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToEntry(entry);
    return true;
}

int OnIncrementalAnalysisCommand(CZUV2Doc& doc, CWnd* parent)
{
    // The progress window comes up once the settings are confirmed and stays
    // until the run's messages were answered.
    std::optional<ProgressWindow> progress;
    // The callback returns false on cancel. The progress window is created only after OK and is
    // destroyed when this function returns.
    return doc.OnIncrementalAnalysis([&](IncrementalEntry& entry) {
        if (!AskIncremental(entry, parent))
            return false;
        progress.emplace(AfxGetMainWnd());
        return true;
    });
}

} // namespace zuv2
