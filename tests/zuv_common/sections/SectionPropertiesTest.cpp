#include "zuv_common/sections/SectionProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979;

struct Props {
    double v[12];
    Props() { std::fill(v, v + 12, -7.0); }
    double operator[](int i) const { return v[i]; }
};

Props Compute(unsigned shape, double p1, double p2 = 0, double p3 = 0, double p4 = 0, double p5 = 0,
              bool shearAsArea = false)
{
    const double P[5] = {p1, p2, p3, p4, p5};
    Props out;
    EXPECT_TRUE(SectionProperties(shape, P, out.v, shearAsArea)) << shape;
    return out;
}

// Second moment about the centroidal axis parallel to the width of a w x h
// rectangle whose four corners are rounded with radius r: the full rectangle
// less four corner pieces, each a square r x r less a quarter disc.
double RoundedRectangleI(double w, double h, double r)
{
    if (r <= 0)
        return w * h * h * h / 12.0;
    const double squareI = r * r * r * r / 12.0 + r * r * std::pow(h / 2 - r / 2, 2);
    const double discOwn = r * r * r * r * (kPi / 16 - 4 / (9 * kPi));
    const double discI = discOwn + kPi * r * r / 4 * std::pow(h / 2 - r + 4 * r / (3 * kPi), 2);
    return w * h * h * h / 12.0 - 4 * (squareI - discI);
}

double RoundedRectangleArea(double w, double h, double r)
{
    return w * h - (4 - kPi) * r * r;
}

// A fillet of radius r whose square corner lies at distance a from the axis
// and whose curved side faces away from the axis: the square r x r
// (extending from a towards the axis) less the quarter disc.
double FilletI(double a, double r)
{
    const double squareI = r * r * r * r / 12.0 + r * r * std::pow(a - r / 2, 2);
    const double discOwn = r * r * r * r * (kPi / 16 - 4 / (9 * kPi));
    const double discI = discOwn + kPi * r * r / 4 * std::pow(a - r + 4 * r / (3 * kPi), 2);
    return squareI - discI;
}

} // namespace

TEST(SectionProperties, RectangleOfTheEdgeCase)
{
    // 600 x 300 mm: P1 = 60 cm deep, P2 = 30 cm wide.
    const Props p = Compute(kShapeRectangle, 60, 30);
    EXPECT_DOUBLE_EQ(p[kPropA], 1800);
    EXPECT_NEAR(p[kPropAsy], 1529.4117647058824, 1e-9);
    EXPECT_NEAR(p[kPropAsz], 1529.4117647058824, 1e-9);
    EXPECT_DOUBLE_EQ(p[kPropIy], 540000);
    EXPECT_DOUBLE_EQ(p[kPropIz], 135000);
    EXPECT_DOUBLE_EQ(p[kPropZy], 18000);
    EXPECT_DOUBLE_EQ(p[kPropZz], 9000);
    EXPECT_NEAR(p[kPropiy], std::sqrt(300.0), 1e-12);
    EXPECT_NEAR(p[kPropiz], std::sqrt(75.0), 1e-12);
    // Torsion of a rectangle a x b (a >= b): a b³ (1/3 - 0.21 (b/a)(1 - (b/a)⁴/12)).
    const double ratio = 0.5;
    EXPECT_NEAR(p[kPropIx], 60 * 27000 * (1.0 / 3 - 0.21 * ratio * (1 - std::pow(ratio, 4) / 12)), 1e-6);
    EXPECT_EQ(p[kPropAfh], 0);
    EXPECT_EQ(p[kPropEta], 0);

    // The torsion constant does not depend on which side is the depth.
    EXPECT_NEAR(Compute(kShapeRectangle, 30, 60)[kPropIx], p[kPropIx], 1e-6);
    // With the shear option both shear areas are the area.
    const Props s = Compute(kShapeRectangle, 60, 30, 0, 0, 0, true);
    EXPECT_EQ(s[kPropAsy], 1800);
    EXPECT_EQ(s[kPropAsz], 1800);
}

