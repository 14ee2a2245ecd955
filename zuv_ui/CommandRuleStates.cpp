#include "zuv_ui/CommandRuleStates.h"

#include <utility>

void DeclareCommandRuleStates(CommandMap& map, const std::vector<UINT>& commands, CommandStateOf stateOf)
{
    const CommandMap* declared = &map;
    for (UINT id : commands) {
        const CommandMap::UpdateHandler* found = map.FindUpdate(id);
        CommandMap::UpdateHandler before = found ? *found : CommandMap::UpdateHandler();
        map.OnUpdate(id, [stateOf, declared, before = std::move(before)](CCmdUI* ui) {
            const std::optional<CommandState> state = stateOf(ui->m_nID);
            if (!state) {
                ui->ContinueRouting();
                return;
            }
            // Only a command with a check mark is checked or cleared: a
            // tool-bar button that is checked becomes a check box.
            if (state->checkMark)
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
