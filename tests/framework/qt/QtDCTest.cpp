/*
 * Checks that CQtDC turns GDI-style drawing calls into the expected pixels on a QImage, or on a
 * QPainter it is given. Most tests draw on a white image inside an inner scope, so the CQtDC is
 * gone before PixelAt or InkBox reads the result. Several tests compare against a CRecordingDC:
 * its bounds or fixed text metric give the box the Qt drawing must fit. Pens, brushes and fonts
 * are always selected and then the old object is selected back, as GDI code does.
 */
#include "framework/gdi/RecordingDC.h"
#include "framework/qt/QtDC.h"
#include "framework/qt/QtFonts.h"

#include "tests/framework/base/TestSupport.h"
#include "tests/framework/gdi/GdiTestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

} // namespace

TEST(QtDC, CapabilitiesComeFromThePaintDevice)
{
    // HORZRES and VERTRES must follow the image's size, 400 by 300, and LOGPIXELS the 96 dpi the
    // image carries as WhiteImage returns it.
    QImage screen = WhiteImage(400, 300);
    {
        CQtDC dc(&screen);
        EXPECT_TRUE(dc.IsActive());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 400);
        EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 300);
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_FALSE(dc.IsRecording());
    }
    QImage fine = WhiteImage(100, 100);
    // 23622 dots per metre times 0.0254 is 599.9988, so the expected 600 holds only if the
    // resolution is rounded, not truncated.
    fine.setDotsPerMeterX(23622); // 600 dpi
    fine.setDotsPerMeterY(23622);
    CQtDC dc(&fine);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
}

TEST(QtDC, LinesAndFiguresCoverTheirPixels)
{
    QImage image = WhiteImage(120, 120);
    {
        CQtDC dc(&image);
        // Width 0 makes a cosmetic pen one pixel wide, so the line covers row 10 alone.
        CPen red(PS_SOLID, 0, kRed);
        CPen* oldPen = dc.SelectObject(&red);
        dc.MoveTo(10, 10);
        dc.LineTo(90, 10);
        dc.SelectObject(oldPen);

        CBrush blue(kBlue);
        CBrush* oldBrush = dc.SelectObject(&blue);
        dc.SelectStockObject(NULL_PEN);
        const CPoint triangle[3] = {{10, 100}, {50, 60}, {90, 100}};
        dc.Polygon(triangle, 3);
        dc.SelectObject(oldPen);
        CBrush green(RGB(0, 255, 0));
        dc.SelectObject(&green);
        dc.Rectangle(20, 20, 40, 40);
        dc.SelectObject(oldBrush);

        const LOGBRUSH black{BS_SOLID, kBlack, 0};
        // A geometric pen takes its colour from the LOGBRUSH, and PS_ENDCAP_FLAT stops it at x 60
        // instead of extending half its width before the start.
        CPen wide(PS_GEOMETRIC | PS_ENDCAP_FLAT, 5, black);
        dc.SelectObject(&wide);
        dc.MoveTo(60, 50);
        dc.LineTo(110, 50);
        dc.SelectObject(oldPen);
    }
    // A one-unit line: every pixel from the start, none beside it.
    for (int x = 10; x < 90; ++x)
        ASSERT_EQ(PixelAt(image, x, 10), kRed) << x;
    EXPECT_EQ(PixelAt(image, 50, 9), kWhite);
    EXPECT_EQ(PixelAt(image, 50, 11), kWhite);
    EXPECT_EQ(PixelAt(image, 9, 10), kWhite);
    EXPECT_EQ(PixelAt(image, 91, 10), kWhite);
    // The filled triangle without an outline.
    EXPECT_EQ(PixelAt(image, 50, 90), kBlue);
    EXPECT_EQ(PixelAt(image, 20, 70), kWhite);
    EXPECT_EQ(PixelAt(image, 50, 58), kWhite);
    // The rectangle: its outline on the last pixels inside, filled within.
    EXPECT_EQ(PixelAt(image, 20, 20), kBlack);
    EXPECT_EQ(PixelAt(image, 39, 39), kBlack);
    EXPECT_EQ(PixelAt(image, 39, 30), kBlack);
    EXPECT_EQ(PixelAt(image, 30, 30), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 40, 30), kWhite);
    EXPECT_EQ(PixelAt(image, 30, 40), kWhite);
    // A geometric pen five wide with flat ends: two pixels each side of the
    // line, nothing before its start.
    for (int y = 48; y <= 52; ++y)
        EXPECT_EQ(PixelAt(image, 80, y), kBlack) << y;
    EXPECT_EQ(PixelAt(image, 80, 47), kWhite);
    EXPECT_EQ(PixelAt(image, 80, 53), kWhite);
    EXPECT_EQ(PixelAt(image, 60, 50), kBlack);
    EXPECT_EQ(PixelAt(image, 58, 50), kWhite);
}