TEST(SectionProperties, SolidCircleAndPipe)
{
    const Props c = Compute(kShapeCircle, 10);
    EXPECT_NEAR(c[kPropA], 25 * kPi, 1e-12);
    EXPECT_NEAR(c[kPropAsy], 25 * kPi * 39 / 44, 1e-12);
    EXPECT_NEAR(c[kPropIy], kPi * 10000 / 64, 1e-9);
    EXPECT_NEAR(c[kPropIz], kPi * 10000 / 64, 1e-9);
    EXPECT_NEAR(c[kPropIx], kPi * 10000 / 32, 1e-9);
    EXPECT_NEAR(c[kPropZy], kPi * 1000 / 32, 1e-9);
    EXPECT_DOUBLE_EQ(c[kPropiy], 2.5);
    EXPECT_DOUBLE_EQ(c[kPropiz], 2.5);

    // Pipe 100 x 10 mm: the ring between diameters 10 and 8 cm.
    const Props p = Compute(kShapePipe, 10, 1);
    EXPECT_NEAR(p[kPropA], 9 * kPi, 1e-12);
    EXPECT_NEAR(p[kPropAsy], 4.5 * kPi, 1e-12);
    EXPECT_NEAR(p[kPropIy], kPi * (10000 - 4096) / 64, 1e-9);
    EXPECT_NEAR(p[kPropIx], kPi * (10000 - 4096) / 32, 1e-9);
    EXPECT_NEAR(p[kPropZz], kPi * (10000 - 4096) / 320, 1e-9);
    EXPECT_NEAR(p[kPropiy], std::sqrt(10.25), 1e-12); // √((D² + d²) / 16)

    // A pipe whose wall fills it is the solid circle but for the shear factor.
    const Props full = Compute(kShapePipe, 10, 5);
    for (int i : {kPropA, kPropIx, kPropIy, kPropIz, kPropZy, kPropZz, kPropiy, kPropiz})
        EXPECT_NEAR(full[i], c[i], 1e-9) << i;
    EXPECT_NEAR(full[kPropAsy], c[kPropA] / 2, 1e-12);
}

TEST(SectionProperties, BoxWithSharpCorners)
{
    // 300 x 200 mm, webs 10, flanges 15 mm.
    const Props p = Compute(kShapeBox, 30, 20, 1, 1.5);
    EXPECT_DOUBLE_EQ(p[kPropA], 30 * 20 - 27 * 18);
    EXPECT_DOUBLE_EQ(p[kPropAsy], 60);
    EXPECT_DOUBLE_EQ(p[kPropAsz], 60);
    EXPECT_NEAR(p[kPropIy], (20 * 27000.0 - 18 * 19683.0) / 12, 1e-9);
    EXPECT_NEAR(p[kPropIz], (30 * 8000.0 - 27 * 5832.0) / 12, 1e-9);
    // Closed thin-walled section: 4 Am² / Σ(s / t) on the centre line.
    const double am = 19 * 28.5, path = 2 * 19 / 1.5 + 2 * 28.5 / 1;
    EXPECT_NEAR(p[kPropIx], 4 * am * am / path, 1e-6);
    EXPECT_NEAR(p[kPropZy], p[kPropIy] / 15, 1e-9);
    EXPECT_NEAR(p[kPropZz], p[kPropIz] / 10, 1e-9);
}

TEST(SectionProperties, BoxWithRoundedCorners)
{
    // 200 x 300 mm, wall 9 mm, outer corner radius 22.5 mm; P4 = P3 as the grid keeps it.
    const double H = 30, B = 20, t = 0.9, r = 2.25;
    const Props p = Compute(kShapeBox, H, B, t, t, r);
    const double rho = r - t;
    EXPECT_NEAR(p[kPropA], RoundedRectangleArea(B, H, r) - RoundedRectangleArea(B - 2 * t, H - 2 * t, rho), 1e-9);
    EXPECT_NEAR(p[kPropIy], RoundedRectangleI(B, H, r) - RoundedRectangleI(B - 2 * t, H - 2 * t, rho), 1e-7);
    EXPECT_NEAR(p[kPropIz], RoundedRectangleI(H, B, r) - RoundedRectangleI(H - 2 * t, B - 2 * t, rho), 1e-7);
    EXPECT_NEAR(p[kPropAsy], 2 * t * (B - 2 * t), 1e-12);
    EXPECT_NEAR(p[kPropAsz], 2 * t * (H - 2 * t), 1e-12);
    EXPECT_NEAR(p[kPropIx], Compute(kShapeBox, H, B, t, t)[kPropIx], 1e-9);
    EXPECT_NEAR(p[kPropiy], std::sqrt(p[kPropIy] / p[kPropA]), 1e-12);
}

