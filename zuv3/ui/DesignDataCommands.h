// The design-data commands in the window layer: the dialogs they open
// (installed into the document layer as its DesignDataDialogs, with what
// the dialogs keep while the program runs) and their menu commands.
#pragma once

#include "framework/ui/CmdTarget.h"

#include <memory>

class CZUV3Doc;
struct ToolDialogMemory;

// Installs the dialogs of the design-data commands; the joint dialog keeps
// its values in the memory of the editing tools. Removing takes them away.
void InstallDesignDataDialogs(const std::shared_ptr<ToolDialogMemory>& memory);
void RemoveDesignDataDialogs();

// The design-data commands of the document on the map of the document target.
void DeclareDesignDataCommands(CommandMap& map, CZUV3Doc& doc);

// Registers the templates of the five design-condition dialogs with this
// program's numbers.
void RegisterDesignSetTemplates();
