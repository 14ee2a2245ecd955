// The drawing primitives: labels inside the visible rectangle, arrows whose
// length follows the value, moment arcs, springs and texts of several lines.
#include "ViewTestSupport.h"

#include "zuv_view/DrawPrimitives.h"

namespace {

class Primitives : public DrawingTest {};

} // namespace

TEST_F(Primitives, LabelsInsideTheVisibleRectangleOnly)
{
    // Left and top edges are inside, right and bottom edges outside.
    struct Case {
        CPoint at;
        bool drawn;
    };
    const Case cases[] = {{{10, 20}, true},   {{109, 219}, true}, {{110, 50}, false},
                          {{50, 220}, false}, {{9, 50}, false},   {{50, 19}, false}};
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, CRect(10, 20, 110, 220));
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    for (const Case& c : cases) {
        EXPECT_EQ(TextOutVisible(ctx, c.at.x, c.at.y, L"N", TA_RIGHT | TA_BOTTOM), c.drawn)
            << c.at.x << "," << c.at.y;
    }
    const auto texts = Calls(dc, Op::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->state.textAlign, TA_RIGHT | TA_BOTTOM);
    // The caller's alignment is selected again.
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_BASELINE);
    // Node numbers: " %i", left-top.
    DrawNumberLabel(ctx, 12, 50, 50);
    EXPECT_EQ(Texts(dc).back(), CString(L" 12"));
    EXPECT_EQ(Calls(dc, Op::TextOut).back()->state.textAlign, TA_LEFT | TA_TOP);
}

TEST_F(Primitives, DirectionArrowIs30PixelsOfA96DpiScreen)
{
    // 30 at 96 dpi; 187 at 600 dpi (30 x 6.25 = 187.5, truncated).
    for (int dpi : {96, 600}) {
        CRecordingDC dc(dpi, dpi);
        DrawingPass ctx(doc, dc, visible);
        EXPECT_TRUE(DrawDirectionArrow(ctx, L"x", TA_CENTER | TA_BOTTOM, 100, 200, 0.0));
        const auto lines = Calls(dc, Op::Polyline);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0]->points.size(), 6u);
        EXPECT_EQ(lines[0]->points[3], CPoint(100 + (dpi == 96 ? 30 : 187), 200)) << dpi;
        // The text stands at the base of the head (25).
        const Record* text = FindText(dc, L"x");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->points[0], lines[0]->points[5]);
    }
}

TEST_F(Primitives, LoadArrowLengthFollowsTheValue)
{
    struct Case {
        const wchar_t* label;
        int unitOption; // 1 kN, 0 tf
        int pointScale, dispScale;
        int expected;
    };
    const Case cases[] = {
        // Forced displacements: MulDiv(trunc(12.5 x 100), 96, 10 x 254) = 47.
        {L"12.5mm", 1, 10, 10, 47},
        // A force at 10 kN per cm: 20 kN is 2 cm.
        {L"20kN", 1, 10, 10, 76},
        // The length follows kN whatever unit shows: 2.03943 tf = 20 kN.
        {L"2.03943tf", 0, 10, 10, 76},
        // Without a scale, and for labels ending in a blank: the fixed 1 cm.
        {L"20kN", 1, 0, 10, 38},
        {L"20kN ", 1, 10, 10, 38},
        {L"12.5mm", 1, 10, 0, 38},
    };
    for (const Case& c : cases) {
        UnitSystem::Select(c.unitOption);
        doc.m_ViewPos.m_nSetting[CViewPos::PointLoadScale] = c.pointScale;
        doc.m_ViewPos.m_nSetting[CViewPos::ForcedDispScale] = c.dispScale;
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        EXPECT_EQ(LoadArrowLength(ctx, c.label, 100), c.expected) << CString(c.label).ToUtf8();
        // The arrow's tip points at the point; the tail lies the length before.
        DrawLoadArrow(ctx, true, c.label, true, 100, 500, 300, 0.0);
        const auto lines = Calls(dc, Op::Polyline);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points[0], CPoint(500 - c.expected, 300));
        EXPECT_EQ(lines[0]->points[3], CPoint(499, 300));
    }
}

TEST_F(Primitives, LoadLabelSidesAndHiddenArrows)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawLoadArrow(ctx, true, L"-3.2kN", true, 100, 400, 400, kDrawingPi);
    DrawLoadArrow(ctx, true, L"3.2kN", true, 100, 400, 400, kDrawingPi);
    // A negative value is written right-aligned at the tail, a positive one
    // left-aligned.
    EXPECT_EQ(FindText(dc, L"-3.2kN")->state.textAlign, TA_RIGHT | TA_BOTTOM);
    EXPECT_EQ(FindText(dc, L"3.2kN")->state.textAlign, TA_LEFT | TA_BOTTOM);
    // An axis pointing at the viewer: no arrow, the label at the point.
    CRecordingDC hidden;
    DrawingPass ctx2(doc, hidden, visible);
    DrawLoadArrow(ctx2, true, L"5kN", false, 100, 321, 123, 0.0);
    EXPECT_TRUE(Calls(hidden, Op::Polyline).empty());
    EXPECT_EQ(FindText(hidden, L"5kN")->points[0], CPoint(321, 123));
}

