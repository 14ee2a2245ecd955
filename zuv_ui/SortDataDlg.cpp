/*
 * Lets the user move or delete lines, working on a list box, and copies the result into the
 * caller's vector only on OK. The dialog holds a reference to that vector, so it must outlive the
 * dialog. Each change of selection, move or removal re-evaluates which buttons are enabled.
 */
#include "zuv_ui/SortDataDlg.h"

#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

using namespace zuvui;

CSortDataDlg::CSortDataDlg(std::vector<CString>& lines, CWnd* parent) : CDialog(IDD_SORTDATA, parent), m_lines(lines)
{
}

CListBox* CSortDataDlg::List() const { return GetDlgItemAs<CListBox>(DialogIds().sortList); }

void CSortDataDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(DialogIds().sortList, LBN_SELCHANGE, [this] { UpdateButtons(); });
    map.On(IDC_BUTTON_1, [this] { Move(-1); });
    map.On(IDC_BUTTON_2, [this] { Move(+1); });
    map.On(IDC_BUTTON_3, [this] { Remove(); });
}

BOOL CSortDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CListBox* list = List()) {
        for (const CString& line : m_lines)
            list->AddString(line);
        // Starts on the first line. With no lines nothing is selected, and UpdateButtons disables
        // every button.
        list->SetCurSel(0);
    }
    UpdateButtons();
    return TRUE;
}

void CSortDataDlg::UpdateButtons()
{
    CListBox* list = List();
    const int count = list ? list->GetCount() : 0;
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (CWnd* up = GetDlgItem(IDC_BUTTON_1))
        up->EnableWindow(count > 1 && sel != LB_ERR && sel > 0);
    if (CWnd* down = GetDlgItem(IDC_BUTTON_2))
        down->EnableWindow(count > 1 && sel != LB_ERR && sel < count - 1);
    if (CWnd* remove = GetDlgItem(IDC_BUTTON_3))
        remove->EnableWindow(count > 0);
}

void CSortDataDlg::Move(int delta)
{
    CListBox* list = List();
    const int sel = list ? list->GetCurSel() : LB_ERR;
    const int to = sel + delta;
    // A null list gives LB_ERR, which stops the test before the list is dereferenced.
    if (sel == LB_ERR || to < 0 || to >= list->GetCount()) {
        UpdateButtons();
        return;
    }
    const CString text = list->GetTextValue(sel);
    list->DeleteString(static_cast<UINT>(sel));
    list->InsertString(to, text);
    list->SetCurSel(to);
    UpdateButtons();
}

void CSortDataDlg::Remove()
{
    CListBox* list = List();
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel != LB_ERR) {
        list->DeleteString(static_cast<UINT>(sel));
        // After a removal the selection goes back to the first line, not to the neighbour.
        list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    }
    UpdateButtons();
}

void CSortDataDlg::OnOK()
{
    if (CListBox* list = List()) {
        // The vector is rebuilt from the list's current order; without a list it stays as it was.
        m_lines.clear();
        for (int i = 0; i < list->GetCount(); ++i)
            m_lines.push_back(list->GetTextValue(i));
    }
    // The dialog ends with IDOK directly instead of calling the base OnOK.
    EndDialog(IDOK);
}
