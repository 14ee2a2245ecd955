// The plane program's primitives of loads and results on a recording and in
// DXF: the load arrow's length by its label, the two senses of the moment
// arc, the value labels of the force diagrams with their places, and the
// diagrams' ordinates and the cases that draw nothing.
#include "framework/gdi/RecordingDC.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "zuv2/view/PlaneDiagrams.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/DrawingContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zuv2;
using Op = CRecordingDC::Op;

class PlanePrimitives : public ::testing::Test {
protected:
    void SetUp() override { UnitSystem::Select(1); }

    // A context of a device at the resolution, visible 0..800 x 0..600.
    DrawingContext& Context(int dpi, LoadArrowScales scales = {10, 0})
    {
        dc.emplace(dpi, dpi);
        DrawingDevice device;
        device.dpiX = device.dpiY = dpi;
        device.visible = CRect(0, 0, 800, 600);
        ctx.emplace(*dc, device, DrawingTables{}, scales);
        return *ctx;
    }
    std::vector<CRecordingDC::Record> Records(Op op) const
    {
        std::vector<CRecordingDC::Record> out;
        for (const auto& r : dc->GetRecords())
            if (r.op == op)
                out.push_back(r);
        return out;
    }

    std::optional<CRecordingDC> dc;
    std::optional<DrawingContext> ctx;
};

// The arrow's shaft starts value / scale centimetres from the point; a
// displacement uses its own scale, 0 giving 1 cm; a "-" label stands right of
// the tail.
TEST_F(PlanePrimitives, LoadArrowLengthFollowsItsLabel)
{
    struct Case {
        const wchar_t* label;
        int dpi, pointScale, dispScale;
        int length;
        UINT align;
    } cases[] = {
        {L"-12.5kN", 96, 10, 0, 47, TA_RIGHT | TA_BOTTOM},   // 1.25 cm = 1250 x 96 / 2540
        {L"12.5kN", 600, 10, 0, 295, TA_LEFT | TA_BOTTOM},   // the same on paper
        {L" 3mm", 96, 10, 0, 38, TA_LEFT | TA_BOTTOM},       // 1 cm
        {L" 20mm", 96, 10, 10, 76, TA_LEFT | TA_BOTTOM},     // 2 cm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.label).ToUtf8());
        DrawingContext& x = Context(c.dpi, {c.pointScale, c.dispScale});
        DrawLoadArrow(x, true, c.label, true, kArrowBase, 400, 300, 0);
        const auto lines = Records(Op::Polyline);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points[0], CPoint(400 - c.length, 300));
        const auto texts = Records(Op::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], CPoint(400 - c.length, 300));
        EXPECT_EQ(texts[0].state.textAlign, c.align);
    }
}

// Counter-clockwise ends at the left point with its head there; a "-" label
// turns clockwise, ends at the right point and loses its sign.
TEST_F(PlanePrimitives, MomentArcTurnsByTheSignOfItsLabel)
{
    struct Case {
        const wchar_t* label;
        CPoint start, end, tip;
        const wchar_t* text;
    } cases[] = {
        {L"4.2kN･m", {100, 112}, {88, 100}, {88, 100}, L"4.2kN･m"},
        {L"-4.2kN･m", {112, 100}, {100, 112}, {112, 100}, L"4.2kN･m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.label).ToUtf8());
        DrawMomentArc(Context(96), c.label, true, 100, 100);
        const auto arcs = Records(Op::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].rect, CRect(88, 88, 112, 112));
        EXPECT_EQ(arcs[0].points[0], c.start);
        EXPECT_EQ(arcs[0].points[1], c.end);
        const auto head = Records(Op::Polyline);
        ASSERT_EQ(head.size(), 1u);
        EXPECT_EQ(head[0].points[1], c.tip);
        EXPECT_EQ(head[0].points[0].y, 94);
        const auto texts = Records(Op::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, CString(c.text));
        EXPECT_EQ(texts[0].points[0], CPoint(100, 85));
    }
}

