// The correction of a member's fixed-end forces for its released ends
// (pins and semi-rigid springs, torsion pins) and the carrying of the end
// moments from the rigid-zone faces to the nodes. Each bending plane is
// corrected by the plane formula both programs share.
#pragma once

#include "zuv3/loads/MLoad.h"

class CMemb;
class CSect;
class ModelContext;

// The end conditions of a member as the end-release correction needs them.
struct EndReleaseData {
    char codeI[3] = {'0', '0', '0'}; // torsion, about y, about z; '0' rigid, '1' pin, else semi-rigid
    char codeJ[3] = {'0', '0', '0'};
    double kappaYi = 0, kappaYj = 0, kappaZi = 0, kappaZj = 0; // spring ratios K L / (4 E I)
    double ty = 0, tz = 0;                                     // shear parameters
    double Ly = 0, Lz = 0;                                     // clear spans of the two bending planes
};

// Corrects fixed-end forces of a member fixed at both ends for its released
// ends: torsion moves to end j at a pin, and the end moments of each bending
// plane are redistributed with the matching change of the end shears.
void ApplyEndReleases(const EndReleaseData& r, MemberForceVector& q);
// The release data of a member with its section (E, G and the section's
// properties; without a section or material the spring ratios and shear
// parameters are 0).
EndReleaseData GetEndReleaseData(ModelContext& model, const CMemb& member, const CSect* section);
// Moves the end moments of fixed-end forces from the rigid-zone faces to the
// nodes with the end shears.
void ShiftEndMomentsToNodes(const CMemb& member, MemberForceVector& q);
// Whether every slot of both end codes is rigid, so that no release applies.
bool HasRigidEnds(const CMemb& member);
// ApplyEndReleases with the member's data.
void AdjustEndForcesForPins(ModelContext& model, const CMemb& member, const CSect* section, MemberForceVector& q);
