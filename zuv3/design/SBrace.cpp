/*
 * Builds a steel brace's check data through the shared brace gatherer. Callbacks supply each
 * node's m_byFrame[2], a member's forces over a given length, and a check group's forces.
 */
#include "zuv3/design/SBrace.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

CSBrace::CSBrace(CZUV3Doc& doc, const DesignRunState& run, int member, double length) : SteelBraceObject(run)
{
    GatherSteelBraceData<CMemb, CSect, CNode, CComb>(
        doc, run, member, length, *this, m_data, [](const CNode& n) { return n.m_byFrame[2]; },
        [&](int m, double* table, double L) { GetMemberDesignForces(doc, m, table, nullptr, nullptr, L); },
        [&](const CGroupMembInfo& g, double* table) { GetGroupDesignForces(doc, g, table); });
}
