/*
 * Checks the section properties the steel checks compute by formula for plates, rectangles, round
 * bars, tubes, boxes, and H and T shapes, in both column and beam variants. Column and Beam copy a
 * dimension list into a six-slot array padded with zeros and expect the computation to succeed.
 * The invalid cases instead expect false from both variants, with the output left untouched.
 * Results are compared with hand-worked values, with SectionProperties for shapes both compute,
 * and, for rounded boxes, with a numerical integration of the plastic modulus.
 */
#include "zuv_common/design/SteelFormulas.h"

#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/design/SectionFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// Slots past the list stay 0, which the shapes read as an absent dimension, such as the corner
// radius of a sharp box.
SteelSectionProps Column(int shape, std::initializer_list<double> dims, SteelColumnOptions o = {})
{
    double d[6] = {};
    int i = 0;
    for (double v : dims)
        d[i++] = v;
    SteelSectionProps p;
    EXPECT_TRUE(ComputeSteelColumnProps(shape, d, o, p));
    return p;
}

SteelSectionProps Beam(int shape, std::initializer_list<double> dims, SteelBeamOptions o = {})
{
    double d[6] = {};
    int i = 0;
    for (double v : dims)
        d[i++] = v;
    SteelSectionProps p;
    EXPECT_TRUE(ComputeSteelBeamProps(shape, d, o, p));
    return p;
}

TEST(SteelFormulas, PlateAndRoundBar)
{
    // For t = 1.2 and b = 20: A = 24, Ix = 20 × 1.2³ / 12 = 2.88, Iy = 1.2 × 20³ / 12 = 800, Zpx =
    // 20 × 1.2² / 4 = 7.2 and Zpy = 1.2 × 20² / 4 = 120.
    const SteelSectionProps pl = Column(kSteelPlate, {1.2, 20});
    EXPECT_DOUBLE_EQ(pl.m_area, 24);
    EXPECT_DOUBLE_EQ(pl.m_inertiaX, 2.88);
    EXPECT_DOUBLE_EQ(pl.m_inertiaY, 800);
    EXPECT_DOUBLE_EQ(pl.m_modulusX, 4.8);
    EXPECT_DOUBLE_EQ(pl.m_modulusY, 80);
    EXPECT_DOUBLE_EQ(pl.m_plasticX, 7.2);
    EXPECT_DOUBLE_EQ(pl.m_plasticY, 120);
    EXPECT_DOUBLE_EQ(pl.m_ratioFlange, 0.06);
    EXPECT_DOUBLE_EQ(pl.m_ratioWeb, 0.06);
    // The column variant leaves the minimum radius at 0; the beam variant fills it in.
    EXPECT_EQ(pl.m_radiusMin, 0); // column variant
    // The beam shear area is A / 1.5 = 24 / 1.5 = 16.
    EXPECT_DOUBLE_EQ(Beam(kSteelPlate, {1.2, 20}).m_shearAreaX, 16);

    // b x D is the plate with the axes the other way.
    const SteelSectionProps bd = Column(kSteelRectangle, {20, 1.2});
    EXPECT_DOUBLE_EQ(bd.m_inertiaX, 2.88);
    EXPECT_DOUBLE_EQ(bd.m_modulusY, 80);

    const SteelSectionProps bar = Column(kSteelRoundBar, {2});
    EXPECT_DOUBLE_EQ(bar.m_area, units::kPi14);
    // The radius of gyration of a solid bar is d / 4 = 0.5.
    EXPECT_DOUBLE_EQ(bar.m_radiusX, 0.5);
    EXPECT_DOUBLE_EQ(bar.m_radiusY, 0.5);
    EXPECT_EQ(bar.m_ratioFlange, 0);
    EXPECT_DOUBLE_EQ(Beam(kSteelRoundBar, {2}).m_radiusMin, 0.5);
}