namespace {

// Area and second moments of a box of wall t whose outer corners are
// rounded to r, integrated over thin strips across the depth: the outer
// outline less the inner one (its corners rounded to r - t, or sharp when
// r < t), each strip a centred width.
struct Integrated {
    double A = 0, Iy = 0, Iz = 0;
};
Integrated IntegrateRoundedRectangle(double h, double b, double c)
{
    const int n = 200000;
    const double dy = h / n;
    Integrated sum;
    for (int k = 0; k < n; ++k) {
        const double y = -h / 2 + (k + 0.5) * dy;
        const double u = std::fabs(y) - (h / 2 - c);
        const double w = u <= 0 ? b : b - 2 * (c - std::sqrt(c * c - u * u));
        sum.A += w * dy;
        sum.Iy += y * y * w * dy;
        sum.Iz += w * w * w / 12 * dy;
    }
    return sum;
}
Integrated IntegrateRoundedBox(double H, double B, double t, double r)
{
    const Integrated outer = IntegrateRoundedRectangle(H, B, r);
    const Integrated inner = IntegrateRoundedRectangle(H - 2 * t, B - 2 * t, std::max(r - t, 0.0));
    return {outer.A - inner.A, outer.Iy - inner.Iy, outer.Iz - inner.Iz};
}

} // namespace

