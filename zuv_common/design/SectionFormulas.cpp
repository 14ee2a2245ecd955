#include "zuv_common/design/SectionFormulas.h"

#include "zuv_common/sections/SectionProperties.h"

double RectangleTorsion(double p1, double p2)
{
    const double a = p1 >= p2 ? p1 : p2;
    const double b = p1 >= p2 ? p2 : p1;
    const double r = b / a;
    return (5.333333333333333 - 3.36 * r * (1.0 - r * r * r * r / 12.0)) * a * b * b * b * 0.0625;
}

double BoxTorsion(double H, double B, double tw, double tf)
{
    return 2.0 * tf * tw * (B - tw) * (B - tw) * (H - tf) * (H - tf) / (H * tf + B * tw - tf * tf - tw * tw);
}

double OpenSectionTorsion(std::initializer_list<ThinPlate> plates)
{
    double sum = 0.0;
    for (const ThinPlate& p : plates)
        sum += p.length * p.thickness * p.thickness * p.thickness;
    return sum / 3.0;
}

DoublySymmetricSection RectangleSection(double D, double b)
{
    DoublySymmetricSection s;
    s.area = D * b;
    s.inertiaDepth = b * D * D * D / 12.0;
    s.inertiaWidth = D * b * b * b / 12.0;
    return s;
}

DoublySymmetricSection CircleSection(double D)
{
    DoublySymmetricSection s;
    const double D4 = D * D * D * D;
    s.area = units::kPi14 * D * D / 4.0;
    s.inertiaDepth = s.inertiaWidth = units::kPi14 * D4 / 64.0;
    return s;
}

DoublySymmetricSection TubeSection(double D, double t)
{
    const double d = D - 2.0 * t;
    DoublySymmetricSection s;
    s.area = units::kPi14 * (D * D - d * d) / 4.0;
    s.inertiaDepth = s.inertiaWidth = units::kPi14 * (D * D * D * D - d * d * d * d) / 64.0;
    return s;
}

DoublySymmetricSection SharpBoxSection(double H, double B, double tw, double tf)
{
    const double h = H - 2.0 * tf, w = B - 2.0 * tw;
    DoublySymmetricSection s;
    s.area = H * B - h * w;
    s.inertiaDepth = (B * H * H * H - w * h * h * h) / 12.0;
    s.inertiaWidth = (H * B * B * B - h * w * w * w) / 12.0;
    return s;
}

namespace {
// Solid rectangle of depth H and width B with corners rounded to radius r: a
// full-width band of depth H - 2r, the two caps beside it of width B - 2r,
// and four quarter discs.
DoublySymmetricSection RoundedRectangleSection(double H, double B, double r)
{
    const double h = H - 2.0 * r, w = B - 2.0 * r, r2 = r * r;
    const double corners4 = kQuarterDiscInertia * r2 * r2;
    const double ay = H / 2.0 - kQuarterDiscOffset * r, az = B / 2.0 - kQuarterDiscOffset * r;
    DoublySymmetricSection s;
    s.area = B * h + 2.0 * r * w + units::kPi14 * r2;
    s.inertiaDepth = (B * h * h * h + w * (H * H * H - h * h * h)) / 12.0 + corners4 + units::kPi14 * r2 * ay * ay;
    s.inertiaWidth = (H * w * w * w + h * (B * B * B - w * w * w)) / 12.0 + corners4 + units::kPi14 * r2 * az * az;
    return s;
}
} // namespace