TEST(SteelFormulas, InvalidDimensionsFillNothing)
{
    struct Case {
        int shape;
        double d[6];
    } cases[] = {
        {kSteelTube, {10, 6}},             // 2t > D
        {kSteelPlate, {0, 5}},
        {kSteelBox, {20, 20, 0.9, 0}},     // tf missing, sharp corners
        {kSteelBox, {20, 20, 0.9, 0.9, -1}},
        {kSteelBox, {30, 20, 1, 1, 10.0001}}, // corners past the smaller side
        {kSteelBox, {30, 20, 1, 10.01, 2}},   // 2 tf > B
        {kSteelH, {30, 15, 0.65, 16}},     // 2 tf > H
        {kSteelT, {10, 1, -2, 1}},
        {kSteelAngle, {6.5, 6.5, 0.6}},    // catalogue shape
    };
    for (const Case& c : cases) {
        SteelSectionProps p;
        // A sentinel shows that a refused shape writes nothing, not even the area.
        p.m_area = -7;
        EXPECT_FALSE(ComputeSteelColumnProps(c.shape, c.d, {}, p)) << c.shape;
        EXPECT_FALSE(ComputeSteelBeamProps(c.shape, c.d, {}, p)) << c.shape;
        EXPECT_EQ(p.m_area, -7);
    }
}

TEST(SteelFormulas, HShapeColumn)
{
    const SteelSectionProps h = Column(kSteelH, {30, 15, 0.65, 0.9});
    // 2 × 15 × 0.9 + (30 − 1.8) × 0.65 = 27 + 18.33 = 45.33.
    EXPECT_NEAR(h.m_area, 45.33, 1e-12);
    const SteelSectionProps hr = Column(kSteelH, {30, 15, 0.65, 0.9, 1.3});
    // Four fillets of radius 1.3 add 4 (1 − π/4) × 1.3² ≈ 1.4507.
    EXPECT_NEAR(hr.m_area - h.m_area, 1.4507, 1e-4);
    // Written Hy, the same section bends about its weak axis.
    const SteelSectionProps hy = Column(kSteelHWeak, {30, 15, 0.65, 0.9, 1.3});
    EXPECT_DOUBLE_EQ(hy.m_area, hr.m_area);
    EXPECT_DOUBLE_EQ(hy.m_inertiaX, hr.m_inertiaY);
    EXPECT_DOUBLE_EQ(hy.m_inertiaY, hr.m_inertiaX);
    EXPECT_DOUBLE_EQ(hy.m_plasticX, hr.m_plasticY);
    EXPECT_DOUBLE_EQ(hy.m_afhY, hr.m_afhX);
    EXPECT_EQ(hy.m_afhX, 0);
    EXPECT_EQ(hy.m_ibX, 0);
    EXPECT_DOUBLE_EQ(hy.m_ibY, hr.m_ibX);
    EXPECT_DOUBLE_EQ(hr.m_ratioFlange, 7.5 / 0.9);
    EXPECT_DOUBLE_EQ(hr.m_ratioWeb, 28.2 / 0.65);
    // The 89000 Af / h term: 89000 × 15 × 0.9 / 30 = 40050.
    EXPECT_DOUBLE_EQ(hr.m_afhX, 89000 * 15 * 0.9 / 30);

    // Web options: the flanges alone; the web less the scallops.
    const double flanges = 15 * (27000 - 28.2 * 28.2 * 28.2) / 180;
    EXPECT_DOUBLE_EQ(Column(kSteelH, {30, 15, 0.65, 0.9}, {kWebLeftOut}).m_modulusX, flanges);
    // With 3.5 taken off each end, the web counted in Zx is 30 − 7 = 23 deep.
    EXPECT_DOUBLE_EQ(Column(kSteelH, {30, 15, 0.65, 0.9}, {kWebLessScallops, 3.5}).m_modulusX,
                     flanges + 0.65 * 23 * 23 / 6);
    EXPECT_DOUBLE_EQ(h.m_modulusX, 2 * h.m_inertiaX / 30);

    // Factors.
    const SteelSectionProps f = Column(kSteelH, {30, 15, 0.65, 0.9}, {kWebIncluded, 3.5, 0.8, 0.9, 0.7});
    EXPECT_DOUBLE_EQ(f.m_effectiveArea, h.m_area * 0.8);
    EXPECT_DOUBLE_EQ(f.m_shearAreaX, 28.2 * 0.65 * 0.9);
    EXPECT_DOUBLE_EQ(f.m_shearAreaY, 2 * 15 * 0.9 / 1.5 * 0.7);
}

