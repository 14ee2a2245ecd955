/*
 * Checks an RC column by allowable stresses at four check ends (the i and j ends, each in X and Y)
 * and draws its sheet column. CheckRcColumn first calls ParseRcColumnSection to read the two
 * design-text blocks into the bars and sizes of each end. It then takes the materials and each
 * end's section values, and builds the forces of every row. Row 0 is long-term, other short-term
 * rows add to it, and seismic rows get a design shear from ultimate end moments capped by the
 * beams' strengths. From these it derives allowables, ratios, governing rows, development lengths
 * and warnings. DrawRcColumnSheet only prints that result. It shares RcColumnLayout with
 * DrawRcColumnRowLabels, so its rows must follow the label order.
 */
#include "zuv_common/design/RcColumnCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/RcFormulas.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The check ends k run i X, j X, i Y, j Y: EndOf gives k % 2 and DirectionOf gives k / 2, so k = 3
// is the j end in Y.
constexpr int kRcColK = kRcColumnEnds;

// The end (0 i, 1 j) and the direction (0 X, 1 Y) of a check end.
int EndOf(int k)
{
    return k % 2;
}
int DirectionOf(int k)
{
    return k / 2;
}
// The check end of the other direction at the same end.
int AcrossOf(int k)
{
    // Pairs each end with the other direction at the same end, e.g. 0 (i X) with 2 (i Y) and 3 (j
    // Y) with 1 (j X); the long-term biaxial ratios add the two.
    return (k + 2) % 4;
}

// The hoop field without one of its two leg digits: "43-D13" gives "4-D13"
// for X (without the second character) and "3-D13" for Y (without the
// first).
CString HoopOfDirection(const CString& field, int direction)
{
    // A field of fewer than two characters has no leg digits to drop and serves both directions
    // unchanged.
    if (field.GetLength() < 2)
        return field;
    return direction == 0 ? field.Left(1) + field.Mid(2) : field.Mid(1);
}

// The columns of the force table per check end: N, the shear and the
// moment of its direction at its end.
constexpr int kAxialSlot[kRcColK] = {0, 6, 0, 6};
// The i end reads columns 0 to 5 and the j end columns 6 to 11. For example k = 2 (i Y) takes N
// from 0, shear from 1 and moment from 5.
constexpr int kShearSlot[kRcColK] = {2, 8, 1, 7};
constexpr int kMomentSlot[kRcColK] = {4, 10, 5, 11};

// False for NaN and infinities, which a division by a zero size, area or spacing leaves in a
// ratio.
bool FiniteValue(double v)
{
    return std::isfinite(v);
}
} // namespace

// q is the smaller section side over the length, and the factor is continuous at the band edges.
// For example q = 0.06 gives 1 + 0.0067·15 = 1.1, and q = 0.05 gives 1.25 from either branch. q =
// 0.045 gives 1.25 + 0.005·50 = 1.5. Below 0.04 the factor jumps to 99.9.
double RcSlendernessFactor(double q)
{
    if (q >= 1.0 / 15.0)
        return 1.0;
    if (q >= 0.05)
        return 1.0 + (1.0 / 15.0 - q) * 15.0;
    if (q >= 0.04)
        return 1.25 + (0.05 - q) * 50.0;
    return 99.9;
}

// The shear-span term h'/(2d) is capped at 3, so h' = 300 and d = 50 give 3 + 1.7 = 4.7 in the
// divisor, as does any taller column. A larger N raises the axial term and so the result.
double RcColumnShearCrack(double Fc, double N, double A, double b, double j, double hPrime, double d)
{
    return (Fc + 50.0) * (1.0 + 1000.0 * N / (1500.0 * A)) * b * j * 0.065 * 0.72 /
           (std::min(3.0, hPrime / (2.0 * d)) + 1.7) / 10.0;
}

// Zero without a first beam. Otherwise the coefficient is 0.7 with a second beam and 1.25 with
// only one, times sft·db/(10·fb).
double RcColumnAnchorage(bool firstBeam, bool secondBeam, double sft, double db, double fb)
{
    return firstBeam ? (secondBeam ? 0.7 : 1.25) * sft * db / (10.0 * fb) : 0.0;
}

