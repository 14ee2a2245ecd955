// A numbering of the nodes that keeps the two ends of every member close
// together, for a small half-bandwidth of the stiffness matrix: the
// breadth-first walk of zuv_common/graph/BandwidthOrder over the members.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv_common/graph/BandwidthOrder.h"

#include <algorithm>
#include <utility>

BOOL CZUV3Doc::RenumberNodes(std::vector<int>& newNumber, int start)
{
    const int nodes = std::max(0, std::min<int>(m_ZUV.m_nNode, m_NodeArray.GetSize()));
    newNumber.assign(static_cast<size_t>(nodes), -1);
    if (start >= nodes)
        return FALSE;
    std::vector<std::pair<int, int>> ends;
    ends.reserve(static_cast<size_t>(std::max(0, m_ZUV.m_nMemb)));
    bool consistent = true;
    ForEachRecord<CMemb>([&](const CMemb& m, int) {
        if (m.m_nNodeI < 0 || m.m_nNodeI >= nodes || m.m_nNodeJ < 0 || m.m_nNodeJ >= nodes)
            consistent = false;
        else
            ends.emplace_back(m.m_nNodeI, m.m_nNodeJ);
    });
    if (!consistent)
        return FALSE;
    return BandwidthOrder(nodes, ends, start, newNumber) ? TRUE : FALSE;
}
