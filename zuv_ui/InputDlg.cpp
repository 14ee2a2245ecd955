/*
 * Runs the one-value input dialog. AskValueWithDialog copies the request's prompt, unit, starting
 * text and help context into the dialog and runs it modally. Only on OK does it write the typed
 * text back. OnInitDialog fills the prompt and unit, greys the help button and selects the whole
 * value.
 */
#include "zuv_ui/InputDlg.h"

#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

using namespace zuvui;

CInputDlg::CInputDlg(CWnd* parent) : CDialog(IDD_INPUT, parent) {}

void CInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, DialogIds().inputValue, m_strValue);
}

BOOL CInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(DialogIds().inputPrompt, m_strPrompt);
    SetDlgItemText(DialogIds().inputUnit, m_strUnit);
    // The program has no help topics: the help button stays grey, whatever
    // its number.
    if (CWnd* help = GetDlgItem(DialogIds().inputHelp))
        help->EnableWindow(FALSE);
    if (auto* edit = GetDlgItemAs<CEdit>(DialogIds().inputValue)) {
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
    // FALSE keeps the default focus handling from moving the focus off the selected value field.
    return FALSE; // the focus is set
}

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
