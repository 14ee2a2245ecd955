/*
 * Plane-frame wrappers over the shared steel check templates. Each binds a template to CMemb,
 * CSect, CNode or CComb and adds what the plane frame decides itself: the floors come from the
 * nodes' Z frame numbers, and the direction comes from PlaneDesignModel's chain order.
 */
#include "zuv2/design/SteelCheckInputs.h"

#include "zuv2/design/PlaneDesignModel.h"
#include "zuv2/model/Comb.h"
#include "zuv_common/design/SteelCheckInputs.h"
#include "zuv_common/design/SteelCheckGather.h"

#include <cmath>

namespace zuv2 {

const CGroupMembInfo* GatherDesignHead(CZUV2Doc& doc, const DesignRunState& run, int m, CDMemb& head,
                                       const CMemb*& memb, CSect*& sect)
{
    return GatherDesignHeadOf<CMemb, CSect, CNode>(doc, run, m, head, memb, sect,
                                                   [](const CNode& n) { return n.frameZ; });
}

CString DesignTextOf(CZUV2Doc& doc, CSect* sect) { return DesignTextOfSection(doc, sect); }

void SeismicRowFactors(CZUV2Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows])
{
    SeismicRowFactorsOf<CComb>(doc, run, head, rule, factors);
}

bool IsDrawnBackwards(CZUV2Doc& doc, const CMemb& memb)
{
    return PlaneDesignModel(doc).ChainReversed(memb.GetNodeIndex(0), memb.GetNodeIndex(1));
}

void TurnPlaneMoments(CZUV2Doc& doc, const CMemb& memb, const CGroupMembInfo* group, double* table, size_t count)
{
    // A group is turned by its record's stored reversal flag; a single member is turned by its own
    // drawing direction.
    if (group ? group->m_reversed : IsDrawnBackwards(doc, memb))
        TurnDesignMoments(table, count);
}

double PlaneStoreyHeight(CZUV2Doc& doc, const CMemb& memb)
{
    PlaneDesignModel model(doc);
    // The absolute difference of the two end levels divided by 100: levels 0 and 350 give 3.5,
    // whichever end is higher.
    return std::fabs(model.NodeLevel(memb.GetNodeIndex(1)) - model.NodeLevel(memb.GetNodeIndex(0))) / 100.0;
}

} // namespace zuv2