DoublySymmetricSection RoundedBoxSection(double H, double B, double t, double r)
{
    if (r < t) {
        // The inner outline keeps sharp corners: the rounded outer outline
        // less the inner rectangle.
        const DoublySymmetricSection outer = RoundedRectangleSection(H, B, r);
        const DoublySymmetricSection inner = RectangleSection(H - 2.0 * t, B - 2.0 * t);
        DoublySymmetricSection s;
        s.area = outer.area - inner.area;
        s.inertiaDepth = outer.inertiaDepth - inner.inertiaDepth;
        s.inertiaWidth = outer.inertiaWidth - inner.inertiaWidth;
        return s;
    }
    const double rho = r - t;
    const double q = kQuarterDiscOffset, k = kQuarterDiscInertia;
    const double sf = t * (B - 2.0 * r), sw = t * (H - 2.0 * r);
    const double r2 = r * r, rho2 = rho * rho;
    const double corners4 = k * (r2 * r2 - rho2 * rho2);
    DoublySymmetricSection s;
    s.area = 2.0 * t * (H + B - 4.0 * r) + units::kPi14 * (r2 - rho2);
    const double ay = H / 2.0 - q * r, by = H / 2.0 - t - q * rho;
    s.inertiaDepth = sf * t * t / 6.0 + sf * (H - t) * (H - t) / 2.0 + sw * (H - 2.0 * r) * (H - 2.0 * r) / 6.0 +
                     corners4 + units::kPi14 * (r2 * ay * ay - rho2 * by * by);
    const double az = B / 2.0 - q * r, bz = B / 2.0 - t - q * rho;
    s.inertiaWidth = sw * t * t / 6.0 + sw * (B - t) * (B - t) / 2.0 + sf * (B - 2.0 * r) * (B - 2.0 * r) / 6.0 +
                     corners4 + units::kPi14 * (r2 * az * az - rho2 * bz * bz);
    return s;
}

bool RoundedBoxFits(double H, double B, double t, double tf, double r)
{
    const double P[5] = {H, B, t, tf, r};
    return r > 0 && CheckSectionDimensions(kShapeBox, P).Valid();
}

HShapeSection ComputeHShapeSection(double H, double B, double tw, double tf, double r)
{
    const double hw = H - 2.0 * tf;
    const double r2 = r * r;
    const double dy = H / 2.0 - tf - kFilletOffset * r;
    const double dz = tw / 2.0 + kFilletOffset * r;
    HShapeSection s;
    s.flangeArea = 2.0 * B * tf;
    s.webArea = hw * tw + kFilletArea4 * r2;
    s.area = hw * tw + s.flangeArea + kFilletArea4 * r2;
    s.inertiaStrong = 2.0 * ((H - tf) * (H - tf) * B * tf / 4.0 + B * tf * tf * tf / 12.0) + hw * hw * hw * tw / 12.0 +
                      4.0 * kFilletArea1 * r2 * dy * dy + 4.0 * kFilletInertia * r2 * r2;
    s.inertiaWeak = 2.0 * tf * B * B * B / 12.0 + hw * tw * tw * tw / 12.0 + 4.0 * kFilletArea1 * r2 * dz * dz +
                    4.0 * kFilletInertia * r2 * r2;
    s.torsion = ((H - tf) * tw * tw * tw + 2.0 * B * tf * tf * tf) / 3.0;
    const double web = (H / 6.0 - tf) * tw;
    s.flangeInertia = web * tw * tw / 12.0 + B * B * B * tf / 12.0 + kFilletArea1 * r2 * dz * dz;
    s.flangeZoneArea = kFilletArea2 * r2 + web + B * tf;
    return s;
}

TShapeSection ComputeTShapeSection(double H, double tw, double bo, double tf)
{
    TShapeSection s;
    s.area = tw * H + tf * bo;
    const double c = (tw * H * H + bo * tf * tf) / (2.0 * s.area);
    s.centroid = c;
    s.inertiaStrong = ((tw + bo) * c * c * c - bo * (c - tf) * (c - tf) * (c - tf) + tw * (H - c) * (H - c) * (H - c)) / 3.0;
    s.inertiaWeak = ((H - tf) * tw * tw * tw + (tw + bo) * (tw + bo) * (tw + bo) * tf) / 12.0;
    return s;
}
