#include "zuv3/design/SteelCheckInputs.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/DesignHead.h"
#include "zuv_common/records/Mate.h"

const CGroupMembInfo* GatherDesignHead(CZUV3Doc& doc, const DesignRunState& run, int m, CDMemb& head,
                                       const CMemb*& memb, CSect*& sect)
{
    head.m_memberIndex = m;
    memb = doc.GetMemb(m);
    sect = memb ? doc.GetSect(memb->GetSectionIndex()) : nullptr;
    if (!memb)
        return nullptr;
    const CNode* ni = doc.GetNode(memb->GetNodeIndex(0));
    const CNode* nj = doc.GetNode(memb->GetNodeIndex(1));
    head.m_floorI = ni ? ni->m_byFrame[2] : 0;
    head.m_floorJ = nj ? nj->m_byFrame[2] : 0;
    const CGroupMembInfo* group = run.GroupOf(memb->GetCheckGroup());
    FillDesignHead(doc, group, *memb, sect, head);
    return group;
}

CString DesignTextOf(CZUV3Doc& doc, CSect* sect)
{
    CString text = sect ? sect->GetDesignText(doc) : CString();
    if (text.GetLength() < CSectBase::kDesignTextLength)
        text += CString(L' ', CSectBase::kDesignTextLength - text.GetLength());
    return text;
}

const int16_t* RowStoryFactors(CZUV3Doc& doc, int k)
{
    if (k < 0 || k >= 10)
        return nullptr;
    const CComb* c = doc.PeekRecord<CComb>(doc.m_DesignLoads.index[k]);
    return c ? c->m_nStoryFactor : nullptr;
}

void SeismicRowFactors(CZUV3Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows])
{
    for (int k = 1; k < run.sheet.rowCount && k < DesignSheetState::kRows; ++k)
        if (run.sheet.IsSeismic(k))
            factors[k] = rule(RowStoryFactors(doc, k), head.m_floorI, head.m_floorJ);
}
