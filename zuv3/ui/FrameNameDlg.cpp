/*
 * Edits a 3 × 256 table of frame names owned by the caller. The three lists are filled from the
 * table at start, and edits stay in the lists. Only OnOK writes them back, so Cancel leaves the
 * table as it was. Each axis has a list, an edit and a change button.
 */
#include "zuv3/ui/FrameNameDlg.h"

#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

namespace {
// Format of each axis's default name, filled with the entry's index: axis 1 and entry 7 give "Y7".
const wchar_t* const kDefaultName[3] = {L"X%i", L"Y%i", L"Z%i"};
} // namespace

CFrameNameDlg::CFrameNameDlg(NameTable& names, CWnd* parent) : CDialog(IDD_FRAMENAME, parent), m_names(names) {}

void CFrameNameDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // The axis is added to the X control's id, so the ids of each kind of control must run
    // consecutively for X, Y and Z.
    for (int a = 0; a < 3; ++a) {
        map.OnNotify(IDC_FRAME_LIST_X + a, LBN_SELCHANGE, [this, a] { OnSelChange(a); });
        map.OnNotify(IDC_FRAME_LIST_X + a, LBN_DBLCLK, [this, a] { OnDoubleClick(a); });
        map.On(IDC_BUTTON_1 + a, [this, a] { OnChange(a); });
    }
}

BOOL CFrameNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int a = 0; a < 3; ++a) {
        if (auto* list = GetDlgItemAs<CListBox>(IDC_FRAME_LIST_X + a))
            for (int i = 0; i < kFrameCount; ++i)
                list->AddString(m_names[a][i]);
        if (auto* edit = GetDlgItemAs<CEdit>(IDC_FRAME_EDIT_X + a))
            edit->LimitText(kNameLength);
    }
    return TRUE;
}

void CFrameNameDlg::OnSelChange(int axis)
{
    auto* list = GetDlgItemAs<CListBox>(IDC_FRAME_LIST_X + axis);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel != LB_ERR)
        SetDlgItemText(IDC_FRAME_EDIT_X + axis, list->GetTextValue(sel));
}

void CFrameNameDlg::OnChange(int axis)
{
    auto* list = GetDlgItemAs<CListBox>(IDC_FRAME_LIST_X + axis);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel == LB_ERR)
        return;
    // Cut to kNameLength (10) characters, the same limit OnInitDialog puts on the edit.
    const CString text = GetDlgItemTextValue(IDC_FRAME_EDIT_X + axis).Left(kNameLength);
    // Deleting and then inserting at the same index replaces the entry in place and keeps the list
    // in order.
    list->DeleteString(static_cast<UINT>(sel));
    list->InsertString(sel, text);
    list->SetCurSel(sel);
}

void CFrameNameDlg::OnDoubleClick(int axis)
{
    auto* list = GetDlgItemAs<CListBox>(IDC_FRAME_LIST_X + axis);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel == LB_ERR)
        return;
    list->DeleteString(static_cast<UINT>(sel));
    list->InsertString(sel, CString::Formatted(kDefaultName[axis], sel));
    list->SetCurSel(sel);
    SetDlgItemText(IDC_FRAME_EDIT_X + axis, list->GetTextValue(sel));
}

void CFrameNameDlg::OnOK()
{
    for (int a = 0; a < 3; ++a) {
        auto* list = GetDlgItemAs<CListBox>(IDC_FRAME_LIST_X + a);
        if (!list)
            continue;
        // Also bounded by the list's count, so names past a short list keep their old values.
        for (int i = 0; i < kFrameCount && i < list->GetCount(); ++i)
            m_names[a][i] = list->GetTextValue(i).Left(kNameLength);
    }
    EndDialog(IDOK);
}
