#include "zuv3/design/RGrider.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/records/Mate.h"

CRGrider::CRGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces) : m_run(run)
{
    const CMemb* memb = doc.GetMemb(member);
    CSect* sect = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = sect ? doc.PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
    if (!mate || mate->m_byMaterialKind != CMate::kRC || sect->m_byMemberKind != CSect::kBeam) {
        m_memberIndex = -1;
        return;
    }
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    m_data.setting =
        ResolveDesignSetting<CRGrdSet>(doc, CSetting::kRcBeam, memb->GetDesignSettingNo(), m_data.warnings);
    RcBeamGeometry& g = m_data.geometry;
    const CString text = DesignTextOf(doc, sect);
    for (int b = 0; b < 3; ++b)
        g.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    g.cover = RcBlockNumber(text, 3 * CSectBase::kDesignBlockLength, 4);
    g.length = m_length;
    if (group) {
        g.face[0] = group->m_startFace[0];
        g.face[1] = group->m_endFace[0];
        g.position[0] = group->m_haunchStart;
        g.position[1] = group->m_haunchEnd;
        if (withForces) {
            GetGroupDesignForces(doc, *group, &m_data.forces[0][0][0]);
            if (group->m_reversed)
                for (auto& row : m_data.forces)
                    for (auto& position : row)
                        position[2] = -position[2];
        }
        return;
    }
    // The intermediate positions: at the haunch from the face, or a quarter
    // of the clear span from it.
    double haunch[2] = {0, 0};
    sect->GetHaunchLengths(haunch);
    for (int end = 0; end < 2; ++end)
        g.face[end] = memb->GetFaceDistance(0, end);
    const double quarter = 0.25 * (g.length - g.face[0] - g.face[1]);
    for (int end = 0; end < 2; ++end)
        g.position[end] = g.face[end] + (haunch[end] != 0.0 ? haunch[end] : quarter);
    if (withForces) {
        const double noSplice[2] = {0, 0};
        GetMemberDesignForces(doc, member, &m_data.forces[0][0][0], noSplice, g.position, g.length);
    }
}

RcBeamEndStrength CRGrider::GetEndStrength() const
{
    RcBeamSection s;
    ParseRcBeamSection(m_data.geometry, s);
    return GetRcBeamEndStrength(s, m_data.setting.m_dSlabBarArea, m_data.setting.m_dSlabBarYield);
}

const RcBeamResult& CRGrider::Check()
{
    CheckRcBeam(m_data, m_run.sheet, m_result);
    return m_result;
}

void CRGrider::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(), kRcBeamSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawRcBeamSheet(dc, cursor, *this, m_data, m_result, state); });
}

void CRGrider::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawRcBeamRowLabels(dc, cursor, state);
}