// A rounded box is computed only while its corners fit within the smaller
// side and P4 within half the width and half the depth; a radius below the
// wall leaves the inner corners sharp.
TEST(SectionProperties, RoundedBoxAtAndPastItsLimits)
{
    const struct {
        const char* what;
        double P[5];
        bool accepted;
    } cases[] = {
        {"corners meet on the smaller side", {30, 20, 1, 1, 10}, true},
        {"corners just past the smaller side", {30, 20, 1, 1, 10.0001}, false},
        {"corners far past both sides", {10, 1.3, 0.5, 0.1, 116.827}, false},
        {"corners meet on both sides", {20, 20, 5, 5, 10}, true},
        {"radius below the wall", {20, 20, 5, 5, 2}, true},
        {"radius equal to the wall", {20, 20, 5, 5, 5}, true},
        {"thin radius below a thin wall", {30, 20, 1, 1, 0.2}, true},
        {"P4 at half the width", {30, 20, 1, 10, 2}, true},
        {"P4 past half the width", {30, 20, 1, 10.01, 2}, false},
        {"P4 negative", {30, 20, 1, -1, 2}, false},
        // P4 within half the width but over the depth: the torsion constant's
        // denominator P4 (H - P4) + t (B - t) turns negative or 0.
        {"P4 at half the depth", {20, 90, 1, 10, 5}, true},
        {"P4 just past half the depth", {20, 90, 1, 10.0001, 5}, false},
        {"P4 over a shallow box", {0.0905, 64.8, 0.0025, 3.73, 0.0033}, false},
        {"P4 twice the depth", {2, 9, 1, 4, 0.5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Props p;
        const bool accepted = SectionProperties(kShapeBox, c.P, p.v, false);
        EXPECT_EQ(accepted, c.accepted);
        if (accepted != c.accepted)
            continue;
        if (!accepted) {
            for (double v : p.v)
                EXPECT_EQ(v, -7.0);
            continue;
        }
        const double H = c.P[0], B = c.P[1], t = c.P[2], tf = c.P[3], r = c.P[4];
        const Integrated x = IntegrateRoundedBox(H, B, t, r);
        EXPECT_NEAR(p[kPropA], x.A, 1e-6 * x.A);
        EXPECT_NEAR(p[kPropIy], x.Iy, 1e-6 * x.Iy);
        EXPECT_NEAR(p[kPropIz], x.Iz, 1e-6 * x.Iz);
        EXPECT_GE(p[kPropAsy], 0.0);
        EXPECT_NEAR(p[kPropAsy], 2 * tf * (B - 2 * tf), 1e-12);
        EXPECT_GE(p[kPropIx], 0.0);
        EXPECT_NEAR(p[kPropIx], 2 * tf * t * (B - t) * (B - t) * (H - tf) * (H - tf) / (H * tf + B * t - tf * tf - t * t),
                    1e-9 * p[kPropIx]);
        EXPECT_NEAR(p[kPropiy], std::sqrt(p[kPropIy] / p[kPropA]), 1e-12);
        for (double v : p.v)
            EXPECT_TRUE(std::isfinite(v));
    }
    // 200 x 200 mm, wall 50 mm, outer radius 20 mm: the outer square less its
    // four corner pieces, less the sharp 100 x 100 mm hole.
    Props p = Compute(kShapeBox, 20, 20, 5, 5, 2);
    EXPECT_NEAR(p[kPropA], 400 - (4 - kPi) * 4 - 100, 1e-9);
    EXPECT_NEAR(p[kPropA], 296.6, 0.05);
}

// The rule names the first condition that fails, with the dimension at
// fault and the one it is bound by (P1..P5 counted from 0).
TEST(SectionProperties, TheDimensionRuleNamesTheConditionThatFails)
{
    using F = SectionDimensionFault;
    const struct {
        unsigned shape;
        double P[5];
        F fault;
        int dimension, bound;
    } cases[] = {
        {kShapeRectangle, {60, 30}, F::None, -1, -1},
        {kShapeRectangle, {0, 30}, F::NotPositive, 0, -1},
        {kShapeRectangle, {60, -1}, F::NotPositive, 1, -1},
        {kShapeCircle, {0, 30}, F::NotPositive, 0, -1},
        {kShapeCircle, {10}, F::None, -1, -1},
        {kShapePipe, {10, 5}, F::None, -1, -1},
        {kShapePipe, {10, 5.01}, F::OverHalf, 1, 0},
        {kShapePipe, {10, 0}, F::NotPositive, 1, -1},
        // Sharp corners: the flanges P4 within the depth, the webs P3 within
        // the width.
        {kShapeBox, {20, 20, 0, 0}, F::NotPositive, 2, -1},
        {kShapeBox, {20, 30, 1, 10.01}, F::OverHalf, 3, 0},
        {kShapeBox, {30, 20, 10.01, 1}, F::OverHalf, 2, 1},
        {kShapeBox, {20, 20, 10, 10}, F::None, -1, -1},
        // Rounded corners: the walls, then the corners, then P4.
        {kShapeBox, {0, 6, 0.5, 0.5, 1}, F::NotPositive, 0, -1},
        {kShapeBox, {10, 6, 0.5, 0.5, 3.1}, F::OverHalf, 4, 1},
        {kShapeBox, {6, 10, 0.5, 0.5, 3.1}, F::OverHalf, 4, 0},
        {kShapeBox, {10, 6, 3.1, 3.1, 1}, F::OverHalf, 2, 1},
        {kShapeBox, {10, 6, 0.5, -0.5, 1}, F::Negative, 3, -1},
        {kShapeBox, {10, 6, 0.5, 0.5, -1}, F::NotPositive, 4, -1},
        {kShapeBox, {10, 60, 0.5, 5.01, 1}, F::OverHalf, 3, 0},
        {kShapeBox, {60, 10, 0.5, 5.01, 1}, F::OverHalf, 3, 1},
        {kShapeBox, {10, 6, 0.5, 0, 3}, F::None, -1, -1},
        {kShapeH, {30, 15, 0.65, 15.1, 1.3}, F::OverHalf, 3, 0},
        {kShapeH, {30, 15, 7.6, 0.9, 1.3}, F::OverHalf, 2, 1},
        {kShapeHWeak, {30, 0, 0.65, 0.9, 1.3}, F::NotPositive, 1, -1},
        {kShapeH, {30, 15, 0.65, 0.9, -1}, F::None, -1, -1},
        {kShapeT, {20, 1, 9, 0}, F::NotPositive, 3, -1},
        {kShapeT, {20, 1, 9, 30}, F::None, -1, -1},
        {kShapeDirect, {0, 0, 0, 0, 0}, F::None, -1, -1},
        {kShapeRcRectangle, {60, 30}, F::UnknownShape, -1, -1},
    };
    for (const auto& c : cases) {
        const SectionDimensionCheck check = CheckSectionDimensions(c.shape, c.P);
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " P " << c.P[0] << "/" << c.P[1] << "/" << c.P[2]
                                        << "/" << c.P[3] << "/" << c.P[4]);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.dimension, c.dimension);
        EXPECT_EQ(check.bound, c.bound);
        Props p;
        EXPECT_EQ(SectionProperties(c.shape, c.P, p.v, false), check.Valid());
    }
}