TEST(SteelFormulas, HShapeBeamHolesAndWebDepth)
{
    struct Case {
        double B;
        bool flangesBolted, webBolted;
        double netWidth, webDepth;
    } cases[] = {
        {30, true, false, 30 - 3 * 2.4, 28.2},        // 30 cm: three holes
        {29.9, true, false, 29.9 - 2 * 2.4, 28.2},    // narrower: two
        {35, true, true, 35 - 4 * 2.4, 0.8 * 28.2},   // 35 cm: four
        {20, false, true, 20, 0.8 * (28.2 - 7)},      // welded flanges, bolted web
        {20, false, false, 20, 28.2 - 7},
    };
    for (const Case& c : cases) {
        SteelBeamOptions o;
        o.flangesBolted = c.flangesBolted;
        o.webBolted = c.webBolted;
        o.boltDiameter = 2.2;
        o.webOption = kWebLeftOut;
        const SteelSectionProps p = Beam(kSteelH, {30, c.B, 0.65, 0.9}, o);
        EXPECT_NEAR(p.m_shearAreaY, 2 * c.netWidth * 0.9 / 1.5, 1e-12) << c.B;
        EXPECT_NEAR(p.m_shearAreaX, 0.65 * c.webDepth, 1e-12) << c.B;
        EXPECT_NEAR(p.m_modulusX, c.netWidth * (27000 - 28.2 * 28.2 * 28.2) / 180, 1e-9) << c.B;
        EXPECT_DOUBLE_EQ(p.m_effectiveArea, p.m_area);
        // The beam variant leaves the plastic modulus at 0.
        EXPECT_EQ(p.m_plasticX, 0);
        EXPECT_DOUBLE_EQ(p.m_radiusMin, std::min(p.m_radiusX, p.m_radiusY));
    }
}

// The shapes both the section records and the checks compute give the same
// area and second moments.
TEST(SteelFormulas, AgreeWithSectionProperties)
{
    struct Case {
        int steelShape;
        unsigned recordShape;
        double d[6];
    } cases[] = {
        {kSteelTube, kShapePipe, {10.16, 0.32}},
        {kSteelBox, kShapeBox, {20, 20, 0.9, 0.9, 0}},
        {kSteelBox, kShapeBox, {20, 20, 0.9, 0.9, 2.25}},
        {kSteelH, kShapeH, {30, 15, 0.65, 0.9, 1.3}},
        {kSteelHWeak, kShapeHWeak, {30, 15, 0.65, 0.9, 1.3}},
        {kSteelT, kShapeT, {15, 0.65, 14.35, 0.9}},
    };
    for (const Case& c : cases) {
        // Only the first five dimensions are passed; the sixth stays 0.
        const SteelSectionProps p = Column(c.steelShape, {c.d[0], c.d[1], c.d[2], c.d[3], c.d[4]});
        double v[12] = {};
        // The record names the strong and weak axes y and z, so kPropIy pairs with inertiaX and
        // kPropIz with inertiaY.
        ASSERT_TRUE(SectionProperties(c.recordShape, c.d, v, false));
        EXPECT_DOUBLE_EQ(p.m_area, v[kPropA]) << c.steelShape;
        EXPECT_DOUBLE_EQ(p.m_inertiaX, v[kPropIy]) << c.steelShape;
        EXPECT_DOUBLE_EQ(p.m_inertiaY, v[kPropIz]) << c.steelShape;
    }
}

