#include "zuv_common/loads/EndForceFormulas.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/loads/LoadFormulaSupport.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <algorithm>
#include <cmath>

namespace {

// The parts of a linear load that lie in the two rigid zones and on the clear
// span, each given to its callback as the interval [x1, x2] (from node i).
template <class Zi, class Zj, class Span>
void SplitOverZones(double s, double e, const SpanGeometry& g, Zi zoneI, Zj zoneJ, Span clear)
{
    const double Lt = g.Lt();
    if (s < g.ri && e >= g.rj + g.L) {
        zoneI(s, Lt - e);
        return;
    }
    if (e < g.rj && s >= g.ri + g.L) {
        zoneJ(s, Lt - e);
        return;
    }
    if (s < g.ri)
        zoneI(s, g.ri);
    if (e < g.rj)
        zoneJ(Lt - g.rj, Lt - e);
    const double x1 = std::max(s, g.ri), x2 = std::min(Lt - e, g.ri + g.L);
    if (x2 > x1 && g.L > 0)
        clear(x1, x2);
}

void AddLinearPiece(double w1, double s, double w2, double e, const SpanGeometry& g, SpanEndForces& span,
                    RigidZoneForces& rigid, bool axial)
{
    const double Lt = g.Lt();
    if (s + e >= Lt || (w1 == 0 && w2 == 0))
        return;
    const LinearLoad q{w1, w2, s, Lt - e};
    const double L = g.L, ri = g.ri;
    if (axial) {
        SplitOverZones(
            s, e, g, [&](double x1, double x2) { rigid.Ni += q.Resultant(x1, x2); },
            [&](double x1, double x2) { rigid.Nj += q.Resultant(x1, x2); },
            [&](double x1, double x2) {
                span.Ni += Integrate([&](double x) { return q(x) * (L - (x - ri)) / L; }, x1, x2);
                span.Nj += Integrate([&](double x) { return q(x) * (x - ri) / L; }, x1, x2);
            });
        return;
    }
    SplitOverZones(
        s, e, g,
        [&](double x1, double x2) {
            rigid.Qi += q.Resultant(x1, x2);
            rigid.Mi += Integrate([&](double x) { return q(x) * x; }, x1, x2);
        },
        [&](double x1, double x2) {
            rigid.Qj += q.Resultant(x1, x2);
            rigid.Mj -= Integrate([&](double x) { return q(x) * (Lt - x); }, x1, x2);
        },
        [&](double x1, double x2) {
            const double L2 = L * L, L3 = L2 * L;
            span.Qi += Integrate(
                [&](double x) {
                    const double u = x - ri;
                    return q(x) * (L - u) * (L - u) * (L + 2 * u) / L3;
                },
                x1, x2);
            span.Qj += Integrate(
                [&](double x) {
                    const double u = x - ri;
                    return q(x) * u * u * (3 * L - 2 * u) / L3;
                },
                x1, x2);
            span.Mi += Integrate(
                [&](double x) {
                    const double u = x - ri;
                    return q(x) * u * (L - u) * (L - u) / L2;
                },
                x1, x2);
            span.Mj -= Integrate(
                [&](double x) {
                    const double u = x - ri;
                    return q(x) * u * u * (L - u) / L2;
                },
                x1, x2);
        });
    // The simple beam of length Lt under the whole piece, at mid-length.
    const double l = Lt - s - e;
    const double Ri = (w1 * l * (3 * e + 2 * l) + w2 * l * (3 * e + l)) / (6 * Lt);
    const double Rj = (w1 * l * (3 * s + l) + w2 * l * (3 * s + 2 * l)) / (6 * Lt);
    if (s > Lt / 2) {
        span.M0 -= Ri * Lt / 2;
    } else if (s + l < Lt / 2) {
        span.M0 -= Rj * Lt / 2;
    } else {
        const double d = Lt / 2 - s;
        span.M0 -= Ri * Lt / 2 - w1 * d * d / 2 - (w2 - w1) * d * d * d / (6 * l);
    }
}

// A force along the member at x, shared by the lever rule.
void AddAxialPointLoad(double x, double P, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid)
{
    const double a = x - g.ri;
    if (a < 0 || (g.L <= 0 && a <= 0)) {
        rigid.Ni += P;
    } else if (g.L - a < 0 || g.L <= 0) {
        rigid.Nj += P;
    } else {
        span.Ni += P * (g.L - a) / g.L;
        span.Nj += P * a / g.L;
    }
}

// The panels of a slab load: the linear pieces of each panel and the
// secondary-beam forces between panels.
template <class Piece, class Point>
void ForEachSlabPart(double d, double n, double wa, double wl, double Lt, Piece piece, Point point)
{
    const int k = SlabBeamCount(n) + 1;
    const double p = Lt / k;
    const double o = d <= p / 2 ? d : p / 2;
    const double v = o * wa;
    const double C = (2 * d - o) * o * wa + d * wl;
    for (int i = 0; i < k; ++i) {
        const double u = i * p;
        piece(0.0, u, v, Lt - (u + o));
        piece(v, u + o, v, Lt - (u + p - o));
        piece(v, u + p - o, 0.0, Lt - (u + p));
        if (i >= 1)
            point(u, C);
    }
}

bool Failed(const CString& text)
{
    CWarningOnceScope::Show(text, MB_ICONEXCLAMATION);
    return false;
}

// The position check of a load type against the node-to-node length.
bool PositionsValid(int type, const double* P, double Lt)
{
    switch (type) {
    case memberload::kPoint:
    case memberload::kMoment: return !(P[1] < 0 || P[1] > Lt || P[3] < 0 || P[3] > Lt);
    case memberload::kPartial:
    case memberload::kMountain: return !((P[0] == 0 && P[1] == 0) || P[2] < 0 || P[3] < 0 || P[2] + P[3] > Lt);
    case memberload::kSlab: return !(P[0] < 0 || P[1] < 0);
    case memberload::kTriangle: return !(P[1] < 0 || P[1] > Lt);
    case memberload::kTriangle2: return !(P[1] < 0 || P[2] < 0 || P[3] < 0 || P[1] + P[2] + P[3] > Lt);
    case memberload::kMountain2:
        return !((P[0] == 0 && P[1] == 0) || P[2] < 0 || P[3] < 0 || P[4] < 0 || P[5] < 0 ||
                 P[2] + P[3] + P[4] + P[5] > Lt);
    default: return true;
    }
}

} // namespace

