#include "zuv_common/graph/BandwidthOrder.h"

#include <algorithm>
#include <numeric>

namespace {

class BandwidthWalk {
public:
    BandwidthWalk(const std::vector<std::pair<int, int>>& ends, int nodeCount)
        : m_ends(ends), m_memberCount(int(ends.size())), m_degree(size_t(nodeCount), 0),
          m_visited(size_t(nodeCount), false), m_queue(ends.size(), -1), m_used(ends.size(), false),
          m_start(size_t(nodeCount) + 1, 0)
    {
        for (const auto& [i, j] : m_ends) {
            ++m_degree[size_t(i)];
            ++m_degree[size_t(j)];
        }
        // Adjacency: the members at every node, in member order (a member
        // whose ends are one node is listed there twice).
        for (int k = 0; k < nodeCount; ++k)
            m_start[size_t(k) + 1] = m_start[size_t(k)] + m_degree[size_t(k)];
        m_members.resize(size_t(m_start[size_t(nodeCount)]));
        std::vector<int> fill(m_start.begin(), m_start.end() - 1);
        for (int m = 0; m < m_memberCount; ++m) {
            m_members[size_t(fill[size_t(m_ends[size_t(m)].first)]++)] = m;
            m_members[size_t(fill[size_t(m_ends[size_t(m)].second)]++)] = m;
        }
    }

    int Degree(int node) const { return m_degree[size_t(node)]; }
    int NodeCount() const { return int(m_degree.size()); }

    // The lowest-index node not yet expanded that has exactly one member
    // (chainEnd) or any member; -1 when there is none. Nodes are only ever
    // marked, never unmarked, so each search goes on where the last stopped.
    int FindNode(bool chainEnd)
    {
        int& k = chainEnd ? m_nextChainEnd : m_nextWithMember;
        while (k < NodeCount() && (m_visited[size_t(k)] || (chainEnd ? Degree(k) != 1 : Degree(k) == 0)))
            ++k;
        return k < NodeCount() ? k : -1;
    }

    // Numbers the nodes with members from the start node on; false when
    // members are left that no unvisited node with a member can reach.
    bool Number(int start, std::vector<int>& number)
    {
        int next = 0;
        number[size_t(start)] = next++;
        Expand(start);
        for (;;) {
            if (m_head == m_memberCount)
                return true;
            const int entry = m_queue[size_t(m_head)];
            if (entry < 0) {
                // A part of the frame that no member links to the nodes
                // numbered so far: it starts at a chain end when it has one.
                int p = FindNode(true);
                if (p < 0)
                    p = FindNode(false);
                if (p < 0)
                    return false;
                number[size_t(p)] = next++;
                Expand(p);
                continue;
            }
            ++m_head;
            if (m_visited[size_t(entry)])
                continue;
            number[size_t(entry)] = next++;
            if (m_head == m_memberCount)
                return true;
            Expand(entry);
        }
    }

private:
    // Queues the other ends of the members at the node not taken yet, in
    // ascending node order, and marks the node visited.
    void Expand(int e)
    {
        const int first = m_tail;
        for (int s = m_start[size_t(e)]; s < m_start[size_t(e) + 1]; ++s) {
            const int m = m_members[size_t(s)];
            if (m_used[size_t(m)])
                continue;
            const auto& [i, j] = m_ends[size_t(m)];
            m_queue[size_t(m_tail++)] = i == e ? j : i;
            m_used[size_t(m)] = true;
        }
        std::sort(m_queue.begin() + first, m_queue.begin() + m_tail);
        m_visited[size_t(e)] = true;
    }

    const std::vector<std::pair<int, int>>& m_ends;
    int m_memberCount;
    std::vector<int> m_degree;
    std::vector<bool> m_visited;
    std::vector<int> m_queue; // one entry per member, -1 until written
    std::vector<bool> m_used;
    std::vector<int> m_start, m_members;
    int m_head = 0, m_tail = 0;
    int m_nextChainEnd = 0, m_nextWithMember = 0;
};

} // namespace

bool BandwidthOrder(int nodeCount, const std::vector<std::pair<int, int>>& ends, int start,
                    std::vector<int>& newNumber)
{
    const int nodes = std::max(0, nodeCount);
    newNumber.assign(size_t(nodes), -1);
    if (start >= nodes)
        return false;
    for (const auto& [i, j] : ends)
        if (i < 0 || i >= nodes || j < 0 || j >= nodes)
            return false;
    if (ends.empty()) {
        std::iota(newNumber.begin(), newNumber.end(), 0);
        return true;
    }

    BandwidthWalk walk(ends, nodes);
    // Nodes without members take the highest numbers, keeping their order.
    int top = nodes - 1;
    int largest = 0;
    for (int k = nodes - 1; k >= 0; --k) {
        largest = std::max(largest, walk.Degree(k));
        if (walk.Degree(k) == 0)
            newNumber[size_t(k)] = top--;
    }
    const int firstWithMember = walk.FindNode(false);
    int s;
    if (start >= 0) {
        s = walk.Degree(start) > 0 ? start : firstWithMember;
    } else if (largest == 2 && walk.Degree(0) != 1) {
        // Chains or rings: the walk starts at the first chain end.
        s = walk.FindNode(true);
        if (s < 0)
            s = walk.Degree(0) > 0 ? 0 : firstWithMember;
    } else {
        s = walk.Degree(0) > 0 ? 0 : firstWithMember;
    }
    return walk.Number(s, newNumber);
}
