#include "framework/gdi/RecordingDC.h"

#include "tests/framework/base/TestSupport.h"
#include "tests/framework/gdi/GdiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

std::vector<std::string> Utf8Lines(const CRecordingDC& dc)
{
    std::vector<std::string> out;
    for (const CString& l : dc.GetLines())
        out.push_back(l.ToUtf8());
    return out;
}

} // namespace

TEST(RecordingDC, EveryCallIsOneLineWithTheStateItDrawsWith)
{
    CRecordingDC dc;
    dc.SetBkMode(TRANSPARENT);
    CPen axis(PS_DASH, 0, RGB(237, 143, 8));
    CPen* oldPen = dc.SelectObject(&axis);
    dc.MoveTo(10, 20);
    dc.LineTo(30, 40);
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    CPen thick(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 3, black);
    dc.SelectObject(&thick);
    const CPoint strip[3] = {{0, 0}, {25, 0}, {21, 4}};
    dc.Polyline(strip, 3);
    CBrush hatch(HS_DIAGCROSS, RGB(255, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&hatch);
    const CPoint tri[3] = {{0, 0}, {10, 0}, {5, 8}};
    dc.Polygon(tri, 3);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(1, 2, 11, 12);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.Arc(88, 88, 112, 112, 112, 100, 88, 112);

    LOGFONT lf = TestFont(-11, L"ＭＳ 明朝", 900);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 0, 0));
    UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(151, 321, L"節点 \"1\"");
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldFont);
    dc.SetBkMode(OPAQUE);
    dc.IntersectClipRect(0, 0, 200, 100);
    dc.DrawText(L" -1.00 \n\r", CRect(0, 0, 80, 40), DT_RIGHT | DT_NOCLIP);
    dc.SelectClipRgn(nullptr);
    dc.SetROP2(R2_MASKPEN);
    CBrush tint(RGB(220, 255, 220));
    oldBrush = dc.SelectObject(&tint);
    dc.Polygon(tri, 3);
    dc.SelectObject(oldBrush);
    dc.SetROP2(R2_COPYPEN);
    dc.FillSolidRect(0, 0, 10, 5, RGB(1, 2, 3));
    dc.DrawFrameControl(CRect(0, 0, 40, 20), DFC_BUTTON, DFCS_BUTTONPUSH);

    const std::vector<std::string> expected = {
        "Line (10,20)-(30,40) pen(dash 0 rgb(237,143,8))",
        "Polyline (0,0) (25,0) (21,4) pen(solid 3 flat rgb(0,0,0))",
        "Polygon (0,0) (10,0) (5,8) pen(solid 3 flat rgb(0,0,0)) brush(hatch diagcross rgb(255,0,0))",
        "Rectangle [1,2,11,12] pen(solid 3 flat rgb(0,0,0)) brush(null)",
        "Arc [88,88,112,112] from (112,100) to (88,112) pen(solid 0 rgb(0,0,0))",
        "TextOut (151,321) \"節点 \\\"1\\\"\" align center|bottom font(\"ＭＳ 明朝\" -11 400 esc 900) text rgb(255,0,0) bk transparent",
        "DrawText [0,0,80,40] \" -1.00 \\n\\r\" format right|top|noclip font(\"MS UI Gothic\" 0 400) text rgb(255,0,0) bk opaque rgb(255,255,255) clip[0,0,200,100]",
        "Polygon (0,0) (10,0) (5,8) pen(solid 0 rgb(0,0,0)) brush(solid rgb(220,255,220)) rop mask",
        "FillSolidRect [0,0,10,5] rgb(1,2,3)",
        "FrameControl [0,0,40,20] button push",
    };
    EXPECT_EQ(Utf8Lines(dc), expected);
    std::string text;
    for (const std::string& l : expected)
        text += l + "\n";
    EXPECT_EQ(dc.GetText().ToUtf8(), text);
}

