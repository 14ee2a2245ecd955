/*
 * Builds an RC beam's check data through the shared gatherer, which calls back for forces. Those
 * are the member's forces at the given positions with no splice positions, or the check group's
 * forces when the beam stands for a group.
 */
#include "zuv3/design/RGrider.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/RcBeamGather.h"

CRGrider::CRGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces) : RcBeamCheckObject(run)
{
    GatherRcBeamData<CMemb, CSect>(
        doc, run, member, withForces, *this, m_data,
        [&](const double(&positions)[2], double length, RcBeamForceTable& forces) {
            const double noSplice[2] = {0, 0};
            GetMemberDesignForces(doc, member, &forces[0][0][0], noSplice, positions, length);
        },
        [&](const CGroupMembInfo& group, RcBeamForceTable& forces) {
            GetGroupDesignForces(doc, group, &forces[0][0][0]);
        });
}
