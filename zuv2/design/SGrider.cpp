/*
 * Builds the plane program's steel beam check through the shared steel beam gather, which uses
 * IsDrawnBackwards to decide whether a member's moments are turned. It also supplies the beam's
 * entry in the design window's sheet catalogue.
 */
#include "zuv2/design/SGrider.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/design/SteelCheckInputs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/SteelBeamInputs.h"

namespace zuv2 {

CSGrider::CSGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces) : SteelBeamCheckObject(run)
{
    GatherSteelBeam(doc, run, member, withForces, *this, m_data,
                    [&](const CMemb& memb) { return IsDrawnBackwards(doc, memb); });
}

DesignSheetKindOf<CZUV2Doc> CSGrider::SheetKind(UINT command, int lines)
{
    return {DesignSheetKind::SteelBeam,
            command,
            lines,
            &CSGrider::PrintRowLabels,
            [](CZUV2Doc& doc, const DesignRunState& run, int entry) {
                // The width needs only the haunch and splice positions, so this object fetches no
                // forces.
                return CSGrider(doc, run, entry, false).GetSheetWidth();
            },
            [](CZUV2Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use) {
                // The drawing column takes the default withForces true, so it carries the design
                // forces.
                CSGrider check(doc, run, entry);
                use(check);
            }};
}

} // namespace zuv2
