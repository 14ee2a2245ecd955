#include "framework/ui/Menu.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/UiBackend.h"
#include "framework/ui/Wnd.h"

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

void CMenu::Touch()
{
    for (CMenu* m = this; m; m = m->m_parent)
        ++m->m_revision;
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    const std::vector<MenuTemplate>* t = FindMenuTemplate(resourceId);
    if (!t)
        return FALSE;
    LoadFromTemplate(*t);
    return TRUE;
}

void CMenu::LoadFromTemplate(const std::vector<MenuTemplate>& items)
{
    m_items.clear();
    m_loaded = true;
    for (const MenuTemplate& t : items) {
        Item item;
        item.text = t.text;
        item.id = t.id;
        item.flags = t.flags & (MF_GRAYED | MF_CHECKED | MFT_RADIOCHECK);
        if (!t.items.empty()) {
            item.flags |= MF_POPUP;
            item.id = static_cast<UINT>(-1);
            item.popup = std::make_unique<CMenu>();
            item.popup->LoadFromTemplate(t.items);
            item.popup->m_parent = this;
        } else if (t.text.IsEmpty() && t.id == 0) {
            item.flags |= MF_SEPARATOR;
        }
        m_items.push_back(std::move(item));
    }
    Touch();
}

BOOL CMenu::CreatePopupMenu()
{
    m_items.clear();
    m_loaded = true;
    Touch();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    m_items.clear();
    m_loaded = false;
    Touch();
    return TRUE;
}

const CMenu::Item* CMenu::GetItem(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size()))
        return nullptr;
    return &m_items[static_cast<size_t>(position)];
}

UINT CMenu::GetMenuItemID(int position) const
{
    const Item* item = GetItem(position);
    if (!item)
        return static_cast<UINT>(-1);
    if (item->flags & MF_POPUP)
        return static_cast<UINT>(-1);
    if (item->flags & MF_SEPARATOR)
        return 0;
    return item->id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const Item* item = GetItem(position);
    return item ? item->popup.get() : nullptr;
}

CMenu::Item* CMenu::Locate(UINT idOrPosition, UINT flags, CMenu** owner)
{
    if (flags & MF_BYPOSITION) {
        if (idOrPosition >= m_items.size())
            return nullptr;
        if (owner)
            *owner = this;
        return &m_items[idOrPosition];
    }
    for (Item& item : m_items) {
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == idOrPosition) {
            if (owner)
                *owner = this;
            return &item;
        }
        if (item.popup)
            if (Item* found = item.popup->Locate(idOrPosition, flags, owner))
                return found;
    }
    return nullptr;
}

const CMenu::Item* CMenu::Locate(UINT idOrPosition, UINT flags) const
{
    return const_cast<CMenu*>(this)->Locate(idOrPosition, flags, nullptr);
}

