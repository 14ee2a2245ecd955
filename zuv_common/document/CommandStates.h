// Which document commands the menus, keys and toolbars enable or show
// checked: one rule per group of commands, read by the window layer's
// update handlers at idle time and when a menu opens. Both documents answer
// with the same rules; each program keeps its own table (a rule and the
// commands it governs) as data and gives the facts of its document.
#pragma once

#include "framework/base/Types.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

struct CommandState {
    bool enabled = true;
    bool checkMark = false; // the command's items show a check mark,
    bool checked = false;   // set or not
};

// What the rules read of a document.
struct CommandFacts {
    bool nodeSelected = false;
    bool memberSelected = false;
    bool otherSelected = false; // a wall, a label or another selectable element
    bool results = false;
    bool loadsShown = false; // the load diagram is displayed
    bool rendering = false;
    bool canUndo = false;
    bool canRedo = false;
    int nodes = 0;
    int members = 0;
    int sections = 0;
    int materials = 0;
    int groups = 0; // rigid floors, equal-displacement groups
    int nodalLoads = 0;
    int memberLoads = 0;
    int forcedDisplacements = 0;
    int springs = 0;
    int lateralBracings = 0;
    int registeredViews = 0;
};

enum class CommandRule {
    NodeSelected,
    MemberSelected,
    Results,
    Groups,
    MemberLoadsShown, // a member, member loads, the load diagram
    ForcedDispsShown, // a node, forced displacements, the load diagram
    NodalLoadsShown,  // a node, nodal loads, the load diagram
    NodeSprings,      // a node, springs
    MemberBracing,    // a member, lateral-bracing records
    AnySelection,     // any element or label selected
    Undo,
    Redo,
    Nodes,
    Members,
    SelfWeightData, // members, sections and materials
    RegisteredViews,
    ResultsAndMember,
    Never,
    Render, // always enabled, checked while rendering
};

struct CommandRuleRow {
    CommandRule rule;
    std::initializer_list<UINT> commands;
};

// The state of a command by the program's own rows, then by the rows both
// programs share (the loads of the selection, undo and redo, the DXF file,
// the renumbering, the self weight, the registered views, the detailed
// stresses and the render mode); nullopt for a command no rule governs
// (always enabled). A command listed twice takes its last row.
std::optional<CommandState> StateByRules(std::span<const CommandRuleRow> programRules, UINT command,
                                         const CommandFacts& facts);
// Every command of both tables, the program's first.
std::vector<UINT> CommandsOfRules(std::span<const CommandRuleRow> programRules);
