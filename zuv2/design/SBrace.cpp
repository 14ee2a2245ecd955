/*
 * Builds the plane program's steel brace check through the shared brace gather. It gives the
 * gather each node's frameZ as its height and two callbacks that fetch the design forces of a
 * single member (with the given length) or of a check group.
 */
#include "zuv2/design/SBrace.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

namespace zuv2 {

CSBrace::CSBrace(CZUV2Doc& doc, const DesignRunState& run, int member, double length) : SteelBraceObject(run)
{
    GatherSteelBraceData<CMemb, CSect, CNode, CComb>(
        doc, run, member, length, *this, m_data, [](const CNode& n) { return n.frameZ; },
        [&](int m, double* table, double L) { GetMemberDesignForces(doc, m, table, nullptr, nullptr, L); },
        [&](const CGroupMembInfo& g, double* table) { GetGroupDesignForces(doc, g, table); });
}

} // namespace zuv2
