// The window resources of ZUV3 as C++ data: the main menu and its
// accelerators, the toolbars, the text viewer's menu, the cursor of links and
// the dialog templates of the frame and its small dialogs.
#pragma once

#include "framework/base/String.h"
#include "framework/ui/UiTypes.h"

#include <vector>

// Registers every resource (once; later calls do nothing). The string table
// is registered too.
void RegisterZuv3UiResources();

namespace zuv3ui {

// The labels of the function-key bar, one per button position (separators
// included).
extern const wchar_t* const kFunctionBarLabels[14];

// The titles of the toolbars 106, 107, 108, 109 and 103 (string 2572), and of
// the main toolbar (string 124).
std::vector<CString> ToolbarTitles();

// The command ids a user toolbar may hold: every command of the main menu.
std::vector<UINT> CustomizableCommands();

// The text of a command's item in the main menu without its key, mnemonic
// and trailing "..." ("開く(&O)...\tCtrl+O" gives "開く"); empty when the
// menu has no such item.
CString CommandMenuText(UINT id);

} // namespace zuv3ui