TEST(RecordingDC, FixedMetricCountsDoubleByteCharactersAsFullWidth)
{
    struct Case {
        const wchar_t* text;
        int height, width, dpiY;
        CSize extent;
    };
    const Case cases[] = {
        {L"12", -20, 0, 96, {20, 20}},
        {L"節点", -20, 0, 96, {40, 20}},       // full width: as wide as the font is high
        {L"節点12", 20, 0, 96, {60, 20}},      // a cell height counts as the character height
        {L"ｱｲ", -20, 0, 96, {20, 20}},         // half-width katakana are single-byte
        {L"Ωα", -20, 0, 96, {40, 20}},         // Greek is double-byte in CP932
        {L"123", -21, 0, 96, {31, 21}},        // 31.5 truncated
        {L"A\r\n", -20, 0, 96, {10, 20}},      // control characters take no room
        {L"節1", -20, 7, 96, {21, 20}},        // a font width is the half width
        {L"1", 0, 0, 96, {6, 12}},             // height 0: 9 points
        {L"1", 0, 0, 600, {37, 75}},
        {L"", -20, 0, 96, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        LOGFONT lf = TestFont(c.height);
        lf.lfWidth = c.width;
        EXPECT_EQ(FixedTextExtent(lf, c.text, c.dpiY), c.extent);
        CRecordingDC dc(c.dpiY, c.dpiY);
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent(c.text), c.extent);
        dc.SelectObject(old);
    }
}

TEST(RecordingDC, TextBoundsFollowTheAlignmentAndEscapement)
{
    // "節点12" in a font 20 high: 60 wide, 17 above the baseline, 3 below.
    struct Case {
        UINT align;
        int escapement;
        CRect box;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 0, {100, 100, 160, 120}},
        {TA_CENTER | TA_TOP, 0, {70, 100, 130, 120}},
        {TA_RIGHT | TA_TOP, 0, {40, 100, 100, 120}},
        {TA_LEFT | TA_BOTTOM, 0, {100, 80, 160, 100}},
        {TA_CENTER | TA_BOTTOM, 0, {70, 80, 130, 100}},
        {TA_RIGHT | TA_BOTTOM, 0, {40, 80, 100, 100}},
        {TA_LEFT | TA_BASELINE, 0, {100, 83, 160, 103}},
        {TA_CENTER | TA_BASELINE, 0, {70, 83, 130, 103}},
        {TA_RIGHT | TA_BASELINE, 0, {40, 83, 100, 103}},
        {TA_LEFT | TA_TOP, 900, {100, 40, 120, 100}},     // upwards, the top of the letters to the left
        {TA_CENTER | TA_BOTTOM, 900, {80, 70, 100, 130}},
        {TA_LEFT | TA_TOP, 1800, {40, 80, 100, 100}},     // upside down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " escapement " << c.escapement);
        CRecordingDC dc;
        LOGFONT lf = TestFont(-20, L"ＭＳ ゴシック", c.escapement);
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 100, L"節点12");
        dc.SelectObject(old);
        EXPECT_EQ(dc.GetBounds(), c.box);
    }
}

