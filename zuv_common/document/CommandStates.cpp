/*
 * Decides whether a menu, key or toolbar command is enabled and whether it shows a check mark,
 * from a rule and a snapshot of document facts. StateByRules finds the rule row naming the
 * command, RuleHolds evaluates that rule against CommandFacts, and the result becomes a
 * CommandState. CommandsOfRules collects every command id the tables govern. The shared table and
 * the program's table are combined at each call, with no stored state.
 */
#include "zuv_common/document/CommandStates.h"

#include <algorithm>

namespace {

// Count facts count only when above zero. Composite rules also require their selection, so
// MemberLoadsShown with a member selected and 3 member loads but loadsShown false gives false.
bool RuleHolds(CommandRule rule, const CommandFacts& f)
{
    switch (rule) {
    case CommandRule::NodeSelected: return f.nodeSelected;
    case CommandRule::MemberSelected: return f.memberSelected;
    case CommandRule::Results: return f.results;
    case CommandRule::Groups: return f.groups > 0;
    case CommandRule::MemberLoadsShown: return f.memberSelected && f.memberLoads > 0 && f.loadsShown;
    case CommandRule::ForcedDispsShown: return f.nodeSelected && f.forcedDisplacements > 0 && f.loadsShown;
    case CommandRule::NodalLoadsShown: return f.nodeSelected && f.nodalLoads > 0 && f.loadsShown;
    case CommandRule::NodeSprings: return f.nodeSelected && f.springs > 0;
    case CommandRule::MemberBracing: return f.memberSelected && f.lateralBracings > 0;
    case CommandRule::AnySelection: return f.nodeSelected || f.memberSelected || f.otherSelected;
    case CommandRule::Undo: return f.canUndo;
    case CommandRule::Redo: return f.canRedo;
    case CommandRule::Nodes: return f.nodes > 0;
    case CommandRule::Members: return f.members > 0;
    case CommandRule::SelfWeightData: return f.members > 0 && f.sections > 0 && f.materials > 0;
    case CommandRule::RegisteredViews: return f.registeredViews > 0;
    case CommandRule::ResultsAndMember: return f.results && f.memberSelected;
    case CommandRule::Never: return false;
    case CommandRule::Render: return true;
    }
    // Reached only for a value outside the enumerators, which is treated as enabled.
    return true;
}

using R = CommandRule;

// The commands both programs number alike and enable by the same rule.
const CommandRuleRow kSharedCommandRules[] = {
    {R::MemberLoadsShown, {32818, 34020}},
    {R::ForcedDispsShown, {32827, 34018}},
    {R::NodalLoadsShown, {32828, 34015}},
    {R::NodeSprings, {32829, 34017}},
    {R::MemberBracing, {34014}},
    {R::AnySelection, {32859, 34008}},
    {R::Undo, {57643}},
    {R::Redo, {57644}},
    {R::Nodes, {34000}},
    {R::Members, {32943}},
    {R::SelfWeightData, {32948}},
    {R::RegisteredViews, {32956, 34038}},
    {R::ResultsAndMember, {32960}},
    {R::Render, {32968}},
};

} // namespace

std::optional<CommandState> StateByRules(std::span<const CommandRuleRow> programRules, UINT command,
                                         const CommandFacts& facts)
{
    const CommandRuleRow* found = nullptr;
    // The shared rows are scanned before the program's rows, and found is overwritten on every
    // match. A program row naming the same command as a shared row therefore wins.
    for (std::span<const CommandRuleRow> rules : {std::span<const CommandRuleRow>(kSharedCommandRules), programRules})
        for (const CommandRuleRow& row : rules)
            if (std::find(row.commands.begin(), row.commands.end(), command) != row.commands.end())
                found = &row;
    if (!found)
        return std::nullopt;
    CommandState state;
    state.enabled = RuleHolds(found->rule, facts);
    // Only Render carries a check mark, and it is always enabled; its tick follows
    // facts.rendering.
    state.checkMark = found->rule == CommandRule::Render;
    state.checked = state.checkMark && facts.rendering;
    return state;
}

std::vector<UINT> CommandsOfRules(std::span<const CommandRuleRow> programRules)
{
    std::vector<UINT> all;
    // The program's ids come first and duplicates are kept, so one id may appear twice.
    for (std::span<const CommandRuleRow> rules : {programRules, std::span<const CommandRuleRow>(kSharedCommandRules)})
        for (const CommandRuleRow& row : rules)
            all.insert(all.end(), row.commands.begin(), row.commands.end());
    return all;
}
