#include "framework/gdi/RecordingDC.h"
#include "framework/qt/QtDC.h"
#include "framework/qt/QtPrinterDC.h"

#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"

#include <QImage>
#include <QPageSize>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A picture as the view draws it on a 96 dpi screen: a member line one inch
// long, a node square, a node number and a label.
void DrawPicture(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    CPen member(PS_GEOMETRIC | PS_ENDCAP_FLAT, 2, black);
    CPen* oldPen = dc.SelectObject(&member);
    dc.MoveTo(96, 96);
    dc.LineTo(192, 96);
    dc.SelectObject(oldPen);
    CGdiObject* oldBrush = dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(188, 92, 197, 101);
    dc.SelectObject(oldBrush);
    CFont font;
    LOGFONT lf;
    lf.lfHeight = 90;
    lf.SetFaceName(L"ＭＳ 明朝");
    font.CreatePointFontIndirect(&lf, &dc);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(96, 90, L" 1200");
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(144, 110, L"節点");
    dc.SelectObject(oldFont);
}

} // namespace

TEST(QtPrinterDC, DefaultPrinterIsAPdfPrinterAt600Dpi)
{
    std::unique_ptr<CQtPrinterDC> dc = GetDefaultPrinterDC();
    ASSERT_TRUE(dc);
    EXPECT_TRUE(dc->IsPrinting());
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 600);
    // A4 as PDF pages hold it (595 by 842 points) at 600 dpi, printable to the edges.
    EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALWIDTH), 595 * 600 / 72.0, 1);
    EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALHEIGHT), 842 * 600 / 72.0, 1);
    EXPECT_EQ(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(PHYSICALWIDTH));
    EXPECT_EQ(dc->GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc->GetDeviceCaps(HORZSIZE), 210);
    // Without a file it informs but does not print.
    EXPECT_FALSE(dc->IsActive());
    EXPECT_EQ(dc->StartDoc(L"ZUV3"), SP_ERROR);
    EXPECT_EQ(dc->StartPage(), SP_ERROR);
    dc->MoveTo(0, 0);
    EXPECT_TRUE(dc->LineTo(100, 100)) << "drawing without a document draws nothing and fails nothing";

    // A page layout with margins: the printable area lies inside the page
    // (PDF pages hold the margins in whole points, 600 / 72 device units).
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 10, 5, 10),
                             QPageLayout::Millimeter);
    CQtPrinterDC margins(CString(), 600, layout);
    const int x = margins.GetDeviceCaps(PHYSICALOFFSETX), y = margins.GetDeviceCaps(PHYSICALOFFSETY);
    EXPECT_NEAR(x, 5 * 600 / 25.4, 600 / 72.0);
    EXPECT_NEAR(y, 10 * 600 / 25.4, 600 / 72.0);
    EXPECT_NEAR(margins.GetDeviceCaps(HORZRES), margins.GetDeviceCaps(PHYSICALWIDTH) - 2 * x, 1);
    EXPECT_NEAR(margins.GetDeviceCaps(VERTRES), margins.GetDeviceCaps(PHYSICALHEIGHT) - 2 * y, 1);
    EXPECT_GT(margins.GetDeviceCaps(PHYSICALWIDTH), margins.GetDeviceCaps(PHYSICALHEIGHT));
}