void AddPointLoadEndForces(double x, double P, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid)
{
    const double L = g.L, Lt = g.Lt();
    const double a = x - g.ri, b = L - a;
    if (a < 0 || (L <= 0 && a <= 0)) {
        rigid.Qi += P;
        rigid.Mi += P * x;
    } else if (b < 0 || L <= 0) {
        rigid.Qj += P;
        rigid.Mj -= P * (Lt - x);
    } else {
        const double L2 = L * L, L3 = L2 * L;
        span.Qi += P * b * b * (3 * a + b) / L3;
        span.Mi += P * a * b * b / L2;
        span.Qj += P * a * a * (a + 3 * b) / L3;
        span.Mj -= P * a * a * b / L2;
    }
    span.M0 -= x < Lt / 2 ? P * x / 2 : P * (Lt - x) / 2;
}

void AddPointMomentEndForces(double x, double M, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid)
{
    const double L = g.L, Lt = g.Lt();
    const double a = x - g.ri, b = L - a;
    if (a < 0 || (L <= 0 && a <= 0)) {
        rigid.Mi += M;
    } else if (b < 0 || L <= 0) {
        rigid.Mj += M;
    } else {
        const double L2 = L * L, L3 = L2 * L;
        span.Qi -= 6 * M * a * b / L3;
        span.Qj += 6 * M * a * b / L3;
        span.Mi -= M * b * (2 * a - b) / L2;
        span.Mj -= M * a * (2 * b - a) / L2;
    }
    span.M0 += x < Lt / 2 ? -M / 2 : M / 2;
}

