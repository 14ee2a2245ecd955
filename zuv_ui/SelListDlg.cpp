/*
 * Shows the caller's names in a list and returns the index of the one picked. The caller fills
 * m_names and m_nIndex before DoModal, and reads m_nIndex after OK.
 */
#include "zuv_ui/SelListDlg.h"

#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

using namespace zuvui;

CSelListDlg::CSelListDlg(CWnd* parent) : CDialog(IDD_SELLIST, parent) {}

void CSelListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_LBIndex(pDX, DialogIds().selListList, m_nIndex);
}

BOOL CSelListDlg::OnInitDialog()
{
    // The names are added before the base OnInitDialog, so the list already holds its entries when
    // m_nIndex is exchanged into it.
    if (auto* list = GetDlgItemAs<CListBox>(DialogIds().selListList))
        for (const CString& name : m_names)
            list->AddString(name);
    // The program has no help topics: its help button stays grey.
    if (CWnd* help = GetDlgItem(IDHELP))
        help->EnableWindow(FALSE);
    return CDialog::OnInitDialog();
}

bool ChooseListLine(const std::vector<CString>& lines, int& chosen, CWnd* parent)
{
    CSelListDlg dlg(parent);
    dlg.m_names = lines;
    dlg.m_nIndex = -1;
    if (dlg.DoModal() != IDOK)
        return false;
    // OK can still give -1 when no line was picked. Cancel leaves chosen as it was.
    chosen = dlg.m_nIndex;
    return true;
}
