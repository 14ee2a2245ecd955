// The placing of member loads, shared by both programs' documents: a load
// given between two nodes goes on the member that joins them, or is spread
// over the chain of members of the shortest node path of the member-length
// graph (CShortPath). Placing every load of a model looks the members up
// through a hash of node pairs, so it stays linear in the model's size.
#pragma once

#include "zuv_common/graph/ShortPath.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

// The weight of a member of the given length (cm) in the member-length graph:
// hundredths of a centimetre, truncated. A member longer than the weights can
// hold (nodes near the ends of the coordinate range) gets the largest weight
// below the one that marks a node as unreachable.
inline int32_t MemberLengthWeight(double lengthCm)
{
    const double weight = lengthCm * 100;
    constexpr int32_t kLongest = CShortPath::kUnreachable - 1;
    return weight >= kLongest ? kLongest : static_cast<int32_t>(weight);
}

// The first member (lowest index) added for each pair of nodes, either way.
class MemberPairIndex {
public:
    void Add(int a, int b, int member) { m_Map.emplace(Key(a, b), member); }
    int Find(int a, int b) const
    {
        const auto it = m_Map.find(Key(a, b));
        return it == m_Map.end() ? -1 : it->second;
    }

private:
    static uint64_t Key(int a, int b)
    {
        if (a > b)
            std::swap(a, b);
        return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
    }
    std::unordered_map<uint64_t, int> m_Map;
};

// Places one load: a load whose node j is lower than its node i is first
// mirrored over the span it covers (ReverseEnds); its pieces are dropped; it
// sits on the member that joins its nodes, or its pieces are spread over the
// node path of two or more members (SplitOverChain). 1 when placed, 0 when
// no member and no chain carries it (member -1, no pieces).
template <class Model, class Load>
int PlaceMemberLoad(Model& model, Load& load, const std::function<int(int, int)>& findMember)
{
    if (load.m_nNodeJ < load.m_nNodeI) {
        // Mirror the load over the span it actually covers: the member that
        // joins its nodes, or its node path.
        if (load.m_nMember >= 0)
            load.m_nMember = findMember(load.m_nNodeI, load.m_nNodeJ);
        load.ReverseEnds(model, 0);
    }
    load.DeletePieces();
    load.m_nMember = findMember(load.m_nNodeI, load.m_nNodeJ);
    if (load.m_nMember >= 0)
        return 1;
    std::vector<int> path;
    const int count = model.GetNodePath(load.m_nNodeI, load.m_nNodeJ, path);
    if (count >= 3 && load.SplitOverChain(model, path, findMember))
        return 1;
    load.DeletePieces();
    load.m_nPathMembers = count > 0 ? count - 1 : 0;
    return 0;
}

// Places a load again after an edit of its nodes or parameters when node
// i < node j: on the member that joins its nodes, else over its chain
// (the model's ResolveLoadPaths). False when it cannot be placed; true for a
// load whose nodes are not in ascending order (it is left as it is).
template <class Model, class Load>
bool PlaceLoadAfterEdit(Model& model, Load& load)
{
    if (load.m_nNodeI >= load.m_nNodeJ)
        return true;
    const int member = model.FindMembIndex(load.m_nNodeI, load.m_nNodeJ);
    if (member >= 0) {
        load.DeletePieces();
        load.m_nMember = member;
        return true;
    }
    return model.ResolveLoadPaths(&load) != 0;
}
