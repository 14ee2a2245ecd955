#include "zuv_common/design/RcBeamCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/RcFormulas.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {
constexpr int kRcBeamP = kRcBeamPositions;
constexpr double kRcBeamNoLayer = 1.0e30; // bond factor of an absent second layer

// The bar quantities of a position that an intermediate position takes over.
void CopyTopBars(RcBeamSection& s, int to, int from)
{
    s.top1[to] = s.top1[from];
    s.top2[to] = s.top2[from];
    s.dt[to] = s.dt[from];
    s.at[to] = s.at[from];
}

void CopyBottomBars(RcBeamSection& s, int to, int from)
{
    s.bottom1[to] = s.bottom1[from];
    s.bottom2[to] = s.bottom2[from];
    s.dtb[to] = s.dtb[from];
    s.ab[to] = s.ab[from];
}

// The largest bar size among the layers of all positions (and the
// stirrups with withStirrups).
int LargestBarSize(const RcBeamSection& s, bool withStirrups)
{
    int size = 0;
    for (int p = 0; p < kRcBeamP; ++p) {
        for (const CString* t : {&s.top1[p], &s.top2[p], &s.bottom1[p], &s.bottom2[p]})
            size = std::max(size, ReadBarSpec(*t).size);
        if (withStirrups)
            size = std::max(size, ReadBarSpec(s.stirrup[p]).size);
    }
    return size;
}

// The main bars' allowable tension: the shear-reinforcement table for bars
// of D29 and larger.
void MainBarAllowable(const CString& grade, int largestSize, double& longTerm, double& shortTerm)
{
    if (largestSize < 29)
        GetRebarAllowable(grade, longTerm, shortTerm);
    else
        GetHoopAllowable(grade, longTerm, shortTerm);
}

// 0.9 (area σy + slab) (D - depth) in kN·m from cm², N/mm² and cm; 0 unless
// D, the bar area and σy are positive.
double YieldMoment(double area, double sigmaY, double slab, double D, double depth)
{
    if (!(D > 0.0 && area > 0.0 && sigmaY > 0.0))
        return 0.0;
    return 0.9 * (area / 10000.0 * sigmaY * 1000.0 + slab) * (D - depth) / 100.0;
}

} // namespace

void ParseRcBeamSection(const RcBeamGeometry& g, RcBeamSection& s)
{
    s = RcBeamSection{};
    for (int k = 0; k < 3; ++k) {
        s.b[2 * k] = RcBlockNumber(g.block[k], rcblock::kWidth, 5) / 10.0;
        s.D[2 * k] = RcBlockNumber(g.block[k], rcblock::kDepth, 5) / 10.0;
    }
    s.b[1] = s.b[3] = s.b[2];
    s.D[1] = s.D[3] = s.D[2];
    s.concrete = RcBlockText(g.block[0], rcblock::kConcrete, 4);
    s.barGrade = RcBlockText(g.block[0], rcblock::kBarGrade, 6);
    s.stirrupGrade = RcBlockText(g.block[0], rcblock::kShearGrade, 6);

    double pwRatio[kRcBeamP] = {};
    for (int k = 0; k < 3; ++k) {
        const int p = 2 * k;
        const CString& block = g.block[k];
        RcBarLayers(block, rcblock::kBars1, s.top1[p], s.top2[p]);
        RcBarLayers(block, rcblock::kBars2, s.bottom1[p], s.bottom2[p]);
        RcShearField(block, s.stirrup[p], s.spacing[p]);
        const double ds = RcBarDiameter(s.stirrup[p]);
        pwRatio[p] = GetBarTotalArea(s.stirrup[p]) / (s.spacing[p] / 10.0 * s.b[p]);

        const RcBarLayer t1 = RcReadBarLayer(s.top1[p]), t2 = RcReadBarLayer(s.top2[p]);
        s.at[p] = t1.area + t2.area;
        s.dt[p] = RcBarCentroid(t1, t2, g.cover, ds);
        s.Kt1[p] = RcBondSplittingFactor(t1.count, t1.db, t1.db, s.b[p], g.cover, ds, pwRatio[p]);
        s.Kt2[p] = t2.count == 0 ? kRcBeamNoLayer
                                 : RcBondSplittingFactor(t2.count, t2.db, t1.db, s.b[p], g.cover, ds, pwRatio[p]);
        s.psiT[p] = t1.perimeter + t2.perimeter;

        const RcBarLayer b1 = RcReadBarLayer(s.bottom1[p]), b2 = RcReadBarLayer(s.bottom2[p]);
        s.ab[p] = b1.area + b2.area;
        s.dtb[p] = RcBarCentroid(b1, b2, g.cover, ds);
        s.psiB[p] = b1.perimeter + b2.perimeter;
    }

    // The intermediate positions: the stirrups of the end or the centre,
    // whichever has the smaller ratio (the end on a tie).
    for (const auto& [m, e] : {std::pair{1, 0}, std::pair{3, 4}}) {
        const int from = pwRatio[e] <= pwRatio[2] ? e : 2;
        s.stirrup[m] = s.stirrup[from];
        s.spacing[m] = s.spacing[from];
    }
    // Their bars: with the centre's section at the end, the smaller bars of
    // end and centre, top and bottom apart; under a haunch the bars of the
    // centre beyond the quarter point, else those of the end.
    const double quarter = 0.25 * (g.length - g.face[0] - g.face[1]);
    for (const auto& [m, e, side] : {std::tuple{1, 0, 0}, std::tuple{3, 4, 1}}) {
        if (s.b[e] == s.b[2] && s.D[e] == s.D[2]) {
            CopyTopBars(s, m, s.at[e] <= s.at[2] ? e : 2);
            CopyBottomBars(s, m, s.ab[e] <= s.ab[2] ? e : 2);
            s.psiT[m] = std::min(s.psiT[e], s.psiT[2]);
            s.psiB[m] = std::min(s.psiB[e], s.psiB[2]);
        } else {
            const int from = g.position[side] >= quarter + g.face[side] ? 2 : e;
            CopyTopBars(s, m, from);
            CopyBottomBars(s, m, from);
            s.psiT[m] = s.psiT[from];
            s.psiB[m] = s.psiB[from];
        }
    }
}

