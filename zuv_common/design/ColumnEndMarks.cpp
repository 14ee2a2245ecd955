#include "zuv_common/design/ColumnEndMarks.h"

#include <map>
#include <utility>

std::vector<std::array<int, 2>> ColumnEndPositions(const std::vector<ColumnEndMember>& members)
{
    // Members of each kind at each node, each member counted once per node.
    std::map<std::pair<int, int>, int> atNode;
    for (const ColumnEndMember& m : members) {
        ++atNode[{m.ends[0], m.kind}];
        if (m.ends[1] != m.ends[0])
            ++atNode[{m.ends[1], m.kind}];
    }
    std::vector<std::array<int, 2>> marks(members.size(), {kEndPositionOther, kEndPositionOther});
    for (size_t k = 0; k < members.size(); ++k) {
        const ColumnEndMember& m = members[k];
        if (m.z[0] == m.z[1])
            continue;
        const int lower = m.z[0] < m.z[1] ? 0 : 1;
        // The member itself is one of those at its own end nodes.
        const auto alone = [&](int end) { return atNode[{m.ends[static_cast<size_t>(end)], m.kind}] <= 1; };
        if (alone(lower))
            marks[k][static_cast<size_t>(lower)] = kEndPositionColumnBase;
        if (alone(1 - lower))
            marks[k][static_cast<size_t>(1 - lower)] = kEndPositionColumnTop;
    }
    return marks;
}
