/*
 * Checks an RC beam-column joint. CheckRcJoint takes the column sizes and the beams' yield moments
 * and lever arms from RcJointData. For each of up to two axes it fills the allowable joint shear
 * QAj, the design shear QDj, the ultimate strength Vju and the shear at beam yielding QDjU, with
 * their ratios. RcJointShapeFactors picks κA, κ and φ by which members are present.
 * ReadRcJointColumnSize and ReadRcJointBeamEnd fill the data from section blocks and beam-end
 * strengths, adding the causes that turn the strengths to NaN, and RcJointSheetLayout gives the
 * sheet's row headings.
 */
#include "zuv_common/design/RcJointCheck.h"

#include "zuv_common/design/RcFormulas.h"
#include "zuv_common/design/RcJointMembers.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

void RcJointShapeFactors(bool twoBeams, bool columnAbove, bool twoBeamsAcross, double& kappaA, double& kappa,
                         double& phi)
{
    // Example: both beams of the axis with a column above give κA 10 and κ 1.0; φ is 1.0 only when
    // both cross beams are present.
    if (twoBeams) {
        kappaA = columnAbove ? 10.0 : 7.0;
        kappa = columnAbove ? 1.0 : 0.7;
    } else {
        kappaA = columnAbove ? 5.0 : 3.0;
        kappa = columnAbove ? 0.7 : 0.4;
    }
    phi = twoBeamsAcross ? 1.0 : 0.85;
}

void CheckRcJoint(const RcJointData& d, RcJointResult& r)
{
    // The result is reset first, so any field not set below keeps its default.
    r = RcJointResult{};
    for (const RcJointColumn& c : d.column)
        if (c.present) {
            r.B = std::max(r.B, c.b);
            r.D = std::max(r.D, c.D);
        }
    r.H = (d.column[0].length + d.column[1].length) / 2.0;
    const double floors = (d.column[0].floorHeight + d.column[1].floorHeight) / 2.0;
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 2; ++s)
            r.T[k][s] = d.beam[k].j[s] != 0.0 ? d.beam[k].My[s] * 100.0 / d.beam[k].j[s] : 0.0;

    double lfc = 0, sfc = 0, lfs = 0;
    GetConcreteCompressionAllowable(d.concrete, r.Fc, lfc, sfc);
    GetConcreteShearAllowable(d.concrete, lfs, r.fs);
    // For Fc 24, Fj = 0.8 × 24^0.7 ≈ 0.8 × 9.25 ≈ 7.4 N/mm².
    r.Fj = 0.8 * std::pow(r.Fc, 0.7);
    // What cannot be read leaves nothing to judge: no strength is shown
    // (rather than a negative or zero one) and every ratio fails.
    CString causes = d.causes;
    bool sized = true, anyBeam = false;
    for (const RcJointColumn& c : d.column)
        sized = sized && (!c.present || (c.b > 0.0 && c.D > 0.0));
    for (const RcJointBeam& b : d.beam) {
        sized = sized && (!b.present || (b.b > 0.0 && b.D > 0.0));
        anyBeam = anyBeam || b.present;
    }
    if (!sized)
        AddWarning(causes, rcwarn::kNoSize);
    if (!anyBeam)
        AddWarning(causes, kRcJointNoBeam);
    else if (!(r.Fc > 0.0 && r.fs > 0.0))
        AddWarning(causes, rcwarn::Concrete(d.concrete));
    // Readable only when neither d.causes nor the checks above gave a cause.
    const bool readable = causes.IsEmpty();
    r.warnings = causes;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    bool failed = false;
    // d.axes is clamped to one or two axes; beams 0–1 belong to X and beams 2–3 to Y, and each
    // axis's cross beams are the other pair.
    for (int dir = 0; dir < std::clamp(d.axes, 1, 2); ++dir) {
        RcJointAxis& a = r.axis[dir];
        const RcJointBeam* beams = d.beam + 2 * dir;
        const RcJointBeam* across = d.beam + 2 * (1 - dir);
        RcJointShapeFactors(beams[0].present && beams[1].present, d.column[1].present,
                            across[0].present && across[1].present, a.kappaA, a.kappa, a.phi);
        // X uses the column depth D across the joint and width B; Y uses the two the other way
        // round.
        a.depth = dir == 0 ? r.D : r.B;
        a.width = dir == 0 ? r.B : r.D;
        a.bb = std::max(beams[0].present ? beams[0].b : 0.0, beams[1].present ? beams[1].b : 0.0);
        const double Dd = a.depth, w = a.width, bb = a.bb;

        // Allowable joint shear, with the width of both sides and of one.
        a.ba = 2.0 * std::min(Dd / 4.0, (w - bb) / 4.0);
        a.bj = bb + a.ba;
        a.baOne = std::min(Dd / 4.0, (w - bb - 3.0) * 0.5) + 1.5;
        a.bjOne = bb + a.baOne;
        // The division by 10 turns N/mm² × cm² into kN.
        a.QAj = readable ? a.kappaA * (r.fs - 0.5) * a.bj * Dd / 10.0 : nan;
        a.QAjOne = readable ? a.kappaA * (r.fs - 0.5) * a.bjOne * Dd / 10.0 : nan;

        // Design joint shear from the beams' yield moments.
        a.Lbar = beams[1].span != 0.0 ? (beams[0].span + beams[1].span) / 2.0 : beams[0].span;
        for (int s = 0; s < 2; ++s) {
            a.sumT[s] = r.T[2 * dir][s] + r.T[2 * dir + 1][s];
            a.jbar[s] = beams[1].present ? (beams[0].j[s] + beams[1].j[s]) / 2.0 : beams[0].j[s];
            a.xi[s] = a.jbar[s] / ((1.0 - Dd / a.Lbar) * r.H);
            a.QDj[s] = a.sumT[s] * (1.0 - a.xi[s]);
            // An unreadable joint has a NaN QAj, so the ratio is NaN too.
            a.ratio[s] = a.QDj[s] / a.QAj;
        }

        // Ultimate joint shear strength and the shear at beam yielding.
        a.Dj = a.kappa == 1.0 ? Dd : 0.8 * Dd;
        a.bju = bb + 2.0 * std::min((w - bb) / 4.0, a.Dj / 4.0);
        const double bjuOne = bb + std::min(a.Dj / 4.0, (w - bb - 3.0) * 0.5) + 1.5;
        a.Vju = readable ? a.phi * a.kappa * r.Fj * a.bju * a.Dj / 10.0 : nan;
        a.VjuOne = readable ? a.phi * a.kappa * r.Fj * bjuOne * a.Dj / 10.0 : nan;
        for (int s = 0; s < 2; ++s) {
            double sum = 0.0;
            for (int k = 0; k < 2; ++k)
                if (beams[k].clearSpan != 0.0)
                    sum += beams[k].My[s] * beams[k].span / beams[k].clearSpan;
            // Qcu is 100 × the sum over the mean floor height; QDjU is 1.1 × the beams' sum of T
            // less Qcu.
            a.Qcu[s] = 100.0 * sum / floors;
            a.QDjU[s] = 1.1 * (a.sumT[s] - a.Qcu[s]);
            a.ratioU[s] = a.QDjU[s] / a.Vju;
            failed = failed || RcJointRatioFails(a.ratio[s]) || RcJointRatioFails(a.ratioU[s]);
        }
    }
    // A failing ratio in any sense of any checked axis adds kRatioExceeded only once.
    if (failed)
        r.warnings += rcwarn::kRatioExceeded;
}

