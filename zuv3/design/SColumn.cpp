/*
 * Builds a steel column's check data from the member or group head, and its check conditions from
 * the member's setting and design text. Story height and forces come from the group or the member,
 * followed by the member lengths and the seismic row factors.
 */
#include "zuv3/design/SColumn.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

#include <cmath>

CSColumn::CSColumn(CZUV3Doc& doc, const DesignRunState& run, int member) : SteelColumnObject(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    // Without a member nothing else is gathered.
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    GatherConditions(doc, memb->GetDesignSettingNo(), DesignTextOf(doc, sect));
    if (group) {
        m_data.storyHeight = group->m_floorHeight;
        GetGroupDesignForces(doc, *group, &m_data.forces[0][0]);
    } else {
        const CNode* ni = doc.GetNode(memb->GetNodeIndex(0));
        const CNode* nj = doc.GetNode(memb->GetNodeIndex(1));
        if (ni && nj)
            m_data.storyHeight = std::fabs((nj->m_nZ - ni->m_nZ) + (nj->m_nFloorHeight - ni->m_nFloorHeight)) / 100.0;
        GetMemberDesignForces(doc, member, &m_data.forces[0][0], nullptr, nullptr, m_length);
    }
    GatherMemberLengths(*memb, member);
    SeismicRowFactors(doc, run, *this, FloorFactor, m_data.floorFactor);
}
