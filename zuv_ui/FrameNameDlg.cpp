/*
 * Edits the frame names of up to axisCount axes, one column each with a list of kFrameCount names,
 * an edit and a "変更" button. RegisterFrameNameDlg stores the ids in the shared registry and builds
 * the template, so it has to run before a dialog is constructed. Selecting a name copies it to the
 * edit, "変更" replaces the selected entry with the edit's text, and a double click puts back a
 * default name. OK copies every list into the caller's array, while cancel leaves the array
 * untouched.
 */
#include "zuv_ui/FrameNameDlg.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/RegisteredIds.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/TextLengthCheck.h"

#include <algorithm>

using namespace zuvui;

namespace {

constexpr int kFrameColumnWidth = 84;

} // namespace

namespace zuvui {

void RegisterFrameNameDlg(const FrameNameDlgIds& ids)
{
    RegisteredIds<FrameNameDlgIds>() = ids;
    using CK = ControlKind;
    std::vector<ControlTemplate> c;
    for (int a = 0; a < ids.axisCount; ++a) {
        // Each axis takes a column 84 units wide: axis 1 starts at x 92, and three axes make the
        // page 8 + 3 * 84 = 260 wide, with OK at x 146 and Cancel at x 202.
        const int x = 8 + a * kFrameColumnWidth;
        const CString title = CString(ids.letters[a]) + L"フレーム";
        c.push_back(Control(CK::Static, 0xFFFF, title, x, 8, 76, 10));
        c.push_back(Control(CK::ListBox, ids.lists[a], L"", x, 20, 76, 110, WS_VSCROLL | WS_TABSTOP));
        c.push_back(Control(CK::Edit, ids.edits[a], L"", x, 134, 46, 12, ES_AUTOHSCROLL | WS_TABSTOP));
        c.push_back(Control(CK::PushButton, ids.buttons[a], L"変更", x + 48, 133, 28, 14, WS_TABSTOP));
    }
    const int width = 8 + ids.axisCount * kFrameColumnWidth;
    c.push_back(Control(CK::Static, 0xFFFF, ids.hint, 8, 154, width - 16, 10));
    c.push_back(tmpl::Ok(width - 114, 170));
    c.push_back(tmpl::Cancel(width - 58, 170));
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"フレーム名称", CSize(width, 190), std::move(c)));
}

} // namespace zuvui

CFrameNameDlg::CFrameNameDlg(CString (*names)[kFrameCount], int tables, CWnd* parent)
    : CDialog(RegisteredIds<FrameNameDlgIds>().templateId, parent), m_names(names), m_nTables(tables)
{
}

// Only axes present both in the caller's tables and in the registered layout are handled, so no
// list or edit beyond either count is touched.
int CFrameNameDlg::AxisCount() const { return std::min(m_nTables, RegisteredIds<FrameNameDlgIds>().axisCount); }

void CFrameNameDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    const FrameNameDlgIds& ids = RegisteredIds<FrameNameDlgIds>();
    for (int a = 0; a < AxisCount(); ++a) {
        // The lambdas capture a by value, so each handler keeps its own axis.
        map.OnNotify(ids.lists[a], LBN_SELCHANGE, [this, a] { OnSelChange(a); });
        map.OnNotify(ids.lists[a], LBN_DBLCLK, [this, a] { OnDoubleClick(a); });
        map.On(ids.buttons[a], [this, a] { OnChange(a); });
    }
}

BOOL CFrameNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const FrameNameDlgIds& ids = RegisteredIds<FrameNameDlgIds>();
    for (int a = 0; a < AxisCount(); ++a)
        if (auto* list = GetDlgItemAs<CListBox>(ids.lists[a]))
            for (int i = 0; i < kFrameCount; ++i)
                list->AddString(m_names[a][i]);
    return TRUE;
}

void CFrameNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const FrameNameDlgIds& ids = RegisteredIds<FrameNameDlgIds>();
    for (int a = 0; a < AxisCount(); ++a) {
        DDX_Text(pDX, ids.edits[a], m_strEdit[a]);
        DDV_TextLength(pDX, m_strEdit[a], kNameLength);
    }
}

void CFrameNameDlg::OnSelChange(int axis)
{
    auto* list = GetDlgItemAs<CListBox>(RegisteredIds<FrameNameDlgIds>().lists[axis]);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel == LB_ERR)
        return;
    m_strEdit[axis] = list->GetTextValue(sel);
    SetDlgItemText(RegisteredIds<FrameNameDlgIds>().edits[axis], m_strEdit[axis]);
}

void CFrameNameDlg::OnChange(int axis)
{
    // A name too long is refused here as on OK.
    if (!UpdateData(TRUE))
        return;
    auto* list = GetDlgItemAs<CListBox>(RegisteredIds<FrameNameDlgIds>().lists[axis]);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel == LB_ERR)
        return;
    // The list box has no replace operation: the entry is deleted, the new text is inserted at the
    // same index and then selected again.
    list->DeleteString(static_cast<UINT>(sel));
    list->InsertString(sel, m_strEdit[axis]);
    list->SetCurSel(sel);
}

void CFrameNameDlg::OnDoubleClick(int axis)
{
    const FrameNameDlgIds& ids = RegisteredIds<FrameNameDlgIds>();
    auto* list = GetDlgItemAs<CListBox>(ids.lists[axis]);
    const int sel = list ? list->GetCurSel() : LB_ERR;
    if (sel == LB_ERR)
        return;
    list->DeleteString(static_cast<UINT>(sel));
    // The default name is the axis letter followed by the zero-based index: letter A at index 2
    // gives "A2".
    list->InsertString(sel, CString::Formatted(L"%c%i", ids.letters[axis], sel));
    list->SetCurSel(sel);
    // This also copies the restored name into the edit.
    OnSelChange(axis);
}

void CFrameNameDlg::OnOK()
{
    // Both edits are checked before any name is written: a refused edit
    // keeps the dialog open and the names as they were.
    if (!UpdateData(TRUE))
        return;
    const FrameNameDlgIds& ids = RegisteredIds<FrameNameDlgIds>();
    for (int a = 0; a < AxisCount(); ++a) {
        auto* list = GetDlgItemAs<CListBox>(ids.lists[a]);
        if (!list)
            continue;
        // Names are cut to kNameLength, and the count check guards against a list with fewer than
        // kFrameCount entries.
        for (int i = 0; i < kFrameCount && i < list->GetCount(); ++i)
            m_names[a][i] = list->GetTextValue(i).Left(kNameLength);
    }
    EndDialog(IDOK);
}