TEST(PlaneDiagramLabels, AxialLabelsOneOrTwoByTheEndValues)
{
    namespace db = diagrambit;
    struct Case {
        const char* what;
        double Ni, Nj;
        bool larger;
        std::vector<CString> texts;
        std::vector<int> horizontal;
    } cases[] = {
        {"equal and opposite: one label", 12.5, -12.5, false, {L"  12.50C "}, {1}},
        {"two values: i right, j left", 10, -12, false, {L"  10.00C ", L"  12.00C "}, {2, 0}},
        {"the larger one, end j on a tie", -3, 3, true, {L"  3.00T "}, {1}},
        {"the larger one: end j compressed", 10, -12, true, {L"  12.00C "}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StressStyle style;
        style.largerAxialOnly = c.larger;
        const double V[9] = {c.Ni, 0, 0, c.Nj, 0, 0, 0, 0, 0};
        const std::vector<DiagramLabel> labels =
            MemberDiagramLabels(style, V, db::kNi | db::kNj, false, 0.0, LabelRules::Upright);
        ASSERT_EQ(labels.size(), c.texts.size());
        for (size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k].text, c.texts[k]);
            EXPECT_EQ(labels[k].horizontal, c.horizontal[k]);
            EXPECT_EQ(labels[k].anchor, DiagramLabel::Mid);
        }
    }
}

TEST(PlaneDiagramLabels, DecimalsPinnedEndsAndTheSidesOfTheMomentLabels)
{
    namespace db = diagrambit;
    StressStyle style;
    style.digit = L'0';
    const double V[9] = {0, 1, 12.345, 0, -1, -2, 0, 0, 7};
    // No decimals: the moment between two blanks.
    const auto labels = MemberDiagramLabels(style, V, db::kMi, false, 0.0, LabelRules::Upright);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, CString(L" +12 "));
    // A positive end moment stands right of its ordinate, below it for a
    // member drawn to the right; drawn to the left, above it.
    EXPECT_EQ(labels[0].horizontal, 2);
    EXPECT_TRUE(labels[0].top);
    EXPECT_FALSE(MemberDiagramLabels(style, V, db::kMi, false, 3.14159, LabelRules::Upright)[0].top);
    // Pinned at both ends with bit 0x80: only the axial labels.
    const int all = db::kNi | db::kQi | db::kMi | db::kNj | db::kQj | db::kMj | db::kMc;
    EXPECT_EQ(MemberDiagramLabels(style, V, all | db::kPinnedQuiet, true, 0.0, LabelRules::Upright).size(), 1u);
    EXPECT_EQ(MemberDiagramLabels(style, V, all | db::kPinnedQuiet, false, 0.0, LabelRules::Upright).size(), 6u);
    // Along the member, the moment at i stands at the point near end i.
    const auto along = MemberDiagramLabels(style, V, db::kMi, false, 0.0, LabelRules::Along);
    EXPECT_EQ(along[0].anchor, DiagramLabel::NearI);
}

// The ordinates: N and Q of a member drawn leftwards stay on the same side
// as drawn rightwards, moments follow their signs; without a maximum above
// 0.01 only the labels show; a member of one point draws nothing.
TEST_F(PlanePrimitives, DiagramOrdinatesAndWhatDrawsNothing)
{
    StressStyle style;
    style.maxima[0] = 20;
    const double V[9] = {10, 0, 0, -10, 0, 0, 0, 0, 0};
    DrawMemberStressDiagram(Context(96), style, V, 0, 40, 0, false, 100, 300, 300, 300);
    auto lines = Records(Op::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], CPoint(100, 280)); // 10 / 20 x 40 above end i
    EXPECT_EQ(lines[1].points[1], CPoint(300, 280));
    DrawMemberStressDiagram(Context(96), style, V, 0, 40, 0, false, 300, 300, 100, 300);
    lines = Records(Op::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], CPoint(300, 280)); // the same side drawn leftwards

    // Shear without results: the labels (+0.00) at A and B, no line.
    const double zero[9] = {};
    DrawMemberStressDiagram(Context(96), StressStyle(), zero, diagrambit::kQi | diagrambit::kQj, 40, 1, false, 100,
                            300, 300, 300);
    EXPECT_TRUE(Records(Op::Line).empty());
    const auto texts = Records(Op::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, CString(L"(+0.00)"));
    EXPECT_EQ(texts[0].points[0], CPoint(140, 300)); // 40 from end i
    EXPECT_EQ(texts[1].points[0], CPoint(260, 300));

    DrawMemberStressDiagram(Context(96), style, V, diagrambit::kNi, 40, 0, false, 100, 300, 100, 300);
    EXPECT_TRUE(dc->GetRecords().empty());
}

