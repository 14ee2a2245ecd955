/*
 * Corrects a plane member's clamped-end forces for its end conditions and moves its end moments
 * from the rigid-zone faces to the nodes. HasRigidEnds lets a caller skip the release step.
 * AdjustEndForcesForPins builds a PlaneEndRelease from the end codes, springs and section
 * stiffness and passes Ci, Cj, Qi, Qj to ApplyPlaneEndRelease. ShiftEndMomentsToNodes then uses
 * the corrected shears, so it must run second.
 */
#include "zuv2/loads/MemberEndForces.h"

#include "zuv2/loads/SectionLoadValues.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv_common/loads/EndForceFormulas.h"

namespace zuv2 {

bool HasRigidEnds(const CMemb& member)
{
    return member.endCode[0] == CMemb::kRigid && member.endCode[1] == CMemb::kRigid;
}

void AdjustEndForcesForPins(ModelContext& model, const CMemb& member, MemberForceVector& q)
{
    PlaneEndRelease r;
    r.rigidI = member.endCode[0] == CMemb::kRigid;
    r.rigidJ = member.endCode[1] == CMemb::kRigid;
    r.pinI = member.endCode[0] == CMemb::kPin;
    r.pinJ = member.endCode[1] == CMemb::kPin;
    // The rigid zones are divided by 100 before they are subtracted. For example, a length of 6.0
    // with zones of 30 and 20 gives L = 6.0 - 0.5 = 5.5.
    r.L = member.GetLength(model) - (member.rigidZone[0] + member.rigidZone[1]) / 100.0;
    SectionLoadValues values;
    // Without section values, kappaI, kappaJ and t keep PlaneEndRelease's defaults.
    if (model.GetSectionLoadValues(member.section, values)) {
        const SectionStiffness& s = values.stiffness;
        const double phiI = member.ratio[2], phiAs = member.ratio[1];
        const double EI = s.E * s.I * phiI;
        // A pinned end takes no spring ratio. Its release comes from pinI or pinJ.
        if (!r.pinI)
            r.kappaI = EndSpringRatio(member.spring[0], r.L, EI);
        if (!r.pinJ)
            r.kappaJ = EndSpringRatio(member.spring[1], r.L, EI);
        if (model.GetShearDeformationOption() != ModelContext::kShearIgnored)
            r.t = EndReleaseShearParameter(s.E * s.I, s.G * s.As, r.L, phiI, phiAs);
    }
    // The plane's shear follows the moment about the axis normal to it, as
    // the bending plane about z of the three-dimensional member does.
    ApplyPlaneEndRelease(r, q[kCi], q[kCj], q[kQi], q[kQj], -1);
}

void ShiftEndMomentsToNodes(const CMemb& member, MemberForceVector& q)
{
    // With a zone of 50 at end i and Qi = 10, Ci grows by 0.5 * 10 = 5. End j takes the opposite
    // sign.
    q[kCi] += member.rigidZone[0] / 100.0 * q[kQi];
    q[kCj] -= member.rigidZone[1] / 100.0 * q[kQj];
}

} // namespace zuv2
