// The column-end marks of the section check run: which end of a member that
// is not horizontal stands on nothing of its own kind (the foot of a column
// line) and which carries nothing of its own kind (its head). The steel
// column check reads them through the member's GetEndPosition.
#pragma once

#include "zuv_common/design/DesignMember.h"

#include <array>
#include <vector>

// A member as the marks see it: its end nodes, the member kind of its
// section (-1 without a valid section, a kind of its own) and the Z
// coordinates of its ends.
struct ColumnEndMember {
    std::array<int, 2> ends{-1, -1};
    int kind = -1;
    std::array<double, 2> z{};
};

// DesignEndPosition of both ends of every member, in member order: for a
// member whose ends lie at the same Z both kEndPositionOther; else the lower
// end kEndPositionColumnBase and the upper kEndPositionColumnTop when no
// other member of the same kind has an end at that node, kEndPositionOther
// when one has.
std::vector<std::array<int, 2>> ColumnEndPositions(const std::vector<ColumnEndMember>& members);

// The same over a model adapter that gives a section's member kind
// (SectionKind) and a node's Z (NodeZ).
template <DesignModelAccess Model>
std::vector<std::array<int, 2>> ColumnEndPositions(Model& model)
{
    std::vector<ColumnEndMember> members;
    for (int k = 0; k < model.MemberCount(); ++k) {
        const auto& m = model.Member(k);
        const int i = m.GetNodeIndex(0), j = m.GetNodeIndex(1);
        members.push_back({{i, j}, model.SectionKind(m.GetSectionIndex()), {model.NodeZ(i), model.NodeZ(j)}});
    }
    return ColumnEndPositions(members);
}
