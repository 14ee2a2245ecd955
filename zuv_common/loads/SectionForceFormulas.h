// Section forces of member loads as plane problems: the forces at a position
// x (cm from node i) of a simply supported member of node-to-node length Lt
// under one load, with the axial share split by the lever rule over the clear
// span between the rigid zones.
//
// Conventions: across the member Q(x) = -Ri + (load between node i and x) and
// M(x) = Ri x - (moment of that load about x), Ri and Rj the reactions of the
// simple beam; along the member N(x) = -Ni + (load between node i and x), Ni
// the share of node i.
#pragma once

#include "zuv_common/loads/EndForceFormulas.h"

// The result of one plane pass.
struct PlaneSectionForces {
    double N = 0, Q = 0, M = 0;
};

// Adds the section forces of one load at x: the part along the member times
// the axial factor a, the part across it times b. P holds P1..P6. 1, or 0
// after a warning box for invalid positions or an unknown type.
int CalcMemberLoadSectionForces(const SpanGeometry& g, int type, const double* P, PlaneSectionForces& out, double a,
                                double b, double x);

// A force P at position p.
void AddPointLoadSectionForces(double a, double b, double x, const SpanGeometry& g, PlaneSectionForces& out, double P,
                               double p);
// A linear line load from w1 at s (from node i) to w2 at e (from node j).
void AddPartialLoadSectionForces(double s, double e, double a, double b, double x, const SpanGeometry& g,
                                 PlaneSectionForces& out, double w1, double w2);
// A slab load: area load wa, secondary-beam line load wl, tributary depth d,
// n secondary beams.
void AddLoadSeriesSectionForces(double wa, double wl, double a, double b, double x, const SpanGeometry& g,
                                PlaneSectionForces& out, double d, double n);

// Directly typed fixed-end forces along the member: an end force runs
// linearly from -Fi at node i to Fj at node j, and the mid-span moment Mo
// follows MidSpanMomentCourse (0 at the nodes, 1 at mid-length).
inline double DirectEndForceCourse(double fi, double fj, double x, double Lt) { return -fi + (fi + fj) * x / Lt; }
inline double MidSpanMomentCourse(double x, double Lt) { return x <= Lt / 2 ? x / (Lt / 2) : (Lt - x) / (Lt / 2); }