TEST_F(Primitives, MomentSymbols)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    EXPECT_FALSE(DrawMomentLoad(ctx, 1, L"kN･m", true, 100, 100, 0.0));
    EXPECT_FALSE(DrawNodalMoment(ctx, true, L"kN･m", 100, 100, 0, 0, 0));
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_TRUE(DrawMomentLoad(ctx, 4, L"kN･m", true, 100, 100, -2.5));
    EXPECT_TRUE(DrawNodalMoment(ctx, true, L"kN･m", 200, 100, 0, 7, 0));
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"My:-2.5kN･m", L"My:7 kN･m"}));
    // The arc runs counter-clockwise from the right to the lower left.
    const auto arcs = Calls(dc, Op::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->rect, CRect(88, 88, 112, 112));
    EXPECT_EQ(arcs[0]->points[0], CPoint(112, 100));
    EXPECT_EQ(arcs[0]->points[1], CPoint(88, 112));
}

TEST_F(Primitives, MomentArrowheadMeetsTheArcAt600Dpi)
{
    CRecordingDC dc(600, 600);
    DrawingPass ctx(doc, dc, CRect(0, 0, 5000, 5000));
    DrawNodalMoment(ctx, false, L"", 1000, 1000, 1, 0, 0);
    const auto heads = Calls(dc, Op::Polyline);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0]->points[1], CPoint(1075, 1000)); // r = trunc(12 x 6.25)
    EXPECT_EQ(Calls(dc, Op::Arc)[0]->points[0], CPoint(1075, 1000));
}

TEST_F(Primitives, SpringTexts)
{
    struct Case {
        double krx, kry, krz;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, 5, 5, L"Kr:5 kN･m"},
        {2, 5, 6, L"Krx:2 Kry:5 Krz:6 kN･m"},
        {0, 0, 3, L"Krz:3 kN･m"},
        {1.5, 0, 0, L"Krx:1.5 kN･m"},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        DrawingPass ctx(doc, dc, visible);
        DrawSpringLabel(ctx, true, L"kN･m", 100, 100, c.krx, c.kry, c.krz);
        EXPECT_EQ(Texts(dc), std::vector<CString>{c.text});
        EXPECT_EQ(Calls(dc, Op::Arc).size(), 2u);
    }
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawSpringLabel(ctx, true, L"kN･m", 100, 100, 0, 0, 0);
    DrawSpringLabel(ctx, false, L"kN･m", 100, 100, 0, 5, 5);
    EXPECT_TRUE(Texts(dc).empty());
    EXPECT_EQ(Calls(dc, Op::Arc).size(), 2u);
    // A translational spring lies opposite to its axis: X to the right puts
    // the spring on the left.
    DrawSpringSymbol(ctx, 1, 0, L"k", 100, 100);
    const auto zigzag = Calls(dc, Op::Polyline);
    ASSERT_EQ(zigzag.size(), 1u);
    EXPECT_EQ(zigzag[0]->points.back(), CPoint(72, 100));
    DrawSpringSymbol(ctx, 0, 0, L"k", 100, 100); // at the viewer: nothing
    EXPECT_EQ(Calls(dc, Op::Polyline).size(), 1u);
}

TEST_F(Primitives, MultilineTextBlocks)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    const CRect box(0, 0, 100, 100);
    // Three lines set on the bottom; the middle one is empty (its CR only).
    DrawMultilineText(ctx, L"A\r\n\r\nB", DT_BOTTOM, 10, false, box);
    const auto lines = Calls(dc, Op::DrawText);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->text, CString(L"A"));
    EXPECT_EQ(lines[1]->text, CString(L"\r"));
    EXPECT_EQ(lines[2]->text, CString(L"B"));
    EXPECT_EQ(lines[0]->rect, CRect(0, 70, 100, 80));
    EXPECT_EQ(lines[2]->rect, CRect(0, 90, 100, 100));
    // Centred: (100 - 20) / 2 down; leading line breaks and a final one add
    // nothing; bare LF breaks lose their empty lines.
    dc.Clear();
    DrawMultilineText(ctx, L"\r\nA\n\nB\n", DT_VCENTER, 10, false, box);
    const auto centred = Calls(dc, Op::DrawText);
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[0]->rect.top, 40);
    // Lines below the bottom are not drawn.
    dc.Clear();
    DrawMultilineText(ctx, L"1\r\n2\r\n3\r\n4", DT_TOP, 40, false, box);
    EXPECT_EQ(Calls(dc, Op::DrawText).size(), 3u);
    // Measuring: the widest line and the summed heights, nothing drawn.
    dc.Clear();
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -20;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    const CSize size = DrawMultilineText(ctx, L"ab\r\nabcd", DT_TOP, 20, true, box);
    dc.SelectObject(old);
    EXPECT_EQ(size, CSize(40, 40));
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(Primitives, RotatedSquareMarkIsABowTie)
{
    CRecordingDC dc;
    DrawingPass ctx(doc, dc, visible);
    DrawRotatedSquareMark(ctx, 0.0, 50, 60);
    const auto marks = Calls(dc, Op::Polygon);
    ASSERT_EQ(marks.size(), 1u);
    const std::vector<CPoint> expected = {{45, 55}, {55, 55}, {45, 65}, {55, 65}};
    EXPECT_EQ(marks[0]->points, expected);
}
