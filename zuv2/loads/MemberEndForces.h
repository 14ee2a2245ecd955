// The corrections of a plane member's fixed-end forces: for its released
// ends (pins and rotational springs, with shear deformation by the model's
// option), and the carrying of the end moments from the faces of the rigid
// zones to the nodes.
#pragma once

#include "zuv2/loads/MemberForceVector.h"

namespace zuv2 {

class CMemb;
class ModelContext;

// True when both end codes are rigid (no correction applies).
bool HasRigidEnds(const CMemb& member);
// Corrects Qi, Ci, Qj, Cj of forces computed for both ends clamped to the
// member's end codes and springs, with its section's E, I, G and As (without
// a section or material: as without shear deformation and with spring
// ratios 0).
void AdjustEndForcesForPins(ModelContext& model, const CMemb& member, MemberForceVector& q);
// Ci += ri Qi and Cj -= rj Qj with the rigid zones in cm.
void ShiftEndMomentsToNodes(const CMemb& member, MemberForceVector& q);

} // namespace zuv2
