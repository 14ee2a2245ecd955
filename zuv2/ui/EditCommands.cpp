#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/UiIds.h"

namespace zuv2 {

using namespace zuv2ui;

void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc)
{
    CZUV2Doc* d = &doc;
    (void)d;
    (void)map;
    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----

    // ---- selection, ordering and naming ----

    // ---- command states ----
}

void InstallCommandDialogs()
{
    CommandDialogs dialogs;
    // ---- shared by many commands ----

    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----

    // ---- generation and geometric editing dialogs ----

    SetCommandDialogs(std::move(dialogs));
}

void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