RcBeamEndStrength GetRcBeamEndStrength(const RcBeamSection& s, double slabArea, double slabYield)
{
    RcBeamEndStrength e;
    double lft = 0, sigmaY = 0;
    MainBarAllowable(s.barGrade, LargestBarSize(s, false), lft, sigmaY);
    const double slab = slabArea / 10000.0 * slabYield * 1000.0;
    e.My[0] = YieldMoment(s.at[0], sigmaY, slab, s.D[0], s.dt[0]);
    e.My[1] = YieldMoment(s.ab[0], sigmaY, 0.0, s.D[0], s.dtb[0]);
    e.My[2] = YieldMoment(s.at[4], sigmaY, slab, s.D[4], s.dt[4]);
    e.My[3] = YieldMoment(s.ab[4], sigmaY, 0.0, s.D[4], s.dtb[4]);
    const double b[4] = {s.b[0], s.b[0], s.b[4], s.b[4]}, D[4] = {s.D[0], s.D[0], s.D[4], s.D[4]};
    const double depth[4] = {s.dt[0], s.dtb[0], s.dt[4], s.dtb[4]};
    std::copy(b, b + 4, e.b);
    std::copy(D, D + 4, e.D);
    std::copy(depth, depth + 4, e.depth);
    e.grade[0] = s.concrete;
    e.grade[1] = s.barGrade;
    e.grade[2] = s.stirrupGrade;
    return e;
}

double CalcRcBeamAllowableMoment(double b, double D, double d, double at, double ac, double fc, double ft, double n)
{
    if (b <= 0.0 || D <= 0.0 || fc <= 0.0 || ft <= 0.0 || !(at > 0.0))
        return 0.0;
    constexpr double dc1 = 0.1; // compression bars at a tenth of d
    const double pt = at / (b * d);
    const double gamma = std::min(ac / at, 1.0);
    const double A = n * (1.0 + gamma) - gamma;
    const double xn1 = pt * (std::sqrt(A * A + (2.0 / pt) * (n * (1.0 + gamma * dc1) - gamma * dc1)) - A);
    const double S = n * (1.0 - xn1) * (3.0 - xn1) - (n - 1.0) * gamma * (xn1 - dc1) * (3.0 * dc1 - xn1);
    const double C = std::min(pt * fc * S / (3.0 * xn1), pt * ft * S / (3.0 * n * (1.0 - xn1)));
    // C in kN/m², b and d in m.
    return C * 1000.0 * (b / 100.0) * (d / 100.0) * (d / 100.0);
}