// In DXF every line is on "strs" and every label on its kind's layer in
// colour 2; the upright label offset is min(0.3 length, 1000).
TEST(PlaneDiagramsDxf, LinesOnStrsAndLabelsOnTheirKindsLayers)
{
    UnitSystem::Select(1);
    CDxfFile dxf;
    dxf.SetExportDefaults();
    StressStyle style;
    style.maxima[1] = 10;
    const double V[9] = {5, 10, 0, -5, -10, 0, 0, 0, 0};
    DrawMemberStressDxf(dxf, style, V, diagrambit::kNi | diagrambit::kQi | diagrambit::kQj, 500, 1, false,
                        {0, 0, 0}, {6000, 0, 0});
    EXPECT_EQ(dxf.GetLayer(), static_cast<int>(dxflayer::strs));
    const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
    const std::vector<Entity> lines = Only(e, "LINE", "strs");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].Point(11).y, 500, 1e-9);
    EXPECT_EQ(TextsOn(e, "axis_t"), std::vector<CString>{L"  5.00C "});
    const std::vector<Entity> shear = Only(e, "TEXT", "shear_t");
    ASSERT_EQ(shear.size(), 2u);
    EXPECT_NEAR(shear[0].Point(11).x, 1000, 1e-9);
    EXPECT_NEAR(shear[1].Point(11).x, 5000, 1e-9);
    EXPECT_EQ(std::stoi(shear[0].Str(62)), 2);
}

} // namespace

namespace {

// A wall's diagram stands on the same side in the file as on the screen,
// whichever way the wall leans (the drawing's y runs up, the device's down);
// its labels stand at the mid point.
TEST_F(PlanePrimitives, WallDiagramsStandAlikeOnTheScreenAndInTheFile)
{
    StressStyle style;
    style.maxima[0] = style.maxima[1] = 20;
    style.maxima[2] = 20 / UnitSystem::Factor(UnitSystem::Force) * UnitSystem::Factor(UnitSystem::Moment);
    const double V[9] = {10, 10, 10, -10, -10, -10, 0, 0, 0};
    struct Wall {
        CPoint foot, head;
    } walls[] = {{{100, 300}, {100, 100}}, {{100, 300}, {200, 100}}, {{300, 300}, {200, 100}}};
    for (const Wall& w : walls) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            DrawWallStressDiagram(Context(96), style, V, diagrambit::kNi, 40, kind, w.foot.x, w.foot.y, w.head.x,
                                  w.head.y);
            const auto screen = Records(Op::Line);
            ASSERT_EQ(screen.size(), 3u);
            const auto label = Records(Op::TextOut);
            ASSERT_EQ(label.size(), 1u);
            EXPECT_EQ(label[0].points[0], CPoint((w.foot.x + w.head.x) / 2, (w.foot.y + w.head.y) / 2));

            CDxfFile dxf;
            DrawWallStressDxf(dxf, style, V, diagrambit::kNi, 40, kind, {double(w.foot.x), -double(w.foot.y), 0},
                              {double(w.head.x), -double(w.head.y), 0});
            const std::vector<Entity> lines = Only(EntitiesOf(dxf.GetFileBytes()), "LINE", "strs");
            ASSERT_EQ(lines.size(), 3u);
            for (size_t k = 0; k < 2; ++k) {
                EXPECT_NEAR(lines[k].Point(11).x, screen[k].points[1].x, 1.0);
                EXPECT_NEAR(-lines[k].Point(11).y, screen[k].points[1].y, 1.0);
            }
        }
    }
}

} // namespace
