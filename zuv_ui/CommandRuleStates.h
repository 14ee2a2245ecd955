// The states the document's command rules (zuv_common/document/CommandStates.h)
// give the menus, keys and tool bars of both programs, declared on the
// document's command target.
#pragma once

#include "framework/ui/CmdTarget.h"
#include "zuv_common/document/CommandStates.h"

#include <functional>
#include <optional>
#include <vector>

using CommandStateOf = std::function<std::optional<CommandState>(UINT command)>;

// Every command of the list takes its state from stateOf. A command the rule
// disables is grey, whoever handles it. One it enables is then asked of the
// update handler declared for it before (a dialog installed, no calculation
// running); without one it is enabled when this map handles it, else the
// routing goes on, so that a command nothing handles stays grey. Declare it
// last, after every handler of the map.
void DeclareCommandRuleStates(CommandMap& map, const std::vector<UINT>& commands, CommandStateOf stateOf);
