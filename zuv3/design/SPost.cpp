#include "zuv3/design/SPost.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"

CSPost::CSPost(CZUV3Doc& doc, const DesignRunState& run, int member) : m_run(run)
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
        m_data.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    double* forces = &m_data.forces[0][0][0];
    if (group) {
        GetGroupDesignForces(doc, *group, forces);
        // The group read in the direction of its first member.
        if (group->m_reversed)
            for (auto& row : m_data.forces)
                for (auto& position : row)
                    for (int slot : {3, 4, 5})
                        position[slot] = -position[slot];
    } else {
        GetMemberDesignForces(doc, member, forces, nullptr, nullptr, m_length);
    }
    BucklingLengths(*memb, m_length, m_data.lk);
    PostUnbracedLengths(run.BracingOf(member, m_length), m_length, m_data.lb);
}

const SteelPostResult& CSPost::Check()
{
    CheckSteelPost(m_data, m_length, m_run.sheet, m_result);
    return m_result;
}

void CSPost::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelPostSheet(dc, cursor, *this, m_data, m_result, state); });
}

void CSPost::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelPostRowLabels(dc, cursor, state);
}