// Texts at the ends of int: each box is cut at the end it reaches past, and
// a picture holding such texts plays within int.
TEST(RecordingDC, TextBoxesAtTheEndsOfIntAreCutThere)
{
    // "節点12" in a font 20 high: 60 wide, 17 above the baseline, 3 below.
    struct Case {
        CPoint at;
        UINT align;
        CRect box;
    };
    const Case cases[] = {
        {{INT_MIN, INT_MIN}, TA_LEFT | TA_TOP, {INT_MIN, INT_MIN, INT_MIN + 60, INT_MIN + 20}},
        {{INT_MIN, INT_MIN}, TA_CENTER | TA_BOTTOM, {}}, // wholly beyond: nothing covered
        {{INT_MIN, 0}, TA_CENTER | TA_BASELINE, {INT_MIN, -17, INT_MIN + 30, 3}},
        {{INT_MAX, INT_MAX}, TA_RIGHT | TA_BOTTOM, {INT_MAX - 60, INT_MAX - 20, INT_MAX, INT_MAX}},
        {{INT_MAX, 0}, TA_CENTER | TA_TOP, {INT_MAX - 30, 0, INT_MAX, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " align " << c.align);
        CRecordingDC dc;
        LOGFONT lf = TestFont(-20, L"ＭＳ ゴシック");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextAlign(c.align);
        dc.TextOut(c.at.x, c.at.y, L"節点12");
        dc.SelectObject(old);
        EXPECT_EQ(dc.GetBounds(), c.box);
    }

    // A picture with a text far outside its middle, played 1 : 1 with the
    // middle on a page: the text lands at the end of int.
    CRecordingDC picture;
    picture.SetTextAlign(TA_CENTER | TA_BOTTOM);
    picture.TextOut(-2000000000, 0, L"far");
    picture.FillSolidRect(CRect(0, 0, 10, 10), 0);
    CRecordingDC page(600, 600);
    picture.Play(page, CRect(1000000000, 0, 1000000010, 10), CRect(0, 0, 10, 10));
    ASSERT_EQ(page.GetRecords().size(), 2u);
    EXPECT_EQ(page.GetRecords()[0].points[0], CPoint(-1000000000, 0));
    picture.Play(page, CRect(-1000000000, 0, -999999990, 10), CRect(0, 0, 10, 10));
    EXPECT_EQ(page.GetRecords()[2].points[0], CPoint(INT_MIN, 0));
    EXPECT_EQ(page.GetRecords()[3].rect, CRect(-1000000000, 0, -999999990, 10));
}

TEST(RecordingDC, BoundsCoverWhatIsDrawnInsideTheClip)
{
    CRecordingDC dc;
    EXPECT_TRUE(dc.GetBounds().IsRectEmpty());
    dc.MoveTo(10, 10);
    dc.LineTo(20, 15);
    EXPECT_EQ(dc.GetBounds(), CRect(10, 10, 21, 16)); // the last pixels are inside
    const LOGBRUSH black{BS_SOLID, 0, 0};
    CPen wide(PS_GEOMETRIC | PS_ENDCAP_FLAT, 6, black);
    CPen* old = dc.SelectObject(&wide);
    dc.MoveTo(50, 50);
    dc.LineTo(60, 50);
    EXPECT_EQ(dc.GetBounds(), CRect(10, 10, 64, 54)); // half the pen's width around
    dc.SelectStockObject(NULL_PEN);
    dc.LineTo(500, 500);
    EXPECT_EQ(dc.GetBounds(), CRect(10, 10, 64, 54)) << "a null pen draws nothing";
    dc.SelectObject(old);
    dc.IntersectClipRect(0, 0, 100, 80);
    dc.FillSolidRect(CRect(90, 0, 300, 300), 0);
    EXPECT_EQ(dc.GetBounds(), CRect(10, 0, 100, 80));
    CRect clip;
    EXPECT_EQ(dc.GetClipBox(&clip), SIMPLEREGION);
    EXPECT_EQ(clip, CRect(0, 0, 100, 80));
    EXPECT_EQ(dc.IntersectClipRect(200, 200, 300, 300), NULLREGION);
    dc.FillSolidRect(CRect(0, 0, 1000, 1000), 0);
    EXPECT_EQ(dc.GetBounds(), CRect(10, 0, 100, 80)) << "an empty clip draws nothing";
}

TEST(RecordingDC, PlayScalesIntoARectangleOfAnotherDevice)
{
    // Drawn at 96 dpi, played on a 600 dpi device at the same size on paper.
    CRecordingDC screen;
    const LOGBRUSH black{BS_SOLID, 0, 0};
    CPen thick(PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, black);
    CPen* oldPen = screen.SelectObject(&thick);
    screen.MoveTo(0, 0);
    screen.LineTo(96, 48);
    screen.SelectObject(oldPen);
    screen.Rectangle(10, 10, 20, 30);
    LOGFONT lf = TestFont(-11, L"ＭＳ 明朝", 900);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = screen.SelectObject(&font);
    screen.SetTextAlign(TA_CENTER | TA_BOTTOM);
    screen.TextOut(50, 40, L"600");
    screen.SelectObject(oldFont);
    screen.IntersectClipRect(0, 0, 50, 50);
    screen.Ellipse(3, 3, 9, 9);
    screen.SelectStockObject(SYSTEM_FONT);
    screen.DrawText(L"A", CRect(0, 0, 32, 16), DT_CENTER);
    const CRect frame(0, 0, 96, 96);

    CRecordingDC printer(600, 600);
    printer.SetTextColor(RGB(0, 0, 255));
    printer.Play(printer, CRect()); // an empty destination draws nothing
    EXPECT_TRUE(printer.GetRecords().empty());
    screen.Play(printer, CRect(100, 200, 700, 800), frame);
    const std::vector<std::string> expected = {
        "Line (100,200)-(700,500) pen(solid 19 flat rgb(0,0,0))",        // 3 x 6.25 = 18.75
        "Rectangle [163,263,225,388] pen(solid 0 rgb(0,0,0)) brush(solid rgb(255,255,255))",
        "TextOut (413,450) \"600\" align center|bottom font(\"ＭＳ 明朝\" -69 400 esc 900) text rgb(0,0,0) bk opaque rgb(255,255,255)",
        "Ellipse [119,219,156,256] pen(solid 0 rgb(0,0,0)) brush(solid rgb(255,255,255)) clip[100,200,413,513]",
        // height 0 was 9 points at 96 dpi (12) and is 75 on the printer
        "DrawText [100,200,300,300] \"A\" format center|top font(\"MS UI Gothic\" -75 400) text rgb(0,0,0) bk opaque rgb(255,255,255) clip[100,200,413,513]",
    };
    EXPECT_EQ(Utf8Lines(printer), expected);
    EXPECT_EQ(printer.GetTextColor(), RGB(0, 0, 255)) << "the target's state is kept";
    CRect clip;
    printer.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 0, 0));

    // A destination of another shape scales x and y apart; the target's own
    // clip narrows the recording's.
    CRecordingDC tile;
    tile.IntersectClipRect(0, 0, 150, 1000);
    screen.Play(tile, CRect(0, 0, 192, 48), frame);
    EXPECT_EQ(tile.GetLines()[0].ToUtf8(), "Line (0,0)-(192,24) pen(solid 4 flat rgb(0,0,0)) clip[0,0,150,1000]");
    EXPECT_EQ(tile.GetLines()[3].ToUtf8().substr(0, 19), "Ellipse [6,2,18,5] ");
    EXPECT_NE(tile.GetLines()[3].ToUtf8().find("clip[0,0,100,25]"), std::string::npos);
}

