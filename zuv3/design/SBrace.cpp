#include "zuv3/design/SBrace.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"

CSBrace::CSBrace(CZUV3Doc& doc, const DesignRunState& run, int member, double length) : m_run(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    m_data.setting = ResolveDesignSetting<CSBrcSet>(doc, CSetting::kSteelBrace, memb->GetDesignSettingNo(),
                                                    m_data.warnings);
    m_data.block = DesignTextOf(doc, sect).Left(120);
    m_data.tensionOnly = sect && sect->m_nTensionOnly != 0;
    if (length > 0.0) {
        m_position.Empty();
        m_sectionName.Empty();
        m_length = length;
    } else if (group) {
        GetGroupDesignForces(doc, *group, &m_data.forces[0][0]);
    } else {
        GetMemberDesignForces(doc, member, &m_data.forces[0][0], nullptr, nullptr, m_length);
    }
    double lk[2];
    BucklingLengths(*memb, m_length, lk);
    m_data.lkx = lk[0];
    m_data.lky = lk[1];
    SeismicRowFactors(doc, run, *this, FloorFactor, m_data.floorFactor);
}

const SteelBraceResult& CSBrace::Check()
{
    CheckSteelBrace(m_data, m_run.sheet, m_result);
    return m_result;
}

void CSBrace::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, SteelBraceSheetWidth(state), kSteelBraceSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelBraceSheet(dc, cursor, *this, m_data, m_result, state); });
}

void CSBrace::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelBraceRowLabels(dc, cursor, state);
}