void CheckRcBeam(const RcBeamData& d, const DesignSheetState& state, RcBeamResult& r)
{
    constexpr int P = kRcBeamP;
    r = RcBeamResult{};
    const RcBeamGeometry& g = d.geometry;
    const CRGrdSet& set = d.setting;
    RcBeamSection& s = r.section;
    ParseRcBeamSection(g, s);
    const double L = g.length;
    r.clearSpan = L - g.face[0] - g.face[1];
    const double distance[P] = {0, g.position[0], L / 2.0, g.position[1], 0};
    for (int p = 0; p < P; ++p) {
        r.distance[p] = distance[p];
        r.shown[p] = p == 0 || p == 2 || p == 4 || distance[p] != 0.0;
    }
    const int rows = std::clamp(state.rowCount, 1, RcBeamResult::R);
    CString causes;
    bool unjudged[P] = {};

    // ---- materials ----
    GetConcreteCompressionAllowable(s.concrete, r.Fc, r.lfc, r.sfc, &r.nE);
    if (d.rules.modularRatio > 0.0)
        r.nE = d.rules.modularRatio;
    GetConcreteShearAllowable(s.concrete, r.lfs, r.sfs);
    GetConcreteBondAllowable(s.concrete, r.lfaTop, r.lfaOther, r.sfaTop, r.sfaOther);
    GetConcreteBondStrength(s.concrete, r.fbTop, r.fbOther);
    r.Ec = GetConcreteYoung(s.concrete);
    MainBarAllowable(s.barGrade, LargestBarSize(s, d.rules.stirrupsSetLargestBar), r.lft, r.sft);
    GetHoopAllowable(s.stirrupGrade, r.lwft, r.swft);
    r.sPu = set.m_dSlabBarYield * set.m_dSlabBarArea / 10.0;
    if (!(r.Fc > 0.0)) {
        AddWarning(causes, rcwarn::Concrete(s.concrete));
        std::fill(unjudged, unjudged + P, true);
    }
    for (const CString* grade : {&s.barGrade, &s.stirrupGrade}) {
        double l = 0, sh = 0;
        GetHoopAllowable(*grade, l, sh);
        if (!(sh > 0.0)) {
            AddWarning(causes, rcwarn::BarGrade(*grade));
            std::fill(unjudged, unjudged + P, true);
        }
    }

    // ---- end strengths ----
    const RcBeamEndStrength ends = GetRcBeamEndStrength(s, set.m_dSlabBarArea, set.m_dSlabBarYield);
    std::copy(ends.My, ends.My + 4, r.My);

    // ---- section values ----
    for (int p = 0; p < P; ++p) {
        r.du[p] = s.D[p] - s.dt[p];
        r.dd[p] = s.D[p] - s.dtb[p];
        r.ju[p] = 7.0 / 8.0 * r.du[p];
        r.jd[p] = 7.0 / 8.0 * r.dd[p];
        r.dm[p] = (r.du[p] + r.dd[p]) / 2.0;
        r.jm[p] = (r.ju[p] + r.jd[p]) / 2.0;
        r.ptT[p] = 100.0 * s.at[p] / (s.b[p] * r.du[p]);
        r.ptB[p] = 100.0 * s.ab[p] / (s.b[p] * r.dd[p]);
        r.pw[p] = 1000.0 * GetBarTotalArea(s.stirrup[p]) / (s.spacing[p] * s.b[p]);
        r.Qc[p] = 0.065 * 0.72 * (r.Fc + 50.0) / (std::min((r.clearSpan / 2.0) / r.dm[p], 3.0) + 1.7) * s.b[p] *
                  r.jm[p] / 10.0;
        if (!r.shown[p])
            continue;
        const std::pair<bool, const wchar_t*> faults[] = {
            {!(s.b[p] > 0.0 && s.D[p] > 0.0), rcwarn::kNoSize},
            {!(s.at[p] > 0.0 && std::isfinite(s.dt[p])), rcwarn::kNoTopBars},
            {!(s.ab[p] > 0.0 && std::isfinite(s.dtb[p])), rcwarn::kNoBottomBars},
            {!(GetBarTotalArea(s.stirrup[p]) > 0.0 && s.spacing[p] > 0.0), rcwarn::kNoStirrups},
        };
        for (const auto& [fault, text] : faults)
            if (fault) {
                AddWarning(causes, text);
                unjudged[p] = true;
            }
    }

    // ---- design moments and shears ----
    const double kQe = set.m_dFactorShear, kMe = set.m_dFactorBending;
    for (int p = 0; p < P; ++p) {
        r.QL[p] = d.forces[0][p][1];
        r.ML[p] = d.forces[0][p][2];
        r.Mt[0][p] = r.ML[p];
        r.QS[0][p] = r.QSd[0][p] = r.QL[p];
    }
    for (int p = 0; p < P; ++p)
        r.Qo[p] = r.QL[p] - (r.QL[0] + r.QL[4]) / 2.0;
    for (int k = 1; k < rows; ++k) {
        if (!state.IsSeismic(k)) {
            for (int p = 0; p < P; ++p) {
                r.Mt[k][p] = r.ML[p] + d.forces[k][p][2];
                r.QS[k][p] = r.QSd[k][p] = r.QL[p] + d.forces[k][p][1];
            }
            continue;
        }
        double QE[P], ME[P];
        for (int p = 0; p < P; ++p) {
            QE[p] = kQe * d.forces[k][p][1];
            ME[p] = kMe * d.forces[k][p][2];
        }
        // The end strengths in the sense of the seismic moments, signed as
        // the seismic shear.
        const auto endStrength = [&](int p, double top, double bottom) {
            if (std::fabs(ME[p]) < 1.0e-5)
                return 0.0;
            return (ME[p] > 0.0 ? top : bottom) * (QE[p] > 0.0 ? 1.0 : -1.0);
        };
        const double Ri = endStrength(0, r.My[0], r.My[1]), Rj = endStrength(4, r.My[2], r.My[3]);
        const bool single = (ME[0] > 0.0 && ME[4] > 0.0) || (ME[0] < 0.0 && ME[4] < 0.0);
        for (int p = 0; p < P; ++p) {
            r.Mt[k][p] = r.ML[p] + ME[p];
            r.QS[k][p] = r.QL[p] + QE[p];
            const double q1 = r.QL[p] + set.m_dN * QE[p];
            const double q2 = r.Qo[p] + set.m_dAlpha * (Ri + Rj) / (r.clearSpan / 100.0);
            r.QSd[k][p] = RcDesignShear(set.m_nShearFormula, q1, q2, single);
        }
    }
    for (int k = 0; k < rows; ++k)
        for (int p = 0; p < P; ++p) {
            r.Qmax[k] = std::max(r.Qmax[k], std::fabs(r.QS[k][p]));
            r.Mmax[k] = std::max(r.Mmax[k], std::fabs(r.Mt[k][p]));
        }

    // ---- allowable moments ----
    for (int p = 0; p < P; ++p) {
        const bool topL = r.ML[p] > 0.0;
        const double dL = topL ? r.du[p] : r.dd[p];
        r.MaL[p] = CalcRcBeamAllowableMoment(s.b[p], s.D[p], dL, topL ? s.at[p] : s.ab[p], topL ? s.ab[p] : s.at[p],
                                             r.lfc, r.lft, r.nE);
        r.MaSu[p] = CalcRcBeamAllowableMoment(s.b[p], s.D[p], r.du[p], s.at[p], s.ab[p], r.sfc, r.sft, r.nE);
        r.MaSd[p] = CalcRcBeamAllowableMoment(s.b[p], s.D[p], r.dd[p], s.ab[p], s.at[p], r.sfc, r.sft, r.nE);
        r.CL[p] = 1000.0 * r.MaL[p] / (s.b[p] * dL * dL);
        r.CSu[p] = 1000.0 * r.MaSu[p] / (s.b[p] * r.du[p] * r.du[p]);
        r.CSd[p] = 1000.0 * r.MaSd[p] / (s.b[p] * r.dd[p] * r.dd[p]);
    }

    // ---- shear and ratios ----
    bool shearFault = false;
    for (int k = 0; k < rows; ++k)
        for (int p = 0; p < P; ++p) {
            const double alpha = RcShearSpanFactor(r.Mmax[k], r.Qmax[k], r.dm[p], 2.0);
            r.alpha[k][p] = alpha;
            const double bj = s.b[p] * r.jm[p];
            if (k == 0) {
                const double pw = std::min(r.pw[p], 0.6) / 100.0;
                r.Qa[k][p] = bj * (alpha * r.lfs + 0.5 * r.lwft * (pw - 0.002)) / 10.0;
            } else {
                const double pw = std::min(r.pw[p] / 100.0, 0.012);
                r.Qa[k][p] = state.IsSeismic(k)
                                 ? bj * (alpha * r.sfs + 0.5 * r.swft * (pw - 0.002)) / 10.0
                                 : bj * (alpha * 2.0 / 3.0 * r.sfs + 0.5 * std::min(r.swft, 390.0) * (pw - 0.002)) / 10.0;
            }
            const double Mt = r.Mt[k][p];
            if (Mt > 0.0) {
                r.rMu[k][p] = r.rM[k][p] = std::fabs(Mt) / (k == 0 ? r.MaL[p] : r.MaSu[p]);
                r.rMd[k][p] = 0.0;
            } else {
                r.rMd[k][p] = r.rM[k][p] = std::fabs(Mt) / (k == 0 ? r.MaL[p] : r.MaSd[p]);
                r.rMu[k][p] = 0.0;
            }
            r.rQ[k][p] = std::fabs(r.QSd[k][p] / r.Qa[k][p]);
            const double Q = std::fabs(r.QS[k][p]) * 10.0;
            r.rB[k][p] = Mt > 0.0 ? Q / (r.ju[p] * s.psiT[p]) / (k == 0 ? r.lfaTop : r.sfaTop)
                                  : Q / (s.psiB[p] * r.jd[p]) / (k == 0 ? r.lfaOther : r.sfaOther);
            bool failed = false;
            for (double ratio : {r.rMu[k][p], r.rMd[k][p], r.rQ[k][p], r.rB[k][p]})
                failed = failed || !(ratio <= 1.0);
            if (failed)
                ++r.failures[p];
            if (r.shown[p] && !(r.Qa[k][p] > 0.0) && !unjudged[p]) {
                shearFault = true;
                unjudged[p] = true;
            }
        }
    if (shearFault)
        AddWarning(causes, rcwarn::kNoShearAllowable);
    // Positions freed from the long-term rule by a governing short-term row.
    bool freed[P] = {};
    for (int k = 1; k < rows; ++k)
        for (int p = 0; p < P; ++p) {
            if (r.Mt[k][p] > 0.0 ? (r.gU[p] < 0 || r.rMu[k][p] > r.rMu[r.gU[p]][p])
                                 : (r.gD[p] < 0 || r.rMd[k][p] > r.rMd[r.gD[p]][p])) {
                (r.Mt[k][p] > 0.0 ? r.gU[p] : r.gD[p]) = k;
            }
            if (d.rules.anyShortTermRowFrees ? r.rM[k][p] > r.rM[0][p]
                                             : k > 1 && r.rM[k][p] > r.rM[r.gM[p]][p] && r.rM[k][p] > r.rM[0][p])
                freed[p] = true;
            if (k > 1) {
                if (r.rM[k][p] > r.rM[r.gM[p]][p])
                    r.gM[p] = k;
                if (r.rQ[k][p] > r.rQ[r.gQ[p]][p])
                    r.gQ[p] = k;
                if (r.rB[k][p] > r.rB[r.gB[p]][p])
                    r.gB[p] = k;
            }
            if (std::fabs(r.QS[k][p]) > std::fabs(r.QS[r.gS[p]][p]))
                r.gS[p] = k;
        }

    // ---- minimum tension reinforcement ----
    bool minimumTension = false;
    for (int p = 0; p < P; ++p)
        if (r.shown[p] && r.rM[0][p] > 0.75 && !freed[p] && (r.ML[p] > 0.0 ? r.ptT[p] : r.ptB[p]) < 0.4)
            minimumTension = true;

    // ---- anchorage of the top bars at the ends ----
    const int last = rows - 1;
    for (const auto& [e, p, factor] : {std::tuple{0, 0, 1.1}, std::tuple{1, 4, 1.0}}) {
        const double db = RcBarDiameter(s.top1[p]), db2 = RcBarDiameter(s.top2[p]);
        const double ds = RcBarDiameter(s.stirrup[p]);
        const bool cracked = std::fabs(r.QSd[last][p]) > r.Qc[p];
        r.ld[2 * e] = (cracked ? s.D[p] - g.cover - 1.1 * (db / 2.0 + ds) : 0.0) +
                      factor * r.sft * db / (4.0 * s.Kt1[p] * r.fbTop);
        r.Ld[2 * e] = r.clearSpan / 4.0 + 15.0 * db;
        if (db2 != 0.0) {
            r.ld[2 * e + 1] = (cracked ? r.dm[p] : 0.0) + factor * r.sft * db2 / (4.0 * s.Kt2[p] * 0.6 * r.fbTop);
            r.Ld[2 * e + 1] = r.clearSpan / 4.0 + 15.0 * db2;
        }
        // A layer of one bar has no bar spacing to judge splitting by.
        if (ReadBarSpec(s.top1[p]).count == 1 || ReadBarSpec(s.top2[p]).count == 1) {
            AddWarning(causes, rcwarn::kSingleTopBar);
            unjudged[p] = true;
        }
    }

    // ---- detailing of the stirrups ----
    bool spacingExceeded = false, ratioMarked = false;
    for (int p = 0; p < P; ++p) {
        spacingExceeded = spacingExceeded || s.spacing[p] > 250.0 || s.spacing[p] > s.D[p] * 10.0 / 2.0;
        ratioMarked = ratioMarked || (r.shown[p] && r.pw[p] < 0.2);
    }

    // ---- deflection at mid-span from the long-term moments ----
    const double Mi = r.ML[0] * 100.0, Mc = r.ML[2] * 100.0, Mj = r.ML[4] * 100.0;
    const double Ic = s.b[2] * s.D[2] * s.D[2] * s.D[2] / 12.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (r.Ec > 0.0 && Ic > 0.0) {
        const double delta = set.m_dDeflectionFactor *
                             (5.0 * L * L * (Mc - (Mi + Mj) / 2.0) / 48.0 + L * L * (Mi + Mj) / 16.0) / (r.Ec * Ic);
        r.deflection = -delta;
        r.deflectionRatio = -L / delta;
        if (std::fabs(r.deflectionRatio) > 10000.0)
            r.deflectionRatio = 9999.0;
    } else {
        r.deflection = r.deflectionRatio = nan;
        if (r.Fc > 0.0)
            AddWarning(causes, rcwarn::NoYoung(s.concrete));
    }
    r.spanDepth = L / s.D[2];

    // ---- verdict ----
    bool notFinite = false;
    for (int p = 0; p < P; ++p) {
        if (!r.shown[p])
            continue;
        for (int k = 0; k < rows; ++k)
            for (double v : {r.rM[k][p], r.rQ[k][p], r.rB[k][p]})
                notFinite = notFinite || !std::isfinite(v);
        if (unjudged[p])
            r.failures[p] = std::max(r.failures[p], 1);
    }
    if (notFinite && causes.IsEmpty())
        AddWarning(causes, kNotFiniteWarning);
    r.warnings = d.warnings + causes;
    if (minimumTension && d.rules.longTermWarningFirst)
        r.warnings += rcwarn::kMinimumTension;
    if (spacingExceeded)
        r.warnings += rcwarn::kStirrupSpacing;
    if (ratioMarked)
        r.warnings += rcwarn::kStirrupRatio;
    if (minimumTension && !d.rules.longTermWarningFirst)
        r.warnings += rcwarn::kMinimumTension;
    if (std::fabs(r.deflectionRatio) < 250.0)
        r.warnings += rcwarn::kDeflection;
    int failed = 0;
    FormatVerdictRow(r.failures, r.shown, P, &failed);
    if (failed > 0)
        r.warnings += rcwarn::kRatioExceeded;
}

