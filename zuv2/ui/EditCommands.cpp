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
    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----
    map.On(ID_ADD_RIGID_ZONES, [d] { d->OnAddRigidZones(); });
    map.On(ID_CHANGE_STANDARD_SECTION, [d] { d->OnStandardSection(); });
    map.On(ID_TOOL_DELETE_UNUSED_NODES, [d] { d->OnDeleteUnusedNodes(); });

    // ---- selection, ordering and naming ----

    // ---- command states ----
    // Every command the document's rules govern takes its state from them.
    // A command the rule disables is grey. One it enables is then asked of
    // the condition the window layer declared before (a dialog installed, no
    // calculation running); without one it is enabled when this target
    // handles it, else the routing goes on, so that a command nothing
    // handles stays grey.
    const CommandMap* declared = &map;
    for (UINT id : CZUV2Doc::GetStatedCommands()) {
        const CommandMap::UpdateHandler* found = map.FindUpdate(id);
        CommandMap::UpdateHandler before = found ? *found : CommandMap::UpdateHandler();
        map.OnUpdate(id, [d, declared, before](CCmdUI* ui) {
            const std::optional<CommandState> state = d->GetCommandState(ui->m_nID);
            if (!state) {
                ui->ContinueRouting();
                return;
            }
            ui->SetCheck(state->checked ? 1 : 0);
            if (!state->enabled)
                ui->Enable(FALSE);
            else if (before)
                before(ui);
            else if (declared->FindCommand(ui->m_nID, CN_COMMAND))
                ui->Enable(TRUE);
            else
                ui->ContinueRouting();
        });
    }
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
