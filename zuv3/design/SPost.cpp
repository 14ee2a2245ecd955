/*
 * Fills a general steel member's check data: the sheet head from the member or its check group,
 * then the design conditions, the design forces and the lengths.
 */
#include "zuv3/design/SPost.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

CSPost::CSPost(CZUV3Doc& doc, const DesignRunState& run, int member) : SteelPostObject(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    GatherConditions(doc, memb->GetDesignSettingNo(), DesignTextOf(doc, sect));
    // The forces go through a pointer to the first element, so the three-dimensional array is
    // filled in its row-major order.
    double* forces = &m_data.forces[0][0][0];
    if (group) {
        GetGroupDesignForces(doc, *group, forces);
    } else {
        GetMemberDesignForces(doc, member, forces, nullptr, nullptr, m_length);
    }
    GatherMemberLengths(*memb, member);
}
