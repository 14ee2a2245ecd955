// The document's table of command rules (zuv_common/document/CommandStates.h).
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/ViewPos.h"

namespace {

using R = CommandRule;

// Each row names one rule and the commands it governs; no command id is listed in two rows, so no
// command is tied to two rules.
const CommandRuleRow kZuv3CommandRules[] = {
    {R::NodeSelected,
     {32771, 32773, 32774, 32783, 32788, 32790, 32791, 32792, 32794, 32815, 32830, 32831, 32832, 32833, 32834, 32835,
      32836, 32837, 32936, 32940, 32941, 32944, 32946, 32972, 32973, 32974, 32975}},
    {R::MemberSelected,
     {32782, 32784, 32817, 32819, 32820, 32821, 32822, 32823, 32824, 32825, 32826, 34021, 34022, 32842, 32845, 32846,
      32847, 34028, 34029, 32853, 32931, 32935, 32937, 32938, 32939, 32947, 32976, 32977, 32979, 34040}},
    {R::Results, {32796, 32806, 32848, 32880, 32881}},
    {R::Groups, {32781, 32814, 32816}},
    {R::Never, {32942, 32991}},
};

} // namespace

std::optional<CZUV3Doc::CommandState> CZUV3Doc::GetCommandState(UINT command) const
{
    // The facts are read afresh on each call, so the state follows the current selection, results
    // and undo levels.
    CommandFacts facts;
    facts.nodeSelected = m_nSelNode != 0;
    facts.memberSelected = m_nSelMemb != 0;
    // Walls, surface loads, framings and selected labels all count as the one kind of other
    // selection.
    facts.otherSelected = m_nSelWall != 0 || m_nSelSLoad != 0 || m_nSelSlab != 0 || HasSelectedLabel();
    facts.results = m_bResults != FALSE;
    facts.loadsShown = m_ViewPos.IsGroupActive(CViewPos::LoadGroup);
    facts.rendering = m_ViewPos.m_nRendering != 0;
    facts.canUndo = m_nUndoLevel != 0;
    facts.canRedo = m_nRedoCount != 0;
    facts.nodes = m_ZUV.m_nNode;
    facts.members = m_ZUV.m_nMemb;
    facts.sections = m_ZUV.m_nSect;
    facts.materials = m_ZUV.m_nMate;
    facts.groups = m_ZUV.m_nGroup;
    facts.nodalLoads = m_ZUV.m_nNLoad;
    facts.memberLoads = m_ZUV.m_nMLoad;
    facts.forcedDisplacements = m_ZUV.m_nNDisp;
    facts.springs = m_ZUV.m_nSprg;
    facts.lateralBracings = m_ZUV.m_nDLenb;
    facts.registeredViews = static_cast<int>(m_ViewPosArray.GetSize());
    return StateByRules(kZuv3CommandRules, command, facts);
}

const std::vector<UINT>& CZUV3Doc::GetStatedCommands()
{
    // The list is built once, on the first call, from the same table, so it stays in step with the
    // rules GetCommandState applies.
    static const std::vector<UINT> commands = CommandsOfRules(kZuv3CommandRules);
    return commands;
}
