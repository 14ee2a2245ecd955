/*
 * Lays out and runs the steel-check case dialog. Both lists are filled from the caller's names
 * before the base init, so the exchange can select the stored indices. AskSteelCheckCases copies
 * the input in and copies the three choices out only on OK.
 */
#include "zuv2/ui/DesignDlg.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv_ui/TemplateControls.h"

namespace zuv2 {

using namespace designdlg;

void RegisterDesignDlg()
{
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(0xFFFF, L"長期の出力荷重", 7, 7, 160, 32));
    c.push_back(tmpl::List(IDC_DESIGN_LONG_TERM, 14, 19, 146));
    c.push_back(tmpl::Group(0xFFFF, L"地震時の出力荷重", 7, 44, 160, 32));
    c.push_back(tmpl::List(IDC_DESIGN_SEISMIC, 14, 56, 146));
    c.push_back(tmpl::Group(0xFFFF, L"オプション", 7, 81, 160, 28));
    c.push_back(tmpl::Check(IDC_DESIGN_DETAILED, L"詳細出力", 14, 93, 100));
    c.push_back(tmpl::Ok(174, 7, L"作成"));
    c.push_back(tmpl::Cancel(174, 25));
    c.push_back(tmpl::Help(174, 43));
    RegisterDialogTemplate(tmpl::Page(IDD_DESIGN, L"断面設計", CSize(231, 116), std::move(c)));
}

CDesignDlg::CDesignDlg(CWnd* parent) : CDialog(IDD_DESIGN, parent) {}

BOOL CDesignDlg::OnInitDialog()
{
    // Filled before CDialog::OnInitDialog, whose first data exchange selects m_nLongTerm and
    // m_nSeismic; with empty lists there would be nothing to select.
    for (UINT id : {IDC_DESIGN_LONG_TERM, IDC_DESIGN_SEISMIC})
        if (auto* combo = GetDlgItemAs<CComboBox>(id))
            for (const CString& name : m_outputLoads)
                combo->AddString(name);
    // The base init's return value is passed on, which decides the focus.
    return CDialog::OnInitDialog();
}

void CDesignDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_DESIGN_LONG_TERM, m_nLongTerm);
    DDX_CBIndex(pDX, IDC_DESIGN_SEISMIC, m_nSeismic);
    DDX_Check(pDX, IDC_DESIGN_DETAILED, m_nDetailed);
}

bool AskSteelCheckCases(SteelCheckCasesInput& input, CWnd* parent)
{
    CDesignDlg dlg(parent);
    dlg.m_outputLoads = input.names;
    dlg.m_nLongTerm = input.longTerm;
    dlg.m_nSeismic = input.seismic;
    // The bool becomes 0 or 1 for DDX_Check and comes back through != 0, so any nonzero check
    // state reads as true.
    dlg.m_nDetailed = input.detailed ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return false;
    // Written only after IDOK; on Cancel the input keeps every field it came with.
    input.longTerm = dlg.m_nLongTerm;
    input.seismic = dlg.m_nSeismic;
    input.detailed = dlg.m_nDetailed != 0;
    return true;
}

} // namespace zuv2
