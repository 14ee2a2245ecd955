/*
 * A two-choice radio dialog whose chosen button index lands in m_nChoice. Empty captions keep the
 * template's labels.
 */
#include "zuv3/ui/SelectDlg.h"

#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

CSelectDlg::CSelectDlg(CWnd* parent) : CDialog(IDD_SELECT, parent) {}

void CSelectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Index 0 is IDC_SELECT_SELECTED, the first button of the radio group.
    DDX_Radio(pDX, IDC_SELECT_SELECTED, m_nChoice);
}

BOOL CSelectDlg::OnInitDialog()
{
    if (!m_strCaption1.IsEmpty())
        SetDlgItemText(IDC_SELECT_SELECTED, m_strCaption1);
    if (!m_strCaption2.IsEmpty())
        SetDlgItemText(IDC_SELECT_ALL, m_strCaption2);
    return CDialog::OnInitDialog();
}
