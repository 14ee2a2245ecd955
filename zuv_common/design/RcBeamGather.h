// What both programs' CRGrider read of their document for the RC beam
// check: the head of the sheet column (position text, section name,
// length) of the member or of the check group it stands for, the design
// conditions (number 0 or the defaults with a warning when the member's
// number has none), the three design-text blocks and the cover, the faces
// and the intermediate positions (at the haunch, or a quarter of the clear
// span from the face), and the design forces. The program gives how its
// forces are fetched.
#pragma once

#include "zuv_common/design/DesignHead.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/RcBeamCheck.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckInputs.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"

// Fills head and data for member m; false, with the member index -1, when m
// is not an RC beam. memberForces(positions, length, table) fills the table
// of a single member given its two intermediate positions (cm from each
// end); groupForces(group, table) that of a check group, whose moments are
// then negated when the chain runs against the sheet's direction.
template <class Memb, class Sect, class Doc, class MemberForces, class GroupForces>
bool GatherRcBeamData(Doc& doc, const DesignRunState& run, int m, bool withForces, CDMemb& head, RcBeamData& data,
                      MemberForces&& memberForces, GroupForces&& groupForces)
{
    head.m_memberIndex = m;
    const Memb* memb = doc.GetMemb(m);
    Sect* sect = memb ? doc.template PeekRecord<Sect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = sect ? doc.template PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
    if (!mate || mate->m_byMaterialKind != CMate::kRC || sect->m_byMemberKind != CSectBase::kBeam) {
        head.m_memberIndex = -1;
        return false;
    }
    const CGroupMembInfo* group = run.GroupOf(memb->GetCheckGroup());
    FillDesignHead(doc, group, *memb, sect, head);
    data.setting = ResolveDesignSetting<CRGrdSet>(doc, CSetting::kRcBeam, memb->GetDesignSettingNo(), data.warnings);
    RcBeamGeometry& g = data.geometry;
    const CString text = DesignTextOfSection(doc, sect);
    for (int b = 0; b < 3; ++b)
        g.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    g.cover = RcBlockNumber(text, 3 * CSectBase::kDesignBlockLength, 4);
    g.length = head.m_length;
    if (group) {
        g.face[0] = group->m_startFace[0];
        g.face[1] = group->m_endFace[0];
        g.position[0] = group->m_haunchStart;
        g.position[1] = group->m_haunchEnd;
        if (withForces) {
            groupForces(*group, data.forces);
            if (group->m_reversed)
                NegateRcBeamMoments(data.forces);
        }
        return true;
    }
    double haunch[2] = {0, 0};
    sect->GetHaunchLengths(haunch);
    for (int end = 0; end < 2; ++end)
        g.face[end] = memb->GetFaceDistance(0, end);
    const double quarter = 0.25 * (g.length - g.face[0] - g.face[1]);
    for (int end = 0; end < 2; ++end)
        g.position[end] = g.face[end] + (haunch[end] != 0.0 ? haunch[end] : quarter);
    if (withForces)
        memberForces(g.position, g.length, data.forces);
    return true;
}