TEST(RecordingDC, PlaysItsBoundsWithoutAFrame)
{
    CRecordingDC picture;
    picture.FillSolidRect(CRect(50, 60, 150, 110), RGB(9, 9, 9));
    CBitmap image;
    const COLORREF pixels[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
    ASSERT_TRUE(image.CreateBitmap(2, 2, pixels));
    EXPECT_TRUE(picture.BitBlt(50, 60, 1, 2, image, 1, 0));
    EXPECT_FALSE(picture.BitBlt(50, 60, 1, 2, image, 1, 0, 0x00EE0086)) << "only copies";
    EXPECT_EQ(picture.GetBounds(), CRect(50, 60, 150, 110));
    CRecordingDC page(600, 600);
    picture.Play(page, CRect(0, 0, 200, 100));
    const auto lines = Utf8Lines(page);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "FillSolidRect [0,0,200,100] rgb(9,9,9)");
    const std::string original = picture.GetLines()[1].ToUtf8();
    EXPECT_EQ(original.substr(0, 48), "StretchBlt [50,60,51,62] from 2x2 [1,0,2,2] pixe");
    EXPECT_EQ(lines[1], "StretchBlt [0,0,2,4] from 2x2 [1,0,2,2] pixels " + original.substr(original.size() - 8));
}
