// What the steel beam check objects of both programs gather alike from
// their document: the head of the sheet column, the design conditions, the
// three design-text blocks, the haunch and splice positions, the design
// forces of the load rows (a check group's, or the member's own), the
// buckling lengths, the unbraced length at each position, the bracing points
// designed and the factors of the seismic rows.
//
// The program's routines are found by the type of its document (each
// program's design folder declares them beside its document's namespace):
// GatherDesignHead, DesignTextOf and SeismicRowFactors (SteelCheckInputs.h),
// GetMemberDesignForces and GetGroupDesignForces (DesignForces.h).
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelBeamCheck.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/records/SectBase.h"

#include <type_traits>

// Negates every moment of every row and position.
inline void NegateSteelBeamMoments(BeamForceTable& forces)
{
    for (auto& row : forces)
        for (auto& position : row)
            position[2] = -position[2];
}

// Fills the head and the data of the beam of member (or of the check group
// it stands for) for the run. Without forces only what the sheet's width
// needs is gathered: the haunch and splice positions. turnsMoments(memb)
// says whether a single member's moments are turned (a group's follow its
// record's reversed flag).
template <class Doc, class TurnsMoments>
void GatherSteelBeam(Doc& doc, const DesignRunState& run, int member, bool withForces, CDMemb& head,
                     SteelBeamData& data, TurnsMoments&& turnsMoments)
{
    using Memb = std::remove_pointer_t<decltype(doc.GetMemb(member))>;
    using Sect = std::remove_pointer_t<decltype(doc.GetSect(0))>;
    const Memb* memb = nullptr;
    Sect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, head, memb, sect);
    if (!memb)
        return;
    data.setting = ResolveDesignSetting<CSGrdSet>(doc, CSetting::kSteelBeam, memb->GetDesignSettingNo(), data.warnings);
    const CString text = DesignTextOf(doc, sect);
    for (int b = 0; b < 3; ++b)
        data.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    const double L = head.m_length;
    double* table = &data.forces[0][0][0];
    if (group) {
        data.joint[0] = group->m_spliceStart;
        data.joint[1] = group->m_spliceEnd;
        data.haunch[0] = group->m_haunchStart;
        data.haunch[1] = group->m_haunchEnd;
        if (!withForces)
            return;
        GetGroupDesignForces(doc, *group, table);
        if (group->m_reversed)
            NegateSteelBeamMoments(data.forces);
    } else {
        // Haunch check positions: the haunch length from the face.
        double haunch[2] = {0, 0};
        if (sect)
            sect->GetHaunchLengths(haunch);
        for (int end = 0; end < 2; ++end) {
            data.joint[end] = memb->GetSpliceDistance(end);
            data.haunch[end] = haunch[end] != 0.0 ? haunch[end] + memb->GetFaceDistance(0, end) : 0.0;
        }
        if (!withForces)
            return;
        GetMemberDesignForces(doc, member, table, data.joint, data.haunch, L);
        if (turnsMoments(*memb))
            NegateSteelBeamMoments(data.forces);
    }
    double lk[2];
    BucklingLengths(*memb, L, lk);
    data.lkx = lk[0];
    data.lky = lk[1];
    const double x[5] = {data.haunch[0], data.joint[0], L / 2.0, L - data.joint[1], L - data.haunch[1]};
    const CLenbMemb bracing = run.BracingOf(member, L);
    BeamUnbracedLengths(bracing, L, x, data.lb);
    data.bracingPoints = bracing.GetCount(0);
    SeismicRowFactors(doc, run, head, BeamShareFactor, data.shareFactor);
}
