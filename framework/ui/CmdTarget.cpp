/*
 * Keeps per-object handler tables and dispatches commands and update-UI requests through them.
 * Registering a handler appends an entry to one of three vectors. Each Find walks its vector from
 * the end, so the latest declaration covering an id wins. CCmdTarget builds its map lazily through
 * the virtual DeclareCommands. DoUpdate asks a target for an item's state and falls back to
 * whether a command handler exists, and UpdateMenuItems applies that state to each menu item,
 * deciding a submenu entry by whether any item nested in it would be enabled.
 */
#include "framework/ui/CmdTarget.h"

#include "framework/ui/Menu.h"

void CommandMap::On(UINT id, std::function<void()> handler)
{
    // A single id is stored as the range id..id with code CN_COMMAND; the wrapper drops the id
    // argument that the stored handler type receives.
    m_commands.push_back({id, id, CN_COMMAND, [h = std::move(handler)](UINT) { h(); }});
}

void CommandMap::OnRange(UINT first, UINT last, CommandHandler handler)
{
    m_commands.push_back({first, last, CN_COMMAND, std::move(handler)});
}

void CommandMap::OnNotify(UINT id, int code, std::function<void()> handler)
{
    m_commands.push_back({id, id, code, [h = std::move(handler)](UINT) { h(); }});
}

void CommandMap::OnNotifyRange(UINT first, UINT last, int code, CommandHandler handler)
{
    m_commands.push_back({first, last, code, std::move(handler)});
}

void CommandMap::OnUpdate(UINT id, UpdateHandler handler) { m_updates.push_back({id, id, std::move(handler)}); }

void CommandMap::OnUpdateRange(UINT first, UINT last, UpdateHandler handler)
{
    m_updates.push_back({first, last, std::move(handler)});
}

void CommandMap::OnMessage(UINT message, MessageHandler handler) { m_messages.push_back({message, std::move(handler)}); }

const CommandMap::CommandHandler* CommandMap::FindCommand(UINT id, int code) const
{
    // Reverse search: with a base range 100..110 declared before a derived On(105), id 105 finds
    // the derived handler while 104 still reaches the base range.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        if (it->code == code && id >= it->first && id <= it->last)
            return &it->handler;
    return nullptr;
}

const CommandMap::UpdateHandler* CommandMap::FindUpdate(UINT id) const
{
    for (auto it = m_updates.rbegin(); it != m_updates.rend(); ++it)
        if (id >= it->first && id <= it->last)
            return &it->handler;
    return nullptr;
}

const CommandMap::MessageHandler* CommandMap::FindMessage(UINT message) const
{
    for (auto it = m_messages.rbegin(); it != m_messages.rend(); ++it)
        if (it->message == message)
            return &it->handler;
    return nullptr;
}

CCmdTarget::~CCmdTarget() = default;

CommandMap& CCmdTarget::GetCommandMap()
{
    // Built on first call, after construction has finished, so the virtual DeclareCommands reaches
    // the most derived class's override.
    if (!m_map) {
        m_map = std::make_unique<CommandMap>();
        DeclareCommands(*m_map);
    }
    return *m_map;
}

bool CCmdTarget::DispatchOwnCommand(UINT id, int code, CCmdUI* ui, bool probe)
{
    CommandMap& map = GetCommandMap();
    if (code == CN_UPDATE_COMMAND_UI) {
        const CommandMap::UpdateHandler* h = map.FindUpdate(id);
        if (!h)
            return false;
        if (probe)
            return true;
        if (ui) {
            // Cleared before the call, so only a handler that calls ContinueRouting makes this
            // return false and lets the caller offer the update to further targets.
            ui->m_bContinueRouting = false;
            (*h)(ui);
            return !ui->m_bContinueRouting;
        }
        return true;
    }
    const CommandMap::CommandHandler* h = map.FindCommand(id, code);
    if (!h)
        return false;
    if (!probe) {
        // The handler may replace this object's map (it never does so in
        // practice), so call a copy.
        CommandMap::CommandHandler call = *h;
        call(id);
    }
    return true;
}

bool CCmdTarget::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) { return DispatchOwnCommand(id, code, ui, probe); }

void CCmdUI::Enable(BOOL on) { m_enabled = on != FALSE; }
void CCmdUI::SetCheck(int check) { m_check = check; }
void CCmdUI::SetRadio(BOOL on) { m_radio = on != FALSE; }
void CCmdUI::SetText(const wchar_t* text) { m_text = CString(text); }

bool CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    if (!target)
        return false;
    if (target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, false))
        return true;
    // Applies only when no handler set a state: the item becomes enabled exactly when a probe
    // finds a command handler for it; a state already set is kept.
    if (disableIfNoHandler && !m_enabled)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, true) ? TRUE : FALSE);
    return false;
}

namespace {

// Whether an item of the popup would be enabled, by its update handler (or
// its command handler, or its present state); a popup inside counts by its
// own items. The menu is not changed.
bool AnyItemEnabled(CMenu& popup, CCmdTarget& target)
{
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT id = popup.GetMenuItemID(i);
        if (id == 0)
            continue; // separator
        // An id of (UINT)-1 marks an item that opens a submenu; it counts as enabled when some
        // item within it is, at any depth.
        if (id == static_cast<UINT>(-1)) {
            CMenu* sub = popup.GetSubMenu(i);
            if (sub && AnyItemEnabled(*sub, target))
                return true;
            continue;
        }
        CCmdUI ui;
        ui.m_nID = id;
        // Ids in the system range are not greyed for lack of a handler; if nothing set a state,
        // the menu's present flags decide.
        ui.DoUpdate(&target, id < ID_FIRST_SYSTEM_COMMAND);
        const bool enabled = ui.m_enabled ? *ui.m_enabled
                                          : !(popup.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) &
                                              (MF_GRAYED | MF_DISABLED));
        if (enabled)
            return true;
    }
    return false;
}

} // namespace

void UpdateMenuItems(CMenu& popup, CCmdTarget& target)
{
    int count = popup.GetMenuItemCount();
    for (int i = 0; i < count; ++i) {
        UINT id = popup.GetMenuItemID(i);
        if (id == 0)
            continue; // separator
        if (id == static_cast<UINT>(-1)) {
            // A popup is enabled when any of its items is: an item that
            // cannot run (the first one, say) leaves its neighbours
            // reachable. An empty popup keeps its state.
            CMenu* sub = popup.GetSubMenu(i);
            if (!sub || sub->GetMenuItemCount() == 0)
                continue;
            popup.EnableMenuItem(static_cast<UINT>(i),
                                 MF_BYPOSITION | (AnyItemEnabled(*sub, target) ? MF_ENABLED : MF_GRAYED));
            continue;
        }
        // The menu, position and count let a handler see which item it updates; ApplyCmdUI then
        // writes the collected states to position i.
        CCmdUI ui;
        ui.m_pMenu = &popup;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(count);
        ui.m_nID = id;
        ui.DoUpdate(&target, id < ID_FIRST_SYSTEM_COMMAND);
        popup.ApplyCmdUI(static_cast<UINT>(i), ui);
    }
}