int CMenu::GetMenuString(UINT idOrPosition, CString& text, UINT flags) const
{
    const Item* item = Locate(idOrPosition, flags);
    text = item ? item->text : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const
{
    const Item* item = Locate(idOrPosition, flags);
    if (!item)
        return static_cast<UINT>(-1);
    return item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MFT_RADIOCHECK);
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const wchar_t* text)
{
    return InsertMenu(static_cast<UINT>(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::AppendPopup(const wchar_t* text, std::unique_ptr<CMenu> popup)
{
    if (!popup)
        return FALSE;
    Item item;
    item.id = static_cast<UINT>(-1);
    item.flags = MF_POPUP;
    item.text = text ? text : L"";
    popup->m_parent = this;
    item.popup = std::move(popup);
    m_items.push_back(std::move(item));
    m_loaded = true;
    Touch();
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT id, const wchar_t* text)
{
    Item item;
    item.id = id;
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MFT_RADIOCHECK);
    item.text = text ? text : L"";
    if (item.flags & MF_SEPARATOR)
        item.id = 0;
    size_t at = m_items.size();
    if (flags & MF_BYPOSITION) {
        if (position < m_items.size())
            at = position;
    } else {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].id == position && !(m_items[i].flags & MF_POPUP)) {
                at = i;
                break;
            }
    }
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    m_loaded = true;
    Touch();
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT idOrPosition, UINT flags, UINT newId, const wchar_t* text)
{
    CMenu* owner = nullptr;
    Item* item = Locate(idOrPosition, flags, &owner);
    if (!item)
        return FALSE;
    if (!(item->flags & MF_POPUP))
        item->id = newId;
    UINT keep = item->flags & MF_POPUP;
    item->flags = keep | (flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MFT_RADIOCHECK));
    if (text)
        item->text = text;
    owner->Touch();
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT idOrPosition, UINT flags)
{
    CMenu* owner = nullptr;
    Item* item = Locate(idOrPosition, flags, &owner);
    if (!item)
        return FALSE;
    auto index = item - owner->m_items.data();
    owner->m_items.erase(owner->m_items.begin() + index);
    owner->Touch();
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT enable)
{
    CMenu* owner = nullptr;
    Item* item = Locate(idOrPosition, enable, &owner);
    if (!item)
        return static_cast<UINT>(-1);
    UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    UINT next = enable & (MF_GRAYED | MF_DISABLED);
    if (previous != next) {
        item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | next;
        owner->Touch();
    }
    return previous;
}

UINT CMenu::CheckMenuItem(UINT idOrPosition, UINT check)
{
    CMenu* owner = nullptr;
    Item* item = Locate(idOrPosition, check, &owner);
    if (!item)
        return static_cast<UINT>(-1);
    UINT previous = item->flags & MF_CHECKED;
    UINT next = check & MF_CHECKED;
    if (previous != next || (item->flags & MFT_RADIOCHECK)) {
        item->flags = (item->flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | next;
        owner->Touch();
    }
    return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT itemId, UINT flags)
{
    bool found = false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        if (item.flags & (MF_POPUP | MF_SEPARATOR))
            continue;
        UINT key = (flags & MF_BYPOSITION) ? static_cast<UINT>(i) : item.id;
        if (key < first || key > last)
            continue;
        if (key == itemId) {
            item.flags |= MF_CHECKED | MFT_RADIOCHECK;
            found = true;
        } else {
            item.flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
        }
    }
    Touch();
    return found ? TRUE : FALSE;
}

BOOL CMenu::SetMenuItemText(UINT idOrPosition, const wchar_t* text, UINT flags)
{
    CMenu* owner = nullptr;
    Item* item = Locate(idOrPosition, flags, &owner);
    if (!item)
        return FALSE;
    CString next = text ? text : L"";
    if (item->text != next) {
        item->text = next;
        owner->Touch();
    }
    return TRUE;
}

void CMenu::ApplyCmdUI(UINT position, const CCmdUI& ui)
{
    if (ui.m_enabled)
        EnableMenuItem(position, MF_BYPOSITION | (*ui.m_enabled ? MF_ENABLED : MF_GRAYED));
    if (ui.m_radio) {
        Item* item = Locate(position, MF_BYPOSITION);
        if (item) {
            UINT before = item->flags;
            item->flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
            if (*ui.m_radio)
                item->flags |= MF_CHECKED | MFT_RADIOCHECK;
            if (before != item->flags)
                Touch();
        }
    }
    if (ui.m_check)
        CheckMenuItem(position, MF_BYPOSITION | (*ui.m_check ? MF_CHECKED : MF_UNCHECKED));
    if (ui.m_text)
        SetMenuItemText(position, *ui.m_text, MF_BYPOSITION);
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner)
{
    if (owner)
        owner->OnInitMenuPopup(this, 0, FALSE);
    UINT chosen = GetUiBackend().TrackPopupMenu(*this, flags, CPoint(x, y), owner);
    if (chosen == 0)
        return 0;
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (owner)
        owner->OnCommand(chosen, CN_COMMAND, nullptr);
    return TRUE;
}