// The reset keeps values of an earlier parse out of ends or layers this block leaves empty.
void ParseRcColumnSection(const RcColumnGeometry& g, RcColumnSection& s)
{
    s = RcColumnSection{};
    double B[2], Dd[2];
    for (int e = 0; e < 2; ++e) {
        B[e] = RcBlockNumber(g.block[e], rcblock::kWidth, 5) / 10.0;
        Dd[e] = RcBlockNumber(g.block[e], rcblock::kDepth, 5) / 10.0;
    }
    // The section is circular when the i end's width is zero; the j block's width is not looked
    // at.
    s.circular = B[0] == 0.0;
    for (int k = 0; k < kRcColK; ++k) {
        const int e = EndOf(k);
        if (s.circular) {
            s.b[k] = 0.0;
            s.D[k] = Dd[e];
        } else {
            // A rectangular X end takes the block's width as b and its depth as D, and a Y end
            // swaps them. So 60 by 80 gives X b 60, D 80 and Y b 80, D 60.
            s.b[k] = DirectionOf(k) == 0 ? B[e] : Dd[e];
            s.D[k] = DirectionOf(k) == 0 ? Dd[e] : B[e];
        }
    }
    for (int e = 0; e < 2; ++e)
        s.side[e] = s.circular ? std::sqrt(units::kPi14) / 2.0 * Dd[e] : 0.0;
    // Concrete and both bar grades come from the i end's block alone and hold for the whole
    // column.
    s.concrete = RcBlockText(g.block[0], rcblock::kConcrete, 4);
    s.barGrade = RcBlockText(g.block[0], rcblock::kBarGrade, 6);
    s.hoopGrade = RcBlockText(g.block[0], rcblock::kShearGrade, 6);

    for (int e = 0; e < 2; ++e) {
        const CString& block = g.block[e];
        const int kx = e, ky = e + 2;
        // The first bar field gives the X ends' layers and the second the Y ends'. A circular
        // column keeps only the first layer and copies the X ring to Y.
        RcBarLayers(block, rcblock::kBars1, s.layer1[kx], s.layer2[kx]);
        RcBarLayers(block, rcblock::kBars2, s.layer1[ky], s.layer2[ky]);
        if (s.circular) {
            s.layer2[kx] = s.layer2[ky] = CString();
            s.layer1[ky] = s.layer1[kx];
        }
        CString field;
        double spacing = 0;
        // One hoop field and one spacing per end; HoopOfDirection splits its leg digits between X
        // and Y.
        RcShearField(block, field, spacing);
        s.hoop[kx] = HoopOfDirection(field, 0);
        s.hoop[ky] = s.circular ? s.hoop[kx] : HoopOfDirection(field, 1);
        s.spacing[kx] = s.spacing[ky] = spacing;
        for (int k : {kx, ky}) {
            const double w = s.circular ? s.side[e] : s.b[k];
            // A fraction here, for the bond splitting factor. A hoop area of 2.54 cm² at 100 mm on
            // a width of 60 cm gives 2.54·10/(100·60) = 0.0042.
            const double pw = GetBarTotalArea(s.hoop[k]) * 10.0 / (s.spacing[k] * w);
            const double dw = RcBarDiameter(s.hoop[k]);
            const RcBarLayer l1 = RcReadBarLayer(s.layer1[k]), l2 = RcReadBarLayer(s.layer2[k]);
            s.at[k] = l1.area + l2.area;
            // The effective depth is D less the depth of the layers' centroid, which depends on
            // the cover and the hoop diameter.
            s.d[k] = s.D[k] - RcBarCentroid(l1, l2, g.cover, dw);
            s.psi[k] = l1.perimeter + l2.perimeter;
            // Only the first layer enters the bond splitting factor, with its bar diameter passed
            // twice.
            s.K1[k] = RcBondSplittingFactor(l1.count, l1.db, l1.db, w, g.cover, dw, pw);
            if (s.circular) {
                // A quarter of the ring is taken as the tension bars.
                s.at[k] *= 0.25;
                s.psi[k] *= 0.25;
            }
        }
        // The whole section's bars: the X faces' layers, and of the Y
        // layers the bars between the corners.
        double pg = 0.0;
        // Both branches give pg in per cent. The rectangular one divides by B·D/100, so 30 cm² in
        // 60 by 80 gives 30/48 = 0.625 %.
        if (s.circular) {
            pg = GetBarTotalArea(s.layer1[kx]) / (units::kPi14 * Dd[e] * Dd[e] / 400.0);
        } else {
            // The X layers count on both faces. Of each Y layer the two corner bars are dropped,
            // and the first Y layer also drops up to two bars for the X second layer. With nY1 = 5
            // and nX2 = 0, 2·3 bars of the Y first layer are added.
            int nX2 = 0, nY1 = 0, nY2 = 0, size = 0;
            GetBarTotalArea(s.layer2[kx], &nX2);
            // The value of ParseBarSpec is taken per bar and multiplied by the counts it returns;
            // size is only written.
            const double aY1 = ParseBarSpec(s.layer1[ky], nY1, size);
            const double aY2 = ParseBarSpec(s.layer2[ky], nY2, size);
            const double total = 2.0 * (GetBarTotalArea(s.layer1[kx]) + GetBarTotalArea(s.layer2[kx])) +
                                 2.0 * (aY1 * std::max(nY1 - 2 - std::min(nX2, 2), 0) + aY2 * std::max(nY2 - 2, 0));
            pg = total / (B[e] * Dd[e] / 100.0);
        }
        s.pg[kx] = s.pg[ky] = pg;
    }
}

