#include "framework/ui/Resources.h"

#include <map>
#include <mutex>

namespace {

struct Registry {
    std::mutex lock;
    std::map<UINT, std::shared_ptr<const DialogTemplate>> dialogs;
    std::map<UINT, std::shared_ptr<const std::vector<MenuTemplate>>> menus;
    std::map<UINT, std::shared_ptr<const std::vector<Accelerator>>> accelerators;
    std::map<UINT, std::shared_ptr<const ToolbarTemplate>> toolbars;
    std::map<UINT, UINT> cursors;
    std::map<UINT, std::shared_ptr<const CursorPicture>> cursorPictures;
};

Registry& Resources()
{
    static Registry r;
    return r;
}

// Entries are never removed, so a pointer handed out stays valid while a
// later registration of the same id replaces the entry for later lookups.
template <class Map, class Value>
void Put(Map& map, UINT id, Value value)
{
    std::lock_guard<std::mutex> g(Resources().lock);
    auto keep = std::make_shared<const Value>(std::move(value));
    static std::vector<std::shared_ptr<const void>> retired;
    auto it = map.find(id);
    if (it != map.end())
        retired.push_back(it->second);
    map[id] = std::move(keep);
}

template <class Map>
auto Get(Map& map, UINT id) -> decltype(map.begin()->second.get())
{
    std::lock_guard<std::mutex> g(Resources().lock);
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

bool IsStandardCursor(UINT id)
{
    switch (id) {
    case IDC_ARROW: case IDC_IBEAM: case IDC_WAIT: case IDC_CROSS: case IDC_UPARROW: case IDC_SIZENWSE:
    case IDC_SIZENESW: case IDC_SIZEWE: case IDC_SIZENS: case IDC_SIZEALL: case IDC_NO: case IDC_HAND:
        return true;
    default:
        return false;
    }
}

} // namespace

const ControlTemplate* DialogTemplate::Find(UINT controlId) const
{
    for (const ControlTemplate& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

void RegisterDialogTemplate(DialogTemplate dialog)
{
    UINT id = dialog.id;
    Put(Resources().dialogs, id, std::move(dialog));
}

void RegisterMenu(UINT id, std::vector<MenuTemplate> popups) { Put(Resources().menus, id, std::move(popups)); }

void RegisterAccelerators(UINT id, std::vector<Accelerator> table) { Put(Resources().accelerators, id, std::move(table)); }

void RegisterToolbar(UINT id, ToolbarTemplate toolbar) { Put(Resources().toolbars, id, std::move(toolbar)); }

void RegisterCursor(UINT id, UINT standardCursor)
{
    std::lock_guard<std::mutex> g(Resources().lock);
    Resources().cursors[id] = IsStandardCursor(standardCursor) ? standardCursor : IDC_ARROW;
}

void RegisterCursorPicture(UINT id, CursorPicture picture, UINT standardCursor)
{
    RegisterCursor(id, standardCursor);
    Put(Resources().cursorPictures, id, std::move(picture));
}

const CursorPicture* FindCursorPicture(UINT id) { return Get(Resources().cursorPictures, id); }

const DialogTemplate* FindDialogTemplate(UINT id) { return Get(Resources().dialogs, id); }
const std::vector<MenuTemplate>* FindMenuTemplate(UINT id) { return Get(Resources().menus, id); }
const std::vector<Accelerator>* FindAccelerators(UINT id) { return Get(Resources().accelerators, id); }
const ToolbarTemplate* FindToolbarTemplate(UINT id) { return Get(Resources().toolbars, id); }

UINT ResolveCursor(UINT id)
{
    if (IsStandardCursor(id))
        return id;
    std::lock_guard<std::mutex> g(Resources().lock);
    auto it = Resources().cursors.find(id);
    return it == Resources().cursors.end() ? IDC_ARROW : it->second;
}
