// CGroupMembInfo: the design record of a check group, a chain of members
// with the same check-group number that the checks judge as one member: its
// members in chain order from the start node (signed references: member
// index + 1, negated for a member whose j end lies towards the start), the
// chain's end nodes, total length and floor-to-floor height, and the faces,
// splices, haunch positions and end codes at its two ends. The checks read
// the base's texts: the position (the chain's ends and "[group]") and the
// section name of the group's first member.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"

#include <cstdint>
#include <vector>

class CGroupMembInfo : public CDMemb {
public:
    CGroupMembInfo() = default;
    explicit CGroupMembInfo(int group) { m_group = group; }

    // Every field at its default but the texts, for another group.
    void Reset(int group);

    // The reference of the first listed member when the node is one of its
    // ends, else that of the last listed member when it is one of its ends,
    // else 0 (also for an empty list). Model: as BuildGroupMemberList.
    template <class Model>
    int GetGroupEndMember(Model& model, int node) const
    {
        if (m_members.empty())
            return 0;
        for (int32_t ref : {m_members.front(), m_members.back()}) {
            const int index = (ref < 0 ? -ref : ref) - 1;
            if (index < 0 || index >= model.MemberCount())
                continue;
            const auto& m = model.Member(index);
            if (m.GetNodeIndex(0) == node || m.GetNodeIndex(1) == node)
                return ref;
        }
        return 0;
    }

    int32_t m_group = -1;
    int32_t m_startNode = -1, m_endNode = -1;
    // The lowest member index of the group: its bracing, buckling factors and
    // design conditions stand for the group.
    int32_t m_firstMember = -1;
    // Length less the faces at both ends, about y and about z (cm).
    double m_clearLength[2] = {0, 0};
    // Sum of the members' floor-to-floor heights (cm).
    double m_floorHeight = 0;
    // Faces at the chain's start and end, [about y, about z] (cm).
    double m_startFace[2] = {0, 0};
    double m_endFace[2] = {0, 0};
    // Splice of a steel beam from the chain's start and from its end (cm).
    double m_spliceStart = 0, m_spliceEnd = 0;
    // Haunch check positions from the chain's start and from its end (cm).
    double m_haunchStart = 0, m_haunchEnd = 0;
    // End codes of the member ends at the chain's start and end.
    CString m_startEndCode = L"000", m_endEndCode = L"000";
    // Set when the program's checks read a member from the chain's start to
    // its end as drawn backwards (the plane program: right to left or
    // downwards): they then turn the signs of the group's moments, as they
    // do for such a member. Never set by a model that does not tell.
    bool m_reversed = false;
    std::vector<int32_t> m_members;
};
