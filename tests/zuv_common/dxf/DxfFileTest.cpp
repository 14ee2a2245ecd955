/*
 * Exercises the DXF writer CDxfFile through its public drawing calls, parses the bytes it produces
 * into entities and tags, and checks group codes, padded strings and coordinates against
 * hand-derived numbers. Each row of the writer-case table takes the same path: the export's start
 * settings, the case's drawing, a write to a temporary file, a comparison of the disk bytes with
 * GetFileBytes, the case's own check, and finally ReadBackDxf with the texts an independent reader
 * must decode. Separate tests hatch several polygons at many angles and check the results
 * geometrically, read the header variables and extents, compare number formatting with printf's
 * %g, cover the failure statuses of WriteFile, and compare a small drawing byte for byte with a
 * stored file.
 */
#include "tests/support/TestPaths.h"
#include "zuv_common/dxf/DxfFile.h"

#include "tests/framework/base/TestSupport.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Values are written with six significant digits.
constexpr double kTol = 0.01;

// Compares each coordinate within kTol. z defaults to 0, so flat expectations need not repeat it.
void ExpectPoint(const DxfPoint& p, double x, double y, double z = 0)
{
    EXPECT_NEAR(p.x, x, kTol);
    EXPECT_NEAR(p.y, y, kTol);
    EXPECT_NEAR(p.z, z, kTol);
}

// Group 10 is the start point and group 11 the end point. The type is asserted first, so a wrong
// entity stops this helper before it reports coordinates that mean nothing.
void ExpectLine(const Entity& e, DxfPoint a, DxfPoint b)
{
    SCOPED_TRACE("LINE");
    ASSERT_EQ(e.type, "LINE");
    ExpectPoint(e.Point(10), a.x, a.y, a.z);
    ExpectPoint(e.Point(11), b.x, b.y, b.z);
}

// The line chain through the points, as consecutive LINEs from the first.
void ExpectChain(const std::vector<Entity>& lines, size_t first, const std::vector<DxfPoint>& points)
{
    ASSERT_GE(lines.size(), first + points.size() - 1);
    for (size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // Line first + i - 1 must run from point i - 1 to point i, in that direction. A reversed
        // line fails here.
        ExpectLine(lines[first + i - 1], points[i - 1], points[i]);
    }
}

// The settings the export starts its entities with.
void StartSettings(CDxfFile& dxf)
{
    // Many expected numbers below are derived from these values. The line type scale 100 sizes the
    // marks, and the text height 240 gives the estimate of 120 per character used for text
    // placement and extents.
    dxf.SetLineTypeScale(100);
    dxf.SetLayer(dxflayer::node);
    dxf.SetLineType(0);
    dxf.SetColor(1);
    dxf.SetTextHeight(240);
    dxf.SetTextWidthFactor(1.0);
    dxf.SetJustification(0, 0);
    dxf.SetTextRotation(0);
}

// Even-odd test of a point against the polygon's outline.
bool InsidePolygon(const std::vector<DxfPoint>& poly, double x, double y)
{
    // Casts a ray towards +x and flips the result at each edge the ray crosses. An odd count means
    // the point is inside. Points lying exactly on an edge may go either way, so callers test
    // midpoints of hatch lines.
    bool in = false;
    // j trails i and starts at the last vertex, so the closing edge from the last point back to
    // the first is tested too.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const DxfPoint& a = poly[i];
        const DxfPoint& b = poly[j];
        // The straddle test also guarantees that a.y differs from b.y, so the division that finds
        // the crossing's x cannot divide by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Returns the smallest distance from (x, y) to any edge segment, including the closing edge. An
// empty polygon returns the starting value 1e300.
double DistanceToOutline(const std::vector<DxfPoint>& poly, double x, double y)
{
    double best = 1e300;
    for (size_t i = 0; i < poly.size(); ++i) {
        const DxfPoint& a = poly[i];
        const DxfPoint& b = poly[(i + 1) % poly.size()];
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double len2 = vx * vx + vy * vy;
        // t is the projection of the point onto the edge, as a fraction of the edge's length. A
        // zero-length edge uses t = 0, so the distance is measured to its single point.
        double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
        // Clamping keeps the nearest point on the segment. For the edge (0,0)-(1000,0) and the
        // point (1500,10), t = 1.5 becomes 1, giving hypot(500, 10).
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(a.x + t * vx - x, a.y + t * vy - y));
    }
    return best;
}

// A 1000 by 1000 square, counter-clockwise from the origin. It serves as a convex case for
// hatching.
const std::vector<DxfPoint> kSquare = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// A "C" open to the right with slanted arms: a vertical line through both
// arms meets it four times.
const std::vector<DxfPoint> kCShape = {{0, 0},     {300, 50},  {300, 150}, {100, 170},
                                       {100, 230}, {300, 250}, {300, 350}, {0, 400}};
// pi/2 as the nearest double: the hatch angle whose lines run straight up.
const double kVertical = std::numbers::pi / 2;
// The next double above pi/2: a "vertical" line whose slope x / y is a hair
// below 0.
const double kVerticalPast = std::nextafter(std::numbers::pi / 2, 4.0);

// ---- The table of writer cases ----

struct WriterCase {
    // The case name becomes the gtest test name and is what PrintTo shows.
    const char* name;
    // Runs on a writer that already holds StartSettings, so each case sees the pens of the export.
    std::function<void(CDxfFile&)> draw;
    // Receives the entities parsed from the bytes read back from disk, not from GetFileBytes.
    std::function<void(const std::vector<Entity>&)> check;
    std::vector<CString> texts; // texts the independent reader must decode
};

