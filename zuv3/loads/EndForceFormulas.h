// Fixed-end forces of member loads as plane problems on the clear span
// between two rigid zones: the span part as for a beam fixed at both faces,
// the parts inside the rigid zones carried straight to their nodes, and the
// simple-beam moment at mid-length; the correction of the end forces for
// pinned and semi-rigid member ends.
//
// Positions x are measured from node i (cm). A position lies in rigid zone i
// when x - ri < 0, in rigid zone j when L - (x - ri) < 0, else on the clear
// span at a = x - ri from face i and b = L - a from face j.
#pragma once

#include "zuv3/loads/MLoad.h"

class CMemb;
class CSect;
class ModelContext;

// The clear span L and the rigid zones at the two ends (cm).
struct SpanGeometry {
    double L = 0, ri = 0, rj = 0;
    // The node-to-node length.
    double Lt() const { return ri + L + rj; }
};

// Fixed-end forces of the clear-span part of a load, and M0: the negated
// moment at mid-length of a simple beam of length Lt under the whole load.
struct SpanEndForces {
    double Ni = 0, Qi = 0, Mi = 0, Nj = 0, Qj = 0, Mj = 0, M0 = 0;
};

// The parts of a load inside the rigid zones: resultant and moment about the
// zone's node (positive for zone i, negative for zone j under a positive load).
struct RigidZoneForces {
    double Ni = 0, Qi = 0, Mi = 0, Nj = 0, Qj = 0, Mj = 0;
};

// Adds the plane solution of one load: the part along the member times the
// axial factor a, the part across it times the transverse factor b (a factor
// of 0 skips its part). P holds P1..P6. False, after a warning box, for a
// type above 9 or positions outside the member.
bool MemberLoadEndForces(const double* P, SpanEndForces& span, RigidZoneForces& rigid, double a, double b, int type,
                         const SpanGeometry& g);

// A force P across the member at x.
void AddPointLoadEndForces(double x, double P, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid);
// A moment M at x.
void AddPointMomentEndForces(double x, double M, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid);
// A line load w across the member over its whole length.
void AddUniformLoadEndForces(double w, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid);
// A linear line load from w1 at s (from node i) to w2 at e (from node j),
// across the member or along it.
void AddPartialLoadEndForces(double w1, double s, double w2, double e, const SpanGeometry& g, SpanEndForces& span,
                             RigidZoneForces& rigid);
void AddAxialPartialLoadEndForces(double w1, double s, double w2, double e, const SpanGeometry& g,
                                  SpanEndForces& span, RigidZoneForces& rigid);
// A slab load: tributary depth d, n secondary beams, area load wa and
// secondary-beam line load wl, across the member or along it.
void AddSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                          RigidZoneForces& rigid);
void AddAxialSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                               RigidZoneForces& rigid);

// The end conditions of a member as the end-release correction needs them.
struct EndReleaseData {
    char codeI[3] = {'0', '0', '0'}; // torsion, about y, about z; '0' rigid, '1' pin, else semi-rigid
    char codeJ[3] = {'0', '0', '0'};
    double kappaYi = 0, kappaYj = 0, kappaZi = 0, kappaZj = 0; // spring ratios K L / (4 E I)
    double ty = 0, tz = 0;                                    // shear parameters
    double Ly = 0, Lz = 0;                                    // clear spans of the two bending planes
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
