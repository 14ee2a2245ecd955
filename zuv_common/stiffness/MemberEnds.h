// The end conditions of a member's clear span in one bending plane and what
// they make of its bending stiffness: both programs build their member
// stiffness from these (the three-dimensional member for each of its two
// bending planes, the plane member for its one).
#pragma once

// One end of the clear span after a restraint change: rigid, pinned, or held
// by a rotational spring, with the spring's flexibility term
// a = K d / (4 EI) (0 for a pin; a rigid end has none).
struct BendingEnd {
    enum Kind { Rigid, Pin, Spring } kind = Rigid;
    double a = 0;
};

// True for an end code that holds the end by its spring: any code but 0
// (rigid) and 1 (pin).
inline bool IsSpringEndCode(int code)
{
    return code != 0 && code != 1;
}

// The end of end code code (0 rigid, 1 pin, any other semi-rigid) with its
// spring K (kN cm/rad) on a clear span d with the bending stiffness EI. A
// restraint-change factor below 1 makes a rigid end a pin and scales a
// spring by the factor; 1 or more changes nothing.
BendingEnd EffectiveBendingEnd(int code, double spring, double factor, double d, double EI);

// The factors of 12EI/d³ (alpha), 6EI/d² (beta) and 4EI/d (gamma) of the
// span's cantilever stiffness for its two ends and the shear parameter e:
// (1, 1, 1) for two rigid ends without shear deformation, (0, 0, 0) for two
// pins.
struct BendingCoefficients {
    double alpha = 0, beta = 0, gamma = 0;
};
BendingCoefficients GetBendingCoefficients(const BendingEnd& i, const BendingEnd& j, double e);

// The shear parameter e = 6 E I phiI / (G As phiAs f d²) of a clear span d
// (half the Timoshenko parameter), with E and G of the section's material,
// the stiffness increase ratios of I and As and the restraint-change factor
// f of the shear stiffness: 1e20 when phiAs f is 0 (the shear stiffness is
// released), 0 when shear deformation is ignored (noShear) or G As is 0.
double ShearParameter(bool noShear, double f, double phiAs, double phiI, double E, double G, double I, double As,
                      double d);

// The parts wI, wJ of the node rotations thetaI, thetaJ (member axes, rad)
// that the end hinges or springs of a clear span take, with rho the chord
// rotation between the faces of the rigid zones and e the shear parameter:
// the member's own end rotations are thetaI - wI and thetaJ - wJ. Two rigid
// ends take nothing; two pins take all but the chord rotation.
void EndHingeRotations(const BendingEnd& i, const BendingEnd& j, double e, double thetaI, double thetaJ, double rho,
                       double& wI, double& wJ);
