#include "zuv2/design/SGrider.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/design/SteelCheckInputs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelBeamInputs.h"

namespace zuv2 {

CSGrider::CSGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces) : m_run(run)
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
        m_data.block[b] = text.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    GatherSteelBeamData(
        *memb, sect, group, run, member, m_length, withForces, !group && IsDrawnBackwards(doc, *memb),
        [&](double* table, const double* joints, const double* haunches, double L) {
            GetMemberDesignForces(doc, member, table, joints, haunches, L);
        },
        [&](const CGroupMembInfo& g, double* table) { GetGroupDesignForces(doc, g, table); }, m_data);
    if (withForces)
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

DesignSheetKindOf<CZUV2Doc> CSGrider::SheetKind(UINT command, int lines)
{
    return {DesignSheetKind::SteelBeam,
            command,
            lines,
            &CSGrider::PrintRowLabels,
            [](CZUV2Doc& doc, const DesignRunState& run, int entry) {
                return CSGrider(doc, run, entry, false).GetSheetWidth();
            },
            [](CZUV2Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use) {
                CSGrider check(doc, run, entry);
                use(check);
            }};
}

} // namespace zuv2