// Over a grid of dimensions, every set the rule accepts gives properties
// that are all finite, an area above 0 and stiffness values not below 0, so
// that no accepted section can carry properties the analysis refuses.
TEST(SectionProperties, EveryAcceptedDimensionSetGivesSoundProperties)
{
    const double values[] = {0.003, 0.5, 1, 2.5, 4, 10, 20, 64.8};
    const unsigned shapes[] = {kShapeRectangle, kShapeCircle, kShapePipe, kShapeBox, kShapeH, kShapeHWeak, kShapeT};
    int accepted = 0;
    for (unsigned shape : shapes) {
        for (double p1 : values)
            for (double p2 : values)
                for (double p3 : values)
                    for (double p4 : values)
                        for (double p5 : {0.0, 0.003, 1.0, 4.0, 32.4}) {
                            const double P[5] = {p1, p2, p3, p4, p5};
                            if (!CheckSectionDimensions(shape, P).Valid())
                                continue;
                            ++accepted;
                            Props p;
                            ASSERT_TRUE(SectionProperties(shape, P, p.v, false));
                            SCOPED_TRACE(testing::Message() << "shape " << shape << " P " << p1 << "/" << p2 << "/"
                                                            << p3 << "/" << p4 << "/" << p5);
                            for (double v : p.v)
                                ASSERT_TRUE(std::isfinite(v));
                            ASSERT_GT(p[kPropA], 0.0);
                            for (int k = kPropAsy; k <= kPropIz; ++k)
                                ASSERT_GE(p[k], 0.0) << k;
                        }
    }
    EXPECT_GT(accepted, 1000);
}

