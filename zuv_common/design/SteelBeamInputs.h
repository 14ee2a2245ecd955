// What the steel beam check objects of both programs gather alike once they
// have their head: the haunch and splice positions, the design forces of
// the load rows (a check group's, or the member's own), the buckling
// lengths, the unbraced length at each position and the bracing points
// designed. The program supplies its design-force routines and says whether
// a single member's moments are to be turned.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/SteelBeamCheck.h"
#include "zuv_common/design/SteelCheckSupport.h"

// Negates every moment of every row and position.
inline void NegateSteelBeamMoments(BeamForceTable& forces)
{
    for (auto& row : forces)
        for (auto& position : row)
            position[2] = -position[2];
}

// Fills data from the member (or its group when group is not null) of
// length L (the group's for a group). Without forces only what the sheet's
// width needs is gathered: the haunch and splice positions.
// memberForces(table, joints, haunches, L) and groupForces(group, table)
// fill the force table (N, Q, M per row and position); reverseSingle turns
// the moments of a single member.
template <class Memb, class Sect, class MemberForces, class GroupForces>
void GatherSteelBeamData(const Memb& memb, const Sect* sect, const CGroupMembInfo* group, const DesignRunState& run,
                         int member, double L, bool withForces, bool reverseSingle, MemberForces&& memberForces,
                         GroupForces&& groupForces, SteelBeamData& data)
{
    double* table = &data.forces[0][0][0];
    if (group) {
        data.joint[0] = group->m_spliceStart;
        data.joint[1] = group->m_spliceEnd;
        data.haunch[0] = group->m_haunchStart;
        data.haunch[1] = group->m_haunchEnd;
        if (!withForces)
            return;
        groupForces(*group, table);
        if (group->m_reversed)
            NegateSteelBeamMoments(data.forces);
    } else {
        // Haunch check positions: the haunch length from the face.
        double haunch[2] = {0, 0};
        if (sect)
            sect->GetHaunchLengths(haunch);
        for (int end = 0; end < 2; ++end) {
            data.joint[end] = memb.GetSpliceDistance(end);
            data.haunch[end] = haunch[end] != 0.0 ? haunch[end] + memb.GetFaceDistance(0, end) : 0.0;
        }
        if (!withForces)
            return;
        memberForces(table, data.joint, data.haunch, L);
        if (reverseSingle)
            NegateSteelBeamMoments(data.forces);
    }
    double lk[2];
    BucklingLengths(memb, L, lk);
    data.lkx = lk[0];
    data.lky = lk[1];
    const double x[5] = {data.haunch[0], data.joint[0], L / 2.0, L - data.joint[1], L - data.haunch[1]};
    const CLenbMemb bracing = run.BracingOf(member, L);
    BeamUnbracedLengths(bracing, L, x, data.lb);
    data.bracingPoints = bracing.GetCount(0);
}
