// What the main frame and its dialogs read of the program's resources: the
// toolbars' titles, the commands of the main menu and their texts, and the
// items of a combo box from a list text.
#pragma once

#include "framework/base/String.h"
#include "framework/ui/UiTypes.h"

#include <vector>

class CComboBox;
struct Accelerator;
struct MenuTemplate;

namespace zuvui {

// The titles of the toolbars 106, 107, 108, 109 and 103 (string 2572).
std::vector<CString> ToolbarTitles();

// The command ids a user toolbar may hold: every command of the main menu
// (the recent files aside).
std::vector<UINT> CustomizableCommands();

// The text of a command's item in the main menu without its key, mnemonic
// and trailing "..." ("開く(&O)...\tCtrl+O" gives "開く"); empty when the
// menu has no such item.
CString CommandMenuText(UINT id);

// The items of the main menu's bars popup ("ツール バー(&T)"), its status bar
// item and its looks popup ("アプリケーションの外観").
std::vector<MenuTemplate> BarsMenuItems();
std::vector<MenuTemplate> LookMenuItems();

// The items of the data grid's commands: its context menu "GRID" and the
// main menu's "グリッド(&G)". The grid handles them while it is the active
// view; elsewhere they are grey.
std::vector<MenuTemplate> GridMenuItems();
// The data grid's context menu 104 (its popup "GRID" first, then the
// graphic view's popups on the selected nodes, members and labels), its key
// table 480 and the cursor over its cells.
void RegisterGridResources(std::vector<MenuTemplate> nodeMenu, std::vector<MenuTemplate> memberMenu,
                           std::vector<MenuTemplate> labelMenu);
// The keys of the main menu both programs have: the files, printing, undo
// and redo, the clipboard, help, the grid's edit (F2), F5 and F6.
std::vector<Accelerator> SharedAccelerators();
// The standard toolbar 132.
void RegisterStandardToolbar(UINT pageSetupCommand);
// The print preview's toolbar 468.
void RegisterPreviewBar(UINT pageSetupCommand);

} // namespace zuvui

// Appends the items of a comma-separated list text.
void FillComboFromList(CComboBox& combo, unsigned listId);