TEST(SectionProperties, HShapeAboutBothAxes)
{
    // H-300x150x6.5x9, fillet radius 13 mm.
    const double H = 30, B = 15, tw = 0.65, tf = 0.9, r = 1.3, hw = H - 2 * tf;
    const Props p = Compute(kShapeH, H, B, tw, tf, r);
    const double A = hw * tw + 2 * B * tf + (4 - kPi) * r * r;
    // Strong axis: the enclosing rectangle less the two open sides, plus
    // four fillets at the flange faces.
    const double Iy = B * H * H * H / 12 - (B - tw) * hw * hw * hw / 12 + 4 * FilletI(hw / 2, r);
    // Weak axis: flanges and web, plus four fillets beside the web.
    const double filletArea = (1 - kPi / 4) * r * r;
    const double filletOffset = r * (1.0 / 2 - kPi / 4 + 1.0 / 3) / (1 - kPi / 4); // centroid from the web face
    const double filletOwn = FilletI(r, r) - filletArea * std::pow(r - filletOffset, 2);
    const double Iz = 2 * tf * B * B * B / 12 + hw * tw * tw * tw / 12 +
                      4 * (filletOwn + filletArea * std::pow(tw / 2 + filletOffset, 2));
    EXPECT_NEAR(p[kPropA], A, 1e-12);
    EXPECT_NEAR(p[kPropAsy], 2 * B * tf, 1e-12);
    EXPECT_NEAR(p[kPropAsz], hw * tw + (4 - kPi) * r * r, 1e-12);
    EXPECT_NEAR(p[kPropIx], ((H - tf) * tw * tw * tw + 2 * B * tf * tf * tf) / 3, 1e-12);
    EXPECT_NEAR(p[kPropIy], Iy, 1e-8);
    EXPECT_NEAR(p[kPropIz], Iz, 1e-8);
    EXPECT_NEAR(p[kPropZy], 2 * Iy / H, 1e-8);
    EXPECT_NEAR(p[kPropZz], 2 * Iz / B, 1e-8);
    EXPECT_NEAR(p[kPropAfh], 89000 * B * tf / H, 1e-9);
    // The compression flange with a sixth of the web and one fillet.
    const double s = (H / 6 - tf) * tw;
    const double Ic = s * tw * tw / 12 + B * B * B * tf / 12 + filletArea * std::pow(tw / 2 + filletOffset, 2);
    const double Ac = 2 * filletArea + s + B * tf;
    EXPECT_NEAR(p[kPropEta], std::sqrt(Ic / Ac) * H / (B * tf), 1e-9);

    // About the weak axis the same section exchanges the axes.
    const Props w = Compute(kShapeHWeak, H, B, tw, tf, r);
    EXPECT_NEAR(w[kPropA], A, 1e-12);
    EXPECT_NEAR(w[kPropAsy], p[kPropAsz], 1e-12);
    EXPECT_NEAR(w[kPropAsz], p[kPropAsy], 1e-12);
    EXPECT_NEAR(w[kPropIy], Iz, 1e-8);
    EXPECT_NEAR(w[kPropIz], Iy, 1e-8);
    EXPECT_NEAR(w[kPropZy], 2 * Iz / B, 1e-8);
    EXPECT_NEAR(w[kPropZz], 2 * Iy / H, 1e-8);
    EXPECT_EQ(w[kPropEta], p[kPropEta]);
    EXPECT_EQ(w[kPropAfh], p[kPropAfh]);
}

TEST(SectionProperties, TShape)
{
    // 200 deep, web 10, flange 100 wide (90 beyond the web) and 20 thick.
    const double H = 20, tw = 1, bo = 9, tf = 2;
    const Props p = Compute(kShapeT, H, tw, bo, tf);
    // Flange 10 x 2 centred 1 below the top face, stem 1 x 18 centred 11 below it.
    const double A = 20 + 18, c = (20 * 1 + 18 * 11) / A;
    const double Iy = 10 * 8 / 12.0 + 20 * std::pow(c - 1, 2) + 5832 / 12.0 + 18 * std::pow(11 - c, 2);
    EXPECT_DOUBLE_EQ(p[kPropA], A);
    EXPECT_NEAR(p[kPropAsy], 20 * 130.0 / 153, 1e-12);
    EXPECT_NEAR(p[kPropIy], Iy, 1e-9);
    EXPECT_NEAR(p[kPropIz], 1000 * 2 / 12.0 + 18 / 12.0, 1e-9);
    EXPECT_NEAR(p[kPropZy], Iy / (H - c), 1e-9);
    EXPECT_NEAR(p[kPropZz], p[kPropIz] / 5, 1e-9);
    EXPECT_NEAR(p[kPropIx], Compute(kShapeRectangle, H, tw)[kPropIx], 1e-12);
}