TEST(QtDC, CosmeticPenStylesLeaveTheirGaps)
{
    struct Case {
        int style;
        int inked;    // of 96 pixels
    };
    // Each pattern repeats every 24 pixels, four times over 96. Dash: 4 x 18 = 72. Dot: 16 periods
    // of 3 = 48. Dash-dot: 4 x (9 + 3) = 48. Dash-dot-dot: 4 x (9 + 3 + 3) = 60.
    const Case cases[] = {
        {PS_SOLID, 96},
        {PS_DASH, 72},        // 18 on, 6 off
        {PS_DOT, 48},         // 3 on, 3 off
        {PS_DASHDOT, 48},     // 9, 6, 3, 6
        {PS_DASHDOTDOT, 60},  // 9, 3, 3, 3, 3, 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        QImage image = WhiteImage(120, 20);
        {
            CQtDC dc(&image);
            // With TRANSPARENT the gaps between dashes are not painted, so only the pen's own
            // strokes are counted as black.
            dc.SetBkMode(TRANSPARENT);
            CPen pen(c.style, 0, kBlack);
            CPen* old = dc.SelectObject(&pen);
            dc.MoveTo(0, 10);
            dc.LineTo(96, 10);
            dc.SelectObject(old);
        }
        int inked = 0;
        // Pixels 0 to 95 are counted, the 96 the line from x 0 to x 96 is expected to cover.
        for (int x = 0; x < 96; ++x)
            inked += PixelAt(image, x, 10) == kBlack;
        EXPECT_EQ(inked, c.inked);
    }
}

TEST(QtDC, TextStandsInTheBoxOfItsAlignment)
{
    // The gothic face is monospaced: its text fills the box the recording's
    // fixed metric gives, wherever the alignment puts it.
    struct Case {
        UINT align;
        int escapement;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 0},      {TA_CENTER | TA_TOP, 0},      {TA_RIGHT | TA_TOP, 0},
        {TA_LEFT | TA_BOTTOM, 0},   {TA_CENTER | TA_BOTTOM, 0},   {TA_RIGHT | TA_BOTTOM, 0},
        {TA_LEFT | TA_BASELINE, 0}, {TA_CENTER | TA_BASELINE, 0}, {TA_RIGHT | TA_BASELINE, 0},
        {TA_LEFT | TA_TOP, 900},    {TA_CENTER | TA_BOTTOM, 900}, {TA_RIGHT | TA_BASELINE, 450},
    };
    const LOGFONT base = TestFont(-20, L"ＭＳ ゴシック");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " escapement " << c.escapement);
        LOGFONT lf = base;
        lf.lfEscapement = lf.lfOrientation = c.escapement;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));

        // A recording with no device measures with its fixed metric, so its bounds do not depend
        // on the installed fonts.
        CRecordingDC recording;
        CFont* old = recording.SelectObject(&font);
        recording.SetTextAlign(c.align);
        recording.TextOut(100, 100, L"節点12");
        recording.SelectObject(old);
        const CRect box = recording.GetBounds();

        QImage image = WhiteImage(200, 200);
        {
            CQtDC dc(&image);
            dc.SetBkMode(TRANSPARENT);
            old = dc.SelectObject(&font);
            dc.SetTextAlign(c.align);
            dc.TextOut(100, 100, L"節点12");
            dc.SelectObject(old);
        }
        const QRect ink = InkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        // QRect's right and bottom are inclusive while CRect's are exclusive, so adding 1 compares
        // exclusive edges. Each side allows the ink one pixel beyond the recorded box.
        EXPECT_GE(ink.left(), box.left - 1);
        EXPECT_GE(ink.top(), box.top - 1);
        EXPECT_LE(ink.right() + 1, box.right + 1);
        EXPECT_LE(ink.bottom() + 1, box.bottom + 1);
        // The text takes most of the box along its direction.
        const int along = c.escapement == 900 ? ink.height() : ink.width();
        const int boxAlong = c.escapement == 900 ? box.Height() : box.Width();
        // The ink must span at least 80 percent of the box: for a box 60 wide, at least 48 pixels.
        EXPECT_GE(along * 10, boxAlong * 8);
    }
}

