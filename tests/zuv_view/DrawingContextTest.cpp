// The drawing context without a document: the program's pen and font tables
// made for the device's resolution once per pass, the monochrome pass, the
// visible rectangle; it draws nothing and selects nothing by being made. The
// primitives draw on it without a program.
#include "framework/gdi/RecordingDC.h"
#include "zuv_view/DrawingContext.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawPrimitives.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::array<LOGPEN, 2> kPens = {LOGPEN{PS_DASH, {10, 0}, RGB(200, 0, 0)}, LOGPEN{PS_DOT, {0, 0}, RGB(0, 0, 200)}};

std::array<LOGFONT, 1> Fonts()
{
    LOGFONT f{};
    f.lfHeight = 120; // 12 points
    f.lfEscapement = 900;
    return {f};
}

const std::array<COLORREF, 1> kColours = {RGB(10, 20, 30)};

} // namespace

TEST(DrawingContext, MakesTheTablesPensAndFontsForTheDeviceOnce)
{
    const std::array<LOGFONT, 1> fonts = Fonts();
    struct Case {
        int dpi;
        bool monochrome;
        int penWidth; // 1 pt at the device's resolution
        int fontHeight;
    };
    const Case cases[] = {{96, false, 1, 16}, {600, false, 8, 100}, {600, true, 8, 100}};
    for (const Case& c : cases) {
        const int live = GdiLiveObjectCount();
        {
            CRecordingDC dc(c.dpi, c.dpi);
            DrawingDevice device;
            device.dpiX = device.dpiY = c.dpi;
            device.printing = c.monochrome;
            device.monochrome = c.monochrome;
            DrawingContext ctx(dc, device, DrawingTables{kPens, fonts, kColours});
            const COLORREF black = RGB(0, 0, 0);

            const PenDesc& wide = ctx.DocumentPen(0).GetDesc();
            EXPECT_TRUE(wide.geometric) << c.dpi;
            EXPECT_EQ(wide.width, c.penWidth) << c.dpi;
            EXPECT_EQ(wide.endCap, PS_ENDCAP_FLAT) << c.dpi;
            EXPECT_EQ(wide.style, PS_DASH) << c.dpi;
            EXPECT_EQ(wide.color, c.monochrome ? black : RGB(200, 0, 0)) << c.dpi;
            const PenDesc& thin = ctx.DocumentPen(1).GetDesc();
            EXPECT_FALSE(thin.geometric) << c.dpi;
            EXPECT_EQ(thin.style, PS_DOT) << c.dpi;
            // The same pen object for the whole pass.
            EXPECT_EQ(&ctx.DocumentPen(0), &ctx.DocumentPen(0));

            EXPECT_EQ(ctx.DocumentFontHeight(0), c.fontHeight) << c.dpi;
            EXPECT_EQ(ctx.DocumentFont(0).GetDesc().lfEscapement, 900) << c.dpi;
            EXPECT_EQ(ctx.DocumentTextColour(0), c.monochrome ? black : RGB(10, 20, 30)) << c.dpi;
            EXPECT_THROW(ctx.DocumentPen(2), std::out_of_range);
            EXPECT_THROW(ctx.DocumentFont(1), std::out_of_range);
            // Making the context and its objects drew and selected nothing.
            EXPECT_TRUE(dc.GetRecords().empty());
        }
        EXPECT_EQ(GdiLiveObjectCount(), live) << "the pass's objects are released with it";
    }
}

TEST(DrawingContext, VisibleRectangleIsNormalisedWithItsLeftAndTopEdgesInside)
{
    CRecordingDC dc;
    DrawingDevice device;
    device.visible = CRect(110, 220, 10, 20);
    DrawingContext ctx(dc, device, DrawingTables{});
    EXPECT_EQ(ctx.Visible(), CRect(10, 20, 110, 220));
    EXPECT_TRUE(ctx.InVisible(CPoint(10, 20)));
    EXPECT_FALSE(ctx.InVisible(CPoint(110, 50)));
    EXPECT_FALSE(ctx.InVisible(CPoint(50, 220)));
    // The primitives draw against it without a program behind the context.
    EXPECT_TRUE(TextOutVisible(ctx, 50, 50, L"A", TA_LEFT | TA_TOP));
    EXPECT_FALSE(TextOutVisible(ctx, 5, 50, L"B", TA_LEFT | TA_TOP));
    EXPECT_EQ(dc.GetRecords().size(), 1u);
}