TEST(SectionProperties, OutOfRangeDimensionsWriteNothing)
{
    const struct {
        unsigned shape;
        double P[5];
    } bad[] = {
        {kShapeRectangle, {0, 30}},        {kShapeRectangle, {60, -1}},  {kShapeCircle, {0}},
        {kShapePipe, {10, 5.01}},          {kShapePipe, {10, 0}},        {kShapeBox, {30, 20, 1, 15.01}},
        {kShapeBox, {30, 20, 10.01, 1}},   {kShapeBox, {30, 20, 1, 1, -2}}, {kShapeBox, {30, 20, 10.5, 1, 2}},
        {kShapeH, {30, 15, 7.6, 0.9, 1}},  {kShapeH, {30, 15, 0.65, 15.1}}, {kShapeHWeak, {30, 0, 0.65, 0.9}},
        {kShapeT, {20, 1, 0, 2}},          {kShapeRcRectangle, {60, 30}}, {99, {60, 30}},
    };
    for (const auto& b : bad) {
        Props out;
        EXPECT_FALSE(SectionProperties(b.shape, b.P, out.v, false)) << b.shape << " " << b.P[0];
        for (double v : out.v)
            EXPECT_EQ(v, -7.0);
    }
    // An H shape takes any fillet radius; the direct shape writes nothing.
    const double negativeFillet[5] = {30, 15, 0.65, 0.9, -1};
    Props h;
    EXPECT_TRUE(SectionProperties(kShapeH, negativeFillet, h.v, false));
    Props direct;
    EXPECT_TRUE(SectionProperties(kShapeDirect, negativeFillet, direct.v, false));
    EXPECT_EQ(direct[kPropA], -7.0);
}

namespace {

void ExpectRoundedToSignificantDigits()
{
    const struct {
        int n;
        double x, expected;
    } cases[] = {
        {2, 1.25, 1.2},   {2, 1.75, 1.8}, {2, 1.3125, 1.3}, {2, 1.2501, 1.2}, {3, 1235.0, 1230.0},
        {3, 1529.41, 1530.0}, {4, 46.780708, 46.78}, {3, 0.0456789, 0.0457}, {2, 0.4501, 0.45},
        {2, 0, 0},        {3, -12.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RoundSignificant(c.n, c.x), c.expected, std::fabs(c.expected) * 1e-15) << c.n << " " << c.x;
}

} // namespace

TEST(RoundSignificant, TiesGoToTheEvenDigitJudgedOnTwoDigits)
{
    ExpectRoundedToSignificantDigits();
}

TEST(RoundSignificant, DecimalPointIgnoresTheProcessLocale)
{
    // The window layer may set a locale whose decimal point is a comma.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    ExpectRoundedToSignificantDigits();
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseDesignation, ShapeGroupsAndTheirAxes)
{
    const struct {
        const wchar_t* text;
        double width, depth;
    } cases[] = {
        {L"Hy-300x150x6.5x9", 300, 150},
        {L"Ｈ-300x150x6.5x9-13", 150, 300},
        {L"BH-400X200X9X16", 200, 400},
        {L"BHy-400x200", 400, 200},
        {L"□-250x150x9x9-22.5", 150, 250},
        {L"BOX-250x150x9x9", 150, 250},
        {L"■-300x600", 600, 300},
        {L"PL 12 x 200", 200, 12},
        {L"φ-267.4x6", 267.4, 267.4},
        {L"PIPE-165.2x5", 165.2, 165.2},
        {L"●-30", 30, 30},
        {L"M-16", 16, 16},
        {L"○-40", 40, 40},
        {L"Ｔ-200x10x90x20", 10, 200},
        {L"T-150", 0, 150},
        {L"bD-400x800", 400, 800},
        {L"  bD 400 X 800[T]", 400, 800},
    };
    for (const auto& c : cases) {
        double w = -1, d = -1;
        EXPECT_TRUE(ParseDesignation(c.text, w, d)) << CString(c.text).ToUtf8();
        EXPECT_DOUBLE_EQ(w, c.width) << CString(c.text).ToUtf8();
        EXPECT_DOUBLE_EQ(d, c.depth) << CString(c.text).ToUtf8();
    }
    for (const wchar_t* text : {L"H-300x150x6.5x9", L"直接入力", L"", L"  -x ", L"BOXY-10", L"L-65x65x6"}) {
        double w = -1, d = -1;
        EXPECT_FALSE(ParseDesignation(text, w, d)) << CString(text).ToUtf8();
        EXPECT_EQ(w, -1);
        EXPECT_EQ(d, -1);
    }
}