TEST(QtDC, StoredFacesMapToTheNotoFaces)
{
    struct Case {
        const wchar_t* face;
        const char* family;
    };
    const Case cases[] = {
        {L"ＭＳ 明朝", "Noto Serif CJK JP"},
        {L"MS Mincho", "Noto Serif CJK JP"},
        {L"ＭＳ ゴシック", "Noto Sans Mono CJK JP"},
        {L"MS Gothic", "Noto Sans Mono CJK JP"},
        {L"MS UI Gothic", "Noto Sans CJK JP"},
        {L"MS Sans Serif", "Noto Sans CJK JP"},
        {L"ＭＳ Ｐゴシック", "Noto Sans CJK JP"},
        {L"No Such Face", "Noto Sans CJK JP"},
    };
    QImage image = WhiteImage(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // Full-width and ASCII spellings map to the same family, and an unknown face falls back to
        // the proportional sans family.
        EXPECT_EQ(QtFamilyForFace(c.face).toStdString(), c.family);
        const QtFont f = QtFontFromLogFont(TestFont(-20, c.face), &image);
        // QFontInfo reports the family Qt actually resolved, so this fails when the Noto face is
        // missing rather than silently substituting another.
        EXPECT_EQ(QFontInfo(f.font).family().toStdString(), c.family) << "the face is installed";
        // A negative lfHeight of -20 must give a pixel size of 20 on the 96 dpi image.
        EXPECT_EQ(QFontInfo(f.font).pixelSize(), 20);
    }
}

TEST(QtDC, GothicFullWidthIsTwoHalfWidths)
{
    QImage image = WhiteImage(10, 10);
    CQtDC dc(&image);
    // The positive 40 is included too: std::abs below expects the same widths for it as for a
    // negative height.
    for (int height : {-12, -20, -30, 40}) {
        SCOPED_TRACE(height);
        LOGFONT lf = TestFont(height, L"ＭＳ ゴシック");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        const int h = std::abs(height);
        // In the gothic face a full-width character is as wide as the height, and two half-width
        // digits together are as wide as one full-width character.
        EXPECT_EQ(dc.GetTextExtent(L"節").cx, h);
        EXPECT_EQ(dc.GetTextExtent(L"12").cx, h);
        // The Qt measurement must equal the recording's fixed metric at 96 dpi, so layouts made
        // from recordings match the screen.
        EXPECT_EQ(dc.GetTextExtent(L"節点12"), FixedTextExtent(lf, L"節点12", 96)) << "as the recordings measure";
        dc.TextOut(0, 0, L"節");
        dc.SelectObject(old);
        // The Qt family substitution must not overwrite the face name stored in the CFont.
        EXPECT_EQ(font.GetDesc().GetFaceName(), CString(L"ＭＳ ゴシック")) << "the stored face stays";
    }
}

TEST(QtDC, ARecordingMeasuresWithItsDevice)
{
    // The picture of a printout lays its labels out with the printer's fonts.
    QImage image = WhiteImage(10, 10);
    CQtDC device(&image);
    CRecordingDC recording(device);
    LOGFONT lf = TestFont(-20, L"ＭＳ 明朝");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldRecorded = recording.SelectObject(&font);
    CFont* oldDevice = device.SelectObject(&font);
    const CSize fixed = recording.GetTextExtent(L"iiii");
    // Four half-width characters at height 20 are 10 each: 40 by 20.
    EXPECT_EQ(fixed, CSize(40, 20));
    recording.SetAttribDC(&device);
    const CSize measured = recording.GetTextExtent(L"iiii");
    EXPECT_EQ(measured, device.GetTextExtent(L"iiii"));
    // Under the fixed metric "iiii" is 40 wide; a proportional face draws the narrow i much
    // smaller, so under 30 shows the device's metric is used.
    EXPECT_LT(measured.cx, 30) << "the serif face is proportional";
    recording.SelectObject(oldRecorded);
    device.SelectObject(oldDevice);
}