// Each row becomes one parameterized test, named by its name field.
const WriterCase kCases[] = {
    {"ForceArrowNegativeLabelRightAligned",
     [](CDxfFile& dxf) {
         // The arrow's lines take the current layer and color. The label goes to the layer passed
         // to DrawForceArrow.
         dxf.SetLayer(dxflayer::nload);
         dxf.SetColor(6);
         dxf.DrawForceArrow(L"-12.5", true, dxflayer::nload_t, {1000, 500, 0}, 1, 0);
     },
     [](const std::vector<Entity>& e) {
         const auto lines = Only(e, "LINE", "nload");
         ASSERT_EQ(lines.size(), 5u);
         // Str compares the raw value text, so the padding in front of the color number is part of
         // the expectation.
         EXPECT_EQ(lines[0].Str(62), "    6");
         // Shaft from 800 to 100 before the point, head tip 20 before it.
         ExpectChain(lines, 0, {{200, 500}, {900, 500}, {820, 580}, {980, 500}, {820, 420}, {900, 500}});
         const auto texts = Only(e, "TEXT", "nload_t");
         ASSERT_EQ(texts.size(), 1u);
         const Entity& t = texts[0];
         EXPECT_EQ(t.Text(), L"-12.5");
         // The label carries color 2 even though the current color set for the arrow is 6.
         EXPECT_EQ(t.Str(62), "     2");
         EXPECT_EQ(t.Str(72), "     2"); // right
         EXPECT_EQ(t.Str(73), "     1"); // bottom
         // Group 11 is the alignment point and sits at the tail of the shaft, at 1000 - 800 = 200.
         ExpectPoint(t.Point(11), 200, 500);
         // Five characters of half the height 240 stand left of the tail.
         ExpectPoint(t.Point(10), 200 - 5 * 120, 500);
     },
     {L"-12.5"}},
    {"ForceArrowPositiveLabelLeftAligned",
     [](CDxfFile& dxf) { dxf.DrawForceArrow(L"12.5", true, -1, {1000, 500, 0}, 1, 0); },
     [](const std::vector<Entity>& e) {
         // A label layer of -1 puts the text on the current layer, here node from StartSettings.
         const auto texts = Only(e, "TEXT", "node");
         ASSERT_EQ(texts.size(), 1u);
         // A positive label is left aligned, so group 72 is left out, and the first point equals
         // the alignment point at the tail.
         EXPECT_FALSE(texts[0].Has(72));
         EXPECT_EQ(texts[0].Str(73), "     1");
         ExpectPoint(texts[0].Point(10), 200, 500);
         ExpectPoint(texts[0].Point(11), 200, 500);
     },
     {L"12.5"}},
    {"ForceArrowTurnedDown",
     [](CDxfFile& dxf) { dxf.DrawForceArrow(L"P", true, dxflayer::nload_t, {0, 0, 0}, 0, -1); },
     [](const std::vector<Entity>& e) {
         // The first case turned so that it points down onto the origin: the tail is 800 above,
         // the shaft ends 100 above and the tip is 20 above.
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 5u);
         ExpectChain(lines, 0, {{0, 800}, {0, 100}, {80, 180}, {0, 20}, {-80, 180}, {0, 100}});
         ExpectPoint(Only(e, "TEXT").at(0).Point(11), 0, 800);
     },
     {L"P"}},
    {"ForceArrowZeroDirectionWithoutLabelDrawsNothing",
     [](CDxfFile& dxf) { dxf.DrawForceArrow(L"-3", false, -1, {10, 20, 30}, 0, 1e-6); },
     [](const std::vector<Entity>& e) { EXPECT_TRUE(e.empty()); },
     {}},
    {"ForceArrowZeroDirectionGivesTheLabelAlone",
     [](CDxfFile& dxf) { dxf.DrawForceArrow(L"-3", true, -1, {10, 20, 30}, 0, 0); },
     [](const std::vector<Entity>& e) {
         // With no direction only the label remains. It is right aligned because it is negative,
         // and it is placed at the given point including z.
         ASSERT_EQ(e.size(), 1u);
         ASSERT_EQ(e[0].type, "TEXT");
         EXPECT_EQ(e[0].Str(72), "     2");
         ExpectPoint(e[0].Point(11), 10, 20, 30);
     },
     {L"-3"}},
    {"MomentArrowNegativeTurnsCounterClockwise",
     [](CDxfFile& dxf) { dxf.DrawMomentArrow(L"-3.5", true, dxflayer::mload_t, {1000, 1000, 0}); },
     [](const std::vector<Entity>& e) {
         // DXF arcs run counter-clockwise from group 50 to group 51. From -90 to 180 the arc
         // covers three quarters, ending at the left, where the head lines start at (700, 1000).
         const auto arcs = Only(e, "ARC");
         ASSERT_EQ(arcs.size(), 1u);
         ExpectPoint(arcs[0].Point(10), 1000, 1000);
         EXPECT_EQ(arcs[0].Real(40), 300);
         EXPECT_EQ(arcs[0].Real(50), -90);
         EXPECT_EQ(arcs[0].Real(51), 180);
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 2u);
         ExpectLine(lines[0], {700, 1000}, {688, 1108});
         ExpectLine(lines[1], {700, 1000}, {748, 1090});
         const auto texts = Only(e, "TEXT", "mload_t");
         ASSERT_EQ(texts.size(), 1u);
         EXPECT_EQ(texts[0].Text(), L"3.5"); // shown without its sign
         EXPECT_FALSE(texts[0].Has(72));
         // The label stands one radius of 300 above the centre, left aligned.
         ExpectPoint(texts[0].Point(11), 1000, 1300);
     },
     {L"3.5"}},
    {"MomentArrowPositiveTurnsClockwise",
     [](CDxfFile& dxf) { dxf.DrawMomentArrow(L"3.5", true, dxflayer::mload_t, {1000, 1000, 0}); },
     [](const std::vector<Entity>& e) {
         const auto arcs = Only(e, "ARC");
         ASSERT_EQ(arcs.size(), 1u);
         // The mirror image of the negative case: the arc runs from 0 to 270, and the head sits at
         // its start (1300, 1000).
         EXPECT_EQ(arcs[0].Real(50), 0);
         EXPECT_EQ(arcs[0].Real(51), 270);
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 2u);
         ExpectLine(lines[0], {1300, 1000}, {1312, 1108});
         ExpectLine(lines[1], {1300, 1000}, {1252, 1090});
         EXPECT_EQ(Only(e, "TEXT").at(0).Text(), L"3.5");
     },
     {L"3.5"}},
    {"MomentArrowOfThePlaneFrameTurnsTheOtherWay",
     [](CDxfFile& dxf) {
         // With PositiveCounterClockwise the signs swap: the unsigned value gives the arc that the
         // default sense gives for "-". With the label off, the arc and head are still drawn.
         dxf.DrawMomentArrow(L"3.5", false, 0, {1000, 1000, 0}, CDxfFile::MomentSense::PositiveCounterClockwise);
         dxf.DrawMomentArrow(L"-3.5", true, dxflayer::mload_t, {1000, 1000, 0},
                             CDxfFile::MomentSense::PositiveCounterClockwise);
     },
     [](const std::vector<Entity>& e) {
         const auto arcs = Only(e, "ARC");
         ASSERT_EQ(arcs.size(), 2u);
         EXPECT_EQ(arcs[0].Real(50), -90); // unsigned: counter-clockwise, head at the left
         EXPECT_EQ(arcs[0].Real(51), 180);
         EXPECT_EQ(arcs[1].Real(50), 0); // "-": clockwise, head at the right
         EXPECT_EQ(arcs[1].Real(51), 270);
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 4u);
         ExpectLine(lines[0], {700, 1000}, {688, 1108});
         ExpectLine(lines[2], {1300, 1000}, {1312, 1108});
         const auto texts = Only(e, "TEXT");
         ASSERT_EQ(texts.size(), 1u) << "the first has no label";
         EXPECT_EQ(texts[0].Text(), L"3.5");
     },
     {L"3.5"}},
    {"TriangleMarkOfSizeZeroAtScale100IsFiveNestedTriangles",
     [](CDxfFile& dxf) {
         // Size 0 yields five triangles, with the height unit 12 derived from the scale 100.
         dxf.SetLineTypeScale(100);
         dxf.DrawTriangleMark(0, 0);
     },
     [](const std::vector<Entity>& e) {
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 15u);
         for (int k = 1; k <= 5; ++k) {
             // Base from (-w, -h) to (w, -h), apex at (0, 2h): heights 36 .. 180.
             const double h = 12.0 * k, w = h * 1.7320508;
             // Each triangle contributes three lines, base first, so triangle k starts at index
             // 3(k - 1).
             const Entity& base = lines[static_cast<size_t>(3 * (k - 1))];
             ExpectLine(base, {-w, -h}, {w, -h});
             const Entity& side = lines[static_cast<size_t>(3 * (k - 1) + 1)];
             // The first side reaches the apex, from y = -h to y = 2h, so it rises 3h = 36k.
             EXPECT_NEAR(side.Point(11).y - base.Point(10).y, 36.0 * k, 1e-9) << k;
         }
     },
     {}},
    {"SpringLabelEqualStiffnessesUseKr",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"kN・m/rad", true, dxflayer::sprg_t, {0, 0, 0}, 0, 5, 5); },
     [](const std::vector<Entity>& e) {
         // Counter-clockwise from 180 to 0, the first arc is the lower half of radius 200 about
         // the point. The second is the upper half of radius 100, centred 100 to the right.
         const auto arcs = Only(e, "ARC");
         ASSERT_EQ(arcs.size(), 2u);
         ExpectPoint(arcs[0].Point(10), 0, 0);
         EXPECT_EQ(arcs[0].Real(40), 200);
         EXPECT_EQ(arcs[0].Real(50), 180);
         EXPECT_EQ(arcs[0].Real(51), 0);
         ExpectPoint(arcs[1].Point(10), 100, 0);
         EXPECT_EQ(arcs[1].Real(40), 100);
         EXPECT_EQ(arcs[1].Real(50), 0);
         EXPECT_EQ(arcs[1].Real(51), 180);
         const auto texts = Only(e, "TEXT", "sprg_t");
         ASSERT_EQ(texts.size(), 1u);
         // With no Krx and equal Kry and Krz, a single "Kr:" value is shown, followed by the unit
         // text.
         EXPECT_EQ(texts[0].Text(), L"Kr:5 kN・m/rad");
         // Top aligned, placed at the lower right of the larger arc, at (200, -200).
         EXPECT_EQ(texts[0].Str(73), "     3");
         ExpectPoint(texts[0].Point(11), 200, -200);
     },
     {L"Kr:5 kN・m/rad"}},
    {"SpringLabelDifferentStiffnessesUseKryAndKrz",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"kN・m/rad", true, dxflayer::sprg_t, {0, 0, 0}, 2.5, 5, 7); },
     [](const std::vector<Entity>& e) {
         // A nonzero Krx names all three stiffnesses, and each one is printed in the shortest form
         // of its value.
         EXPECT_EQ(Only(e, "TEXT").at(0).Text(), L"Krx:2.5 Kry:5 Krz:7 kN・m/rad");
     },
     {L"Krx:2.5 Kry:5 Krz:7 kN・m/rad"}},
    {"SpringLabelKryAlone",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"u", true, -1, {0, 0, 0}, 0, 5, 0); },
     [](const std::vector<Entity>& e) { EXPECT_EQ(Only(e, "TEXT").at(0).Text(), L"Kry:5 u"); },
     {L"Kry:5 u"}},
    {"SpringLabelKrzAlone",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"u", true, -1, {0, 0, 0}, 0, 0, 7); },
     [](const std::vector<Entity>& e) { EXPECT_EQ(Only(e, "TEXT").at(0).Text(), L"Krz:7 u"); },
     {L"Krz:7 u"}},
    {"SpringLabelWithoutValuesIsTheSymbolAlone",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"u", false, -1, {0, 0, 0}, 1, 5, 5); },
     [](const std::vector<Entity>& e) {
         // With the values hidden, only the two arcs are drawn and no TEXT is added.
         EXPECT_EQ(Only(e, "ARC").size(), 2u);
         EXPECT_EQ(e.size(), 2u);
     },
     {}},
    {"SpringLabelWithoutStiffnessDrawsNothing",
     [](CDxfFile& dxf) { dxf.DrawSpringLabel(L"u", true, -1, {0, 0, 0}, 0, 0, 0); },
     [](const std::vector<Entity>& e) { EXPECT_TRUE(e.empty()); },
     {}},
    {"SpringSymbolOppositeToTheDirection",
     [](CDxfFile& dxf) { dxf.DrawSpringSymbol(L"K1", dxflayer::sprg_t, {1000, 0, 0}, 1, 0); },
     [](const std::vector<Entity>& e) {
         // The coil runs against the direction (1, 0), from 60 short of the point down to x = 440.
         // It zigzags 80 either side of the axis.
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 6u);
         ExpectChain(lines, 0, {{940, 0}, {880, 0}, {840, -80}, {800, 80}, {760, -80}, {720, 0}, {440, 0}});
         // The text is top aligned at the far end of the coil.
         const Entity t = Only(e, "TEXT").at(0);
         EXPECT_EQ(t.Str(73), "     3");
         ExpectPoint(t.Point(11), 440, 0);
     },
     {L"K1"}},
    {"SpringSymbolWithoutTextOrDirection",
     [](CDxfFile& dxf) {
         // An empty text gives the six lines alone. A zero direction draws nothing even with a
         // text, so exactly six entities remain.
         dxf.DrawSpringSymbol(L"", -1, {0, 0, 0}, 0, 1);
         dxf.DrawSpringSymbol(L"K2", -1, {0, 0, 0}, 0, 0);
     },
     [](const std::vector<Entity>& e) {
         EXPECT_EQ(Only(e, "LINE").size(), 6u);
         EXPECT_EQ(e.size(), 6u);
     },
     {}},
    {"VectorArrowWithLabelAtItsHead",
     [](CDxfFile& dxf) {
         // The tip lands at the point plus the vector, (0, 1000). The shaft stops 50 short of it,
         // where the head begins.
         dxf.DrawVectorArrow(L"変位1.5", dxflayer::disp_t, {0, 0, 0}, 0, 1000);
         dxf.DrawVectorArrow(L"0", dxflayer::disp_t, {5, 6, 7}, 0, 0);
     },
     [](const std::vector<Entity>& e) {
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 5u);
         ExpectChain(lines, 0, {{0, 0}, {0, 950}, {-40, 910}, {0, 1000}, {40, 910}, {0, 950}});
         const auto texts = Only(e, "TEXT", "disp_t");
         ASSERT_EQ(texts.size(), 2u);
         // The label is bottom aligned where the shaft meets the head, not at the tip.
         ExpectPoint(texts[0].Point(11), 0, 950);
         EXPECT_EQ(texts[0].Str(73), "     1");
         ExpectPoint(texts[1].Point(11), 5, 6, 7); // a zero vector: the label alone
     },
     {L"変位1.5", L"0"}},
    {"TextAtTheOriginWithCodesZeroHasNoOptionalGroups",
     [](CDxfFile& dxf) { dxf.DrawText(L"原点", 0, 0, -1, 2, {0, 0, 0}); },
     [](const std::vector<Entity>& e) {
         // Justification codes 0 and 0 omit the alignment point and groups 72 and 73.
         ASSERT_EQ(e.size(), 1u);
         const Entity& t = e[0];
         ASSERT_EQ(t.type, "TEXT");
         for (int code : {11, 21, 31, 72, 73})
             EXPECT_FALSE(t.Has(code)) << code;
         ExpectPoint(t.Point(10), 0, 0);
         // The width factor comes from SetTextWidthFactor(1.0) and is written with two decimals.
         // Group 100 is the subclass marker.
         EXPECT_EQ(t.Str(41), "1.00");
         EXPECT_EQ(t.Str(100), "AcDbText");
     },
     {L"原点"}},
    {"TextPlacedByItsJustification",
     [](CDxfFile& dxf) {
         // "ABCD" is estimated 4 x 240 x 1.0 / 2 = 480 long.
         dxf.DrawText(L"ABCD", 1, 1, -1, 2, {1000, 1000, 0});
         // For the right and top codes (2, 3), the first point moves by the whole estimated
         // length, 480, and by the whole height, 240, from (1000, 1000).
         dxf.DrawText(L"ABCD", 2, 3, -1, 2, {1000, 1000, 0});
         dxf.DrawText(L"ABCD", 0, 2, -1, 2, {1000, 1000, 0});
         dxf.DrawText(L"ABCD", 0, 4, -1, 2, {1000, 1000, 0});
         // The rotation stays in force for every text that follows until it is set again.
         dxf.SetTextRotation(90);
         dxf.DrawText(L"ABCD", 1, 2, -1, 2, {1000, 1000, 0});
         // The last codes stay the current justification.
         dxf.WriteText(dxflayer::span_t, 1, 7, L"E", {5, 5, 0}, {0, 0, 0});
     },
     [](const std::vector<Entity>& e) {
         const auto t = Only(e, "TEXT");
         ASSERT_EQ(t.size(), 6u);
         // The centre and bottom codes (1, 1) move the first point back by half the length, 1000 -
         // 240 = 760, with y unchanged.
         ExpectPoint(t[0].Point(10), 760, 1000);
         EXPECT_EQ(t[0].Str(72), "     1");
         EXPECT_EQ(t[0].Str(73), "     1");
         ExpectPoint(t[1].Point(10), 520, 760);
         // Middle moves the point down by half the height, 1000 - 120. The left code 0 writes no
         // group 72.
         ExpectPoint(t[2].Point(10), 1000, 880);
         EXPECT_FALSE(t[2].Has(72));
         ExpectPoint(t[3].Point(10), 0, 0); // a vertical code above 3
         EXPECT_EQ(t[3].Str(73), "     4");
         // Turned 90 degrees, the text runs along +y and its downward side points to +x. Centre
         // gives y = 1000 - 240, and middle gives x = 1000 + 120.
         ExpectPoint(t[4].Point(10), 1120, 760);
         EXPECT_EQ(t[4].Real(50), 90);
         // Every DrawText call writes the point it was given as group 11, whatever the
         // justification.
         for (size_t i = 0; i < 5; ++i)
             ExpectPoint(t[i].Point(11), 1000, 1000);
         // WriteText takes its own layer, line type and color, and line type 1 appears as DASH.
         // With the second point (0, 0, 0), no group 11 is written here.
         EXPECT_EQ(t[5].Layer(), "span_t");
         EXPECT_EQ(t[5].Str(6), "DASH");
         EXPECT_EQ(t[5].Str(62), "     7");
         EXPECT_EQ(t[5].Str(72), "     1");
         EXPECT_EQ(t[5].Str(73), "     2");
         EXPECT_FALSE(t[5].Has(11));
     },
     {L"ABCD", L"E"}},
    {"TextLineBreaksBecomeBlanks",
     [](CDxfFile& dxf) { dxf.DrawText(L"梁\r\nB1\nC\r", 0, 0, -1, 2, {100, 100, 0}); },
     [](const std::vector<Entity>& e) {
         // "\r\n" becomes a single blank, while a lone "\n" or "\r" each become one, so the text
         // stays on a single line.
         ASSERT_EQ(e.size(), 1u);
         EXPECT_EQ(e[0].Text(), L"梁 B1 C ");
         EXPECT_EQ(e[0].Str(41), "1.00"); // the pairs after the text stay in step
     },
     {L"梁 B1 C "}},
    {"ThreeConcentricCircles",
     [](CDxfFile& dxf) {
         dxf.SetLayer(dxflayer::span);
         // A count of 3 with radius 300 gives radii of 100, 200 and 300 about the same centre.
         dxf.WriteCircle(3, {100, 200, 0}, 300);
     },
     [](const std::vector<Entity>& e) {
         const auto c = Only(e, "CIRCLE", "span");
         ASSERT_EQ(c.size(), 3u);
         for (size_t i = 0; i < 3; ++i) {
             // The radii grow in steps of radius / count, in drawing order.
             EXPECT_EQ(c[i].Real(40), 100.0 * static_cast<double>(i + 1));
             ExpectPoint(c[i].Point(10), 100, 200);
             EXPECT_EQ(c[i].Str(62), "     1");
         }
     },
     {}},
    {"MarksOfTheDefaultSize",
     [](CDxfFile& dxf) {
         // A square mark of 2 draws two squares of four lines each, inner square first. The cross
         // mark adds two diagonals.
         dxf.DrawSquareMark(2, 0, 0);
         dxf.DrawCrossMark(500, 0);
     },
     [](const std::vector<Entity>& e) {
         const auto lines = Only(e, "LINE");
         ASSERT_EQ(lines.size(), 10u);
         // 1.6 x the line type scale 100 wide: the inner square of the two
         // is half as large.
         ExpectLine(lines[0], {-40, -40}, {40, -40});
         ExpectLine(lines[3], {-40, 40}, {-40, -40});
         ExpectLine(lines[4], {-80, -80}, {80, -80});
         ExpectLine(lines[5], {80, -80}, {80, 80});
         ExpectLine(lines[6], {-80, 80}, {80, 80});
         ExpectLine(lines[7], {-80, 80}, {-80, -80});
         // A half size of 1.2 x the scale.
         ExpectLine(lines[8], {380, -120}, {620, 120});
         ExpectLine(lines[9], {380, 120}, {620, -120});
     },
     {}},
    {"WideLineRotatedSquareAndPolyline",
     [](CDxfFile& dxf) {
         // Line type 1 is written as DASH. This band check shows it applies to the wide line as
         // well.
         dxf.SetLineType(1);
         dxf.DrawWideLine(0, 0, 0, 1000, 100);
         dxf.DrawRotatedSquare(0, 0, 100, std::numbers::pi / 2);
         const DxfPoint chain[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
         dxf.DrawPolyline(chain, dxflayer::strs);
     },
     [](const std::vector<Entity>& e) {
         const auto band = Only(e, "LINE", "mrig");
         ASSERT_EQ(band.size(), 2u);
         ExpectLine(band[0], {50, 0}, {50, 1000});
         ExpectLine(band[1], {-50, 0}, {-50, 1000});
         EXPECT_EQ(band[0].Str(62), "    3");
         EXPECT_EQ(band[0].Str(6), "DASH");
         const auto mark = Only(e, "LINE", "node");
         ASSERT_EQ(mark.size(), 4u);
         // Turned a quarter: c0 (-50, -50) -> (50, -50), c1 (50, -50) -> (50, 50), ...
         ExpectChain(mark, 0, {{50, -50}, {50, 50}, {-50, -50}, {-50, 50}, {50, -50}});
         const auto poly = Only(e, "LINE", "strs");
         ASSERT_EQ(poly.size(), 2u);
         // An open polyline: three points make two lines, with no closing edge.
         ExpectChain(poly, 0, {{0, 0}, {100, 0}, {100, 100}});
     },
     {}},
    {"HatchStepBelowOneGivesTheOutlineOnly",
     [](CDxfFile& dxf) { dxf.DrawPolygon(kSquare, 0.3, 1.2, 0.5); },
     [](const std::vector<Entity>& e) {
         // A hatch step below 1 suppresses hatching entirely. The closed outline of four lines is
         // all that is written.
         EXPECT_EQ(Only(e, "LINE", "hatch").size(), 0u);
         ASSERT_EQ(e.size(), 4u);
         ExpectChain(Only(e, "LINE"), 0, {kSquare[0], kSquare[1], kSquare[2], kSquare[3], kSquare[0]});
     },
     {}},
    {"HatchLineMeetingThePolygonOnceDrawsNothing",
     [](CDxfFile& dxf) {
         // The line y = 50 passes 0.005 above the corner (100, 49.995), where
         // the raised edge does not count: it meets the polygon once only.
         const DxfPoint poly[] = {{0, 0}, {1, 0}, {1, 49.995}, {100, 49.995}, {0, 149.995}};
         std::vector<DxfPoint> crossings;
         // The fourth argument 0 is the angle and 50 the offset of the line. The count returned is
         // the number of crossings found.
         EXPECT_EQ(CDxfFile::IntersectHatchLine(0, poly, crossings, 0, 50), 1);
         // With a single crossing there is no pair to join, so only the five outline lines remain.
         dxf.DrawPolygon(poly, 0, 0, 100);
     },
     [](const std::vector<Entity>& e) {
         EXPECT_EQ(Only(e, "LINE", "hatch").size(), 0u);
         EXPECT_EQ(e.size(), 5u);
     },
     {}},
    {"EqualHatchAnglesHatchOnce",
     [](CDxfFile& dxf) { dxf.DrawPolygon(kSquare, 0.5, 0.5, 100); },
     [](const std::vector<Entity>& e) {
         const auto hatch = Only(e, "LINE", "hatch");
         // A separate writer hatches once at the same angle, so the line counts can be compared
         // directly.
         CDxfFile once;
         once.HatchPolygon(kSquare, 0.5, 100);
         EXPECT_EQ(hatch.size(), Only(EntitiesOf(once.GetFileBytes()), "LINE", "hatch").size());
         // More than five lines make the pairwise comparison meaningful rather than trivially
         // true.
         ASSERT_GT(hatch.size(), 5u);
         for (size_t i = 0; i < hatch.size(); ++i) {
             for (size_t j = i + 1; j < hatch.size(); ++j) {
                 // The four-iterator form of std::equal also compares lengths, so entities with
                 // different tag counts never count as equal.
                 const bool same = std::equal(hatch[i].tags.begin(), hatch[i].tags.end(), hatch[j].tags.begin(),
                                              hatch[j].tags.end(),
                                              [](const Tag& a, const Tag& b) { return a.value == b.value; });
                 EXPECT_FALSE(same) << "hatch line " << i << " drawn twice";
             }
         }
     },
     {}},
    {"VerticalHatchJoinsCrossingsInDescendingY",
     [](CDxfFile& dxf) {
         // Both near-vertical angles meet the C up to four times per line. Each crossing pair must
         // be joined from top to bottom.
         dxf.HatchPolygon(kCShape, kVertical, 50);
         dxf.HatchPolygon(kCShape, kVerticalPast, 50);
     },
     [](const std::vector<Entity>& e) {
         const auto hatch = Only(e, "LINE", "hatch");
         ASSERT_GT(hatch.size(), 8u);
         for (const Entity& h : hatch) {
             const DxfPoint a = h.Point(10), b = h.Point(11);
             // Start above end and the same x: the crossings were sorted by descending y before
             // being paired.
             EXPECT_GT(a.y, b.y);
             EXPECT_NEAR(a.x, b.x, kTol);
             // A midpoint inside the C shows the pair spans the body of the shape, not the gap
             // between its arms.
             EXPECT_TRUE(InsidePolygon(kCShape, (a.x + b.x) / 2, (a.y + b.y) / 2))
                 << "(" << a.x << ", " << a.y << ") - (" << b.x << ", " << b.y << ")";
         }
     },
     {}},
    {"OnePointPolygonIsOneZeroLengthLine",
     [](CDxfFile& dxf) {
         const DxfPoint one[] = {{300, 400, 5}};
         dxf.DrawPolygon(one, 0.3, 1.2, 10);
     },
     [](const std::vector<Entity>& e) {
         ASSERT_EQ(e.size(), 1u);
         // The single point is kept with its z as both ends of the line. No hatch line is added.
         ExpectLine(e[0], {300, 400, 5}, {300, 400, 5});
     },
     {}},
};

