// The chain of selected members that a member-load command of either
// program may place one load along: the selected members form exactly the
// shortest node path between two chain ends.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The two chain ends, the lower node first, when the selected members
// (more than one) form one unbranched chain: no node is the end of more
// than two of them, exactly two nodes that may be chain ends
// (isChainEnd(node)) are the end of exactly one, and every step of the
// document's shortest path between these two (GetNodePath, from the higher
// to the lower) is one of the selected members, which that path uses up.
// endsOf(member) gives a member's two end nodes.
template <class Doc, class EndsOf, class IsChainEnd>
std::optional<std::pair<int, int>> FindSelectedChain(Doc& doc, const std::vector<int>& members, EndsOf endsOf,
                                                     IsChainEnd isChainEnd)
{
    if (members.size() < 2)
        return std::nullopt;
    std::map<int, int> ends; // node -> selected members ending at it
    for (int m : members) {
        const std::pair<int, int> nodes = endsOf(m);
        ++ends[nodes.first];
        ++ends[nodes.second];
    }
    std::vector<int> single;
    for (const auto& [node, count] : ends) {
        if (count > 2)
            return std::nullopt;
        if (count == 1 && isChainEnd(node))
            single.push_back(node);
    }
    if (single.size() != 2)
        return std::nullopt;
    const int low = single[0], high = single[1]; // the map walks ascending
    std::vector<int> path;
    if (doc.GetNodePath(high, low, path) != static_cast<int>(members.size()) + 1)
        return std::nullopt;
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const int m = doc.FindMembIndex(path[k], path[k + 1]);
        if (std::find(members.begin(), members.end(), m) == members.end())
            return std::nullopt;
    }
    return std::pair{low, high};
}