TEST(QtPrinterDC, PrintsOnePageAt600DpiWithTheScreenGeometry)
{
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("view.pdf");

    // The picture drawn at 96 dpi, played on the printer at the same size on paper.
    CRecordingDC screen;
    DrawPicture(screen);
    {
        CQtPrinterDC printer(CString::FromUtf8(pdf));
        ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
        ASSERT_GT(printer.StartDoc(L"ZUV3"), 0);
        ASSERT_GT(printer.StartPage(), 0);
        screen.Play(printer, CRect(0, 0, 1250, 1250), CRect(0, 0, 200, 200));
        EXPECT_GT(printer.EndPage(), 0);
        EXPECT_GT(printer.EndDoc(), 0);
    }
    EXPECT_EQ(PageCount(pdf), 1);

    bool ok = false;
    const QString text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"}, &ok);
    EXPECT_TRUE(text.contains(QString::fromUtf8("節点"))) << text.toStdString();
    EXPECT_TRUE(text.contains("1200")) << text.toStdString();

    // The page rendered at 600 dpi: the member runs from 96 x 6.25 = 600 to
    // 1200, on the row 600, 12.5 device units thick.
    const std::string png = dir.Path("page");
    RunTool("pdftoppm", {"-r", "600", "-gray", "-png", "-x", "0", "-y", "0", "-W", "1400", "-H", "900", "-singlefile",
                         QString::fromStdString(pdf), QString::fromStdString(png)},
            &ok);
    ASSERT_TRUE(ok);
    QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    int top = -1, bottom = -1;
    for (int y = 560; y < 640; ++y) {
        if (dark(900, y)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    EXPECT_NEAR((top + bottom + 1) / 2.0, 600, 1.0);
    EXPECT_NEAR(bottom + 1 - top, 12.5, 1.0);
    int left = -1;
    for (int x = 560; x < 640 && left < 0; ++x) {
        if (dark(x, 600))
            left = x;
    }
    EXPECT_NEAR(left, 600, 1);
    // The node square from 188 x 6.25 = 1175 to 197 x 6.25 = 1231.
    EXPECT_TRUE(dark(1200, 600));
    EXPECT_TRUE(dark(1228, 580));
    EXPECT_FALSE(dark(1236, 580));
}

TEST(QtPrinterDC, PagesFollowEndPageAndAnAbortedDocumentLeavesNoFile)
{
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("tiles.pdf");
    {
        CQtPrinterDC printer;
        printer.SetOutputFile(CString::FromUtf8(pdf));
        ASSERT_GT(printer.StartDoc(L"ZUV3"), 0);
        for (int page = 0; page < 2; ++page) {
            ASSERT_GT(printer.StartPage(), 0);
            DrawPicture(printer);
            ASSERT_GT(printer.EndPage(), 0);
        }
        ASSERT_GT(printer.EndDoc(), 0);
    }
    EXPECT_EQ(PageCount(pdf), 2);

    const std::string aborted = dir.Path("aborted.pdf");
    CQtPrinterDC printer(CString::FromUtf8(aborted));
    ASSERT_GT(printer.StartDoc(L"ZUV3"), 0);
    DrawPicture(printer);
    EXPECT_GT(printer.AbortDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(aborted));

    CQtPrinterDC unwritable(CString::FromUtf8(dir.Path("no-such-folder/x.pdf")));
    EXPECT_EQ(unwritable.StartDoc(L"ZUV3"), SP_ERROR);
}

// "EQX+WMAX" in the mincho face, as drawn and as condensed to half its
// width (lfWidth a quarter of the height), on the screen's image and on a
// PDF page: the condensed text's ink is about half as wide and within the
// extent the device context measures for it.
TEST(QtPrinterDC, ACondensedFontDrawsNarrowerOnScreenAndInThePdf)
{
    const wchar_t* const text = L"EQX+WMAX";
    constexpr int kHeight = 120; // device units: 20 pixels at 96 dpi
    // Draws the text at (0, 0) and condensed at (0, 2 * height); the
    // extents the device context measures for both.
    auto draw = [&](CDC& dc, int natural[2]) {
        dc.SetBkMode(TRANSPARENT);
        for (int condensed = 0; condensed < 2; ++condensed) {
            LOGFONT lf;
            lf.lfHeight = -kHeight;
            lf.lfWidth = condensed ? kHeight / 4 : 0;
            lf.SetFaceName(L"ＭＳ 明朝");
            CFont font;
            font.CreateFontIndirect(&lf);
            CFont* old = dc.SelectObject(&font);
            natural[condensed] = dc.GetTextExtent(text).cx;
            dc.TextOut(0, condensed * 2 * kHeight, text);
            dc.SelectObject(old);
        }
    };
    // The ink widths of the two rows of a rendered page.
    auto inkWidths = [&](const QImage& page, int widths[2]) {
        for (int row = 0; row < 2; ++row) {
            const QImage band = page.copy(0, row * 2 * kHeight, page.width(), 2 * kHeight);
            const QRect ink = InkBox(band.convertToFormat(QImage::Format_RGB32));
            widths[row] = ink.isEmpty() ? 0 : ink.right() + 1;
        }
    };

    int extents[2] = {}, ink[2] = {};
    QImage screen = WhiteImage(2000, 4 * kHeight);
    {
        CQtDC dc(&screen);
        draw(dc, extents);
    }
    inkWidths(screen, ink);
    SCOPED_TRACE("screen");
    EXPECT_LT(extents[1] * 10, extents[0] * 6) << "measured condensed";
    EXPECT_LT(ink[1] * 10, ink[0] * 6) << "drawn condensed";
    EXPECT_LE(ink[1], extents[1] + 2);

    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("condensed.pdf");
    int printed[2] = {};
    {
        CQtPrinterDC printer(CString::FromUtf8(pdf));
        ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
        ASSERT_GT(printer.StartDoc(L"ZUV2"), 0);
        ASSERT_GT(printer.StartPage(), 0);
        draw(printer, printed);
        EXPECT_GT(printer.EndPage(), 0);
        EXPECT_GT(printer.EndDoc(), 0);
    }
    bool ok = false;
    const std::string png = dir.Path("page");
    RunTool("pdftoppm", {"-r", "600", "-gray", "-png", "-x", "0", "-y", "0", "-W", "2000", "-H",
                         QString::number(4 * kHeight), "-singlefile", QString::fromStdString(pdf),
                         QString::fromStdString(png)},
            &ok);
    ASSERT_TRUE(ok);
    QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    inkWidths(page, ink);
    SCOPED_TRACE("PDF");
    EXPECT_LT(printed[1] * 10, printed[0] * 6) << "measured condensed";
    EXPECT_LT(ink[1] * 10, ink[0] * 6) << "printed condensed";
    EXPECT_LE(ink[1], printed[1] + 6);
}