// Lets gtest print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class DxfWriterCases : public ::testing::TestWithParam<WriterCase> {};

TEST_P(DxfWriterCases, DrawsAsSpecified)
{
    const WriterCase& c = GetParam();
    CDxfFile dxf;
    StartSettings(dxf);
    c.draw(dxf);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("case.dxf");
    // WriteFile takes the wide path. The same file is read back through the narrow path.
    ASSERT_TRUE(dxf.WriteFile(dir.WPath("case.dxf")).Ok());
    const std::string bytes = TempDir::ReadAll(path);
    EXPECT_EQ(bytes, dxf.GetFileBytes());
    c.check(EntitiesOf(bytes));
    // The independent reader must parse the file and decode exactly the listed texts.
    EXPECT_TRUE(ReadBackDxf({{path, c.texts}}));
}

// gtest requires names that are unique and made only of letters, digits and underscores, so every
// case name must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, DxfWriterCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

// ---- Hatching of several polygons at several angles ----

TEST(DxfHatching, LinesRunInsideThePolygonFromEdgeToEdge)
{
    // A convex square, a triangle, the C shape, a U with a deep notch, and a ten-point star. The
    // concave shapes give lines that meet the outline more than twice.
    const std::vector<std::vector<DxfPoint>> polygons = {
        kSquare,
        {{0, 0}, {800, 0}, {400, 600}},                                           // triangle
        kCShape,
        {{0, 0}, {600, 0}, {600, 600}, {400, 600}, {400, 200}, {200, 200}, {200, 600}, {0, 600}}, // U
        {{300, 0}, {380, 220}, {600, 230}, {420, 370}, {490, 600}, {300, 460},
         {110, 600}, {180, 370}, {0, 230}, {220, 220}},                           // star
    };
    // The angles include both near-vertical values, angles past pi, a negative angle, and 4.0, so
    // any normalisation of the angle is exercised.
    const double angles[] = {0, 0.3, std::numbers::pi / 4, 1.2, kVertical, kVerticalPast, 2.0,
                             3 * std::numbers::pi / 4, 3.0, -0.4, 4.0};
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    std::vector<DxfReadBackFile> files;
    for (size_t p = 0; p < polygons.size(); ++p) {
        CDxfFile dxf;
        StartSettings(dxf);
        for (double a : angles) {
            SCOPED_TRACE(testing::Message() << "polygon " << p << ", angle " << a);
            // Each angle is hatched alone in a fresh writer, so its lines can be told apart from
            // the other angles' lines.
            CDxfFile one;
            one.HatchPolygon(polygons[p], a, 37);
            const auto hatch = Only(EntitiesOf(one.GetFileBytes()), "LINE", "hatch");
            // Every shape is far wider than the step of 37, so each angle must produce at least
            // one line.
            EXPECT_FALSE(hatch.empty());
            for (const Entity& h : hatch) {
                const DxfPoint s = h.Point(10), t = h.Point(11);
                EXPECT_TRUE(InsidePolygon(polygons[p], (s.x + t.x) / 2, (s.y + t.y) / 2))
                    << "(" << s.x << ", " << s.y << ") - (" << t.x << ", " << t.y << ")";
                // Both ends must lie on the outline. The tolerance 0.05 allows for the six-digit
                // rounding of the written coordinates.
                EXPECT_LT(DistanceToOutline(polygons[p], s.x, s.y), 0.05);
                EXPECT_LT(DistanceToOutline(polygons[p], t.x, t.y), 0.05);
            }
            // The same hatching is gathered per polygon into one file, which is then read back.
            dxf.HatchPolygon(polygons[p], a, 37);
        }
        // The outline is drawn with the default arguments after all eleven hatchings.
        dxf.DrawPolygon(polygons[p]);
        const std::string name = "hatch" + std::to_string(p) + ".dxf";
        ASSERT_TRUE(dxf.WriteFile(dir.WPath(name)).Ok());
        files.push_back({dir.Path(name), {}});
    }
    EXPECT_TRUE(ReadBackDxf(files));
}

