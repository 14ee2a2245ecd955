#include "zuv3/design/SColumn.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"

#include <cmath>

CSColumn::CSColumn(CZUV3Doc& doc, const DesignRunState& run, int member) : m_run(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    m_data.setting = ResolveDesignSetting<CSClmSet>(doc, CSetting::kSteelColumn, memb->GetDesignSettingNo(),
                                                    m_data.warnings);
    const CString text = DesignTextOf(doc, sect);
    m_data.block[0] = text.Mid(0, 119);
    m_data.block[1] = text.Mid(240, 119);
    if (group) {
        m_data.storyHeight = group->m_floorHeight;
        GetGroupDesignForces(doc, *group, &m_data.forces[0][0]);
        if (group->m_reversed)
            for (auto& row : m_data.forces)
                for (int slot : {3, 4, 5, 9, 10, 11})
                    row[slot] = -row[slot];
    } else {
        const CNode* ni = doc.GetNode(memb->GetNodeIndex(0));
        const CNode* nj = doc.GetNode(memb->GetNodeIndex(1));
        if (ni && nj)
            m_data.storyHeight = std::fabs((nj->m_nZ - ni->m_nZ) + (nj->m_nFloorHeight - ni->m_nFloorHeight)) / 100.0;
        GetMemberDesignForces(doc, member, &m_data.forces[0][0], nullptr, nullptr, m_length);
    }
    BucklingLengths(*memb, m_length, m_data.lk);
    ColumnUnbracedLengths(run.BracingOf(member, m_length), m_length, m_data.lb);
    m_data.endPosition[0] = memb->GetEndPosition(0);
    m_data.endPosition[1] = memb->GetEndPosition(1);
    SeismicRowFactors(doc, run, *this, FloorFactor, m_data.floorFactor);
}

const SteelColumnResult& CSColumn::Check()
{
    CheckSteelColumn(m_data, m_run.sheet, m_result);
    return m_result;
}

void CSColumn::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, SteelColumnSheetWidth(state), kSteelColumnSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelColumnSheet(dc, cursor, *this, m_data, m_result, state); });
}

void CSColumn::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelColumnRowLabels(dc, cursor, state);
}
