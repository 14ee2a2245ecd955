// The members that meet at a joint, as the joint checks of both programs
// gather them: the columns and the rigidly connected beams at a node, and
// the RC beams framing into an RC column's end. Model: a DesignModelAccess
// adapter that also gives a section's member kind (SectionKind(index,
// rcOnly): DesignMemberKind, -1 for none) and a node's Z (NodeZ).
#pragma once

#include "zuv_common/design/DesignMember.h"

#include <utility>
#include <vector>

// Member kinds of a section, as both programs number them.
enum DesignMemberKind : int { kDesignColumn = 0, kDesignBeam = 1, kDesignBrace = 2, kDesignOther = 3 };

// The end of member m at node, -1 when it has none there.
template <DesignMember M>
int DesignEndAt(const M& m, int node)
{
    return m.GetNodeIndex(0) == node ? 0 : m.GetNodeIndex(1) == node ? 1 : -1;
}

// In member order: the first two columns with an end at the node (the lower
// one first: the one whose far end has the smaller Z)
// and up to eight beams whose end there is not pinned. Entries not found
// stay as the caller set them. Returns the number of columns found.
template <DesignModelAccess Model>
int CollectJointMembers(Model& model, int node, int columns[2], int beams[8])
{
    int found = 0, beamCount = 0;
    int far[2] = {-1, -1};
    for (int i = 0; i < model.MemberCount(); ++i) {
        const auto& m = model.Member(i);
        const int end = DesignEndAt(m, node);
        if (end < 0)
            continue;
        const int kind = model.SectionKind(m.GetSectionIndex());
        if (found < 2 && kind == kDesignColumn) {
            columns[found] = i;
            far[found++] = m.GetNodeIndex(1 - end);
        }
        if (beamCount < 8 && kind == kDesignBeam && !m.IsEndPinned(end))
            beams[beamCount++] = i;
    }
    if (found == 2 && model.NodeZ(far[1]) < model.NodeZ(far[0]))
        std::swap(columns[0], columns[1]);
    return found;
}

// The RC members at the node of an RC column's end, in member order,
// passing over the column's own check group (the column itself when it has
// none) and pinned ends: up to ten RC beams, and the first other RC column
// into rcColumn when that is still -1.
template <DesignModelAccess Model>
std::vector<int> CollectRcMembersAtNode(Model& model, int node, int column, int& rcColumn)
{
    const int group = column >= 0 && column < model.MemberCount() ? model.Member(column).GetCheckGroup() : -1;
    std::vector<int> beams;
    for (int j = 0; j < model.MemberCount() && beams.size() < 10; ++j) {
        const auto& m = model.Member(j);
        if (group >= 0 ? m.GetCheckGroup() == group : j == column)
            continue;
        const int end = DesignEndAt(m, node);
        if (end < 0 || m.IsEndPinned(end))
            continue;
        const int kind = model.SectionKind(m.GetSectionIndex(), true);
        if (kind == kDesignBeam)
            beams.push_back(j);
        else if (kind == kDesignColumn && rcColumn == -1)
            rcColumn = j;
    }
    return beams;
}
