/*
 * Reads the main menu template registered under IDR_MAINFRAME, either to list the command ids a
 * toolbar may hold or to strip a command's item text for display, and splits the toolbar titles
 * out of one comma-separated string. Other functions hand out the item lists for the bars, looks
 * and grid menus and the key table the programs share. The Register functions put the grid's
 * context menu, keys and cursor, the standard toolbar and the print preview bar into the
 * framework's resource registry. Until a main menu is registered, the menu reads work on an empty
 * list and return nothing.
 */
#include "zuv_ui/FrameResources.h"

#include "framework/base/StringTable.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "framework/ui/Print.h"
#include "zuv_ui/GridCommands.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

#include <algorithm>
#include <functional>

namespace zuvui {

namespace {

const std::vector<MenuTemplate>& MainMenu()
{
    // A static empty list, so the returned reference stays valid when no main menu is registered.
    static const std::vector<MenuTemplate> none;
    const std::vector<MenuTemplate>* menu = FindMenuTemplate(IDR_MAINFRAME);
    return menu ? *menu : none;
}

} // namespace

std::vector<CString> ToolbarTitles()
{
    CString list;
    FindResString(strid::kBarNames, list);
    std::vector<CString> titles;
    CString item;
    // The loop runs one step past the end so that the last item is pushed without a closing comma;
    // "A,B" gives "A" and "B".
    for (int i = 0; i <= list.GetLength(); ++i) {
        if (i == list.GetLength() || list[i] == L',') {
            titles.push_back(item);
            item.Empty();
        } else {
            item += list[i];
        }
    }
    return titles;
}

std::vector<UINT> CustomizableCommands()
{
    std::vector<UINT> ids;
    std::function<void(const std::vector<MenuTemplate>&)> walk = [&](const std::vector<MenuTemplate>& items) {
        for (const MenuTemplate& m : items) {
            // Popups are walked recursively and only leaf items are collected, in menu order,
            // skipping id 0 and the recent-file range.
            if (!m.items.empty())
                walk(m.items);
            else if (m.id != 0 && (m.id < ID_FILE_MRU_FIRST || m.id > ID_FILE_MRU_LAST) &&
                     std::find(ids.begin(), ids.end(), m.id) == ids.end()) // copy and paste stand twice
                ids.push_back(m.id);
        }
    };
    walk(MainMenu());
    return ids;
}

CString CommandMenuText(UINT id)
{
    std::function<const MenuTemplate*(const std::vector<MenuTemplate>&)> find =
        [&](const std::vector<MenuTemplate>& items) -> const MenuTemplate* {
        for (const MenuTemplate& m : items) {
            if (m.items.empty()) {
                if (m.id == id)
                    return &m;
            } else if (const MenuTemplate* inner = find(m.items)) {
                return inner;
            }
        }
        return nullptr;
    };
    // Id 0 is never searched for; it gives an empty text at once, as does an id the menu lacks.
    const MenuTemplate* item = id != 0 ? find(MainMenu()) : nullptr;
    if (!item)
        return CString();
    CString text = item->text;
    // The key text after a tab is only display, so it is cut first; the "..." and mnemonic checks
    // then see the end of the label itself.
    if (const int tab = text.Find(L'\t'); tab >= 0)
        text = text.Left(tab);
    if (text.Right(3) == L"...")
        text = text.Left(text.GetLength() - 3);
    // "(&O)" goes whole; a mnemonic inside the text loses its "&".
    if (const int open = text.Find(L"(&"); open >= 0 && text.Right(1) == L")")
        text = text.Left(open);
    text.Remove(L'&');
    return text;
}

std::vector<MenuTemplate> BarsMenuItems()
{
    return {
        MenuPopup(L"ツール バー(&T)", {MenuItem(L"標準", AFX_IDW_TOOLBAR), MenuItem(L"表示", ID_VIEW_DISPLAYBAR),
                                        MenuItem(L"ツール１", ID_VIEW_TOOLBAR1), MenuItem(L"ツール２", ID_VIEW_TOOLBAR2),
                                        MenuItem(L"ビュー", ID_VIEW_VIEWBAR), MenuItem(L"ファンクション", ID_VIEW_FUNCTIONBAR),
                                        MenuSeparator(), MenuItem(L"カスタマイズ...", ID_VIEW_CUSTOMIZE)}),
        MenuItem(L"ステータス バー(&S)", AFX_IDW_STATUS_BAR),
    };
}

std::vector<MenuTemplate> LookMenuItems()
{
    return {
        MenuItem(L"Windows 2000(&2)", 450),    MenuItem(L"Office XP(&X)", 451),
        MenuItem(L"Windows XP(&W)", 452),      MenuItem(L"Office 2003(&3)", 453),
        MenuItem(L"Visual Studio 200&5", 454), MenuItem(L"Visual Studio 200&8", 455),
        MenuPopup(L"Office 2007(&O)", {MenuItem(L"ブルー スタイル(&B)", 460), MenuItem(L"ブラック スタイル(&L)", 461),
                                       MenuItem(L"シルバー スタイル(&S)", 462), MenuItem(L"アクア スタイル(&A)", 463)}),
        MenuItem(L"Windows 7(&D)", 464),
    };
}

std::vector<MenuTemplate> GridMenuItems()
{
    using namespace gridcmd;
    // The key names after the tabs only show the keys; the Ctrl key table in RegisterGridResources
    // is what makes them work, so a key changed in one must be changed in the other.
    return {MenuItem(L"新規データ", kNewRow),
            MenuItem(L"行挿入\tCtrl+Insert", kInsertRows),
            MenuItem(L"行削除\tCtrl+Delete", kDeleteRows),
            MenuSeparator(),
            MenuItem(L"データ選択\tCtrl+A", kSelectElements),
            MenuItem(L"ダイアログ編集\tCtrl+E", kEditRow),
            MenuItem(L"列ソート", kSortColumn),
            MenuItem(L"上へ\tCtrl+Up", kMoveRowUp),
            MenuItem(L"下へ\tCtrl+Down", kMoveRowDown),
            MenuSeparator(),
            MenuItem(L"コピーして追加", kCopyAppendRows),
            MenuItem(L"コピー(&C)\tCtrl+C", ID_EDIT_COPY),
            MenuItem(L"貼り付け(&P)\tCtrl+V", ID_EDIT_PASTE),
            MenuItem(L"ヘルプ", kHelp)};
}

void RegisterGridResources(std::vector<MenuTemplate> nodeMenu, std::vector<MenuTemplate> memberMenu,
                           std::vector<MenuTemplate> labelMenu)
{
    using namespace gridcmd;
    // The popups stand at positions 0 to 3 in this order; NODE, MEMB and LABEL take positions 1, 2
    // and 3, the places TrackSelectionMenu in the graphic view indexes for a menu of this shape.
    RegisterMenu(IDR_GRIDMENU,
                 {MenuPopup(L"GRID", GridMenuItems()), MenuPopup(L"NODE", std::move(nodeMenu)),
                  MenuPopup(L"MEMB", std::move(memberMenu)), MenuPopup(L"LABEL", std::move(labelMenu))});
    // Each entry is Ctrl plus a virtual-key code; for letters the code is the uppercase character,
    // so 'E' means Ctrl+E.
    const BYTE c = FVIRTKEY | FCONTROL;
    RegisterAccelerators(IDR_GRIDKEYS, {{c, VK_DOWN, kMoveRowDown},
                                        {c, 'E', kEditRow},
                                        {c, 'A', kSelectElements},
                                        {c, VK_UP, kMoveRowUp},
                                        {c, VK_DELETE, kDeleteRows},
                                        {c, VK_INSERT, kInsertRows}});
    // The grid's cursor id is mapped to the system cross cursor.
    RegisterCursor(IDC_GRIDCURSOR, IDC_CROSS);
}

std::vector<Accelerator> SharedAccelerators()
{
    // c marks a Ctrl combination and v a plain virtual key; Shift+F1 is spelled out in its own
    // entry.
    const BYTE c = FVIRTKEY | FCONTROL;
    const BYTE v = FVIRTKEY;
    return {
        {c, 'N', ID_FILE_NEW},         {c, 'O', ID_FILE_OPEN},  {c, 'S', ID_FILE_SAVE},
        {c, 'P', ID_FILE_PRINT},       {c, 'Z', ID_EDIT_UNDO},  {c, 'Y', ID_EDIT_REDO},
        {c, 'X', ID_EDIT_CUT},         {c, 'C', ID_EDIT_COPY},  {c, 'V', ID_EDIT_PASTE},
        {v, VK_F1, ID_HELP},           {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
        {v, VK_F2, ID_GRID_DATA_CHANGE}, {v, VK_F5, ID_CALC_STRESS}, {v, VK_F6, ID_CALC_DATA_CHECK},
    };
}

void RegisterStandardToolbar(UINT pageSetupCommand)
{
    // S puts a gap between button groups; the page setup button uses the command id the caller
    // passes in.
    constexpr UINT S = ID_SEPARATOR;
    RegisterToolbar(IDR_MAINTOOLBAR, {{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, S, ID_EDIT_CUT, ID_EDIT_COPY,
                                       ID_EDIT_PASTE, S, ID_EDIT_UNDO, ID_EDIT_REDO, S, ID_FILE_PRINT, pageSetupCommand,
                                       ID_FILE_PRINT_PREVIEW, S, ID_APP_ABOUT, ID_HELP_FINDER, ID_CONTEXT_HELP}});
}

void RegisterPreviewBar(UINT pageSetupCommand)
{
    using CK = ControlKind;
    DialogTemplate t;
    t.id = IDD_PREVIEWBAR;
    t.size = CSize(420, 16);
    // Buttons sit in one row, each placed 2 units after the end of the one before (0+46 → 48,
    // 48+50 → 100); the last ends at 402, inside the 420-wide bar.
    t.controls = {Control(CK::PushButton, AFX_ID_PREVIEW_PRINT, L"印刷(&P)", 0, 0, 46, 14),
                  Control(CK::PushButton, pageSetupCommand, L"ページ設定", 48, 0, 50, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_NEXT, L"次ページ(&N)", 100, 0, 50, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_PREV, L"前ページ(&V)", 152, 0, 50, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_NUMPAGE, L"2 ページ(&T)", 204, 0, 50, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_ZOOMIN, L"拡大(&I)", 256, 0, 46, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_ZOOMOUT, L"縮小(&O)", 304, 0, 46, 14),
                  Control(CK::PushButton, AFX_ID_PREVIEW_CLOSE, L"閉じる(&C)", 352, 0, 50, 14)};
    // The template is registered first, then the preview is pointed at its id.
    RegisterDialogTemplate(t);
    SetPreviewToolbarTemplate(IDD_PREVIEWBAR);
}

} // namespace zuvui

void FillComboFromList(CComboBox& combo, unsigned listId)
{
    ChoiceList items;
    // Items are appended in list order to whatever the combo already holds; nothing is cleared
    // first.
    LoadResStringList(listId, items);
    for (const CString& item : items.items)
        combo.AddString(item);
}
