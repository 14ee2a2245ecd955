/*
 * Binds the shared steel-check gathering templates to this program's records: load combinations
 * come from CComb, and a member's head takes the frame value at index 2 of its nodes. Each
 * function only forwards to the shared template.
 */
#include "zuv3/design/SteelCheckInputs.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

const CGroupMembInfo* GatherDesignHead(CZUV3Doc& doc, const DesignRunState& run, int m, CDMemb& head,
                                       const CMemb*& memb, CSect*& sect)
{
    return GatherDesignHeadOf(doc, run, m, head, memb, sect, [](const CNode& n) { return n.m_byFrame[2]; });
}

CString DesignTextOf(CZUV3Doc& doc, CSect* sect) { return PaddedDesignText(doc, sect); }

const int16_t* RowStoryFactors(CZUV3Doc& doc, int k) { return RowStoryFactorsOf<CComb>(doc, k); }

void SeismicRowFactors(CZUV3Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows])
{
    SeismicRowFactorsOf<CComb>(doc, run, head, rule, factors);
}
