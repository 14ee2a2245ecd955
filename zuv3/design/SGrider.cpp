#include "zuv3/design/SGrider.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"

CSGrider::CSGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces) : m_run(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    m_data.setting = ResolveDesignSetting<CSGrdSet>(doc, CSetting::kSteelBeam, memb->GetDesignSettingNo(),
                                                    m_data.warnings);
    const CString text = DesignTextOf(doc, sect);
    for (int b = 0; b < 3; ++b)
        m_data.block[b] = text.Mid(120 * b, 120);
    if (group) {
        m_data.joint[0] = group->m_spliceStart;
        m_data.joint[1] = group->m_spliceEnd;
        m_data.haunch[0] = group->m_haunchStart;
        m_data.haunch[1] = group->m_haunchEnd;
        if (!withForces)
            return;
        GetGroupDesignForces(doc, *group, &m_data.forces[0][0][0]);
        if (group->m_reversed)
            for (auto& row : m_data.forces)
                for (auto& position : row)
                    position[2] = -position[2];
    } else {
        // Haunch check positions: the haunch length from the face.
        double haunch[2] = {0, 0};
        if (sect)
            sect->GetHaunchLengths(haunch);
        for (int end = 0; end < 2; ++end) {
            m_data.joint[end] = memb->GetSpliceDistance(end);
            m_data.haunch[end] = haunch[end] != 0.0 ? haunch[end] + memb->GetFaceDistance(0, end) : 0.0;
        }
        if (!withForces)
            return;
        GetMemberDesignForces(doc, member, &m_data.forces[0][0][0], m_data.joint, m_data.haunch, m_length);
    }
    double lk[2];
    BucklingLengths(*memb, m_length, lk);
    m_data.lkx = lk[0];
    m_data.lky = lk[1];
    const double x[5] = {m_data.haunch[0], m_data.joint[0], m_length / 2.0, m_length - m_data.joint[1],
                         m_length - m_data.haunch[1]};
    const CLenbMemb bracing = run.BracingOf(member, m_length);
    BeamUnbracedLengths(bracing, m_length, x, m_data.lb);
    m_data.bracingPoints = bracing.GetCount(0);
    SeismicRowFactors(doc, run, *this, BeamShareFactor, m_data.shareFactor);
}

const SteelBeamResult& CSGrider::Check()
{
    CheckSteelBeam(m_data, m_length, m_run.sheet, m_result);
    return m_result;
}

void CSGrider::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(), kSteelBeamSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelBeamSheet(dc, cursor, *this, m_data, m_result, state); });
}

void CSGrider::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelBeamRowLabels(dc, cursor, state);
}