void CheckRcColumn(const RcColumnData& d, const DesignSheetState& state, RcColumnResult& r)
{
    constexpr int K = kRcColK;
    r = RcColumnResult{};
    const RcColumnGeometry& g = d.geometry;
    const RcColumnJoint& joint = d.joint;
    const CRClmSet& set = d.setting;
    RcColumnSection& s = r.section;
    ParseRcColumnSection(g, s);
    // At least one row is read and never more than the result holds.
    const int rows = std::clamp(state.rowCount, 1, RcColumnResult::R);
    CString causes;
    // An end marked here ends with at least one failure whatever its ratios.
    bool unjudged[K] = {};

    // ---- materials ----
    for (int k = 0; k < K; ++k) {
        // dbMax is in cm across all ends and layers. At 2.9 or more the main bars take the
        // allowables read by GetHoopAllowable, and every development length below uses this
        // diameter.
        r.dbMax = std::max({r.dbMax, RcBarDiameter(s.layer1[k]), RcBarDiameter(s.layer2[k])});
        r.dwMax = std::max(r.dwMax, RcBarDiameter(s.hoop[k]));
    }
    GetConcreteCompressionAllowable(s.concrete, r.Fc, r.lfc, r.sfc, &r.nE);
    GetConcreteShearAllowable(s.concrete, r.lfs, r.sfs);
    GetConcreteBondAllowable(s.concrete, r.lfaTop, r.lfaOther, r.sfaTop, r.sfaOther);
    GetConcreteBondStrength(s.concrete, r.fbTop, r.fbOther);
    if (r.dbMax >= 2.9)
        GetHoopAllowable(s.barGrade, r.lft, r.sft);
    else
        GetRebarAllowable(s.barGrade, r.lft, r.sft);
    GetHoopAllowable(s.hoopGrade, r.lwft, r.swft);
    // The yield stress of the ultimate moments is the short-term main-bar allowable raised by
    // m_dAlpha2.
    r.sigmaY = r.sft * set.m_dAlpha2;
    // Written as a negation so that NaN also counts as missing; a missing allowable leaves all
    // ends unjudged.
    if (!(r.Fc > 0.0)) {
        AddWarning(causes, rcwarn::Concrete(s.concrete));
        std::fill(unjudged, unjudged + K, true);
    }
    for (const auto& [grade, allowable] : {std::pair{&s.barGrade, r.sft}, {&s.hoopGrade, r.swft}})
        if (!(allowable > 0.0)) {
            AddWarning(causes, rcwarn::BarGrade(*grade));
            std::fill(unjudged, unjudged + K, true);
        }

    // ---- values of the ends ----
    r.hx = g.length - g.face[0] - g.face[1];
    r.hy = g.length - g.face[2] - g.face[3];
    double spacingMax = 0.0;
    for (int k = 0; k < K; ++k) {
        const int e = EndOf(k);
        r.hPrime[k] = DirectionOf(k) == 0 ? r.hx : r.hy;
        r.dt[k] = s.D[k] - s.d[k];
        // A circular end is checked as a square of side side[e], with D/length as its slenderness
        // ratio.
        if (s.circular) {
            r.b[k] = s.side[e];
            r.d[k] = s.side[e] - r.dt[k];
            r.pt[k] = s.at[k] / (r.b[k] * r.b[k]) * 100.0;
            r.ratio[k] = s.D[k] / g.length;
            r.A[k] = r.b[k] * r.b[k];
        } else {
            r.b[k] = s.b[k];
            r.d[k] = s.d[k];
            r.pt[k] = s.at[k] / (r.b[k] * s.D[k]) * 100.0;
            r.ratio[k] = std::min(r.b[k], s.D[k]) / g.length;
            r.A[k] = r.b[k] * s.D[k];
        }
        // j = 7/8 d, so d = 50 gives j = 43.75.
        r.j[k] = 0.875 * r.d[k];
        // Per cent, unlike the fraction used in parsing: 2.54 cm² at 100 mm on b = 60 gives 0.42
        // %.
        r.pw[k] = GetBarTotalArea(s.hoop[k]) * 1000.0 / (s.spacing[k] * r.b[k]);
        spacingMax = std::max(spacingMax, s.spacing[k]);

        // Anchorage into the beams at the end, in the end's direction.
        const bool* beams = joint.beam[e] + 2 * DirectionOf(k);
        r.lb[k] = RcColumnAnchorage(beams[0], beams[1], r.sft, r.dbMax, r.fbOther);
        // La is the joint depth less 7 cm, or zero at 7 cm and below.
        r.La[k] = joint.depth[k] > 7.0 ? joint.depth[k] - 7.0 : 0.0;
        // Db and db are set only at the lower end, when no column continues past it; elsewhere
        // they stay zero.
        if (e == g.lowerEnd && !joint.column[e]) {
            r.Db[k] = 3.6 * (1.5 + 0.1 * r.Fc) / r.sft * joint.depth[k];
            r.db[k] = r.dbMax;
        }
        // The largest factor of the four ends later multiplies N and M of every row.
        r.factor = std::max(r.factor, RcSlendernessFactor(r.ratio[k]));

        // Each fault adds its warning and leaves the end unjudged; a first layer of a single bar
        // is a fault.
        const std::pair<bool, const wchar_t*> faults[] = {
            {!((s.circular || s.b[k] > 0.0) && s.D[k] > 0.0), rcwarn::kNoSize},
            {!(s.at[k] > 0.0 && FiniteValue(s.d[k])), rcwarn::kNoMainBars},
            {!(GetBarTotalArea(s.hoop[k]) > 0.0 && s.spacing[k] > 0.0), rcwarn::kNoHoops},
            {ReadBarSpec(s.layer1[k]).count == 1, rcwarn::kSingleBar},
        };
        for (const auto& [fault, text] : faults)
            if (fault) {
                AddWarning(causes, text);
                unjudged[k] = true;
            }
    }

    // ---- forces of the rows ----
    const double kNe[2] = {set.m_dFactorAxialX, set.m_dFactorAxialY};
    const double kQe[2] = {set.m_dFactorShearX, set.m_dFactorShearY};
    const double kMe[2] = {set.m_dFactorBendingX, set.m_dFactorBendingY};
    // Row 0's raw forces, kept to be added to every short-term row.
    double n0[K], q0[K], m0[K];
    for (int k = 0; k < K; ++k) {
        n0[k] = d.forces[0][kAxialSlot[k]];
        q0[k] = d.forces[0][kShearSlot[k]];
        m0[k] = d.forces[0][kMomentSlot[k]];
    }
    // The vector sum of X and Y at each end of a circular column.
    const auto combine = [&](double (&t)[RcColumnResult::R][K], int row) {
        for (int e = 0; e < 2; ++e)
            t[row][e] = t[row][e + 2] = std::hypot(t[row][e], t[row][e + 2]);
    };
    // In each direction alpha uses the larger |M| and |Q| of the two ends, with each end's own d
    // and 1.5 as the last argument.
    const auto spanFactors = [&](int row) {
        for (int dir = 0; dir < 2; ++dir) {
            const int a = 2 * dir, b = a + 1;
            const double Qmax = std::max(std::fabs(r.QS[row][a]), std::fabs(r.QS[row][b]));
            const double Mmax = std::max(std::fabs(r.M[row][a]), std::fabs(r.M[row][b]));
            for (int k : {a, b})
                r.alpha[row][k] = RcShearSpanFactor(Mmax, Qmax, r.d[k], 1.5);
        }
    };
    for (int row = 0; row < rows; ++row) {
        const bool seismic = state.IsSeismic(row);
        double n[K], q[K], m[K];
        for (int k = 0; k < K; ++k) {
            const int dir = DirectionOf(k);
            n[k] = d.forces[row][kAxialSlot[k]] * (seismic ? kNe[dir] : 1.0);
            q[k] = d.forces[row][kShearSlot[k]] * (seismic ? kQe[dir] : 1.0);
            m[k] = d.forces[row][kMomentSlot[k]] * (seismic ? kMe[dir] : 1.0);
        }
        // The long-term row stands as read, its design shear equal to its shear, and starts Nmax.
        if (row == 0) {
            for (int k = 0; k < K; ++k) {
                r.N[0][k] = n0[k];
                r.M[0][k] = m0[k];
                r.QS[0][k] = r.QSd[0][k] = q0[k];
                r.Nmax[k] = n0[k];
            }
        } else if (!seismic) {
            for (int k = 0; k < K; ++k) {
                r.N[row][k] = n0[k] + n[k];
                r.M[row][k] = m0[k] + m[k];
                r.QS[row][k] = r.QSd[row][k] = q0[k] + q[k];
            }
        } else {
            // The sense of an end moment; one below 1e-5 is round-off and has
            // none (no ultimate moment, no single curvature).
            const auto senseOf = [](double v) { return std::fabs(v) < 1.0e-5 ? 0 : (v > 0.0 ? 1 : -1); };
            // In a seismic row each direction gets ultimate moments at both ends, signed by the
            // end moment. Nu is row 0 plus m_dAlpha1 times the row's N. Sizes go in as cm/100 and
            // stresses as N/mm²·1000.
            for (int dir = 0; dir < 2; ++dir) {
                const int ei = 2 * dir, ej = ei + 1;
                double Mu[2];
                for (int e : {ei, ej}) {
                    r.Nu[row][e] = n0[e] + set.m_dAlpha1 * n[e];
                    Mu[e - ei] = senseOf(m[e]) == 0
                                     ? 0.0
                                     : senseOf(m[e]) *
                                           CalcColumnUltimateMoment(s.layer1[e], s.layer2[e], s.b[e] / 100.0,
                                                                    s.D[e] / 100.0, r.dt[e] / 100.0, r.Fc * 1000.0,
                                                                    r.sigmaY * 1000.0, r.Nu[row][e]);
                }
                double sumG = 0.0, sumC = 0.0, sumB = 0.0;
                // Only with lowerEnd 0 or 1 is the top end's Mu capped by the beams' sum;
                // otherwise the three sums stay zero.
                if (g.lowerEnd == 0 || g.lowerEnd == 1) {
                    const int top = g.lowerEnd == 0 ? 1 : 0; // the top end: j above a lower i
                    const int t = ei + top;
                    const bool positive = m[t] > 0.0;
                    // The sign of the top end's moment and which end is lower pick the row of
                    // sumMy, and the sum takes that sign.
                    const int sense = g.lowerEnd == 0 ? (positive ? 0 : 1) : (positive ? 1 : 0);
                    // A column continuing past the top joint halves the beams' sum given to this
                    // one.
                    const double w = joint.column[top] ? 0.5 : 1.0;
                    sumG = (positive ? 1.0 : -1.0) * joint.sumMy[sense][t] * w;
                    sumC = Mu[top];
                    // Only the magnitude is compared: |Mu| 400 against a sum of −300 becomes −300.
                    if (std::fabs(Mu[top]) > std::fabs(sumG))
                        Mu[top] = sumG;
                    sumB = Mu[1 - top];
                }
                // Single curvature: both end moments of one sense.
                const bool single = senseOf(m[ei]) != 0 && senseOf(m[ei]) == senseOf(m[ej]);
                const int formula = single ? 0 : set.m_nShearFormula;
                r.shownN[dir] = formula == 1 ? 0.0 : set.m_dN;
                r.shownAlpha[dir] = formula == 0 ? 0.0 : set.m_dAlpha;
                for (int k : {ei, ej}) {
                    r.Mu[row][k] = Mu[k - ei];
                    r.sumG[row][k] = sumG;
                    r.sumC[row][k] = sumC;
                    r.sumB[row][k] = sumB;
                    // q1 raises the row's shear by n. q2 comes from the signed ultimate moments
                    // over h' in cm, so α = 1, Mu 300 and −300, h' = 300 give 100·600/300 = 200
                    // kN.
                    const double q1 = q0[k] + set.m_dN * q[k];
                    const double q2 = 100.0 * set.m_dAlpha * (Mu[0] - Mu[1]) / r.hPrime[k];
                    r.QSd[row][k] = RcDesignShear(set.m_nShearFormula, q1, q2, single);
                    r.N[row][k] = n0[k] + n[k];
                    r.M[row][k] = m0[k] + m[k];
                    r.QS[row][k] = q0[k] + q[k];
                }
            }
        }
        for (int k = 0; k < K; ++k) {
            r.Nmax[k] = std::max(r.Nmax[k], r.N[row][k]);
            // Seismic rows take the crack shear at Nu, the others at N, both before the
            // slenderness factor.
            const double N = seismic ? r.Nu[row][k] : r.N[row][k];
            r.Qc[row][k] = RcColumnShearCrack(r.Fc, N, r.A[k], r.b[k], r.j[k], r.hPrime[k], r.d[k]);
        }
        // Row 0 is combined before its shear-span factors, later rows after them, so their alpha
        // uses per-direction values. Seismic rows get no alpha; their Qa does not use it.
        if (s.circular && row == 0)
            for (auto* t : {&r.QSd, &r.QS, &r.M})
                combine(*t, row);
        if (!seismic)
            spanFactors(row);
        if (s.circular && row > 0)
            for (auto* t : {&r.QSd, &r.QS, &r.M})
                combine(*t, row);
        for (int k = 0; k < K; ++k) {
            // Applied last, so Qc, alpha and Nmax see unfactored forces while Ma and the ratios
            // see the factored ones.
            r.N[row][k] *= r.factor;
            r.M[row][k] *= r.factor;
        }
    }

    // ---- allowable strengths and ratios ----
    bool shearFault = false;
    for (int row = 0; row < rows; ++row) {
        const bool longTerm = row == 0, seismic = state.IsSeismic(row);
        for (int k = 0; k < K; ++k) {
            // Long-term allowables for row 0 and short-term ones for the others; sizes go in as
            // cm/100 and stresses as N/mm²·1000.
            r.Ma[row][k] = CalcColumnAllowableMoment(
                s.layer1[k], s.layer2[k], s.b[k] / 100.0, s.D[k] / 100.0, r.dt[k] / 100.0,
                (longTerm ? r.lfc : r.sfc) * 1000.0, (longTerm ? r.lft : r.sft) * 1000.0, r.N[row][k], r.nE);
            const double bj = r.b[k] * r.j[k];
            // alpha is held to 1 to 2, and pw becomes a fraction capped at 0.012.
            const double alpha = std::clamp(r.alpha[row][k], 1.0, 2.0);
            const double pw = std::min(r.pw[k] / 100.0, 0.012);
            double Qa = 0.0;
            // Seismic rows drop alpha and the 390 cap on swft. With bj = 2625, sfs 1.2, swft 295
            // and pw 0.004, Qa = 2625·(1.2 + 0.295)/10 = 392.4 kN.
            if (longTerm)
                Qa = r.lfs > 0.0 ? alpha * r.lfs * bj / 10.0 : 0.0;
            else if (seismic)
                Qa = r.sfs > 0.0 && r.swft > 0.0 ? bj * (r.sfs + 0.5 * r.swft * (pw - 0.002)) / 10.0 : 0.0;
            else
                Qa = r.sfs > 0.0 && r.swft > 0.0
                         ? bj * (alpha * 2.0 / 3.0 * r.sfs + 0.5 * std::min(r.swft, 390.0) * (pw - 0.002)) / 10.0
                         : 0.0;
            r.Qa[row][k] = r.b[k] > 0.0 && r.j[k] > 0.0 ? Qa : 0.0;
            const double width = s.circular ? s.D[k] : s.b[k];
            // A circular end uses D for the width in N/bD and M/bD².
            r.NbD[row][k] = r.N[row][k] * 10.0 / (width * s.D[k]);
            r.MbD2[row][k] = 1000.0 * r.Ma[row][k] / (width * s.D[k] * s.D[k]);
            // Only the first end to lose its shear allowable is marked, and one warning serves
            // all.
            if (!(r.Qa[row][k] > 0.0) && !unjudged[k]) {
                shearFault = true;
                unjudged[k] = true;
            }
        }
        for (int k = 0; k < K; ++k) {
            const int p = AcrossOf(k);
            // A rectangular long-term end adds both directions' bending ratios, 0.6 and 0.3 giving
            // 0.9. It takes the vector sum of the shear ratios, 0.6 and 0.8 giving 1.0.
            if (longTerm && !s.circular) {
                r.rM[row][k] = std::fabs(r.M[row][k] / r.Ma[row][k]) + std::fabs(r.M[row][p] / r.Ma[row][p]);
                r.rQ[row][k] = std::hypot(r.QSd[row][k] / r.Qa[row][k], r.QSd[row][p] / r.Qa[row][p]);
            } else {
                r.rM[row][k] = std::fabs(r.M[row][k] / r.Ma[row][k]);
                r.rQ[row][k] = std::fabs(r.QSd[row][k] / r.Qa[row][k]);
            }
            r.rB[row][k] =
                std::fabs(r.QS[row][k]) * 10.0 / (s.psi[k] * r.j[k]) / (longTerm ? r.lfaOther : r.sfaOther);
            bool failed = false;
            for (double ratio : {r.rM[row][k], r.rQ[row][k], r.rB[row][k]})
                failed = failed || !(ratio <= 1.0);
            if (failed)
                ++r.failures[k];
        }
    }
    if (shearFault)
        AddWarning(causes, rcwarn::kNoShearAllowable);

    // ---- governing rows, development lengths, axial force ----
    for (int k = 0; k < K; ++k) {
        // The search from row 2 compares with the row each governing index holds on entry; gS
        // compares from row 1.
        for (int row = 2; row < rows; ++row) {
            if (r.rM[row][k] > r.rM[r.gM[k]][k])
                r.gM[k] = row;
            if (r.rQ[row][k] > r.rQ[r.gQ[k]][k])
                r.gQ[k] = row;
            if (r.rB[row][k] > r.rB[r.gB[k]][k])
                r.gB[k] = row;
        }
        for (int row = 1; row < rows; ++row)
            if (std::fabs(r.QS[row][k]) > std::fabs(r.QS[r.gS[k]][k]))
                r.gS[k] = row;
        // ld is at least 30 cm. Each row whose ld is larger, or not finite, takes over, and gLd
        // keeps that row for the Qc line.
        r.ld[k] = 30.0;
        for (int row = 0; row < rows; ++row) {
            // Where the design shear exceeds the crack shear, the depth to the bars, D less the
            // cover and 1.1(db/2 + dw), is added.
            double ld = 0.25 * 1.1 * r.sft * r.dbMax / (s.K1[k] * r.fbTop);
            if (std::fabs(r.QSd[row][k]) > r.Qc[row][k])
                ld += s.D[k] - g.cover - 1.1 * (r.dbMax / 2.0 + r.dwMax);
            if (ld > r.ld[k] || !FiniteValue(ld)) {
                r.ld[k] = ld;
                r.gLd[k] = row;
            }
        }
        // Ld = h'/2 + 15 db, so h' = 300 with D25 gives 150 + 37.5 = 187.5 cm.
        r.Ld[k] = r.hPrime[k] / 2.0 + 15.0 * r.dbMax;
        // Nmax is taken before the slenderness factor; the ratio uses the full area.
        r.axialRatio[k] = r.Nmax[k] * 10.0 / (r.A[k] * r.Fc);
    }

    // ---- warnings and verdict ----
    bool notFinite = false;
    for (int k = 0; k < K; ++k) {
        for (int row = 0; row < rows; ++row)
            for (double v : {r.rM[row][k], r.rQ[row][k], r.rB[row][k]})
                notFinite = notFinite || !FiniteValue(v);
        if (unjudged[k])
            r.failures[k] = std::max(r.failures[k], 1);
    }
    // The general not-finite warning appears only when no specific cause was found.
    if (notFinite && causes.IsEmpty())
        AddWarning(causes, kNotFiniteWarning);
    // The data's own warnings come first, then the causes, then the detailing warnings in the
    // order below.
    r.warnings = d.warnings + causes;
    int marks = 0;
    // Spacing is in mm, so any end with hoops wider than 100 mm warns.
    if (spacingMax > 100.0)
        r.warnings += rcwarn::kHoopSpacing;
    // Called without output only to count the marks each row would show: ratio under 1/15, pg
    // under 0.8 %, pw under 0.2 %, axial ratio over 1/3.
    FormatInverseRatioRow(r.ratio, 1.0 / 15.0, nullptr, K, &marks);
    if (marks > 0)
        r.warnings += rcwarn::kSlender;
    FormatValueRowUnderLimit(s.pg, 2, 0.8, nullptr, K, &marks);
    if (marks > 0)
        r.warnings += rcwarn::kBarRatio;
    FormatValueRowUnderLimit(r.pw, 3, 0.2, nullptr, K, &marks);
    if (marks > 0)
        r.warnings += rcwarn::kStirrupRatio;
    FormatValueRowOverLimit(r.axialRatio, 3, 1.0 / 3.0, nullptr, K, &marks);
    // The axial-force warning needs short-term rows.
    if (state.HasShortTerm() && marks > 0)
        r.warnings += rcwarn::kAxialForce;
    int failed = 0;
    FormatVerdictRow(r.failures, nullptr, K, &failed);
    if (failed > 0)
        r.warnings += rcwarn::kRatioExceeded;
}