// Built once on the first call, with 46 headings: 15 joint rows, the six sense rows twice, nine
// ultimate rows, and the five ultimate sense rows twice.
const SheetLayout& RcJointSheetLayout()
{
    static const wchar_t* const kSense[6] = {L" My  (kN･m)", L" ｊ  (cm)", L" ξ",
                                             L" QDj (kN)",   L" QDj/QAj ", L" 判定結果"};
    static const wchar_t* const kUltimate[5] = {L" Tu  Tu'(kN)", L" Qcu    (kN)", L" QDjU   (kN)", L" QDjU/Vju",
                                                L" 判定結果"};
    static const SheetLayout layout = [] {
        SheetLayout l;
        l.headings = {L" 接合部位置",  L" 柱上 b×D", L" 柱下  (cm)",   L" はりX1 gb×gD", L" はりX2  (cm)",
                      L" はりY1",      L" はりY2",   L" Fc fs(N/mm2)", L" κA ",          L" D   (cm)",
                      L" ba1+ba2(cm)", L" bj  (cm)", L" QAj (kN)",     L" Hc  (cm)",     L" Lb  (cm)"};
        for (int s = 0; s < 2; ++s)
            l.headings.insert(l.headings.end(), kSense, kSense + 6);
        for (const wchar_t* h : {L" κ ", L" φ ", L" Fj  (N/mm2)", L" Dj   (cm)", L" bju  (cm)", L" Vju  (kN)",
                                 L" hc  hc'(cm)", L" lb  lb'(cm)", L" Ｌ  Ｌ'(cm)"})
            l.headings.push_back(h);
        for (int s = 0; s < 2; ++s)
            l.headings.insert(l.headings.end(), kUltimate, kUltimate + 5);
        l.rulesAfter = {1, 7, 13, 15, 21, 27, 30, 33, 36, 41, 46};
        return l;
    }();
    return layout;
}

void ReadRcJointColumnSize(const CString& block, RcJointColumn& c)
{
    // Divided by 10 for the cm of the sheet; a width of 0 makes b and D equal, both from the read
    // depth.
    c.b = RcBlockNumber(block, rcblock::kWidth, 5) / 10.0;
    c.D = RcBlockNumber(block, rcblock::kDepth, 5) / 10.0;
    if (c.b == 0.0)
        c.b = c.D = std::sqrt(units::kPi14) * c.D / 2.0;
}

void ReadRcJointBeamEnd(const RcJointBeamEnds& ends, bool atJ, RcJointBeam& beam, CString& causes)
{
    const RcBeamEndStrength& e = ends.strength;
    const int end = atJ ? 2 : 0; // the joint end in the end arrays
    beam.present = true;
    beam.name = ends.name;
    beam.b = e.b[end];
    beam.D = e.D[end];
    // Sense 1 puts the bottom bars in tension in a beam that runs from the
    // joint towards the positive axis, the top bars in the other.
    const bool bottomFirst = atJ == ends.reversed;
    for (int s = 0; s < 2; ++s) {
        // When bottomFirst is set, sense 0 reads the bottom slot end + 1 and sense 1 the top slot
        // end; otherwise they swap. An i end that is not reversed uses index 1, then 0.
        const bool bottom = (s == 0) == bottomFirst;
        const int at = end + (bottom ? 1 : 0);
        beam.My[s] = e.My[at];
        beam.j[s] = 0.875 * (beam.D - e.depth[at]);
        // A beam without a size is named by the check.
        if (!(beam.D > 0.0))
            continue;
        // Each sense adds at most one cause, and missing bars come before the grade.
        if (!std::isfinite(e.depth[at]))
            AddWarning(causes, bottom ? rcwarn::kNoBottomBars : rcwarn::kNoTopBars);
        else if (!(beam.My[s] > 0.0))
            AddWarning(causes, rcwarn::BarGrade(e.grade[1]));
    }
}
