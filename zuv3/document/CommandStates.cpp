// Which document commands are enabled (or checked) in menus and toolbars:
// one rule per group of commands, read by the window layer's update
// handlers at idle time and when a menu opens.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/ViewPos.h"

#include <algorithm>
#include <initializer_list>

namespace {

enum class Rule {
    NodeSelected,
    MemberSelected,
    Results,
    Groups,
    MemberLoadsShown,  // a member, member loads, the load diagram
    ForcedDispsShown,  // a node, forced displacements, the load diagram
    NodalLoadsShown,   // a node, nodal loads, the load diagram
    NodeSprings,       // a node, springs
    MemberBracing,     // a member, lateral-bracing records
    AnySelection,      // any element or label selected
    Redo,
    Undo,
    Nodes,
    Members,
    SelfWeightData,    // members, sections and materials
    RegisteredViews,
    ResultsAndMember,
    Never,
    Render,            // always enabled, checked while rendering
};

struct RuleCommands {
    Rule rule;
    std::initializer_list<UINT> commands;
};

const RuleCommands kRules[] = {
    {Rule::NodeSelected,
     {32771, 32773, 32774, 32783, 32788, 32790, 32791, 32792, 32794, 32815, 32830, 32831, 32832, 32833, 32834, 32835,
      32836, 32837, 32936, 32940, 32941, 32944, 32946, 32972, 32973, 32974, 32975}},
    {Rule::MemberSelected,
     {32782, 32784, 32817, 32819, 32820, 32821, 32822, 32823, 32824, 32825, 32826, 34021, 34022, 32842, 32845, 32846,
      32847, 34028, 34029, 32853, 32931, 32935, 32937, 32938, 32939, 32947, 32976, 32977, 32979, 34040}},
    {Rule::Results, {32796, 32806, 32848, 32880, 32881}},
    {Rule::Groups, {32781, 32814, 32816}},
    {Rule::MemberLoadsShown, {32818, 34020}},
    {Rule::ForcedDispsShown, {32827, 34018}},
    {Rule::NodalLoadsShown, {32828, 34015}},
    {Rule::NodeSprings, {32829, 34017}},
    {Rule::MemberBracing, {34014}},
    {Rule::AnySelection, {32859, 34008}},
    {Rule::Redo, {57644}},
    {Rule::Undo, {57643}},
    {Rule::Nodes, {34000}},
    {Rule::Members, {32943}},
    {Rule::SelfWeightData, {32948}},
    {Rule::RegisteredViews, {32956, 34038}},
    {Rule::ResultsAndMember, {32960}},
    {Rule::Never, {32942, 32991}},
    {Rule::Render, {32968}},
};

} // namespace

std::optional<CZUV3Doc::CommandState> CZUV3Doc::GetCommandState(UINT command) const
{
    const RuleCommands* found = nullptr;
    for (const RuleCommands& r : kRules)
        if (std::find(r.commands.begin(), r.commands.end(), command) != r.commands.end())
            found = &r;
    if (!found)
        return std::nullopt;
    const bool node = m_nSelNode != 0;
    const bool member = m_nSelMemb != 0;
    const bool loadsShown = m_ViewPos.IsGroupActive(CViewPos::LoadGroup);
    const bool results = m_bResults != FALSE;
    CommandState state;
    switch (found->rule) {
    case Rule::NodeSelected: state.enabled = node; break;
    case Rule::MemberSelected: state.enabled = member; break;
    case Rule::Results: state.enabled = results; break;
    case Rule::Groups: state.enabled = m_ZUV.m_nGroup > 0; break;
    case Rule::MemberLoadsShown: state.enabled = member && m_ZUV.m_nMLoad > 0 && loadsShown; break;
    case Rule::ForcedDispsShown: state.enabled = node && m_ZUV.m_nNDisp > 0 && loadsShown; break;
    case Rule::NodalLoadsShown: state.enabled = node && m_ZUV.m_nNLoad > 0 && loadsShown; break;
    case Rule::NodeSprings: state.enabled = node && m_ZUV.m_nSprg > 0; break;
    case Rule::MemberBracing: state.enabled = member && m_ZUV.m_nDLenb > 0; break;
    case Rule::AnySelection:
        state.enabled =
            node || member || m_nSelWall != 0 || m_nSelSLoad != 0 || m_nSelSlab != 0 || HasSelectedLabel();
        break;
    case Rule::Redo: state.enabled = m_nRedoCount != 0; break;
    case Rule::Undo: state.enabled = m_nUndoLevel != 0; break;
    case Rule::Nodes: state.enabled = m_ZUV.m_nNode > 0; break;
    case Rule::Members: state.enabled = m_ZUV.m_nMemb > 0; break;
    case Rule::SelfWeightData: state.enabled = m_ZUV.m_nMemb > 0 && m_ZUV.m_nSect > 0 && m_ZUV.m_nMate > 0; break;
    case Rule::RegisteredViews: state.enabled = m_ViewPosArray.GetSize() > 0; break;
    case Rule::ResultsAndMember: state.enabled = results && member; break;
    case Rule::Never: state.enabled = false; break;
    case Rule::Render: state.checked = m_ViewPos.m_nRendering != 0; break;
    }
    return state;
}

const std::vector<UINT>& CZUV3Doc::GetStatedCommands()
{
    static const std::vector<UINT> commands = [] {
        std::vector<UINT> all;
        for (const RuleCommands& r : kRules)
            all.insert(all.end(), r.commands.begin(), r.commands.end());
        return all;
    }();
    return commands;
}