// ---- Header, tables and the file ----

struct HeaderValues {
    std::vector<std::string> variables; // in order
    std::vector<Tag> tags;
    // Returns the first value of the given group code that follows the named variable, before the
    // next group 9. If there is none, it records a failure and returns 0.
    double Get(const char* variable, int code) const
    {
        bool in = false;
        for (const Tag& t : tags) {
            // Each group 9 switches the current variable, so a code belonging to a later variable
            // is never returned.
            if (t.code == 9)
                in = t.value == variable;
            else if (in && t.code == code)
                return std::stod(t.value);
        }
        ADD_FAILURE() << "no " << variable << " " << code;
        return 0;
    }
};

// Collects the tags up to the first ENDSEC, which closes the header section at the start of the
// file.
HeaderValues HeaderOf(const std::string& bytes)
{
    HeaderValues h;
    for (const Tag& t : Tags(bytes)) {
        if (t.code == 0 && t.value == "ENDSEC")
            break;
        h.tags.push_back(t);
        if (t.code == 9)
            h.variables.push_back(t.value);
    }
    return h;
}

TEST(DxfHeader, ExtentsEncloseWhatIsDrawnAndLimitsLie2000Beyond)
{
    CDxfFile dxf;
    StartSettings(dxf);
    // The line and the circle bound x from -100 to 1050 and y up to 700. The text, 240 wide and
    // 240 high, lowers the minimum y to -400.
    dxf.DrawLine({-100, 50, 0}, {300, 700, 0});
    dxf.WriteCircle(1, {1000, 0, 0}, 50);
    dxf.SetLayer(dxflayer::node_n);
    dxf.DrawText(L"12", 0, 0, -1, 2, {200, -400, 0}); // 2 x 120 wide, 240 high
    const HeaderValues h = HeaderOf(dxf.GetFileBytes());
    const std::vector<std::string> order = {"$ACADVER", "$DWGCODEPAGE", "$INSBASE", "$EXTMIN",
                                            "$EXTMAX",  "$LIMMIN",      "$LIMMAX",  "$LTSCALE"};
    EXPECT_EQ(h.variables, order);
    // Tag 0 is the SECTION tag and tag 1 the HEADER name. Tags 2 and 3 hold $ACADVER and its
    // value, and tag 5 holds the code page in group 3.
    EXPECT_EQ(h.tags[3].value, "AC1009");
    EXPECT_EQ(h.tags[5].code, 3);
    EXPECT_EQ(h.tags[5].value, "ANSI_932");
    EXPECT_EQ(h.Get("$EXTMIN", 10), -100);
    EXPECT_EQ(h.Get("$EXTMIN", 20), -400);
    EXPECT_EQ(h.Get("$EXTMIN", 30), 0);
    EXPECT_EQ(h.Get("$EXTMAX", 10), 1050);
    EXPECT_EQ(h.Get("$EXTMAX", 20), 700);
    // The limits are the extents pushed 2000 outward: -100 - 2000, -400 - 2000, 1050 + 2000 and
    // 700 + 2000.
    EXPECT_EQ(h.Get("$LIMMIN", 10), -2100);
    EXPECT_EQ(h.Get("$LIMMIN", 20), -2400);
    EXPECT_EQ(h.Get("$LIMMAX", 10), 3050);
    EXPECT_EQ(h.Get("$LIMMAX", 20), 2700);
    // $LTSCALE repeats SetLineTypeScale(100) from StartSettings.
    EXPECT_EQ(h.Get("$LTSCALE", 40), 100);

    // A text reaching beyond the rest widens the extents by its estimated box.
    dxf.DrawText(L"ABCDEFGHIJ", 0, 0, -1, 2, {900, 600, 0}); // 1200 long
    const HeaderValues wider = HeaderOf(dxf.GetFileBytes());
    // 900 + 10 × 120 = 2100, and 600 + 240 = 840. The header is rebuilt from the entities at each
    // call to GetFileBytes.
    EXPECT_EQ(wider.Get("$EXTMAX", 10), 2100);
    EXPECT_EQ(wider.Get("$EXTMAX", 20), 840);

    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    ASSERT_TRUE(dxf.WriteFile(dir.WPath("extents.dxf")).Ok());
    EXPECT_TRUE(ReadBackDxf({{dir.Path("extents.dxf"), {L"12", L"ABCDEFGHIJ"}}}));
}

