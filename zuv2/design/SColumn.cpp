/*
 * Builds the plane program's steel column check. It reads the member head, then the design
 * conditions, then the forces and storey height from the check group, or from the member alone
 * when it has no group. It then turns the moments of a column drawn downwards, and finally reads
 * the member lengths and the seismic floor factors, in that order.
 */
#include "zuv2/design/SColumn.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/design/SteelCheckInputs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"

#include <iterator>

namespace zuv2 {

CSColumn::CSColumn(CZUV2Doc& doc, const DesignRunState& run, int member) : SteelColumnObject(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    // With no member found, nothing more is read and the object stays empty.
    if (!memb)
        return;
    GatherConditions(doc, memb->GetDesignSettingNo(), DesignTextOf(doc, sect));
    double* forces = &m_data.forces[0][0];
    if (group) {
        // A grouped column takes its storey height and its forces from the group, not from this
        // member.
        m_data.storyHeight = group->m_floorHeight;
        GetGroupDesignForces(doc, *group, forces);
    } else {
        m_data.storyHeight = PlaneStoreyHeight(doc, *memb);
        // m_length is passed on as the member length used when fetching a single member's forces.
        GetMemberDesignForces(doc, member, forces, nullptr, nullptr, m_length);
    }
    // The sheet's ends keep their roles; a column drawn downwards turns its
    // moments.
    TurnPlaneMoments(doc, *memb, group, forces, std::size(m_data.forces) * 12);
    GatherMemberLengths(*memb, member);
    SeismicRowFactors(doc, run, *this, FloorFactor, m_data.floorFactor);
}

} // namespace zuv2
