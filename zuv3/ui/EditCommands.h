// The document's editing commands in the window layer: the dialogs they
// open (installed into the document layer as its CommandDialogs, with the
// values the dialogs keep while the program runs) and their menu commands
// with the update handlers of the document's command states.
#pragma once

#include "framework/ui/CmdTarget.h"

class CZUV3Doc;

// Installs the dialogs of the editing commands into the document layer
// (the program run starts: what the commands and their dialogs kept is
// forgotten), and takes them away.
void InstallCommandDialogs();
void RemoveCommandDialogs();

// The editing commands of the document and the state of every command the
// document has a rule for, on the map of the document target.
void DeclareEditCommands(CommandMap& map, CZUV3Doc& doc);