TEST(QtDC, MaskPenTintKeepsTheLinesUnderIt)
{
    QImage image = WhiteImage(60, 60);
    {
        CQtDC dc(&image);
        dc.MoveTo(0, 30);
        dc.LineTo(60, 30);
        CBrush tint(RGB(220, 255, 220));
        CBrush* oldBrush = dc.SelectObject(&tint);
        dc.SelectStockObject(NULL_PEN);
        // R2_MASKPEN ANDs the brush colour into the pixels. White AND (220,255,220) gives the
        // tint, and black AND anything stays black, so the earlier line stays visible.
        int oldRop = dc.SetROP2(R2_MASKPEN);
        // A fresh CQtDC starts with R2_COPYPEN, as a GDI device context does.
        EXPECT_EQ(oldRop, R2_COPYPEN);
        const CPoint quad[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
        dc.Polygon(quad, 4);
        dc.SetROP2(oldRop);
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectObject(oldBrush);
    }
    EXPECT_EQ(PixelAt(image, 30, 30), kBlack) << "the line shows through";
    EXPECT_EQ(PixelAt(image, 30, 20), RGB(220, 255, 220));
    EXPECT_EQ(PixelAt(image, 5, 20), kWhite);
}

TEST(QtDC, HatchBrushesRunTheirWay)
{
    struct Case {
        int hatch;
        int dx, dy; // a step along the lines
    };
    const Case cases[] = {
        {HS_HORIZONTAL, 1, 0},
        {HS_VERTICAL, 0, 1},
        {HS_FDIAGONAL, 1, 1},  // from upper left to lower right
        {HS_BDIAGONAL, 1, -1}, // from lower left to upper right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hatch);
        QImage image = WhiteImage(40, 40);
        {
            CQtDC dc(&image);
            dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 0));
            dc.SetBkMode(TRANSPARENT);
            CBrush hatch(c.hatch, kBlue);
            dc.FillRect(CRect(0, 0, 40, 40), &hatch);
        }
        int inked = 0, gaps = 0;
        // Sampling only 8 to 31 keeps x + dx and y + dy, including y - 1 for the backward
        // diagonal, inside the 40 by 40 image.
        for (int y = 8; y < 32; ++y) {
            for (int x = 8; x < 32; ++x) {
                if (PixelAt(image, x, y) == kBlue) {
                    ++inked;
                    // Every blue pixel must have a blue neighbour one step along the hatch
                    // direction, which shows the lines run that way.
                    EXPECT_EQ(PixelAt(image, x + c.dx, y + c.dy), kBlue) << x << "," << y;
                } else {
                    ++gaps;
                    EXPECT_EQ(PixelAt(image, x, y), RGB(255, 255, 0)) << "a transparent background keeps what is under it";
                }
            }
        }
        EXPECT_GT(inked, 0);
        // Hatch lines are thin, so the gaps must outnumber the inked pixels.
        EXPECT_GT(gaps, inked);
    }
    QImage image = WhiteImage(20, 20);
    {
        CQtDC dc(&image);
        dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 0));
        // The background mode is left at its default here, so the gaps of the cross hatch must be
        // painted with the green background colour.
        dc.SetBkColor(RGB(0, 255, 0));
        CBrush hatch(HS_CROSS, kBlue);
        dc.FillRect(CRect(0, 0, 20, 20), &hatch);
    }
    for (int x = 0; x < 20; ++x)
        EXPECT_NE(PixelAt(image, x, 10), RGB(255, 255, 0)) << "an opaque background fills the gaps";
}

