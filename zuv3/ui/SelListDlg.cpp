/*
 * A list box dialog that shows the caller's names and returns the chosen index in m_nIndex through
 * data exchange.
 */
#include "zuv3/ui/SelListDlg.h"

#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

CSelListDlg::CSelListDlg(CWnd* parent) : CDialog(IDD_SELLIST, parent) {}

void CSelListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_LBIndex(pDX, IDC_LIST, m_nIndex);
}

BOOL CSelListDlg::OnInitDialog()
{
    // The names are added before the base OnInitDialog, whose data exchange then selects m_nIndex
    // among them.
    if (auto* list = GetDlgItemAs<CListBox>(IDC_LIST))
        for (const CString& name : m_names)
            list->AddString(name);
    // The program has no help topics: its help button stays grey.
    if (CWnd* help = GetDlgItem(IDHELP))
        help->EnableWindow(FALSE);
    return CDialog::OnInitDialog();
}