// Four ends of nine characters each.
int RcColumnSheetWidth(const DesignSheetState& state)
{
    return state.CellWidth(9 * 4);
}

namespace {
const SheetLayout& RcColumnLayout()
{
    // The sheet labels of both the row labels and the columns, so each Put in DrawRcColumnSheet
    // must keep this order.
    static const SheetLayout layout{
        {L" 柱の符号",       L" 柱の位置",        L" 材料の種類",     L" Ｆc,lfc ,sfc",  L"     lfs ,sfs",
         L"     lfa ,sfa",   L"          sfb",    L" σy,lft ,sft",    L"    ,lftw,sftw", L" 地震力割増し",
         L" kNe,kQe,kMe",    L" 検定位置",        L" h'x[h]h'y (cm)", L" ｂ  (cm)",      L" Ｄ  (cm)",
         L" ｄ  (cm)",       L" ｊ  (cm)",        L" min(b,D)/h",     L" Nd，Md割増し",  L" 主筋の本数 1",
         L" 及び　径   2",   L" ａt  (cm2)",      L" ｐt  (%) ",      L" ｐg  (%) ",     L" 帯筋の本数-径",
         L" 及び間隔 (mm)",  L" ｐw  (%) ",       L" NL   (kN)",      L" ML   (kN･m)",   L" 加力方向",
         L" NSd  (kN)",      L" MSd  (kN･m)",     L" Nmax/Ac･Fc",     L" QL   (kN)",     L" 加力方向",
         L" QS   (kN)",      L" 加力方向",        L" n [α]",          L" ΣgMyu(kN･m)",   L" ΣcMyu(kN･m)",
         L" ΣcMyb(kN･m)",    L" QSd   (kN)",      L" Qc    (kN)",     L" N/bD  (N/mm2)", L"       (N/mm2)",
         L" M/bD^2(N/mm2)",  L"       (N/mm2)",   L" MaL   (kN･m)",   L"   S   (kN･m)",  L" αL",
         L"   S",            L" QaL  (kN)",       L"   S  (kN)",      L" M/Ma L ",       L"      S ",
         L" Q/Qa L ",        L"      S ",         L" 付着 L ",        L"      S ",       L"     ld[Ld](cm)",
         L" 定着Db[db](cm)", L"     lb[La](cm)",  L" 判定結果"},
        {2, 11, 19, 24, 27, 33, 43, 49, 53, 57, 62, 63}};
    return layout;
}
} // namespace

void DrawRcColumnRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, RcColumnLayout());
}

void DrawRcColumnSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const RcColumnData& d, const RcColumnResult& r,
                       const DesignSheetState& state)
{
    constexpr int K = kRcColK;
    const RcColumnSection& s = r.section;
    const CRClmSet& set = d.setting;
    SheetColumnRows rows(dc, cursor, RcColumnSheetWidth(state), state, RcColumnLayout(), nullptr, K);
    const auto num = [](const wchar_t* format, double v) { return FormatNumber(format, v); };
    // Prints each end's value of the row its governing index names.
    const auto at = [&](const double (&t)[RcColumnResult::R][K], const int* gov, int decimals) {
        return FormatColumnEndValueRow(&t[0][0], gov, decimals, nullptr, K);
    };
    const auto names = [&](const int* gov) { return FormatCaseNameRow(state, gov, nullptr, K); };

    // A circular section is marked after the section name.
    rows.Put(L"  " + FormatMultiByte(21, head.m_sectionName, true) + (s.circular ? L"  円形断面" : L""));
    rows.PutIndented(head.m_position);
    rows.PutIndented(L"  " + s.concrete + L"  主筋:" + s.barGrade + L" 帯筋:" + s.hoopGrade);
    rows.Put(num(L" %8.2f", r.Fc) + num(L" %8.2f", r.lfc) + num(L" %8.2f", r.sfc) + L"    N/mm2");
    rows.Put(L"         " + num(L" %8.2f", r.lfs) + num(L" %8.2f", r.sfs));
    rows.Put(num(L" %8.2f", r.lfaTop) + num(L" %8.2f", r.lfaOther) + num(L" %8.2f", r.sfaTop) +
             num(L" %8.2f", r.sfaOther));
    rows.Put(L"                  " + num(L" %8.2f", r.fbTop) + num(L" %8.2f", r.fbOther));
    rows.Put(num(L" %8.1f", r.sigmaY) + num(L" %8.1f", r.lft) + num(L" %8.1f", r.sft));
    rows.Put(L"         " + num(L" %8.1f", r.lwft) + num(L" %8.1f", r.swft));
    rows.Put(L"  Ｘ方向：" + num(L"%8.3f", set.m_dFactorAxialX) + num(L" %8.3f", set.m_dFactorShearX) +
             num(L" %8.3f", set.m_dFactorBendingX));
    rows.Put(L"  Ｙ方向：" + num(L"%8.3f", set.m_dFactorAxialY) + num(L" %8.3f", set.m_dFactorShearY) +
             num(L" %8.3f", set.m_dFactorBendingY));
    rows.Put(FormatColumnEndHeader(nullptr));
    rows.Put(L"      " + num(L"%8.2f", r.hx) + num(L"[%8.2f]", d.geometry.height) + num(L"%8.2f", r.hy));
    // A circular end shows its side in parentheses as b.
    rows.Put(s.circular ? FormatParenValueRow(r.b, nullptr, K) : rows.Values(r.b, 1));
    for (const double* values : {s.D, r.d, r.j})
        rows.Put(rows.Values(values, 1));
    rows.Put(L"  " + FormatInverseRatioRow(r.ratio, 1.0 / 15.0, nullptr, K));
    rows.Put(num(L" %8.2f", r.factor));
    rows.Put(FormatTextRow(s.layer1, nullptr, K));
    rows.Put(FormatTextRow(s.layer2, nullptr, K));
    rows.Put(rows.Values(s.at, 2));
    rows.Put(rows.Values(r.pt, 2));
    rows.Put(FormatValueRowUnderLimit(s.pg, 2, 0.8, nullptr, K));
    rows.Put(FormatTextRow(s.hoop, nullptr, K));
    rows.Put(rows.Values(s.spacing, 0));
    rows.Put(FormatValueRowUnderLimit(r.pw, 3, 0.2, nullptr, K));
    rows.Put(rows.Values(r.N[0], 1));
    rows.Put(rows.Values(r.M[0], 1));
    rows.Put(rows.ShortTerm(names(r.gM)));
    rows.Put(rows.ShortTerm(at(r.N, r.gM, 1)));
    rows.Put(rows.ShortTerm(at(r.M, r.gM, 1)));
    rows.Put(rows.ShortTerm(FormatValueRowOverLimit(r.axialRatio, 3, 1.0 / 3.0, nullptr, K)));
    rows.Put(rows.Values(r.QSd[0], 1));
    rows.Put(names(r.gS));
    rows.Put(at(r.QS, r.gS, 1));
    rows.Put(rows.ShortTerm(names(r.gQ)));
    rows.Put(rows.ShortTerm(L"      " + num(L"%5.2f", r.shownN[0]) + num(L"[%4.2f]", r.shownAlpha[0]) + L"       " +
                            num(L"%5.2f", r.shownN[1]) + num(L"[%4.2f]", r.shownAlpha[1])));
    // The three beam-sum lines carry values only with short-term rows and a lower end of 0 or 1,
    // else dashes.
    const bool leaning = d.geometry.lowerEnd == 0 || d.geometry.lowerEnd == 1;
    for (const auto* t : {&r.sumG, &r.sumC, &r.sumB})
        rows.Put(state.HasShortTerm() && leaning ? at(*t, r.gQ, 1) : FormatDashRow(nullptr, K));
    rows.Put(rows.ShortTerm(at(r.QSd, r.gQ, 1)));
    // Qc is shown at the row that governs ld.
    rows.Put(at(r.Qc, r.gLd, 1));
    rows.Put(rows.Values(r.NbD[0], 2));
    rows.Put(rows.ShortTerm(at(r.NbD, r.gM, 2)));
    rows.Put(rows.Values(r.MbD2[0], 2));
    rows.Put(rows.ShortTerm(at(r.MbD2, r.gM, 2)));
    rows.Put(rows.Values(r.Ma[0], 1));
    rows.Put(rows.ShortTerm(at(r.Ma, r.gM, 1)));
    rows.Put(rows.Values(r.alpha[0], 3));
    rows.Put(rows.ShortTerm(at(r.alpha, r.gQ, 3)));
    rows.Put(rows.Values(r.Qa[0], 1));
    rows.Put(rows.ShortTerm(at(r.Qa, r.gQ, 1)));
    rows.Put(rows.Values(r.rM[0], 3));
    rows.Put(rows.ShortTerm(at(r.rM, r.gM, 3)));
    rows.Put(rows.Values(r.rQ[0], 3));
    rows.Put(rows.ShortTerm(at(r.rQ, r.gQ, 3)));
    rows.Put(rows.Values(r.rB[0], 3));
    rows.Put(rows.ShortTerm(at(r.rB, r.gB, 3)));
    rows.Put(FormatColumnEndPairRow(r.ld, r.Ld, 0, nullptr, K));
    rows.Put(FormatColumnEndPairRow(r.Db, r.db, 1, nullptr, K));
    rows.Put(FormatColumnEndPairRow(r.lb, r.La, 0, nullptr, K));
    rows.Put(FormatVerdictRow(r.failures, nullptr, K));
    // Closes the column with the warnings of the check.
    rows.Finish(r.warnings);
}
