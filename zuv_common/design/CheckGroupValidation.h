// The check of all check groups before a section check and after grouping:
// every group number from 0 to the largest in use must be one open chain of
// two or more members (FormsOneOpenChain).
#pragma once

#include "zuv_common/design/DesignMember.h"

#include <array>
#include <vector>

// A member as the check sees it: its check group (-1 none) and end nodes.
struct CheckGroupMember {
    int group = -1;
    std::array<int, 2> ends{};
};

// -1 when every group from 0 to the largest number is one open chain, else
// the first group that is not: a single member, a number no member holds, two
// chains, a ring, a branch or a chain with a separate ring.
int ValidateCheckGroups(const std::vector<CheckGroupMember>& members);

// The same over a document's members of type M (any DesignMember).
template <DesignMember M, class Doc>
int ValidateCheckGroups(Doc& doc)
{
    std::vector<CheckGroupMember> members;
    doc.template ForEachRecord<M>([&](const M& m, int) {
        members.push_back({m.GetCheckGroup(), {m.GetNodeIndex(0), m.GetNodeIndex(1)}});
    });
    return ValidateCheckGroups(members);
}