TEST(DxfHeader, AnEmptyDrawingHasExtentsAtTheOrigin)
{
    CDxfFile dxf;
    const HeaderValues h = HeaderOf(dxf.GetFileBytes());
    for (const char* v : {"$EXTMIN", "$EXTMAX"}) {
        for (int code : {10, 20, 30})
            EXPECT_EQ(h.Get(v, code), 0) << v << code;
    }
    // With nothing drawn, the extents stay at the origin and the limits lie 2000 around it.
    EXPECT_EQ(h.Get("$LIMMIN", 10), -2000);
    EXPECT_EQ(h.Get("$LIMMAX", 20), 2000);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    ASSERT_TRUE(dxf.WriteFile(dir.WPath("empty.dxf")).Ok());
    EXPECT_TRUE(ReadBackDxf({{dir.Path("empty.dxf"), {}}}));
}

TEST(DxfHeader, NumbersAreWrittenAsTheCLibraryPrintsThem)
{
    const double values[] = {0.0, -0.0, 1.0, -2.5, 0.1 + 0.2, 123456.7, 1234567.0, 1e-5, -0.000123456789,
                             1e20, 6.02e23, 99999.95, 2.0 / 3.0};
    CDxfFile dxf;
    for (double v : values)
        dxf.DrawLine({v, v, v}, {v, v, v});
    const auto lines = Only(EntitiesOf(dxf.GetFileBytes()), "LINE");
    ASSERT_EQ(lines.size(), std::size(values));
    for (size_t i = 0; i < lines.size(); ++i) {
        char expected[64];
        // The writer must match %g exactly, for example "-0" for -0.0 and "1.23457e+06" for
        // 1234567.0.
        std::snprintf(expected, sizeof expected, "%g", values[i]);
        for (int code : {10, 20, 30, 11, 21, 31})
            EXPECT_EQ(lines[i].Str(code), expected) << code;
    }
}