TEST(QtDC, ClipAndCounterClockwiseArcs)
{
    QImage image = WhiteImage(200, 100);
    {
        CQtDC dc(&image);
        dc.IntersectClipRect(10, 10, 50, 50);
        dc.FillSolidRect(0, 0, 100, 100, kRed);
        // Selecting no region removes the clip, so the arcs after it are drawn unclipped.
        dc.SelectClipRgn(nullptr);
        CPen blue(PS_SOLID, 0, kBlue);
        CPen* old = dc.SelectObject(&blue);
        // From the right of the circle to its left, counter-clockwise: the upper half.
        dc.Arc(130, 30, 171, 71, 170, 50, 130, 50);
        // From the left to the right: the lower half, of a smaller circle.
        dc.Arc(140, 40, 161, 61, 140, 50, 160, 50);
        dc.SelectObject(old);
    }
    EXPECT_EQ(PixelAt(image, 9, 9), kWhite);
    EXPECT_EQ(PixelAt(image, 10, 10), kRed);
    EXPECT_EQ(PixelAt(image, 49, 49), kRed);
    EXPECT_EQ(PixelAt(image, 50, 50), kWhite);
    EXPECT_EQ(PixelAt(image, 99, 99), kWhite);
    auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (PixelAt(image, x, y) == kBlue)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(148, 29, 152, 31)) << "top of the large circle";
    EXPECT_FALSE(inked(148, 68, 152, 71)) << "no bottom of the large circle";
    EXPECT_TRUE(inked(148, 59, 152, 61)) << "bottom of the small circle";
    EXPECT_FALSE(inked(148, 39, 152, 41)) << "no top of the small circle";
}

TEST(QtDC, PartOfAnImageAndAPushButton)
{
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.SetPixel(x, y, x < 2 ? (y < 2 ? kRed : kBlue) : (y < 2 ? RGB(0, 255, 0) : kBlack));
    QImage image = WhiteImage(100, 60);
    {
        CQtDC dc(&image);
        // Source (2, 0) is the green quadrant, copied unscaled to 10..11.
        EXPECT_TRUE(dc.BitBlt(10, 10, 2, 2, picture, 2, 0));
        // The blue quadrant at (0, 2) is stretched four times to 20..27 by 10..17, so (28, 18)
        // stays white.
        EXPECT_TRUE(dc.StretchBlt(20, 10, 8, 8, picture, 0, 2, 2, 2));
        EXPECT_TRUE(dc.DrawFrameControl(CRect(50, 10, 90, 30), DFC_BUTTON, DFCS_BUTTONPUSH));
    }
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 11, 11), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 12, 12), kWhite);
    EXPECT_EQ(PixelAt(image, 20, 10), kBlue);
    EXPECT_EQ(PixelAt(image, 27, 17), kBlue);
    EXPECT_EQ(PixelAt(image, 28, 18), kWhite);
    // Raised: light edges at the top left, dark at the bottom right, the face between.
    EXPECT_EQ(PixelAt(image, 70, 20), RGB(240, 240, 240));
    EXPECT_EQ(PixelAt(image, 51, 11), kWhite);
    // The control's rectangle ends exclusively at 90 by 30, so (89, 29) is its last pixel, on the
    // outer dark edge.
    EXPECT_EQ(PixelAt(image, 89, 29), RGB(105, 105, 105));
    EXPECT_EQ(PixelAt(image, 88, 28), RGB(160, 160, 160));
}

TEST(QtDC, PlaysARecordingScaled)
{
    CRecordingDC picture;
    picture.MoveTo(10, 10);
    picture.LineTo(40, 10);
    picture.FillSolidRect(CRect(10, 20, 20, 30), kRed);
    QImage image = WhiteImage(100, 100);
    {
        CQtDC dc(&image);
        // x maps as (x - 10) x 2 and y as (y - 10) x 2.1. The line at y 10 lands on row 0 from 0
        // to 60; the red square 10..20 by 20..30 lands on 0..20 by 21..42.
        picture.Play(dc, CRect(0, 0, 62, 42), picture.GetBounds());
    }
    // Bounds [10,10,41,30] onto [0,0,62,42]: twice as wide, 2.1 times as high.
    EXPECT_EQ(PixelAt(image, 30, 0), kBlack);
    EXPECT_EQ(PixelAt(image, 59, 0), kBlack);
    EXPECT_EQ(PixelAt(image, 30, 1), kWhite);
    EXPECT_EQ(PixelAt(image, 0, 21), kRed);
    EXPECT_EQ(PixelAt(image, 19, 41), kRed);
    EXPECT_EQ(PixelAt(image, 20, 41), kWhite);
}

