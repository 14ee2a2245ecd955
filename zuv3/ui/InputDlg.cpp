/*
 * A modal prompt for one value with its unit and help context, started through AskValueWithDialog.
 */
#include "zuv3/ui/InputDlg.h"

#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

CInputDlg::CInputDlg(CWnd* parent) : CDialog(IDD_INPUT, parent) {}

void CInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, m_strValue);
}

BOOL CInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_INPUT_PROMPT, m_strPrompt);
    SetDlgItemText(IDC_INPUT_UNIT, m_strUnit);
    if (auto* edit = GetDlgItemAs<CEdit>(IDC_TEXT)) {
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
    return FALSE; // the focus is set
}

// typed is written only on OK; on Cancel the result is false and typed keeps its value.
bool AskValueWithDialog(const ValueRequest& request, CString& typed)
{
    CInputDlg dlg;
    dlg.m_strPrompt = request.prompt;
    dlg.m_strUnit = request.unit;
    dlg.m_strValue = request.value;
    dlg.m_nHelpId = request.helpContext;
    if (dlg.DoModal() != IDOK)
        return false;
    typed = dlg.m_strValue;
    return true;
}
