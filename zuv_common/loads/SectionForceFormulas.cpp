#include "zuv_common/loads/SectionForceFormulas.h"

#include "zuv_common/loads/LoadFormulaSupport.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <algorithm>

namespace {

int Failed(const wchar_t* text)
{
    CWarningOnceScope::Show(CString(text), MB_ICONEXCLAMATION);
    return 0;
}

// A load w along the member at p: the share of node i by the lever rule over
// the clear span, or all of it to the node of the rigid zone it lies in.
void AddAxialPoint(double w, double p, double x, const SpanGeometry& g, PlaneSectionForces& out)
{
    const double Lt = g.Lt();
    if (p <= g.ri) {
        if (x <= p)
            out.N -= w;
    } else if (p >= g.ri + g.L) {
        if (x > p)
            out.N += w;
    } else if (x <= p) {
        out.N -= w * (Lt - p) / Lt;
    } else {
        out.N += w * p / Lt;
    }
}

} // namespace

void AddPointLoadSectionForces(double a, double b, double x, const SpanGeometry& g, PlaneSectionForces& out, double P,
                               double p)
{
    const double Lt = g.Lt();
    AddAxialPoint(P * a, p, x, g, out);
    const double F = P * b;
    if (x > p) {
        const double Rj = F * p / Lt;
        out.Q += Rj;
        out.M += (Lt - x) * Rj;
    } else {
        const double Ri = F * (Lt - p) / Lt;
        out.Q -= Ri;
        out.M += Ri * x;
    }
}

void AddPartialLoadSectionForces(double s, double e, double a, double b, double x, const SpanGeometry& g,
                                 PlaneSectionForces& out, double w1, double w2)
{
    const double Lt = g.Lt();
    const double l = Lt - s - e;
    // A piece of no length carries nothing (nor does one that ends before it
    // starts).
    if (!(l > 0))
        return;
    const LinearLoad q{w1, w2, s, Lt - e};
    if (a != 0) {
        // Share of node i: the part in rigid zone i, and the clear-span part
        // by the lever rule.
        const double L = g.L, ri = g.ri;
        double Ni = 0;
        const double zi2 = std::min(Lt - e, ri);
        if (s < zi2)
            Ni += q.Resultant(s, zi2);
        const double c1 = std::max(s, ri), c2 = std::min(Lt - e, ri + L);
        if (c2 > c1 && L > 0)
            Ni += Integrate([&](double t) { return q(t) * (L - (t - ri)) / L; }, c1, c2);
        double before = 0;
        if (x > s)
            before = q.Resultant(s, std::min(x, Lt - e));
        out.N += a * (-Ni + before);
    }
    if (b != 0) {
        const double v1 = b * w1, v2 = b * w2;
        const double Ri = (v1 * l * (3 * e + 2 * l) + v2 * l * (3 * e + l)) / (6 * Lt);
        const double Rj = (v1 * l * (3 * s + l) + v2 * l * (3 * s + 2 * l)) / (6 * Lt);
        if (x < s) {
            out.Q -= Ri;
            out.M += Ri * x;
        } else if (x >= s + l) {
            out.Q += Rj;
            out.M += (Lt - x) * Rj;
        } else {
            const double d = x - s;
            out.Q += -Ri + v1 * d + (v2 - v1) * d * d / (2 * l);
            out.M += Ri * x - v1 * d * d / 2 - (v2 - v1) * d * d * d / (6 * l);
        }
    }
}

void AddLoadSeriesSectionForces(double wa, double wl, double a, double b, double x, const SpanGeometry& g,
                                PlaneSectionForces& out, double d, double n)
{
    const double Lt = g.Lt();
    const int k = SlabBeamCount(n) + 1;
    const double p = Lt / k;
    const double o = std::min(d, p / 2);
    const double v = o * wa;
    const double C = (2 * d - o) * o * wa + d * wl;
    for (int i = 0; i < k; ++i) {
        const double u = i * p;
        AddPartialLoadSectionForces(u, Lt - (u + o), a, b, x, g, out, 0, v);
        AddPartialLoadSectionForces(u + o, Lt - (u + p - o), a, b, x, g, out, v, v);
        AddPartialLoadSectionForces(u + p - o, Lt - (u + p), a, b, x, g, out, v, 0);
        if (i >= 1)
            AddPointLoadSectionForces(a, b, x, g, out, C, u);
    }
}

