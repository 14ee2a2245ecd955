/*
 * Runs the text viewer. OnInitDialog loads the text into the edit with the template's font,
 * centres the dialog on the desktop at m_nWidth by m_nHeight, gives the menu bar's direct commands
 * their state and lays the edit over the client area, which OnSize keeps it filling. The menu
 * commands act on that edit, and save goes through SaveText, which converts the text to CP932
 * before anything is written.
 */
#include "zuv_ui/EditDlg.h"

#include "framework/base/Cp932.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Menu.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

#include <string>

using namespace zuvui;

namespace {

// The viewer's edit in the program's numbering.
UINT TextId() { return DialogIds().viewerText; }

} // namespace

// The system menu is left to the system; any other popup gets each item's state from the window's
// update handlers.
void UpdateMenuPopup(CWnd& wnd, CMenu* popup, UINT, BOOL systemMenu)
{
    if (popup && !systemMenu)
        UpdateMenuItems(*popup, wnd);
}

CEditDlg::CEditDlg() : CDialog(IDD_TEXTVIEWER) {}

void CEditDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(ID_VIEWER_CLOSE, [this] { EndDialog(IDCANCEL); });
    map.On(ID_VIEWER_SAVE, [this] { OnSave(); });
    map.OnUpdate(ID_VIEWER_SAVE, [this](CCmdUI* ui) { ui->Enable(!m_strFileName.IsEmpty()); });
    map.On(ID_VIEWER_SELECT_ALL, [this] { OnSelectAll(); });
    map.On(ID_VIEWER_COPY, [this] { OnCopy(); });
    // Copy is enabled only while the edit has a non-empty selection; without the edit, start and
    // end stay 0 and copy stays grey.
    map.OnUpdate(ID_VIEWER_COPY, [this](CCmdUI* ui) {
        int start = 0, end = 0;
        if (auto* edit = GetDlgItemAs<CEdit>(TextId()))
            edit->GetSel(start, end);
        ui->Enable(start != end);
    });
}

BOOL CEditDlg::OnInitDialog()
{
    if (auto* edit = GetDlgItemAs<CEdit>(TextId())) {
        edit->SetLimitText(kTextLimit);
        edit->SetWindowText(m_strText);
        // The template gives its font size in points and CreatePointFont takes tenths of a point,
        // so a 9-point template font becomes 90.
        if (const DialogTemplate* t = GetTemplate())
            m_font.CreatePointFont(t->fontPoints * 10, t->fontFace);
        edit->SetFont(&m_font, FALSE);
    }
    const CRect desktop = GetUiBackend().GetDesktopRect();
    // Centres the window on the desktop: with a desktop from 0 to 1920 and the default width of
    // 800, left is (1920 - 800 - 0) / 2 = 560.
    const int left = (desktop.right - m_nWidth - desktop.left) / 2;
    const int top = (desktop.bottom - m_nHeight - desktop.top) / 2;
    MoveWindow(left, top, m_nWidth, m_nHeight);
    if (CMenu* menu = GetMenu()) {
        // Commands right in the bar get no update call when a popup opens:
        // they take their state now.
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            const UINT id = menu->GetMenuItemID(i);
            // Separators (ID 0), popups (ID -1) and system commands are skipped, so only the bar's
            // own commands are updated.
            if (id == 0 || id == static_cast<UINT>(-1) || id >= ID_FIRST_SYSTEM_COMMAND)
                continue;
            CCmdUI ui;
            ui.m_nID = id;
            ui.m_pMenu = menu;
            ui.m_nIndex = static_cast<UINT>(i);
            ui.DoUpdate(this, true);
            menu->ApplyCmdUI(static_cast<UINT>(i), ui);
        }
        DrawMenuBar();
    }
    CRect client;
    GetClientRect(&client);
    // Called directly so the edit covers the whole client area now that the window has its final
    // size and menu bar.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    // The caret at the start, nothing selected (copy stays grey until the
    // user selects).
    if (auto* edit = GetDlgItemAs<CEdit>(TextId())) {
        edit->SetFocus();
        edit->SetSel(0, 0);
    }
    // FALSE because the focus was already put on the edit here; TRUE would let the dialog move it
    // to its first control.
    return FALSE;
}

void CEditDlg::OnDestroy()
{
    // The edit lets go of the font before m_font is deleted, so it never holds a deleted font.
    if (CWnd* edit = GetDlgItem(TextId()))
        edit->SetFont(nullptr, FALSE);
    m_font.DeleteObject();
    CDialog::OnDestroy();
}

void CEditDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (CWnd* edit = GetDlgItem(TextId()))
        edit->MoveWindow(0, 0, cx, cy);
}

void CEditDlg::OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu)
{
    UpdateMenuPopup(*this, popup, index, systemMenu);
}

void CEditDlg::OnSelectAll()
{
    if (auto* edit = GetDlgItemAs<CEdit>(TextId())) {
        edit->SetSel(0, -1);
        edit->SetFocus();
    }
}

void CEditDlg::OnCopy()
{
    if (auto* edit = GetDlgItemAs<CEdit>(TextId()))
        edit->Copy();
}

void CEditDlg::OnSave()
{
    if (m_strFileName.IsEmpty())
        return;
    CFileDialog dlg(FALSE, L"txt", m_strFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    L"txt(*.txt)|*.txt|ALL(*.*)|*.*||", this);
    if (dlg.DoModal() == IDOK) {
        CString text;
        if (auto* edit = GetDlgItemAs<CEdit>(TextId()))
            edit->GetWindowText(text);
        SaveText(dlg.GetPathName(), text);
    }
    DrawMenuBar();
}

BOOL CEditDlg::SaveText(const CString& path, const CString& text)
{
    std::string bytes;
    const std::wstring_view whole(text.GetString(), static_cast<size_t>(text.GetLength()));
    // The whole text is converted in one pass; only when that fails is it walked character by
    // character to name the first one that fails.
    if (!cp932::TryFromWide(whole, bytes)) {
        // Name the first character that has no CP932 form.
        CString bad;
        for (size_t i = 0; i < whole.size(); ++i) {
            std::string one;
            if (!cp932::TryFromWide(whole.substr(i, 1), one)) {
                bad = CString(std::wstring(1, whole[i]).c_str());
                break;
            }
        }
        AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgNotCp932), bad), MB_ICONEXCLAMATION);
        return FALSE;
    }
    // TRUE only when WriteReplacing reports success; the lambda writes the text itself, and the
    // file's CP932 encoding converts it.
    return CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932,
                                           [&](CStdioFile& out) { out.WriteString(text); })
               ? TRUE
               : FALSE;
}