// A folder that holds an earlier drawing.
class DxfFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Ok());
        // An earlier file stands at the target, so each test can see whether a write replaced it
        // or left it alone.
        TempDir::WriteAll(dir.Path("frame.dxf"), "old drawing");
        StartSettings(dxf);
    }
    std::string Target() const { return TempDir::ReadAll(dir.Path("frame.dxf")); }

    TempDir dir;
    CDxfFile dxf;
};

TEST_F(DxfFileOnDisk, TextWithoutCp932FormLeavesTheTargetAsItWas)
{
    dxf.DrawText(L"柱 C1", 0, 0, -1, 2, {0, 0, 0});
    dxf.DrawText(L"벽 W1", 0, 0, -1, 2, {0, 0, 0}); // Hangul: no CP932 form
    dxf.DrawText(L"€", 0, 0, -1, 2, {0, 0, 0});
    dxf.DrawLine({0, 0, 0}, {1, 1, 0});

    const DxfStatus status = dxf.WriteFile(dir.WPath("frame.dxf"));
    // A text with no CP932 form fails the whole write with TextNotWritable, before the target is
    // touched.
    EXPECT_EQ(status.kind, DxfStatus::Kind::TextNotWritable);
    EXPECT_EQ(status.messageId, kMsgDxfTextNotWritable);
    // The detail names the first failing text in drawing order.
    EXPECT_EQ(status.detail, L"벽 W1"); // the first such text
    EXPECT_EQ(Target(), "old drawing");
    // A single entry means no temporary or partial file is left beside the target.
    EXPECT_EQ(dir.EntryCount(), 1);
}

