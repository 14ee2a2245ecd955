// The check-group record of a group of members, built from the model: the
// chain its members form, its ends, lengths, and the design data at its two
// ends. One walk for both programs over the model adapter of each.
#pragma once

#include "zuv_common/design/DesignMember.h"
#include "zuv_common/design/GroupMembInfo.h"

#include <cmath>
#include <concepts>
#include <vector>

// Fills the record of group record.m_group (freshly made or Reset). True
// when the group's members form one open chain; false (with only the length,
// the floor height and the first member written) for an empty group, a ring,
// a branch (a node reached by three members) or members beside the chain.
// The chain starts at the first node in node order that one member reaches
// alone and ends at the second.
template <DesignModelAccess Model>
bool BuildGroupMemberList(Model& model, CGroupMembInfo& g)
{
    g.m_length = 0.0;
    g.m_floorHeight = 0.0;
    const int nodes = model.NodeCount();
    std::vector<int> uses(static_cast<size_t>(nodes > 0 ? nodes : 0), 0);
    std::vector<int> work;
    for (int i = 0; i < model.MemberCount(); ++i) {
        const auto& m = model.Member(i);
        if (m.GetCheckGroup() != g.m_group)
            continue;
        if (g.m_firstMember < 0)
            g.m_firstMember = i;
        work.push_back(i);
        for (int end = 0; end < 2; ++end) {
            const int n = m.GetNodeIndex(end);
            if (n >= 0 && n < nodes)
                ++uses[static_cast<size_t>(n)];
        }
        g.m_length += model.MemberLength(i);
        g.m_floorHeight += std::fabs(model.NodeLevel(m.GetNodeIndex(1)) - model.NodeLevel(m.GetNodeIndex(0))) / 100.0;
    }
    int ends[2] = {-1, -1}, found = 0;
    for (int n = 0; n < nodes; ++n) {
        if (uses[static_cast<size_t>(n)] >= 3)
            return false;
        if (uses[static_cast<size_t>(n)] == 1 && found < 2)
            ends[found++] = n;
    }
    if (found < 2)
        return false;

    // The walk from the start node, each step the first unplaced member at
    // the node reached.
    std::vector<int32_t> chain;
    std::vector<bool> placed(work.size(), false);
    int current = ends[0];
    while (chain.size() < work.size()) {
        bool stepped = false;
        for (size_t k = 0; k < work.size() && !stepped; ++k) {
            if (placed[k])
                continue;
            const auto& m = model.Member(work[k]);
            const int end = m.GetNodeIndex(0) == current ? 0 : m.GetNodeIndex(1) == current ? 1 : -1;
            if (end < 0)
                continue;
            placed[k] = true;
            chain.push_back(end == 0 ? work[k] + 1 : -(work[k] + 1));
            current = m.GetNodeIndex(1 - end);
            stepped = true;
        }
        if (!stepped)
            return false; // members beside the chain (a separate ring)
    }
    if (current != ends[1])
        return false;

    g.m_position = model.PositionText(ends[0], ends[1]) + CString::Formatted(L"[%i]", g.m_group + 1);
    CString name;
    const int section = model.Member(g.m_firstMember).GetSectionIndex();
    if (model.SectionName(section, name))
        g.m_sectionName = name;
    g.m_startNode = ends[0];
    g.m_endNode = ends[1];
    g.m_members = chain;

    // The first member's end at the start, the last member's at the end.
    const int32_t first = chain.front(), last = chain.back();
    const auto& F = model.Member((first < 0 ? -first : first) - 1);
    const auto& L = model.Member((last < 0 ? -last : last) - 1);
    const int startEnd = first > 0 ? 0 : 1, endEnd = last > 0 ? 1 : 0;
    g.m_startEndCode = F.GetEndCodeText(startEnd);
    g.m_endEndCode = L.GetEndCodeText(endEnd);
    for (int axis = 0; axis < 2; ++axis) {
        g.m_startFace[axis] = F.GetFaceDistance(axis, startEnd);
        g.m_endFace[axis] = L.GetFaceDistance(axis, endEnd);
        g.m_clearLength[axis] = g.m_length - g.m_startFace[axis] - g.m_endFace[axis];
    }
    g.m_spliceStart = F.GetSpliceDistance(startEnd);
    g.m_spliceEnd = L.GetSpliceDistance(endEnd);

    // Haunch check positions from the group's first member's section: an RC
    // beam's at the haunch or a quarter of the clear span from the face, a
    // steel beam's at the haunch only.
    double haunch[2] = {0, 0};
    const DesignHaunchRule rule = model.HaunchRule(section, haunch);
    const double faces[2] = {g.m_startFace[0], g.m_endFace[0]};
    double* out[2] = {&g.m_haunchStart, &g.m_haunchEnd};
    for (int e = 0; e < 2; ++e) {
        if (rule == DesignHaunchRule::kRcBeam)
            *out[e] = faces[e] + (haunch[e] != 0.0 ? haunch[e] : 0.25 * g.m_clearLength[0]);
        else if (rule == DesignHaunchRule::kSteelBeam)
            *out[e] = haunch[e] != 0.0 ? faces[e] + haunch[e] : 0.0;
    }
    // The checks read the group as one member from the chain's start to
    // its end (each program gathers its forces in that direction). A model
    // whose checks turn a member drawn backwards (ChainReversed(start, end):
    // the plane program's right to left or downwards) turns such a chain
    // alike; otherwise the chain is read as it runs, whichever member is
    // numbered first.
    if constexpr (requires {
                      { model.ChainReversed(g.m_startNode, g.m_endNode) } -> std::same_as<bool>;
                  }) {
        g.m_reversed = model.ChainReversed(g.m_startNode, g.m_endNode);
    }
    return true;
}
