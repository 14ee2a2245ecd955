#include "zuv3/design/SGrider.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelBeamInputs.h"

CSGrider::CSGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces) : m_run(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    m_data.setting =
        ResolveDesignSetting<CSGrdSet>(doc, CSetting::kSteelBeam, memb->GetDesignSettingNo(), m_data.warnings);
    const CString text = DesignTextOf(doc, sect);
    for (int b = 0; b < 3; ++b)
        m_data.block[b] = text.Mid(120 * b, 120);
    GatherSteelBeamData(
        *memb, sect, group, run, member, m_length, withForces, false,
        [&](double* table, const double* joints, const double* haunches, double L) {
            GetMemberDesignForces(doc, member, table, joints, haunches, L);
        },
        [&](const CGroupMembInfo& g, double* table) { GetGroupDesignForces(doc, g, table); }, m_data);
    if (!withForces)
        return;
    SeismicRowFactors(doc, run, *this, BeamShareFactor, m_data.shareFactor);
}

const SteelBeamResult& CSGrider::Check()
{
    CheckSteelBeam(m_data, m_length, m_run.sheet, m_result);
    return m_result;
}

void CSGrider::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    CheckAndPrintSteelBeam(dc, cursor, clip, *this, m_data, m_result, m_run.sheet);
}

void CSGrider::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelBeamRowLabels(dc, cursor, state);
}