int CalcMemberLoadSectionForces(const SpanGeometry& g, int type, const double* P, PlaneSectionForces& out, double a,
                                double b, double x)
{
    const double Lt = g.Lt();
    // A linear piece from w1 at x1 to w2 at x2 (from node i).
    auto piece = [&](double x1, double x2, double w1, double w2) {
        AddPartialLoadSectionForces(x1, Lt - x2, a, b, x, g, out, w1, w2);
    };
    switch (type) {
    case memberload::kDirect: return 1;
    case memberload::kPoint:
        if (P[1] < 0 || P[1] > Lt || P[3] < 0 || P[3] > Lt)
            return Failed(L"集中荷重の作用位置に誤りがある");
        for (int k = 0; k < 2; ++k)
            if (P[2 * k] != 0)
                AddPointLoadSectionForces(a, b, x, g, out, P[2 * k], P[2 * k + 1]);
        return 1;
    case memberload::kMoment:
        if (P[1] < 0 || P[1] > Lt || P[3] < 0 || P[3] > Lt)
            return Failed(L"集中曲げの作用位置に誤りがある");
        for (int k = 0; k < 2; ++k) {
            const double m = P[2 * k], p = P[2 * k + 1];
            if (m == 0)
                continue;
            // Along the member the moment is a torsion, shared like a force.
            const double w = m * a;
            if (p <= g.ri) {
                if (x <= p)
                    out.N += w;
            } else if (p >= g.ri + g.L) {
                if (x > p)
                    out.N -= w;
            } else if (x <= p) {
                out.N += w * (Lt - p) / Lt;
            } else {
                out.N -= w * p / Lt;
            }
            const double u = m * b / Lt;
            out.Q += u;
            if (x <= p)
                out.M -= u * x;
            else
                out.M += u * (Lt - x);
        }
        return 1;
    case memberload::kUniform: {
        const double w = P[0];
        out.N -= (g.L / 2 + g.ri - x) * w * a;
        out.Q -= (Lt / 2 - x) * w * b;
        out.M += w * b * x * (Lt - x) / 2;
        return 1;
    }
    case memberload::kPartial:
        if ((P[0] == 0 && P[1] == 0) || P[2] < 0 || P[3] < 0 || P[2] + P[3] > Lt)
            return Failed(L"不等分布荷重の作用位置に誤りがある");
        AddPartialLoadSectionForces(P[2], P[3], a, b, x, g, out, P[0], P[1]);
        return 1;
    case memberload::kSlab: AddLoadSeriesSectionForces(P[2], P[3], a, b, x, g, out, P[0], P[1]); return 1;
    case memberload::kTriangle:
        piece(0, P[1], 0, P[0]);
        piece(P[1], Lt, P[0], 0);
        return 1;
    case memberload::kMountain:
        piece(0, P[2], 0, P[0]);
        piece(P[2], Lt - P[3], P[0], P[1]);
        piece(Lt - P[3], Lt, P[1], 0);
        return 1;
    case memberload::kTriangle2:
        piece(P[2], P[2] + P[1], 0, P[0]);
        piece(P[2] + P[1], Lt - P[3], P[0], 0);
        return 1;
    case memberload::kMountain2:
        piece(P[4], P[4] + P[2], 0, P[0]);
        piece(P[4] + P[2], Lt - P[5] - P[3], P[0], P[1]);
        piece(Lt - P[5] - P[3], Lt - P[5], P[1], 0);
        return 1;
    default: return Failed(L"部材荷重タイプに誤りがある");
    }
}
