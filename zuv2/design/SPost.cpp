#include "zuv2/design/SPost.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/design/SteelCheckInputs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"

#include <iterator>

namespace zuv2 {

CSPost::CSPost(CZUV2Doc& doc, const DesignRunState& run, int member) : SteelPostObject(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    GatherConditions(doc, memb->GetDesignSettingNo(), DesignTextOf(doc, sect));
    // A group takes its forces at its own i end, centre and j end along the
    // chain.
    double* forces = &m_data.forces[0][0][0];
    if (group)
        GetGroupDesignForces(doc, *group, forces);
    else
        GetMemberDesignForces(doc, member, forces, nullptr, nullptr, m_length);
    TurnPlaneMoments(doc, *memb, group, forces, std::size(m_data.forces) * 18);
    GatherMemberLengths(*memb, member);
}

} // namespace zuv2
