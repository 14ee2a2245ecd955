// The plane document's table of command rules
// (zuv_common/document/CommandStates.h).
#include "zuv2/document/ZUV2Doc.h"

namespace zuv2 {

namespace {

using R = CommandRule;

// Each row ties one command rule to the command ids it governs. GetStatedCommands collects the ids
// of every row, and GetCommandState hands the whole table to StateByRules together with the
// current facts.
const CommandRuleRow kZuv2CommandRules[] = {
    {R::NodeSelected,
     {32771, 32773, 32774, 32783, 32788, 32792, 32794, 32815, 32830, 32831, 32832, 32834, 32835, 32837, 32936, 32940,
      32941, 32944, 32946, 32972, 32973, 32974, 32975}},
    {R::MemberSelected,
     {32782, 32784, 32817, 32819, 32820, 32821, 32823, 32824, 32826, 34021, 34022, 32842, 32843, 32845, 32846, 32847,
      34028, 34029, 32853, 32931, 32935, 32937, 32938, 32939, 32947, 32976, 32977, 34040, 34059}},
    {R::Results, {32804, 32806, 32810, 32848, 32880, 32881}},
    {R::Groups, {32814, 32816}},
};

} // namespace

std::optional<CommandState> CZUV2Doc::GetCommandState(UINT command) const
{
    using H = PlaneHeaderFields;
    // The facts are read afresh from the document at each call, so the state follows every
    // selection, undo and count change without being stored.
    CommandFacts facts;
    facts.nodeSelected = m_nSelNode != 0;
    facts.memberSelected = m_nSelMemb != 0;
    // Walls and labels share one fact, and a selection of either sets it.
    facts.otherSelected = m_nSelWall != 0 || HasSelectedLabel();
    facts.results = m_bResults != FALSE;
    facts.loadsShown = m_ViewPos.IsGroupShown(CViewPos::LoadGroup);
    facts.rendering = m_ViewPos.m_nRendering != 0;
    facts.canUndo = m_nUndoLevel != 0;
    facts.canRedo = m_nRedoCount != 0;
    // The counts come from the header's count slots, the same ones the RecordTraits Count
    // accessors return.
    facts.nodes = m_ZUV.count[H::kNodes];
    facts.members = m_ZUV.count[H::kMembers];
    facts.sections = m_ZUV.count[H::kSections];
    facts.materials = m_ZUV.count[H::kMaterials];
    facts.groups = m_ZUV.count[H::kGroups];
    facts.nodalLoads = m_ZUV.count[H::kNodalLoads];
    facts.memberLoads = m_ZUV.count[H::kMemberLoads];
    facts.forcedDisplacements = m_ZUV.count[H::kForcedDisplacements];
    facts.springs = m_ZUV.count[H::kSprings];
    facts.lateralBracings = m_ZUV.count[H::kLateralRestraints];
    facts.registeredViews = static_cast<int>(m_ViewPosArray.GetSize());
    return StateByRules(kZuv2CommandRules, command, facts);
}

bool CZUV2Doc::IsCommandEnabled(UINT command) const
{
    // A command the rules give no state for counts as enabled; only a state whose enabled flag is
    // false turns a command off.
    const std::optional<CommandState> state = GetCommandState(command);
    return !state || state->enabled;
}

const std::vector<UINT>& CZUV2Doc::GetStatedCommands()
{
    // The list is built from the table once, at the first call, and kept for the rest of the
    // program run.
    static const std::vector<UINT> commands = CommandsOfRules(kZuv2CommandRules);
    return commands;
}

} // namespace zuv2
