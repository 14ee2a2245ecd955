/*
 * Lets the user choose between the selected members and all members, and returns the choice as a
 * radio index.
 */
#include "zuv_ui/SelectDlg.h"

#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

using namespace zuvui;

CSelectDlg::CSelectDlg(CWnd* parent) : CDialog(IDD_SELECT, parent) {}

void CSelectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The index counts from the first radio: 0 is "selected only", 1 is "all".
    DDX_Radio(pDX, DialogIds().selectSelected, m_nChoice);
}

BOOL CSelectDlg::OnInitDialog()
{
    // The captions are replaced before the base initialisation runs.
    if (!m_strCaption1.IsEmpty())
        SetDlgItemText(DialogIds().selectSelected, m_strCaption1);
    if (!m_strCaption2.IsEmpty())
        SetDlgItemText(DialogIds().selectAll, m_strCaption2);
    return CDialog::OnInitDialog();
}
