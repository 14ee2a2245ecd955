// The plane program's editing commands in menus, keys, toolbars and the
// view's context menus, and the dialogs those commands ask through.
#pragma once

class CommandMap;

namespace zuv2 {

class CZUV2Doc;

// The handlers of the editing commands of the document.
void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc);

// Installs the dialogs of the editing commands (CommandDialogs of the
// document layer) at the program's start; RemoveCommandDialogs takes them
// away at its end.
void InstallCommandDialogs();
void RemoveCommandDialogs();

} // namespace zuv2