TEST_F(DxfFileOnDisk, ReplacesTheTargetWholeOrReportsTheFileError)
{
    dxf.DrawLine({0, 0, 0}, {100, 0, 0});
    ASSERT_TRUE(dxf.WriteFile(dir.WPath("frame.dxf")).Ok());
    // After a successful write, the target holds exactly the writer's bytes and nothing from the
    // old drawing.
    EXPECT_EQ(Target(), dxf.GetFileBytes());
    EXPECT_EQ(dir.EntryCount(), 1);

    const DxfStatus missing = dxf.WriteFile(dir.WPath("no/such/frame.dxf"));
    // A path into a directory that does not exist reports FileError, and its detail includes the
    // file name.
    EXPECT_EQ(missing.kind, DxfStatus::Kind::FileError);
    EXPECT_NE(missing.detail.Find(L"frame.dxf"), -1) << missing.detail.ToUtf8();
}

// ---- A small drawing against its golden file ----

// Every entity and figure of the writer once, with Japanese texts, in the
// start settings of the export and a few changed pens.
void DrawSmallDrawing(CDxfFile& dxf)
{
    // Every call and argument here feeds the byte-for-byte comparison. Any change to the order,
    // pens or values changes the written file and makes it differ from the stored one.
    StartSettings(dxf);
    dxf.SetLayer(dxflayer::column);
    dxf.SetColor(4);
    dxf.DrawLine({0, 0, 0}, {0, 3000, 0});
    dxf.WriteLine(dxflayer::girder, 1, 4, {0, 3000, 0}, {4000, 3000, 0});
    dxf.DrawWideLine(0, 3000, 500, 3000, 120);
    dxf.SetLayer(dxflayer::node);
    dxf.SetColor(3);
    dxf.DrawSquareMark(1, 0, 0);
    dxf.DrawCrossMark(4000, 3000, 0);
    dxf.DrawText(L"節点1", 0, 3, dxflayer::node_n, 2, {50, -50, 0});
    dxf.SetLayer(dxflayer::span);
    dxf.WriteCircle(3, {0, -1350, 0}, 50);
    // The rotation is set only for the span text and reset straight after, so the later texts stay
    // horizontal.
    dxf.SetTextRotation(90);
    dxf.DrawText(L"3000", 1, 1, dxflayer::span_t, 2, {-1350, 1500, 0});
    dxf.SetTextRotation(0);
    dxf.SetLayer(dxflayer::nload);
    dxf.SetColor(6);
    // Line type 4 applies to the load arrows only. Line type 0 is restored for the springs.
    dxf.SetLineType(4);
    dxf.DrawForceArrow(L"-10.00", true, dxflayer::nload_t, {4000, 3000, 0}, 0, -1);
    dxf.DrawMomentArrow(L"25.00", true, dxflayer::nload_t, {0, 3000, 0});
    dxf.DrawVectorArrow(L"δ=1.25", dxflayer::disp_t, {2000, 3000, 0}, 300, -400);
    dxf.SetLayer(dxflayer::sprg);
    dxf.SetLineType(0);
    dxf.DrawSpringSymbol(L"Kx:100", dxflayer::sprg_t, {4000, 0, 0}, 1, 0);
    dxf.DrawSpringLabel(L"kN・m/rad", true, dxflayer::sprg_t, {0, 0, 0}, 0, 2000, 2000);
    dxf.SetLayer(dxflayer::wall);
    dxf.SetColor(3);
    const DxfPoint wall[] = {{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {1000, 2000, 0}};
    // Hatching at two different angles gives cross-hatching inside the wall, with a step of 500.
    dxf.DrawPolygon(wall, std::numbers::pi / 4, 3 * std::numbers::pi / 4, 500);
    dxf.DrawText(L"耐力壁\r\nW1", 1, 2, dxflayer::wall_t, 2, {2000, 1000, 0});
    dxf.SetColor(5);
    const DxfPoint moment[] = {{0, 0, 0}, {-300, 1500, 0}, {0, 3000, 0}};
    dxf.DrawPolyline(moment, dxflayer::strs);
    dxf.DrawRotatedSquare(0, 1500, 135, std::numbers::pi / 2);
    dxf.WriteArc({4000, 3000, 0}, 150, 90, 180);
}

TEST(DxfGolden, SmallDrawingMatchesItsFileByteForByte)
{
    CDxfFile dxf;
    DrawSmallDrawing(dxf);
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    ASSERT_TRUE(dxf.WriteFile(dir.WPath("small.dxf")).Ok());
    const std::string actual = TempDir::ReadAll(dir.Path("small.dxf"));
    const std::string golden = TempDir::ReadAll(TestPath(ZUV_DXF_GOLDEN_DIR "/small_drawing.dxf"));
    // On a mismatch, the written file is saved in the current directory and the first differing
    // group is reported.
    if (actual != golden) {
        // Keep what was written beside the build for a reviewer.
        const std::string kept = std::filesystem::current_path().string() + "/small_drawing.actual.dxf";
        TempDir::WriteAll(kept, actual);
        const std::vector<Tag> a = Tags(actual), g = Tags(golden);
        size_t i = 0;
        // Advances while both tag lists agree in code and value. i stops at the first difference
        // or at the end of the shorter list.
        while (i < a.size() && i < g.size() && a[i].code == g[i].code && a[i].value == g[i].value)
            ++i;
        ADD_FAILURE() << "differs from the golden file at group " << i << ": written "
                      << (i < a.size() ? a[i].value : "(end)") << ", golden " << (i < g.size() ? g[i].value : "(end)")
                      << "; the written file is kept as " << kept;
    }
    // Both the new file and the stored file must satisfy the independent reader. The stored file
    // is checked for two of its texts only.
    EXPECT_TRUE(ReadBackDxf(
        {{dir.Path("small.dxf"),
          {L"節点1", L"3000", L"-10.00", L"25.00", L"δ=1.25", L"Kx:100", L"Kr:2000 kN・m/rad", L"耐力壁 W1"}},
         {TestPath(ZUV_DXF_GOLDEN_DIR "/small_drawing.dxf"), {L"節点1", L"耐力壁 W1"}}}));
}

} // namespace