void AddUniformLoadEndForces(double w, const SpanGeometry& g, SpanEndForces& span, RigidZoneForces& rigid)
{
    const double L = g.L, Lt = g.Lt();
    rigid.Qi += w * g.ri;
    rigid.Mi += w * g.ri * g.ri / 2;
    rigid.Qj += w * g.rj;
    rigid.Mj -= w * g.rj * g.rj / 2;
    span.Qi += w * L / 2;
    span.Qj += w * L / 2;
    span.Mi += w * L * L / 12;
    span.Mj -= w * L * L / 12;
    span.M0 -= w * Lt * Lt / 8;
}

void AddPartialLoadEndForces(double w1, double s, double w2, double e, const SpanGeometry& g, SpanEndForces& span,
                             RigidZoneForces& rigid)
{
    AddLinearPiece(w1, s, w2, e, g, span, rigid, false);
}

void AddAxialPartialLoadEndForces(double w1, double s, double w2, double e, const SpanGeometry& g, SpanEndForces& span,
                                  RigidZoneForces& rigid)
{
    AddLinearPiece(w1, s, w2, e, g, span, rigid, true);
}

void AddSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                          RigidZoneForces& rigid)
{
    ForEachSlabPart(
        d, n, wa, wl, g.Lt(),
        [&](double w1, double s, double w2, double e) { AddPartialLoadEndForces(w1, s, w2, e, g, span, rigid); },
        [&](double x, double C) { AddPointLoadEndForces(x, C, g, span, rigid); });
}

void AddAxialSlabLoadEndForces(double d, double n, double wa, double wl, const SpanGeometry& g, SpanEndForces& span,
                               RigidZoneForces& rigid)
{
    ForEachSlabPart(
        d, n, wa, wl, g.Lt(),
        [&](double w1, double s, double w2, double e) { AddAxialPartialLoadEndForces(w1, s, w2, e, g, span, rigid); },
        [&](double x, double C) { AddAxialPointLoad(x, C, g, span, rigid); });
}

bool MemberLoadEndForces(const double* P, SpanEndForces& span, RigidZoneForces& rigid, double a, double b, int type,
                         const SpanGeometry& g)
{
    if (type < 0 || type > 9)
        return Failed(LoadResItem(memberload::kMsgMemberLoadFaultWords, 0));
    const double Lt = g.Lt();
    if (!PositionsValid(type, P, Lt))
        return Failed(CString::Formatted(LoadResString(memberload::kMsgLoadPositionFault),
                                         LoadResItem(memberload::kMsgMemberLoadTypes, type)));

    // One linear piece from w1 at x1 to w2 at x2 (from node i), both parts.
    auto piece = [&](double x1, double x2, double w1, double w2) {
        if (a != 0)
            AddAxialPartialLoadEndForces(a * w1, x1, a * w2, Lt - x2, g, span, rigid);
        if (b != 0)
            AddPartialLoadEndForces(b * w1, x1, b * w2, Lt - x2, g, span, rigid);
    };
    switch (type) {
    case memberload::kDirect: break;
    case memberload::kPoint:
    case memberload::kMoment:
        for (int k = 0; k < 2; ++k) {
            const double value = P[2 * k], x = P[2 * k + 1];
            if (value == 0)
                continue;
            if (a != 0)
                AddAxialPointLoad(x, a * value, g, span, rigid);
            if (b != 0) {
                if (type == memberload::kPoint)
                    AddPointLoadEndForces(x, b * value, g, span, rigid);
                else
                    AddPointMomentEndForces(x, b * value, g, span, rigid);
            }
        }
        break;
    case memberload::kUniform:
        if (a != 0) {
            const double w = a * P[0];
            rigid.Ni += w * g.ri;
            rigid.Nj += w * g.rj;
            span.Ni += w * g.L / 2;
            span.Nj += w * g.L / 2;
        }
        if (b != 0)
            AddUniformLoadEndForces(b * P[0], g, span, rigid);
        break;
    case memberload::kPartial:
        if (a != 0)
            AddAxialPartialLoadEndForces(a * P[0], P[2], a * P[1], P[3], g, span, rigid);
        if (b != 0)
            AddPartialLoadEndForces(b * P[0], P[2], b * P[1], P[3], g, span, rigid);
        break;
    case memberload::kSlab:
        if (a != 0)
            AddAxialSlabLoadEndForces(P[0], P[1], a * P[2], a * P[3], g, span, rigid);
        if (b != 0)
            AddSlabLoadEndForces(P[0], P[1], b * P[2], b * P[3], g, span, rigid);
        break;
    case memberload::kTriangle:
        piece(0, P[1], 0, P[0]);
        piece(P[1], Lt, P[0], 0);
        break;
    case memberload::kMountain:
        piece(0, P[2], 0, P[0]);
        if (Lt - P[2] - P[3] > 1e-5)
            piece(P[2], Lt - P[3], P[0], P[1]);
        piece(Lt - P[3], Lt, P[1], 0);
        break;
    case memberload::kTriangle2:
        piece(P[2], P[2] + P[1], 0, P[0]);
        piece(P[2] + P[1], Lt - P[3], P[0], 0);
        break;
    case memberload::kMountain2:
        piece(P[4], P[4] + P[2], 0, P[0]);
        if (Lt - P[2] - P[3] - P[4] - P[5] > 1e-5)
            piece(P[4] + P[2], Lt - P[5] - P[3], P[0], P[1]);
        piece(Lt - P[5] - P[3], Lt - P[5], P[1], 0);
        break;
    default: break;
    }
    return true;
}

