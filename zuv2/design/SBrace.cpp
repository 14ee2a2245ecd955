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

BYTE PlaneNodeFloor(CZUV2Doc& doc, int node)
{
    const CNode* n = doc.PeekRecord<CNode>(node);
    return n ? n->frameZ : 0;
}

CSBrace::CSBrace(CZUV2Doc& doc, const DesignRunState& run, int member, double length) : SteelBraceObject(run)
{
    GatherSteelBraceData<CMemb, CSect, CComb>(
        doc, run, member, length, *this, m_data, [&](int node) { return PlaneNodeFloor(doc, node); },
        [&](int m, double* table, double L) { GetMemberDesignForces(doc, m, table, nullptr, nullptr, L); },
        [&](const CGroupMembInfo& g, double* table) { GetGroupDesignForces(doc, g, table); });
}

} // namespace zuv2
