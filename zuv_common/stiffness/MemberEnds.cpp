/*
 * Builds one end of a clear span from its end code, spring and restraint-change factor, then turns
 * two ends and the shear parameter into stiffness factors and into the part of the node rotations
 * their hinges or springs take. GetBendingCoefficients and EndHingeRotations branch on the same
 * cases (both pins, both rigid, one rigid, neither rigid) with the same denominators, so both must
 * get the same ends and the same e.
 */
#include "zuv_common/stiffness/MemberEnds.h"

BendingEnd EffectiveBendingEnd(int code, double spring, double factor, double d, double EI)
{
    BendingEnd e;
    e.kind = code == 0 ? BendingEnd::Rigid : code == 1 ? BendingEnd::Pin : BendingEnd::Spring;
    double K = spring;
    if (factor < 1.0) {
        if (e.kind == BendingEnd::Rigid) {
            e.kind = BendingEnd::Pin;
            K = 0;
        } else if (e.kind == BendingEnd::Spring) {
            K *= factor;
        }
    }
    // A rigid end also gets an a from its spring here, but the rigid branches below never read it.
    // Example: spring 1000, factor 0.5, d 100 and EI 1e5 give K 500 and a = 500 * 100 / 4e5 =
    // 0.125.
    e.a = e.kind == BendingEnd::Pin ? 0.0 : K * d / (4.0 * EI);
    return e;
}

BendingCoefficients GetBendingCoefficients(const BendingEnd& i, const BendingEnd& j, double e)
{
    BendingCoefficients c;
    const double ai = i.a, aj = j.a;
    const double E0 = 1.0 + e / 2.0;
    // Both pins return the zero factors. A single pin carries a = 0 and falls into the branches
    // below: with e = 0, a rigid i against a pinned j gives J = 2 and (1/4, 0, 0), while a pinned
    // i against a rigid j gives (1/4, 1/2, 3/4).
    if (i.kind == BendingEnd::Pin && j.kind == BendingEnd::Pin)
        return c;
    if (i.kind == BendingEnd::Rigid && j.kind == BendingEnd::Rigid) {
        c.alpha = c.beta = 1.0 / (1.0 + 2.0 * e);
        c.gamma = E0 / (1.0 + 2.0 * e);
    } else if (i.kind == BendingEnd::Rigid) {
        const double J = (1.0 + 4.0 * aj) * e + 2.0 * aj + 2.0;
        c.alpha = (1.0 + 4.0 * aj) / (2.0 * J);
        c.beta = 2.0 * aj / J;
        c.gamma = 4.0 * aj * E0 / (2.0 * J);
    } else if (j.kind == BendingEnd::Rigid) {
        const double J = (1.0 + 4.0 * ai) * e + 2.0 * ai + 2.0;
        c.alpha = (1.0 + 4.0 * ai) / (2.0 * J);
        c.beta = (1.0 + 2.0 * ai) / J;
        c.gamma = (4.0 * ai * E0 + 3.0) / (2.0 * J);
    } else {
        const double P = 4.0 * ai * aj;
        const double S = P + ai + aj;
        const double D = 2.0 * (1.0 + ai) * (1.0 + aj) - 0.5 + S * e;
        c.alpha = S / (2.0 * D);
        c.beta = (2.0 * ai * aj + aj) / D;
        c.gamma = (E0 * P + 3.0 * aj) / (2.0 * D);
    }
    return c;
}

double ShearParameter(bool noShear, double f, double phiAs, double phiI, double E, double G, double I, double As,
                      double d)
{
    // This is checked before noShear, so a released shear stiffness gives 1e20 even when shear
    // deformation is ignored. Example: 6 E I / (G As) = 600 with d = 100 and all factors 1 gives e
    // = 600 / 10000 = 0.06.
    if (f * phiAs == 0.0)
        return 1e20;
    const bool ignore = noShear || G * As == 0.0;
    const double p = ignore ? 0.0 : 6.0 * E * I / (G * As);
    return p / (d * d) * phiI / phiAs / f;
}

void EndHingeRotations(const BendingEnd& i, const BendingEnd& j, double e, double thetaI, double thetaJ, double rho,
                       double& wI, double& wJ)
{
    // In every branch, node rotations equal to the chord rotation (thetaI = thetaJ = rho) give wI
    // = wJ = 0, because each numerator's coefficients sum to zero.
    const double ti = thetaI, tj = thetaJ;
    if (i.kind == BendingEnd::Pin && j.kind == BendingEnd::Pin) {
        wI = ti - rho;
        wJ = tj - rho;
    } else if (i.kind == BendingEnd::Rigid && j.kind == BendingEnd::Rigid) {
        wI = wJ = 0;
    } else if (j.kind == BendingEnd::Rigid) {
        const double d = 2.0 * (i.a + 1.0) + (4.0 * i.a + 1.0) * e;
        wI = (2.0 * (1.0 + e / 2.0) * ti + (1.0 - e) * tj - 3.0 * rho) / d;
        wJ = 0;
    } else if (i.kind == BendingEnd::Rigid) {
        const double d = 2.0 * (j.a + 1.0) + (4.0 * j.a + 1.0) * e;
        wI = 0;
        wJ = ((1.0 - e) * ti + 2.0 * (1.0 + e / 2.0) * tj - 3.0 * rho) / d;
    } else {
        const double si = i.a, sj = j.a;
        const double D = 2.0 * (si + 1.0) * (sj + 1.0) - 0.5 + (4.0 * si * sj + si + sj) * e;
        wI = ((4.0 * sj * (1.0 + e / 2.0) + 3.0) / 2.0 * ti + sj * (1.0 - e) * tj - 3.0 * (sj + 0.5) * rho) / D;
        wJ = (si * (1.0 - e) * ti + (4.0 * si * (1.0 + e / 2.0) + 3.0) / 2.0 * tj - 3.0 * (si + 0.5) * rho) / D;
    }
}
