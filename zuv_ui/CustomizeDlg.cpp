/*
 * Keeps the user toolbars in the profile and edits them in a dialog. Loading reads up to ten bars
 * and drops commands that are no longer offered; saving writes the count, then each name and a
 * comma list of ids. The dialog edits m_bars in memory, and its three list boxes are refreshed
 * from it: FillToolbars calls FillButtons, which calls UpdateButtons to enable the four buttons.
 * The profile is written only on OK.
 */
#include "zuv_ui/CustomizeDlg.h"

#include "framework/base/Profile.h"
#include "framework/base/StringTable.h"
#include "framework/base/TextUtil.h"
#include "zuv_ui/FrameResources.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

#include <algorithm>

using namespace zuvui;

namespace {

const wchar_t* const kSection = L"UserToolbars";

// The name of a command as its tooltip gives it, else as its menu item.
CString CommandName(UINT id)
{
    CString text;
    // With no string resource, the menu text is used; otherwise only the part after the first
    // newline is kept, so "A\nB" gives "B".
    if (!FindResString(id, text))
        return CommandMenuText(id);
    const int nl = text.Find(L'\n');
    return nl >= 0 ? text.Mid(nl + 1) : text;
}

bool Offered(UINT id)
{
    // The offered list is built again on each call, and the id is found by a linear search.
    const std::vector<UINT> offered = CustomizableCommands();
    return std::find(offered.begin(), offered.end(), id) != offered.end();
}

} // namespace

std::vector<UserToolbar> LoadUserToolbarSettings()
{
    std::vector<UserToolbar> bars;
    // The stored count is held to 0..10, so a count of 15 still reads only ten bars.
    const int count = std::clamp(GetProfileInt(kSection, L"Count", 0), 0, kMaxUserToolbars);
    // The keys count from 1: Name1 and Buttons1 hold the first bar.
    for (int i = 1; i <= count; ++i) {
        UserToolbar bar;
        bar.name = GetProfileString(kSection, CString::Formatted(L"Name%i", i));
        std::vector<int> ids;
        ParseInts(GetProfileString(kSection, CString::Formatted(L"Buttons%i", i)), ids);
        // Zero, negative and unoffered ids are dropped; a bar left with no commands is still kept.
        for (int id : ids)
            if (id > 0 && Offered(static_cast<UINT>(id)))
                bar.commands.push_back(static_cast<UINT>(id));
        bars.push_back(std::move(bar));
    }
    return bars;
}

void SaveUserToolbarSettings(const std::vector<UserToolbar>& bars)
{
    // At most ten bars are written, and Count records how many.
    const int count = std::min(static_cast<int>(bars.size()), kMaxUserToolbars);
    WriteProfileInt(kSection, L"Count", count);
    for (int i = 1; i <= count; ++i) {
        const UserToolbar& bar = bars[static_cast<size_t>(i - 1)];
        CString ids;
        for (UINT id : bar.commands)
            ids += CString::Formatted(ids.IsEmpty() ? L"%u" : L",%u", id);
        WriteProfileString(kSection, CString::Formatted(L"Name%i", i), bar.name);
        WriteProfileString(kSection, CString::Formatted(L"Buttons%i", i), ids);
    }
}

CCustomizeDlg::CCustomizeDlg(CWnd* parent) : CDialog(DialogIds().customizeTemplate, parent) {}

void CCustomizeDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_CUSTOM_NEW, [this] { OnNew(); });
    map.On(IDC_CUSTOM_DELETE, [this] { OnDelete(); });
    map.On(IDC_CUSTOM_ADD, [this] { OnAdd(); });
    map.On(IDC_CUSTOM_REMOVE, [this] { OnRemove(); });
    map.OnNotify(IDC_CUSTOM_TOOLBARS, LBN_SELCHANGE, [this] { FillButtons(); });
    map.OnNotify(IDC_CUSTOM_COMMANDS, LBN_SELCHANGE, [this] { UpdateButtons(); });
    map.OnNotify(IDC_CUSTOM_BUTTONS, LBN_SELCHANGE, [this] { UpdateButtons(); });
}

BOOL CCustomizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The bars are read from the profile here and then edited in memory until OK.
    m_bars = LoadUserToolbarSettings();
    m_commands = CustomizableCommands();
    // Row i of the command list is m_commands[i]; OnAdd depends on this.
    if (auto* list = GetDlgItemAs<CListBox>(IDC_CUSTOM_COMMANDS))
        for (UINT id : m_commands)
            list->AddString(CommandName(id));
    FillToolbars(m_bars.empty() ? -1 : 0);
    return TRUE;
}

