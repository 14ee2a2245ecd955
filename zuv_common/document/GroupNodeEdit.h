// The node-list steps of node groups both documents share: the half of a
// node group's dialog edit that replaces the group's list by the nodes the
// dialog gave, in the open edit, and a node deletion's removal of the node
// from the groups.
#pragma once

#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/records/GroupNodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Replaces the node list of the group at the index by the chosen nodes: the
// old nodes leave the list last first when removeOld, each recorded with its
// place so that undo puts it back there; then the group's other fields are
// recorded as one snapshot; then each chosen node not yet listed is
// appended, recorded with its place (undo takes it out even from a list that
// holds a node the model no longer has). Returns the group for the rest of
// the dialog's values; null when there is none.
template <class Group, class Doc>
Group* ReplaceGroupNodes(BasicDocumentEdit<Doc>& edit, Doc& doc, int index, bool removeOld,
                         const std::vector<int>& nodes)
{
    Group* g = doc.template PeekRecord<Group>(index);
    if (!g)
        return nullptr;
    if (removeOld)
        for (int i = g->m_Nodes.GetSize() - 1; i >= 0; --i) {
            edit.Record(kUndoGroupNodeRemoved, GroupNodeStep{static_cast<int32_t>(g->m_Nodes[i]), i}, index);
            g->m_Nodes.RemoveAt(i);
        }
    g = edit.template Modify<Group>(index);
    for (int n : nodes) {
        const unsigned node = static_cast<unsigned>(n);
        if (std::find(g->m_Nodes.begin(), g->m_Nodes.end(), node) != g->m_Nodes.end())
            continue;
        edit.Record(kUndoGroupNodeAdded, GroupNodeStep{n, static_cast<int32_t>(g->m_Nodes.GetSize())}, index);
        g->m_Nodes.Add(node);
    }
    return g;
}

// A node about to be deleted leaves every group that lists it, each removal
// recorded with its place (the document's AddUndoValue); a group that lost
// it and is left empty, or holding an index that is no node of the
// nodeCount nodes, goes through deleteGroup(index). Other groups are not
// this deletion's concern. The groups are taken last first, so that a group
// deleted moves none of those still to come.
template <class Group, class Doc, class DeleteGroup>
void RemoveNodeFromGroups(Doc& doc, int node, int nodeCount, DeleteGroup deleteGroup)
{
    for (int g = doc.template GetRecordCount<Group>() - 1; g >= 0; --g) {
        Group* group = doc.template PeekRecord<Group>(g);
        if (!group)
            continue;
        GroupNodeStep step{node, -1};
        ApplyGroupNodeStep(group->m_Nodes, step, true);
        if (step.position < 0)
            continue;
        doc.AddUndoValue(kUndoGroupNodeRemoved, step, g);
        if (CheckGroupNodes(group->m_Nodes, nodeCount) == 0)
            deleteGroup(g);
    }
}
