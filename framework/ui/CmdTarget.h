// Command targets: objects that take commands by id (menus, accelerators,
// toolbar buttons, control notifications) and decide the state of the items
// that send them (update-UI).
//
// A class declares its handlers in DeclareCommands, calling its base class
// first; a later declaration for the same id and code wins over an earlier
// one, so a derived class overrides its base:
//
//     void CMainFrame::DeclareCommands(CommandMap& map)
//     {
//         CFrameWnd::DeclareCommands(map);
//         map.On(ID_SELECT_MODE, [this] { OnSelectMode(); });
//         map.OnUpdate(ID_SELECT_MODE, [this](CCmdUI* ui) { ui->SetCheck(m_mode == 1); });
//         map.OnRange(450, 464, [this](UINT id) { OnApplicationLook(id); });
//         map.OnNotify(40001, CBN_SELCHANGE, [this] { OnViewpointSelChange(); });
//         map.OnMessage(WM_APP, [this](WPARAM w, LPARAM l) { return OnCursorPos(w, l); });
//     }
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/ui/UiTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCmdUI;
class CMenu;
class CWnd;

class CommandMap {
public:
    using CommandHandler = std::function<void(UINT id)>;
    using UpdateHandler = std::function<void(CCmdUI* ui)>;
    using MessageHandler = std::function<LRESULT(WPARAM wParam, LPARAM lParam)>;

    // A command (menu, key, toolbar button, button click: code 0).
    void On(UINT id, std::function<void()> handler);
    void OnRange(UINT first, UINT last, CommandHandler handler);
    // A notification of a control (CBN_SELCHANGE, EN_CHANGE, LBN_DBLCLK ...).
    void OnNotify(UINT id, int code, std::function<void()> handler);
    void OnNotifyRange(UINT first, UINT last, int code, CommandHandler handler);
    // The state of the items that send the command.
    void OnUpdate(UINT id, UpdateHandler handler);
    void OnUpdateRange(UINT first, UINT last, UpdateHandler handler);
    // A message posted or sent by number (WM_APP ...).
    void OnMessage(UINT message, MessageHandler handler);

    // Member-function forms: map.On(ID_X, this, &CMyView::OnX).
    template <class T>
    void On(UINT id, T* object, void (T::*fn)())
    {
        On(id, [object, fn] { (object->*fn)(); });
    }
    template <class T>
    void OnUpdate(UINT id, T* object, void (T::*fn)(CCmdUI*))
    {
        OnUpdate(id, [object, fn](CCmdUI* ui) { (object->*fn)(ui); });
    }

    // Lookups; the latest matching declaration.
    const CommandHandler* FindCommand(UINT id, int code) const;
    const UpdateHandler* FindUpdate(UINT id) const;
    const MessageHandler* FindMessage(UINT message) const;

private:
    struct CommandEntry {
        UINT first, last;
        int code;
        CommandHandler handler;
    };
    struct UpdateEntry {
        UINT first, last;
        UpdateHandler handler;
    };
    struct MessageEntry {
        UINT message;
        MessageHandler handler;
    };
    std::vector<CommandEntry> m_commands;
    std::vector<UpdateEntry> m_updates;
    std::vector<MessageEntry> m_messages;
};

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Offers a command (code CN_COMMAND or a notification code) or its
    // update (CN_UPDATE_COMMAND_UI with ui) to this target and those it
    // routes to. With probe set nothing runs: the answer tells whether a
    // handler exists. True when a handler took it.
    virtual bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe);

    // The handlers of this object, declared on first use.
    CommandMap& GetCommandMap();

protected:
    virtual void DeclareCommands(CommandMap& /*map*/) {}
    // This object's own handlers only.
    bool DispatchOwnCommand(UINT id, int code, CCmdUI* ui, bool probe);

private:
    std::unique_ptr<CommandMap> m_map;
};

// The state an update handler gives the items of one command: a menu item, a
// toolbar button or combo box, a status-bar pane. The caller applies what the
// handler set.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;           // position in its menu, bar or pane list
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;    // the menu of a menu item
    CWnd* m_pOther = nullptr;    // the bar of a button or pane
    bool m_bContinueRouting = false;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1); // 0, 1, 2 (indeterminate)
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(const wchar_t* text);
    void ContinueRouting() { m_bContinueRouting = true; }

    // Asks target for the state; without an update handler the item is
    // enabled exactly when a command handler exists (disableIfNoHandler), or
    // left as it is. True when an update handler answered.
    bool DoUpdate(CCmdTarget* target, bool disableIfNoHandler);

    // What the handlers set (nothing set: unchanged).
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    std::optional<bool> m_radio;
    std::optional<CString> m_text;
};

// Runs the update handlers of every item of a popup menu through target and
// applies the states to the menu: separators are skipped; an item that opens
// a submenu is enabled when any item of the submenu (or of a submenu in it)
// would be; other items below the system range are greyed when no handler
// takes them.
void UpdateMenuItems(CMenu& popup, CCmdTarget& target);
