#include "zuv_ui/FrameResources.h"

#include "framework/base/StringTable.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

#include <functional>

namespace zuvui {

namespace {

const std::vector<MenuTemplate>& MainMenu()
{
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
            if (!m.items.empty())
                walk(m.items);
            else if (m.id != 0 && (m.id < ID_FILE_MRU_FIRST || m.id > ID_FILE_MRU_LAST))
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
    const MenuTemplate* item = id != 0 ? find(MainMenu()) : nullptr;
    if (!item)
        return CString();
    CString text = item->text;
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

} // namespace zuvui

void FillComboFromList(CComboBox& combo, unsigned listId)
{
    ChoiceList items;
    LoadResStringList(listId, items);
    for (const CString& item : items.items)
        combo.AddString(item);
}
