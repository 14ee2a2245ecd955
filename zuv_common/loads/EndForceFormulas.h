// Fixed-end forces of member loads as plane problems on the clear span
// between two rigid zones: the span part as for a beam fixed at both faces,
// the parts inside the rigid zones carried straight to their nodes, and the
// simple-beam moment at mid-length; the correction of the end forces for
// pinned and semi-rigid member ends. Both programs solve their member loads
// with these plane problems: the three-dimensional one once per bending plane.
//
// Positions x are measured from node i (cm). A position lies in rigid zone i
// when x - ri < 0, in rigid zone j when L - (x - ri) < 0, else on the clear
// span at a = x - ri from face i and b = L - a from face j.
#pragma once

#include "zuv_common/loads/MemberLoadTypes.h"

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
void AddAxialPartialLoadEndForces(double w1, double s, double w2, double e, const SpanGeometry& g, SpanEndForces& span,
                                  RigidZoneForces& rigid);
// A slab load: tributary depth d, n secondary beams, area load wa and
// secondary-beam line load wl, across the member or along it.
void AddSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                          RigidZoneForces& rigid);
void AddAxialSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                               RigidZoneForces& rigid);

// The end-release correction of one bending plane of a member fixed at both
// ends: the end moments Mi, Mj are redistributed for pinned or semi-rigid
// ends and the end shears Qi, Qj take the matching change (Qi += sign * s,
// Qj -= sign * s, sign giving the plane's shear convention). A span without
// clear length is left as it is.
struct PlaneEndRelease {
    bool rigidI = true, rigidJ = true; // a rigid end keeps its moment
    bool pinI = false, pinJ = false;   // a pinned end takes no moment
    double kappaI = 0, kappaJ = 0;     // spring ratios K L / (4 E I) of semi-rigid ends
    double t = 0;                      // shear parameter (0 without shear deformation)
    double L = 0;                      // clear span
};
void ApplyPlaneEndRelease(const PlaneEndRelease& r, double& Mi, double& Mj, double& Qi, double& Qj, double sign);

// The spring ratio K L / (4 E I) of a semi-rigid end, 0 for EI = 0.
double EndSpringRatio(double K, double L, double EI);
// The shear parameter of a span: phiI (6 E I / (G As)) / (L² phiAs); 0
// without shear stiffness data (G As = 0) or for L = 0, and very large for a
// shear-area ratio of 0 (no shear stiffness left).
double EndReleaseShearParameter(double EI, double GAs, double L, double phiI, double phiAs);

// The number of secondary beams of a slab load: the integer part of P2, 0 for
// a value that is not positive, at most the input limit (a file may hold any
// number; the bays stay countable).
inline constexpr int kMaxSlabBeams = 15;
int SlabBeamCount(double n);