int CCustomizeDlg::CurrentBar() const
{
    const auto* list = GetDlgItemAs<CListBox>(IDC_CUSTOM_TOOLBARS);
    const int sel = list ? list->GetCurSel() : -1;
    // A selection outside m_bars gives -1, and every caller then does nothing.
    return sel >= 0 && sel < static_cast<int>(m_bars.size()) ? sel : -1;
}

void CCustomizeDlg::FillToolbars(int select)
{
    if (auto* list = GetDlgItemAs<CListBox>(IDC_CUSTOM_TOOLBARS)) {
        list->ResetContent();
        for (const UserToolbar& bar : m_bars)
            list->AddString(bar.name);
        // A select value of -1 leaves no bar selected, so the button list ends up empty.
        list->SetCurSel(select);
    }
    FillButtons();
}

void CCustomizeDlg::FillButtons()
{
    const int bar = CurrentBar();
    if (auto* list = GetDlgItemAs<CListBox>(IDC_CUSTOM_BUTTONS)) {
        list->ResetContent();
        if (bar >= 0)
            for (UINT id : m_bars[static_cast<size_t>(bar)].commands)
                list->AddString(CommandName(id));
    }
    UpdateButtons();
}

void CCustomizeDlg::UpdateButtons()
{
    const int bar = CurrentBar();
    const auto* commands = GetDlgItemAs<CListBox>(IDC_CUSTOM_COMMANDS);
    const auto* buttons = GetDlgItemAs<CListBox>(IDC_CUSTOM_BUTTONS);
    if (CWnd* w = GetDlgItem(IDC_CUSTOM_NEW))
        w->EnableWindow(static_cast<int>(m_bars.size()) < kMaxUserToolbars);
    if (CWnd* w = GetDlgItem(IDC_CUSTOM_DELETE))
        w->EnableWindow(bar >= 0);
    if (CWnd* w = GetDlgItem(IDC_CUSTOM_ADD))
        w->EnableWindow(bar >= 0 && commands && commands->GetCurSel() >= 0);
    if (CWnd* w = GetDlgItem(IDC_CUSTOM_REMOVE))
        w->EnableWindow(bar >= 0 && buttons && buttons->GetCurSel() >= 0);
}

void CCustomizeDlg::OnNew()
{
    // Checked again here because the command can arrive even when the button state is out of date.
    if (static_cast<int>(m_bars.size()) >= kMaxUserToolbars)
        return;
    UserToolbar bar;
    bar.name = GetDlgItemTextValue(IDC_CUSTOM_NAME);
    bar.name.Trim();
    // A blank name gets a number one past the current count: with two bars, the new one is "ユーザー
    // 3".
    if (bar.name.IsEmpty())
        bar.name = CString::Formatted(L"ユーザー %i", static_cast<int>(m_bars.size()) + 1);
    m_bars.push_back(bar);
    FillToolbars(static_cast<int>(m_bars.size()) - 1);
}

void CCustomizeDlg::OnDelete()
{
    const int bar = CurrentBar();
    if (bar < 0)
        return;
    m_bars.erase(m_bars.begin() + bar);
    // After a delete, the first bar is selected rather than the deleted bar's neighbour.
    FillToolbars(m_bars.empty() ? -1 : 0);
}

void CCustomizeDlg::OnAdd()
{
    const int bar = CurrentBar();
    const auto* commands = GetDlgItemAs<CListBox>(IDC_CUSTOM_COMMANDS);
    const int sel = commands ? commands->GetCurSel() : -1;
    if (bar < 0 || sel < 0 || sel >= static_cast<int>(m_commands.size()))
        return;
    // The same command may be added more than once.
    m_bars[static_cast<size_t>(bar)].commands.push_back(m_commands[static_cast<size_t>(sel)]);
    FillButtons();
}

void CCustomizeDlg::OnRemove()
{
    const int bar = CurrentBar();
    const auto* buttons = GetDlgItemAs<CListBox>(IDC_CUSTOM_BUTTONS);
    const int sel = buttons ? buttons->GetCurSel() : -1;
    if (bar < 0 || sel < 0)
        return;
    auto& ids = m_bars[static_cast<size_t>(bar)].commands;
    // FillButtons lists the commands in order, so the row index is the command's index.
    if (sel < static_cast<int>(ids.size()))
        ids.erase(ids.begin() + sel);
    FillButtons();
}

void CCustomizeDlg::OnOK()
{
    // Only OK writes to the profile; Cancel throws the edits away.
    SaveUserToolbarSettings(m_bars);
    EndDialog(IDOK);
}