// The load arrows follow the scales the program gives the context: a force
// in kN per cm, a forced displacement in mm per cm; without a scale 1 cm.
// A value past the range of int reaches the end of the device range.
TEST(DrawingContext, LoadArrowsFollowTheScalesGiven)
{
    struct Case {
        const wchar_t* label;
        LoadArrowScales scales;
        int length; // at 254 dpi: 10 per millimetre
    };
    const Case cases[] = {
        {L"-12.5kN", {10, 0}, 125},
        {L"3mm", {10, 0}, 100},
        {L"3mm", {10, 2}, 150},
        {L"7kN", {0, 2}, 100},
        {L"21474836490mm", {10, 10}, 1000000000},
        {L"-2.14748e+11mm", {10, 10}, 1000000000},
        {L"3e+09kN", {10, 0}, 1000000000},
        {L"3e+09kN", {2000000000, 0}, 150},
    };
    UnitSystem::Select(1); // kN
    for (const Case& c : cases) {
        CRecordingDC dc(254, 254);
        DrawingDevice device;
        device.dpiX = device.dpiY = 254;
        DrawingContext ctx(dc, device, DrawingTables{}, c.scales);
        EXPECT_EQ(LoadArrowLength(ctx, c.label, 100), c.length) << &c - cases;
    }
}

// A dimension line: each span moved beside the stations with its ticks and
// its text, the text only inside the visible rectangle, the end squares only
// where the station itself is visible (the last one included).
TEST(DrawingContext, DimensionLineDrawsSpansTicksTextsAndVisibleStationMarks)
{
    struct Case {
        CRect visible;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {CRect(0, 0, 100, 100),
         {"L 10,70 60,70", "L 10,70 10,65", "L 60,70 60,65", "T 0.5 35,70", "P 10,70", "L 60,70 200,70",
          "L 60,70 60,65", "L 200,70 200,65", "P 60,70"}},
        {CRect(0, 0, 300, 100),
         {"L 10,70 60,70", "L 10,70 10,65", "L 60,70 60,65", "T 0.5 35,70", "P 10,70", "L 60,70 200,70",
          "L 60,70 60,65", "L 200,70 200,65", "T 1.4 130,70", "P 60,70", "P 200,70"}},
        {CRect(20, 0, 50, 100), {"L 10,70 60,70", "L 10,70 10,65", "L 60,70 60,65", "T 0.5 35,70", "L 60,70 200,70",
                                 "L 60,70 60,65", "L 200,70 200,65"}},
    };
    const CPoint stations[] = {CPoint(10, 50), CPoint(60, 50), CPoint(200, 50)};
    const CString texts[] = {L"0.5", L"1.4"};
    for (const Case& c : cases) {
        CRecordingDC dc;
        DrawingDevice device;
        device.visible = c.visible;
        DrawingContext ctx(dc, device, DrawingTables{});
        DrawDimensionLine(ctx, stations, texts, CSize(0, 20), CSize(0, -5), 2);
        std::vector<std::string> drawn;
        for (const CRecordingDC::Record& r : dc.GetRecords()) {
            const auto at = [](CPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
            if (r.op == CRecordingDC::Op::Line)
                drawn.push_back("L " + at(r.points[0]) + " " + at(r.points[1]));
            else if (r.op == CRecordingDC::Op::TextOut)
                drawn.push_back("T " + r.text.ToUtf8() + " " + at(r.points[0]));
            else if (r.op == CRecordingDC::Op::Polygon)
                drawn.push_back("P " + at(CPoint((r.points[0].x + r.points[2].x) / 2, (r.points[0].y + r.points[2].y) / 2)));
            else
                drawn.push_back("other");
        }
        EXPECT_EQ(drawn, c.drawn) << c.visible.right;
    }
}
