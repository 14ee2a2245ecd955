/*
 * Computes steel section properties from dimensions in two variants, one for columns and one for
 * beams. The public entry points send H shapes to HColumn or HBeam and every other shape to
 * ComputeOther, which picks a shape function and then calls Finish. Finish fills the radii, the
 * minimum radius and the effective area. Each entry point fills a local SteelSectionProps and
 * copies it to out only on success, so a rejected shape leaves out as it was. The column variant
 * scales shear areas by kx and ky and the effective area by kAe. The beam variant uses unscaled
 * shear areas, takes the gross area as effective and zeroes the plastic moduli.
 */
#include "zuv_common/design/SteelFormulas.h"

#include "zuv_common/design/SectionFormulas.h"

#include <algorithm>
#include <cmath>

namespace {
// What differs between the two variants outside the H shapes.
struct Variant {
    bool beam = false;
    double kAe = 1.0;
    double kx = 1.0;
    double ky = 1.0;
};

// Radii of gyration, smallest radius and effective area by the variant; the
// plastic moduli are dropped in the beam variant.
void Finish(SteelSectionProps& p, const Variant& v)
{
    // Radii a shape function already set, such as the round bar's, are kept; e.g. I 100 over A 4
    // gives 5.
    if (p.m_radiusX == 0.0)
        p.m_radiusX = std::sqrt(p.m_inertiaX / p.m_area);
    if (p.m_radiusY == 0.0)
        p.m_radiusY = std::sqrt(p.m_inertiaY / p.m_area);
    if (v.beam) {
        // The beam variant keeps the smaller radius; the column variant stores 0, which the column
        // check reads as no minimum radius.
        p.m_radiusMin = std::min(p.m_radiusX, p.m_radiusY);
        p.m_effectiveArea = p.m_area;
        p.m_plasticX = p.m_plasticY = 0.0;
    } else {
        p.m_radiusMin = 0.0;
        // E.g. an area of 20 with kAe 0.85 gives 17.
        p.m_effectiveArea = p.m_area * v.kAe;
    }
}

// Solid rectangle of depth D (at right angles to x) and width b. Plates
// (PL d0 x d1) have the depth first, b x D sections the width.
bool SolidRectangle(double D, double b, const Variant& v, SteelSectionProps& p)
{
    // The negated form also rejects NaN dimensions.
    if (!(D > 0 && b > 0))
        return false;
    const DoublySymmetricSection s = RectangleSection(D, b);
    p.m_area = s.area;
    // E.g. an area of 60 gives 40 in the beam variant, or 27 in the column variant with a factor
    // of 0.9.
    p.m_shearAreaY = v.beam ? 2.0 * s.area / 3.0 : s.area / 2.0 * v.ky;
    p.m_shearAreaX = v.beam ? 2.0 * s.area / 3.0 : s.area / 2.0 * v.kx;
    p.m_torsion = RectangleTorsion(D, b);
    p.m_inertiaX = s.inertiaDepth;
    p.m_inertiaY = s.inertiaWidth;
    p.m_modulusX = 2.0 * p.m_inertiaX / D;
    p.m_modulusY = 2.0 * p.m_inertiaY / b;
    // Plastic modulus of a rectangle about the axis at right angles to D, e.g. D 10, b 4 gives
    // 100.
    p.m_plasticX = D * D * b / 4.0;
    p.m_plasticY = b * b * D / 4.0;
    return true;
}

bool RoundBar(const double* d, const Variant& v, SteelSectionProps& p)
{
    const double D = d[0];
    if (!(D > 0))
        return false;
    const DoublySymmetricSection s = CircleSection(D);
    p.m_area = s.area;
    p.m_shearAreaY = s.area / 2.0 * (v.beam ? 1.0 : v.ky);
    p.m_shearAreaX = s.area / 2.0 * (v.beam ? 1.0 : v.kx);
    // The torsion constant is twice the diametral inertia.
    p.m_torsion = 2.0 * s.inertiaDepth;
    p.m_inertiaX = p.m_inertiaY = s.inertiaDepth;
    p.m_modulusX = p.m_modulusY = 2.0 * s.inertiaDepth / D;
    p.m_radiusX = p.m_radiusY = D / 4.0;
    p.m_plasticX = p.m_plasticY = D * D * D / 6.0;
    return true;
}

bool Tube(const double* d, const Variant& v, SteelSectionProps& p)
{
    const double D = d[0], t = d[1];
    // A wall of exactly half the diameter is accepted.
    if (!(D > 0 && t > 0 && 2.0 * t <= D))
        return false;
    const DoublySymmetricSection s = TubeSection(D, t);
    p.m_area = s.area;
    p.m_shearAreaY = s.area / 2.0 * (v.beam ? 1.0 : v.ky);
    p.m_shearAreaX = s.area / 2.0 * (v.beam ? 1.0 : v.kx);
    p.m_torsion = 2.0 * s.inertiaDepth;
    p.m_inertiaX = p.m_inertiaY = s.inertiaDepth;
    p.m_modulusX = p.m_modulusY = 2.0 * s.inertiaDepth / D;
    p.m_ratioFlange = p.m_ratioWeb = D / t;
    p.m_plasticX = p.m_plasticY = (D * D - 2.0 * D * t + 4.0 * t * t / 3.0) * t;
    return true;
}

// Plastic modulus of a rounded box about the axis at right angles to the
// depth H (bf the straight flange strip, hw the straight web strip). A radius
// below the wall leaves the inner corners sharp: the rounded outer outline
// (its full rectangle less the four corner pieces outside the quarter discs)
// less the inner rectangle.
double RoundedBoxPlastic(double H, double t, double R, double bf, double hw)
{
    const double c = kQuarterDiscOffset;
    // Below the wall thickness the inner corners are sharp and the section is taken as outer
    // outline less inner rectangle.
    if (R < t) {
        const double B = bf + 2.0 * R;
        const double outer = B * H * H / 4.0 - 2.0 * R * R * (H - R) + units::kPi14 * R * R * (H / 2.0 - c * R);
        return outer - (B - 2.0 * t) * (H - 2.0 * t) * (H - 2.0 * t) / 4.0;
    }
    // Otherwise four quarter rings plus the straight flange and web strips.
    return units::kPi14 * ((H / 2.0 - c * R) * R * R - (H / 2.0 - t - c * (R - t)) * (R - t) * (R - t)) +
           bf * t * (H - t) + t * hw * hw / 2.0;
}

bool Box(const double* d, const Variant& v, SteelSectionProps& p)
{
    const double H = d[0], B = d[1], tw = d[2], tf = d[3], R = d[4];
    const double kx = v.beam ? 1.0 : v.kx, ky = v.beam ? 1.0 : v.ky;
    // Only an exact zero radius selects the sharp box.
    if (R == 0.0) {
        if (!(H > 0 && B > 0 && tw > 0 && tf > 0 && H >= 2.0 * tf && B >= 2.0 * tw))
            return false;
        const DoublySymmetricSection s = SharpBoxSection(H, B, tw, tf);
        p.m_area = s.area;
        p.m_shearAreaY = 2.0 * B * tf * ky;
        p.m_shearAreaX = 2.0 * H * tw * kx;
        p.m_inertiaX = s.inertiaDepth;
        p.m_inertiaY = s.inertiaWidth;
        p.m_plasticX = (H - tf) * tf * B + tw * (H - 2.0 * tf) * (H - 2.0 * tf) / 2.0;
        p.m_plasticY = (B - tw) * H * tw + tf * (B - 2.0 * tw) * (B - 2.0 * tw) / 2.0;
    } else {
        // The rounded box uses tw as its wall; tf still enters the fit test, the shear area and
        // the torsion.
        const double t = tw;
        if (!RoundedBoxFits(H, B, t, tf, R))
            return false;
        const DoublySymmetricSection s = RoundedBoxSection(H, B, t, R);
        const double bf = B - 2.0 * R, hw = H - 2.0 * R;
        p.m_area = s.area;
        p.m_shearAreaY = 2.0 * tf * (B - 2.0 * tf) * ky;
        p.m_shearAreaX = 2.0 * tw * (H - 2.0 * tw) * kx;
        p.m_inertiaX = s.inertiaDepth;
        p.m_inertiaY = s.inertiaWidth;
        p.m_plasticX = RoundedBoxPlastic(H, t, R, bf, hw);
        // The Y value reuses the same formula with B as the depth and the strips exchanged.
        p.m_plasticY = RoundedBoxPlastic(B, t, R, hw, bf);
    }
    p.m_torsion = BoxTorsion(H, B, tw, tf);
    p.m_modulusX = 2.0 * p.m_inertiaX / H;
    p.m_modulusY = 2.0 * p.m_inertiaY / B;
    // Full width over the flange and full depth over the web, for both branches.
    p.m_ratioFlange = B / tf;
    p.m_ratioWeb = H / tw;
    return true;
}

bool TShape(const double* d, const Variant& v, SteelSectionProps& p)
{
    const double H = d[0], t = d[1], bo = d[2], tf = d[3];
    if (!(H > 0 && t > 0 && bo > 0 && tf > 0))
        return false;
    const TShapeSection s = ComputeTShapeSection(H, t, bo, tf);
    p.m_area = s.area;
    p.m_shearAreaY = (t + bo) * tf * (v.beam ? 1.0 : v.ky);
    p.m_shearAreaX = (H - tf) * t * (v.beam ? 1.0 : v.kx);
    p.m_torsion = RectangleTorsion(H, t);
    p.m_inertiaX = s.inertiaStrong;
    p.m_inertiaY = s.inertiaWeak;
    // Uses the farther extreme fibre, e.g. H 20 with the centroid at 5 gives I / 15.
    p.m_modulusX = s.inertiaStrong / std::max(s.centroid, H - s.centroid);
    // The extreme fibre about the stem axis is the flange tip, half the
    // flange width t + bo from the axis.
    p.m_modulusY = 2.0 * s.inertiaWeak / (t + bo);
    // Half the flange width over its thickness.
    p.m_ratioFlange = (t + bo) / 2.0 / tf;
    p.m_ratioWeb = H / t;
    p.m_plasticX = H * H * t / 4.0;
    p.m_plasticY = t * t * H / 4.0;
    return true;
}

bool ValidH(double H, double B, double tw, double tf)
{
    // Flanges may take up exactly half the depth, and webs exactly half the width.
    return H > 0 && B > 0 && tw > 0 && tf > 0 && 2.0 * tf <= H && 2.0 * tw <= B;
}

// Strong-axis section modulus of an H shape of flange width b (the gross or
// the net width) by the web option; strongInertia for the web included.
double HStrongModulus(int webOption, double H, double b, double tw, double hw, double s, double strongInertia, bool beam)
{
    // The two flanges alone, b(H³ − hw³)/(6H).
    const double flanges = b * (H * H * H - hw * hw * hw) / (6.0 * H);
    switch (webOption) {
    // The beam variant reduces the clear web hw by both scallops; the column variant reduces the
    // full depth H.
    case kWebLessScallops:
        return beam ? (b * (H * H * H - hw * hw * hw) + tw * (hw - 2.0 * s) * (hw - 2.0 * s) * (hw - 2.0 * s)) / (6.0 * H)
                    : flanges + tw * (H - 2.0 * s) * (H - 2.0 * s) / 6.0;
    case kWebLeftOut: return flanges;
    // Any other option takes the full modulus from the supplied inertia.
    default: return 2.0 * strongInertia / H;
    }
}

// The H-shape values common to both variants; weak exchanges the axes.
void HCommon(const HShapeSection& hs, double H, double B, double tw, double tf, bool weak, SteelSectionProps& p)
{
    const double hw = H - 2.0 * tf;
    // Stored in the strong-axis slot normally and in the Y slot when the axes are exchanged.
    const double afh = 89000.0 * B * tf / H;
    const double ib = std::sqrt(hs.flangeInertia / hs.flangeZoneArea);
    p.m_area = hs.area;
    // The torsion constant of an H shape is left at zero.
    p.m_torsion = 0.0;
    p.m_inertiaX = weak ? hs.inertiaWeak : hs.inertiaStrong;
    p.m_inertiaY = weak ? hs.inertiaStrong : hs.inertiaWeak;
    (weak ? p.m_afhY : p.m_afhX) = afh;
    (weak ? p.m_ibY : p.m_ibX) = ib;
    p.m_ratioFlange = B / 2.0 / tf;
    p.m_ratioWeb = hw / tw;
}

bool HColumn(int shape, const double* d, const SteelColumnOptions& o, SteelSectionProps& p)
{
    const double H = d[0], B = d[1], tw = d[2], tf = d[3], r = d[4];
    if (!ValidH(H, B, tw, tf))
        return false;
    const bool weak = shape == kSteelHWeak;
    const HShapeSection hs = ComputeHShapeSection(H, B, tw, tf, r);
    const double hw = H - 2.0 * tf;
    HCommon(hs, H, B, tw, tf, weak, p);
    // Flange shear is the two flanges over 1.5; web shear is the clear web.
    const double flangeShear = 2.0 * B * tf / 1.5, webShear = hw * tw;
    const double strongModulus = HStrongModulus(o.webOption, H, B, tw, hw, o.scallop, hs.inertiaStrong, false);
    // Only the flanges count about the weak axis.
    const double weakModulus = 2.0 * tf * B * B / 6.0;
    // Fillet area and centroid offset scale with the root radius r.
    const double af = kFilletArea1 * r * r, e = kFilletOffset * r;
    const double plasticStrong = (H - tf) * tf * B + (H / 2.0 - tf) * (H / 2.0 - tf) * tw + 4.0 * af * (H / 2.0 - tf - e);
    const double plasticWeak = hw * tw * tw / 4.0 + B * B * tf / 2.0 + 4.0 * af * (tw / 2.0 + e);
    p.m_shearAreaY = (weak ? webShear : flangeShear) * o.ky;
    p.m_shearAreaX = (weak ? flangeShear : webShear) * o.kx;
    p.m_modulusX = weak ? weakModulus : strongModulus;
    p.m_modulusY = weak ? strongModulus : weakModulus;
    p.m_plasticX = weak ? plasticWeak : plasticStrong;
    p.m_plasticY = weak ? plasticStrong : plasticWeak;
    Finish(p, Variant{false, o.kAe, o.kx, o.ky});
    return true;
}

bool HBeam(int shape, const double* d, const SteelBeamOptions& o, SteelSectionProps& p)
{
    const double H = d[0], B = d[1], tw = d[2], tf = d[3], r = d[4];
    if (!ValidH(H, B, tw, tf))
        return false;
    const bool weak = shape == kSteelHWeak;
    const HShapeSection hs = ComputeHShapeSection(H, B, tw, tf, r);
    const double hw = H - 2.0 * tf, s = o.scallop;
    HCommon(hs, H, B, tw, tf, weak, p);
    // Net flange width: two bolt holes across flanges narrower than 30 cm,
    // three up to 35 cm, four beyond.
    const int holes = B < 30.0 ? 2 : (B < 35.0 ? 3 : 4);
    // Each hole is the bolt diameter plus 0.2, e.g. B 30 with a bolt of 2.0 gives 30 − 3 × 2.2 =
    // 23.4.
    const double bn = o.flangesBolted ? B - holes * (o.boltDiameter + 0.2) : B;
    // Depth of the web that carries shear.
    double hs_ = o.flangesBolted ? hw : hw - 2.0 * s;
    // A bolted web keeps 80 % of its shear depth.
    if (o.webBolted)
        hs_ *= 0.8;
    // Only the web shear is scaled, by kx; the flange shear and Finish see no ky.
    const double flangeShear = 2.0 * bn * tf / 1.5, webShear = tw * hs_ * o.kx;
    // The strong-axis inertia is recomputed with the net flange width, so holes reduce the
    // modulus.
    const double netStrong = ComputeHShapeSection(H, bn, tw, tf, r).inertiaStrong;
    const double strongModulus = HStrongModulus(o.webOption, H, bn, tw, hw, s, netStrong, true);
    const double weakModulus = 2.0 * tf * B * B / 6.0;
    p.m_shearAreaY = weak ? webShear : flangeShear;
    p.m_shearAreaX = weak ? flangeShear : webShear;
    p.m_modulusX = weak ? weakModulus : strongModulus;
    p.m_modulusY = weak ? strongModulus : weakModulus;
    Finish(p, Variant{true, 1.0, o.kx, 1.0});
    return true;
}

bool ComputeOther(int shape, const double* d, const Variant& v, SteelSectionProps& p)
{
    bool ok = false;
    switch (shape) {
    case kSteelPlate: ok = SolidRectangle(d[0], d[1], v, p); break;
    // A b × D section lists the width first, so the dimensions are swapped into depth order.
    case kSteelRectangle: ok = SolidRectangle(d[1], d[0], v, p); break;
    case kSteelRoundBar: ok = RoundBar(d, v, p); break;
    case kSteelTube: ok = Tube(d, v, p); break;
    case kSteelBox: ok = Box(d, v, p); break;
    case kSteelT: ok = TShape(d, v, p); break;
    default: return false;
    }
    // Plates and b × D sections get ratios here, which Finish leaves alone.
    if (ok) {
        // Plates compare the thickness with the width; b x D sections the
        // depth with the width.
        if (shape == kSteelPlate)
            p.m_ratioFlange = p.m_ratioWeb = d[0] / d[1];
        else if (shape == kSteelRectangle)
            p.m_ratioFlange = p.m_ratioWeb = d[1] / d[0];
        Finish(p, v);
    }
    return ok;
}
} // namespace

bool IsFormulaShape(int shape)
{
    // Depends on the shape constants from kSteelPlate to kSteelT being contiguous; kSteelRectangle
    // lies outside that range.
    return (shape >= kSteelPlate && shape <= kSteelT) || shape == kSteelRectangle;
}

bool ComputeSteelColumnProps(int shape, const double dims[6], const SteelColumnOptions& options, SteelSectionProps& out)
{
    SteelSectionProps p;
    const bool ok = shape == kSteelH || shape == kSteelHWeak
                        ? HColumn(shape, dims, options, p)
                        : ComputeOther(shape, dims, Variant{false, options.kAe, options.kx, options.ky}, p);
    // On rejection, out keeps what it held.
    if (ok)
        out = p;
    return ok;
}

bool ComputeSteelBeamProps(int shape, const double dims[6], const SteelBeamOptions& options, SteelSectionProps& out)
{
    SteelSectionProps p;
    const bool ok = shape == kSteelH || shape == kSteelHWeak ? HBeam(shape, dims, options, p)
                                                             : ComputeOther(shape, dims, Variant{true, 1.0, 1.0, 1.0}, p);
    if (ok)
        out = p;
    return ok;
}