TEST(SteelFormulas, BoxCorners)
{
    const SteelSectionProps sharp = Column(kSteelBox, {20, 20, 0.9, 0.9});
    const SteelSectionProps round = Column(kSteelBox, {20, 20, 0.9, 0.9, 2.25});
    // The sharp box is 20 × 20 less its 18.2 × 18.2 hollow, 68.76.
    EXPECT_DOUBLE_EQ(sharp.m_area, 400 - 18.2 * 18.2);
    EXPECT_LT(round.m_area, sharp.m_area);
    EXPECT_LT(round.m_plasticX, sharp.m_plasticX);
    // The shear area is 2 t (H − 2 t) = 2 × 0.9 × 18.2, whatever the corners.
    EXPECT_DOUBLE_EQ(round.m_shearAreaX, 2 * 0.9 * 18.2);
    EXPECT_DOUBLE_EQ(round.m_ratioFlange, 20 / 0.9);
    // Thin-walled plastic modulus of the square tube: close to the exact one.
    EXPECT_NEAR(sharp.m_plasticX, 20 * 20 * 20 / 4.0 - 18.2 * 18.2 * 18.2 / 4.0, 1e-9);
}

// The plastic modulus of a rounded box, Σ|y| dA over thin strips across the
// depth: the rounded outer outline less the inner one, whose corners are
// rounded to r - t or sharp when the radius is below the wall.
TEST(SteelFormulas, RoundedBoxPlasticModulusFollowsItsOutline)
{
    // Integrates |y| times the width over n strips. Within c of an extreme fibre, a corner of
    // radius c trims the width by 2 (c − √(c² − u²)).
    const auto firstMoment = [](double h, double b, double c) {
        const int n = 200000;
        const double dy = h / n;
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            const double y = -h / 2 + (k + 0.5) * dy;
            const double u = std::fabs(y) - (h / 2 - c);
            const double w = u <= 0 ? b : b - 2 * (c - std::sqrt(c * c - u * u));
            sum += std::fabs(y) * w * dy;
        }
        return sum;
    };
    const struct {
        double H, B, t, r;
    } boxes[] = {{20, 20, 5, 2}, {30, 20, 1, 0.2}, {30, 20, 1, 3}, {20, 20, 0.9, 2.25}, {20, 20, 5, 5}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.H << " x " << b.B << " t " << b.t << " r " << b.r);
        const SteelSectionProps p = Column(kSteelBox, {b.H, b.B, b.t, b.t, b.r});
        // The inner corners take radius r − t, or become sharp once r ≤ t.
        const double inner = std::max(b.r - b.t, 0.0);
        const double zx = firstMoment(b.H, b.B, b.r) - firstMoment(b.H - 2 * b.t, b.B - 2 * b.t, inner);
        const double zy = firstMoment(b.B, b.H, b.r) - firstMoment(b.B - 2 * b.t, b.H - 2 * b.t, inner);
        // The relative tolerance of 1e-6 allows for the error of 200000 strips.
        EXPECT_NEAR(p.m_plasticX, zx, 1e-6 * zx);
        EXPECT_NEAR(p.m_plasticY, zy, 1e-6 * zy);
    }
}

TEST(SteelFormulas, TShapeModulusAboutTheStem)
{
    // Flange 15 wide (stem 0.65 + outstand 14.35): the extreme fibre about
    // the stem axis is 7.5 from it.
    const SteelSectionProps t = Column(kSteelT, {15, 0.65, 14.35, 0.9});
    // The flange 0.65 + 14.35 = 15 wide puts the extreme fibre 7.5 from the stem axis.
    EXPECT_DOUBLE_EQ(t.m_modulusY, t.m_inertiaY / 7.5);
    EXPECT_DOUBLE_EQ(t.m_ratioFlange, 7.5 / 0.9);
    EXPECT_DOUBLE_EQ(t.m_ratioWeb, 15 / 0.65);
}
} // namespace
