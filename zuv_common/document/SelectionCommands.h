// What the selection commands and the pickers of both documents share. The
// selection commands change only the selected flags of the records and the
// document's flags telling that something of a kind is selected (m_nSelNode,
// m_nSelMemb, m_nSelWall); they record no undo step and leave the document
// unmodified. The pickers show a list of names through the program's chooser
// and answer the chosen position, or -1 for none.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"

#include <optional>
#include <vector>

namespace selection {

// Every member takes the flag that pick answers for it (nullopt: it keeps its
// own). Afterwards the document's member flag tells whether a selected member
// that counts is left. True when some member's flag changed.
template <class Memb, class Doc, class Pick, class Counts>
bool ApplyMemberSelection(Doc& doc, Pick pick, Counts counts)
{
    bool changed = false;
    doc.m_nSelMemb = 0;
    doc.template ForEachRecord<Memb>([&](Memb& m, int) {
        const std::optional<bool> picked = pick(m);
        if (picked && *picked != m.m_bSelected) {
            m.m_bSelected = *picked;
            changed = true;
        }
        if (m.m_bSelected && counts(m))
            doc.m_nSelMemb = 1;
    });
    return changed;
}

// The same where every selected member counts.
template <class Memb, class Doc, class Pick>
bool ApplyMemberSelection(Doc& doc, Pick pick)
{
    return ApplyMemberSelection<Memb>(doc, pick, [](const Memb&) { return true; });
}

// Every member selected by the rule on its two end nodes (a member without
// both nodes is deselected): the rule answers for members it may select.
template <class Memb, class Node, class Doc, class Rule>
bool SelectMembersByEnds(Doc& doc, Rule rule)
{
    return ApplyMemberSelection<Memb>(doc, [&](const Memb& m) -> std::optional<bool> {
        const Node* i = doc.template PeekRecord<Node>(m.GetNodeIndex(0));
        const Node* j = doc.template PeekRecord<Node>(m.GetNodeIndex(1));
        return i && j && rule(m, *i, *j);
    });
}

// The section of the "members of a section" command, picked in the
// document's list (-1: none). The member flag is cleared before the list
// opens, so that a cancelled list leaves the members' own flags but no member
// selection in effect.
template <class Doc>
int ChooseSectionOfMembers(Doc& doc)
{
    doc.m_nSelMemb = 0;
    return doc.ChooseSect();
}

// Every record of the kind takes the flag; true when one changed.
template <class T, class Doc>
bool SetAllSelected(Doc& doc, bool selected)
{
    bool changed = false;
    doc.template ForEachRecord<T>([&](T& r, int) {
        changed = changed || r.m_bSelected != selected;
        r.m_bSelected = selected;
    });
    return changed;
}

// Every node deselected and the node flag cleared.
template <class Node, class Doc>
void ClearNodeSelection(Doc& doc)
{
    SetAllSelected<Node>(doc, false);
    doc.m_nSelNode = 0;
}

// Every member deselected and the member flag cleared.
template <class Memb, class Doc>
void ClearMemberSelection(Doc& doc)
{
    SetAllSelected<Memb>(doc, false);
    doc.m_nSelMemb = 0;
}

// Every wall selected and the wall flag set; false, and nothing done,
// without walls.
template <class Wall, class Doc>
bool SelectAllWalls(Doc& doc)
{
    if (doc.template GetRecordCount<Wall>() == 0)
        return false;
    SetAllSelected<Wall>(doc, true);
    doc.m_nSelWall = 1;
    return true;
}

// One of the names chosen through choose (the list dialog: the position, -1
// when cancelled). Without names the message noNames is shown instead. The
// answer is a position in the list or -1.
template <class Choose>
int ChooseOneOf(const std::vector<CString>& names, unsigned noNames, Choose choose)
{
    if (names.empty()) {
        AfxMessageBox(noNames, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    const int chosen = choose(names);
    return chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : -1;
}

} // namespace selection
