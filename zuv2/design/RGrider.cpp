/*
 * Builds the plane program's RC beam check object and its entry in the design window's sheet
 * catalogue. The constructor puts the plane rules into m_data and then lets the shared RC beam
 * gather read the member. It passes two callbacks: one fetches a single member's design forces and
 * negates its moments when the member is reversed, and one fetches a check group's forces. The
 * sheet kind builds an object without forces to learn the column width and one with forces to draw
 * the column.
 */
#include "zuv2/design/RGrider.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/RcBeamGather.h"

namespace zuv2 {

RcBeamRules PlaneRcBeamRules()
{
    RcBeamRules rules;
    rules.stirrupsSetLargestBar = false;
    rules.anyShortTermRowFrees = false;
    rules.longTermWarningFirst = true;
    rules.modularRatio = 15;
    return rules;
}

CRGrider::CRGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces) : RcBeamCheckObject(run)
{
    // Set before the gather, so m_data already carries the plane rules when the gather fills the
    // rest of it.
    m_data.rules = PlaneRcBeamRules();
    GatherRcBeamData<CMemb, CSect>(
        doc, run, member, withForces, *this, m_data,
        [&](const double(&positions)[2], double length, RcBeamForceTable& forces) {
            GetMemberDesignForces(doc, member, &forces[0][0][0], nullptr, positions, length);
            // Only a single member's table is negated; the group callback leaves its forces as
            // fetched.
            if (doc.GetMemb(member)->IsReversed(doc))
                NegateRcBeamMoments(forces);
        },
        [&](const CGroupMembInfo& group, RcBeamForceTable& forces) {
            GetGroupDesignForces(doc, group, &forces[0][0][0]);
        });
}

namespace {

int RGriderSheetWidth(CZUV2Doc& doc, const DesignRunState& run, int entry)
{
    // The width needs no design forces, so the temporary object skips fetching them.
    return CRGrider(doc, run, entry, false).GetSheetWidth();
}

void RGriderSheetColumn(CZUV2Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use)
{
    CRGrider check(doc, run, entry, true);
    use(check);
}

} // namespace

DesignSheetKindOf<CZUV2Doc> PlaneRcBeamSheetKind(UINT command, int lines)
{
    return {DesignSheetKind::RcBeam, command, lines, &RcBeamCheckObject::PrintRowLabels, &RGriderSheetWidth,
            &RGriderSheetColumn};
}

} // namespace zuv2