int RcBeamSheetWidth(const RcBeamGeometry& g, const DesignSheetState& state)
{
    int cells = 27;
    for (double v : g.position)
        if (v != 0.0)
            cells += 9;
    return state.CellWidth(cells);
}

namespace {
const SheetLayout& RcBeamLayout()
{
    static const SheetLayout layout{
        {L" はりの符号",    L" はりの位置",     L" 材料の種類",     L" Ｆc,lfc ,sfc",   L"     lfs ,sfs",
         L"     lfa ,sfa",  L"          sfb",   L" lft ,sft,sPu",   L" lftw,sftw",      L" 地震力割増し",
         L" 検定位置",      L"       (cm)",     L" Ｌ,ｌ'(cm)",     L" ｂ  (cm)",       L" Ｄ  (cm)",
         L" dt  (cm)",      L"        ",        L" ｄu (cm)",       L" ｄd    ",        L" 主筋の本 上1",
         L" 数及び径 　2",  L" 　　　　 下1",   L" 　　　　 　2",   L" ａt (cm2)",      L"        ",
         L" ｐt  (%) ",     L"        ",        L" あばら筋の本",   L" 数-径 間隔(mm)", L" ｐw  (%) ",
         L" ML   (kN･m)",   L" 加力方向",       L" MSu  (kN･m)",    L" 加力方向",       L" MSd      ",
         L" C   (N/mm2)",   L" Csu",            L" Csd",            L" MaL  (kN･m)",    L" MaSu (kN･m)",
         L" MaSd      ",    L" ｎ [α]",         L" Myu  (kN･m)",    L" Myd",            L" Qo   (kN)",
         L" QL   (kN)",     L" 加力方向",       L" QS   (kN)",      L" 加力方向",       L" QSd  (kN)",
         L" Qc   (kN)",     L" αL   ",          L"   S   ",         L" QaL  (kN)",      L" QaS    ",
         L" M/Ma L ",       L"      S ",        L" Q/Qa L ",        L"      S ",        L" 付着 L ",
         L"      S ",       L"    ld[Ld] (cm)", L" 中央撓み",       L" 判定結果"},
        {2, 10, 13, 17, 19, 23, 27, 30, 35, 38, 41, 45, 51, 55, 59, 62, 63, 64}};
    return layout;
}
} // namespace

void DrawRcBeamRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, RcBeamLayout());
}

void DrawRcBeamSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const RcBeamData& d, const RcBeamResult& r,
                     const DesignSheetState& state)
{
    constexpr int P = kRcBeamP;
    const BYTE* f = r.shown;
    const RcBeamSection& s = r.section;
    const CRGrdSet& set = d.setting;
    SheetColumnRows rows(dc, cursor, RcBeamSheetWidth(d.geometry, state), state, RcBeamLayout(), f, P);
    const auto names = [&](const int* gov) { return rows.ShortTerm(FormatCaseNameRow(state, gov, f, P)); };
    const auto atRow = [&](const double (&t)[RcBeamResult::R][P], const int* gov, int decimals) {
        return FormatCaseValueRow(&t[0][0], gov, decimals, f, P);
    };
    const auto num = [](const wchar_t* format, double v) { return FormatNumber(format, v); };

    rows.Head(head.m_sectionName, head.m_position);
    rows.PutIndented(L"  " + s.concrete + L"  主筋:" + s.barGrade + L" あばら筋:" + s.stirrupGrade);
    rows.Put(num(L" %8.2f", r.Fc) + num(L" %8.2f", r.lfc) + num(L" %8.2f", r.sfc) + L"           N/mm2");
    rows.Put(L"         " + num(L" %8.2f", r.lfs) + num(L" %8.2f", r.sfs) + L"           N/mm2");
    rows.Put(num(L" %8.2f", r.lfaTop) + num(L" %8.2f", r.lfaOther) + num(L" %8.2f", r.sfaTop) +
             num(L" %8.2f", r.sfaOther) + L"  N/mm2");
    rows.Put(L"                  " + num(L" %8.2f", r.fbTop) + num(L" %8.2f", r.fbOther) + L"  N/mm2");
    rows.Put(num(L" %8.1f", r.lft) + num(L" %8.1f", r.sft) + L" N/mm2    " + num(L"%8.1f", r.sPu) + L"  kN");
    rows.Put(num(L" %8.1f", r.lwft) + num(L" %8.1f", r.swft) + L" N/mm2");
    rows.Put(L"  kQe：" + num(L"%8.3f", set.m_dFactorShear) + L"   kMe:" + num(L"%8.3f", set.m_dFactorBending));
    rows.Put(FormatRcBeamPositionHeader(f));
    rows.Put(rows.Values(r.distance, 1));
    rows.Put(num(L" %8.2f", d.geometry.length) + num(L" %8.2f", r.clearSpan));
    for (const auto& [values, decimals] : {std::pair{s.b, 1}, {s.D, 1}, {s.dt, 1}, {s.dtb, 1}, {r.du, 1}, {r.dd, 1}})
        rows.Put(rows.Values(values, decimals));
    for (const CString* texts : {s.top1, s.top2, s.bottom1, s.bottom2})
        rows.Put(FormatTextRow(texts, f, P));
    for (const auto& [values, decimals] : {std::pair{s.at, 2}, {s.ab, 2}, {r.ptT, 2}, {r.ptB, 2}})
        rows.Put(rows.Values(values, decimals));
    rows.Put(FormatTextRow(s.stirrup, f, P));
    rows.Put(rows.Values(s.spacing, 0));
    rows.Put(FormatValueRowUnderLimit(r.pw, 3, 0.2, f, P));
    rows.Put(rows.Values(r.ML, 1));
    rows.Put(names(r.gU));
    rows.Put(rows.ShortTerm(atRow(r.Mt, r.gU, 1)));
    rows.Put(names(r.gD));
    rows.Put(rows.ShortTerm(atRow(r.Mt, r.gD, 1)));
    for (const double* values : {r.CL, r.CSu, r.CSd})
        rows.Put(rows.Values(values, 3));
    for (const double* values : {r.MaL, r.MaSu, r.MaSd})
        rows.Put(rows.Values(values, 1));
    rows.Put(L"         " + num(L" %8.2f", set.m_dN) + num(L" [%4.2f]", set.m_dAlpha));
    rows.Put(FormatEndValueRow(r.My[0], r.My[2], f, P));
    rows.Put(FormatEndValueRow(r.My[1], r.My[3], f, P));
    rows.Put(rows.Values(r.Qo, 1));
    rows.Put(rows.Values(r.QL, 1));
    rows.Put(FormatCaseNameRow(state, r.gS, f, P));
    rows.Put(atRow(r.QS, r.gS, 1));
    rows.Put(names(r.gQ));
    rows.Put(rows.ShortTerm(atRow(r.QSd, r.gQ, 1)));
    rows.Put(rows.Values(r.Qc, 1));
    rows.Put(rows.Values(r.alpha[0], 3));
    rows.Put(rows.ShortTerm(atRow(r.alpha, r.gQ, 3)));
    rows.Put(rows.Values(r.Qa[0], 1));
    rows.Put(rows.ShortTerm(atRow(r.Qa, r.gQ, 1)));
    rows.Put(rows.Values(r.rM[0], 3));
    rows.Put(rows.ShortTerm(atRow(r.rM, r.gM, 3)));
    rows.Put(rows.Values(r.rQ[0], 3));
    rows.Put(rows.ShortTerm(atRow(r.rQ, r.gQ, 3)));
    rows.Put(rows.Values(r.rB[0], 3));
    rows.Put(rows.ShortTerm(atRow(r.rB, r.gB, 3)));
    CString anchorage;
    for (int i = 0; i < 4; ++i)
        anchorage += (i == 2 ? L"    " : L" ") + num(L"%4.0f", r.ld[i]) + L"[" + num(L"%4.0f", r.Ld[i]) + L"]";
    rows.Put(anchorage);
    rows.Put(L"　δc＝" + num(L"%6.3f", r.deflection) + L"cm ＝Ｌ/" + num(L"%-8.0f", r.deflectionRatio) + L"  D/L=1/" +
             num(L"%3.0f", r.spanDepth));
    rows.Put(FormatVerdictRow(r.failures, f, P));
    rows.Finish(r.warnings);
}

void NegateRcBeamMoments(RcBeamForceTable& forces)
{
    for (auto& row : forces)
        for (auto& position : row)
            position[2] = -position[2];
}

RcBeamEndStrength RcBeamCheckObject::GetEndStrength() const
{
    RcBeamSection s;
    ParseRcBeamSection(m_data.geometry, s);
    return GetRcBeamEndStrength(s, m_data.setting.m_dSlabBarArea, m_data.setting.m_dSlabBarYield);
}

const RcBeamResult& RcBeamCheckObject::Check()
{
    CheckRcBeam(m_data, m_run.sheet, m_result);
    return m_result;
}

void RcBeamCheckObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(), kRcBeamSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawRcBeamSheet(dc, cursor, *this, m_data, m_result, state); });
}

void RcBeamCheckObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawRcBeamRowLabels(dc, cursor, state);
}