// ---- end releases ----

void ApplyPlaneEndRelease(const PlaneEndRelease& r, double& P, double& Q, double& Qi, double& Qj, double sign)
{
    // Without a clear span there is no bending to redistribute (and no
    // length to divide by).
    if ((r.rigidI && r.rigidJ) || !(r.L > 0))
        return;
    const double L = r.L, t = r.t, ki = r.kappaI, kj = r.kappaJ;
    double s;
    if (r.pinI && r.pinJ) {
        s = (P + Q) / L;
        P = Q = 0;
    } else if (r.rigidJ) {
        const double tp = (4 * ki + 1) * t + 2 * ki + 2;
        s = 3 * P / (L * tp);
        Q = Q - (1 - t) * P / tp;
        P = (1 - (t + 2) / tp) * P;
    } else if (r.rigidI) {
        const double tp = (4 * kj + 1) * t + 2 * kj + 2;
        s = 3 * Q / (L * tp);
        P = P - (1 - t) * Q / tp;
        Q = (1 - (t + 2) / tp) * Q;
    } else {
        const double tp = 2 * (ki + 1) * (kj + 1) - 0.5 + (4 * ki * kj + ki + kj) * t;
        s = ((2 * kj + 1) * 3 * P + (2 * ki + 1) * 3 * Q) / (2 * L * tp);
        const double newP = (1 - (2 * kj * (t + 2) + 3) / (2 * tp)) * P - ki * (1 - t) * Q / tp;
        const double newQ = (1 - (2 * ki * (t + 2) + 3) / (2 * tp)) * Q - kj * (1 - t) * P / tp;
        P = newP;
        Q = newQ;
    }
    Qi += sign * s;
    Qj -= sign * s;
}

double EndSpringRatio(double K, double L, double EI) { return EI == 0 ? 0.0 : K * L / (4 * EI); }

double EndReleaseShearParameter(double EI, double GAs, double L, double phiI, double phiAs)
{
    if (phiAs == 0)
        return 1e20;
    const double beta = GAs == 0 ? 0.0 : 6 * EI / GAs;
    return L == 0 ? 0.0 : phiI * beta / (L * L * phiAs);
}

int SlabBeamCount(double n)
{
    if (!(n > 0))
        return 0;
    return n >= kMaxSlabBeams ? kMaxSlabBeams : static_cast<int>(n);
}