TEST(QtDC, AGivenPainterIsGivenBackAsItWas)
{
    QImage image = WhiteImage(100, 100);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 50, 100));
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    {
        // The CQtDC draws through the caller's painter, so HORZRES comes from that painter's
        // device, the 100 wide image.
        CQtDC dc(&painter);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 100);
        // The new clip intersects the painter's own clip: red should appear only from x 20 to 49.
        dc.IntersectClipRect(20, 0, 100, 100);
        dc.FillSolidRect(0, 0, 100, 100, kRed);
    }
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.clipRegion(), QRegion(0, 0, 50, 100));
    // The painter is ended before its image is read.
    painter.end();
    EXPECT_EQ(PixelAt(image, 19, 50), kWhite);
    EXPECT_EQ(PixelAt(image, 20, 50), kRed);
    EXPECT_EQ(PixelAt(image, 49, 50), kRed);
    EXPECT_EQ(PixelAt(image, 50, 50), kWhite) << "the painter's own clip still holds";
}

TEST(QtDC, TextAtTheEdgeOfTheDeviceOrClipKeepsItsInk)
{
    // A window of 100 x 100 pixels on a 400 x 400 picture, drawn on its own
    // image with the same text shifted by the window's corner, holds the
    // picture's pixels: text that reaches into the window or its clip only
    // with its edge, turned or not, is drawn; text wholly outside leaves it
    // white. reaches: the case's text puts ink into the window.
    struct Case {
        CPoint at;
        UINT align;
        int escapement;
        bool clip;
        bool reaches;
    };
    // The text is 20 + 20 + 10 + 10 = 60 wide. From 95 it ends at 155, into the window starting at
    // 150 but short of the clip starting at 160; from 105 it reaches 165, into the clip.
    // Right-aligned at 305 it spans 245..305, into the window ending at 250.
    const Case cases[] = {
        {{95, 200}, TA_LEFT | TA_TOP, 0, false, true},        // from the left
        {{200, 135}, TA_LEFT | TA_TOP, 0, false, true},       // from above
        {{305, 200}, TA_RIGHT | TA_TOP, 0, false, true},      // from the right
        {{200, 255}, TA_LEFT | TA_BOTTOM, 0, false, true},    // from below
        {{200, 300}, TA_LEFT | TA_BASELINE, 900, false, true}, // turned up into it
        {{140, 140}, TA_LEFT | TA_BASELINE, -450, false, true}, // turned down into it
        {{105, 200}, TA_LEFT | TA_TOP, 0, true, true},         // into the clip's left edge
        {{20, 20}, TA_LEFT | TA_TOP, 0, false, false},
        {{200, 330}, TA_LEFT | TA_TOP, 900, false, false},
        {{95, 200}, TA_LEFT | TA_TOP, 0, true, false},         // in the window, left of the clip
    };
    const CPoint corner(150, 150);
    const CRect clip(160, 150, 250, 250);
    const LOGFONT base = TestFont(-20, L"ＭＳ ゴシック");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y << " escapement " << c.escapement);
        LOGFONT lf = base;
        lf.lfEscapement = lf.lfOrientation = c.escapement;
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&lf));
        // The same text and clip are drawn twice, once on the whole picture and once shifted by
        // the window's corner, so both images should hold the same pixels.
        const auto draw = [&](QImage& image, CPoint shift) {
            CQtDC dc(&image);
            dc.SetBkMode(TRANSPARENT);
            if (c.clip) {
                CRgn region;
                // The clip is shifted with the text so it covers the same part of the picture on
                // both images.
                region.CreateRectRgn(clip.left - shift.x, clip.top - shift.y, clip.right - shift.x, clip.bottom - shift.y);
                dc.SelectClipRgn(&region);
            }
            CFont* old = dc.SelectObject(&font);
            dc.SetTextAlign(c.align);
            dc.TextOut(c.at.x - shift.x, c.at.y - shift.y, L"節点12");
            dc.SelectObject(old);
        };
        QImage picture = WhiteImage(400, 400);
        draw(picture, CPoint(0, 0));
        QImage window = WhiteImage(100, 100);
        draw(window, corner);
        const QImage expected = picture.copy(corner.x, corner.y, 100, 100);
        EXPECT_EQ(!InkBox(expected).isEmpty(), c.reaches);
        // The comparison is pixel-exact, so text drawn partly or wholly off the 100 by 100 device
        // must leave exactly the same ink as the crop of the full picture.
        EXPECT_TRUE(window == expected);
    }
}
