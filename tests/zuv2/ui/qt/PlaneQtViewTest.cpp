// The plane graphic view in a frame of the Qt backend on the offscreen
// platform: a real click selects a member and Page Down zooms in; the view
// prints to PDF through the Qt printer (read back with pdfinfo and
// pdftotext: the scale line of an unshrunk single view, the tiles'
// captions) and copies its picture to the clipboard as SVG and PNG. The
// PDFs stay in the build folder for a reviewer.
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/qt/QtString.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resources.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/zuv2/ui/PlaneViewFrame.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_ui/ViewCursors.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

// Resource id under which SetUp registers the menu and then loads the plane view frame, so both
// calls must use the same value.
constexpr UINT kPlaneQtFrame = 128;

// Each test gets a document with two nodes 100000 apart joined by one member, shown in a frame
// moved to 800 by 600 on the Qt backend.
class PlaneQtView : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The click test starts from scale 100, and one Page Down takes it to 90.
        doc.m_ViewPos.m_nScale = 100;
        doc.m_ViewPos.m_ptOrigin = CPoint(-150, 1000);
        doc.m_bShowGrid = FALSE;
        // The printed title shows this number as "Version 3.7.4", which the print test looks for
        // in both PDFs.
        doc.m_nProgramDataVersion = 374;
        Node(0, 0);
        Node(100000, 0);
        Memb(0, 1);
        // A one-item menu holding the zoom entry, with Page Down in its text, is registered under
        // the frame's id before the frame is loaded.
        RegisterMenu(kPlaneQtFrame, {MenuPopup(L"表示(&V)", {MenuItem(L"拡大\tPage Down", 32988)})});
        ASSERT_TRUE(LoadPlaneViewFrame(frame, kPlaneQtFrame, target, doc, view));
        frame.MoveWindow(CRect(0, 0, 800, 600));
        // Lets the move and the first layout take place before a test grabs or clicks the
        // viewport.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        // Runs the events the destroyed frame left queued before the document fixture tears down.
        QApplication::processEvents();
        DocumentFixture::TearDown();
    }
    // The Qt widget behind the view, which the tests click, send keys to and grab.
    QWidget* Viewport() const { return QtUiBackend::WidgetOf(view); }
    // Gets the PDF's text from pdftotext, which writes it to standard output in raw order; NFKC
    // turns full-width characters into their ASCII forms so the checks can compare against plain
    // literals.
    QString PdfText(const CString& pdf)
    {
        bool ok = false;
        const QString text = RunTool("pdftotext", {"-raw", ToQString(pdf), "-"}, &ok);
        EXPECT_TRUE(ok) << "pdftotext";
        return text.normalized(QString::NormalizationForm_KC);
    }

    // LoadPlaneViewFrame fills target, frame and view in SetUp; view stays null until then.
    CDocument target;
    CFrameWnd frame;
    CZUV2View* view = nullptr;
};

TEST_F(PlaneQtView, AClickSelectsAMemberAndPageDownZoomsIn)
{
    QWidget* viewport = Viewport();
    ASSERT_NE(viewport, nullptr);
    viewport->grab(); // a paint gives the nodes their screen points
    const CPoint a = doc.PeekRecord<CNode>(0)->m_ptScreen, b = doc.PeekRecord<CNode>(1)->m_ptScreen;
    // In mouse mode 1 a click picks a member. The point lies midway between the two nodes' screen
    // points and one pixel below them, so it lands on the beam.
    doc.m_nMouseMode = 1;
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint((a.x + b.x) / 2, a.y + 1));
    EXPECT_TRUE(doc.PeekRecord<CMemb>(0)->IsSelected());
    EXPECT_NE(doc.m_nSelMemb, 0);
    QTest::keyClick(viewport, Qt::Key_PageDown);
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 90);
    const QImage shown = viewport->grab().toImage();
    EXPECT_FALSE(InkBox(shown).isEmpty()) << "the beam is drawn";
    // The picture stays in the build folder for a reviewer.
    EXPECT_TRUE(shown.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv2-view.png"))));
}

TEST_F(PlaneQtView, TheZoomWindowAndThePanShowTheProgramsDrawnCursors)
{
    QWidget* viewport = Viewport();
    ASSERT_NE(viewport, nullptr);
    // Mode 0 shows Qt's cross cursor, while mode 2 shows the program's own 32 by 32 bitmap lens
    // with its hot spot at 12,12.
    doc.m_nMouseMode = 0;
    QTest::mouseMove(viewport, QPoint(400, 300));
    EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);

    doc.m_nMouseMode = 2;
    QTest::mouseMove(viewport, QPoint(410, 300));
    const QCursor zoom = viewport->cursor();
    ASSERT_EQ(zoom.shape(), Qt::BitmapCursor);
    EXPECT_EQ(zoom.hotSpot(), QPoint(12, 12)) << "the lens' centre";
    const QImage lens = zoom.pixmap().toImage();
    ASSERT_EQ(lens.size(), QSize(32, 32));
    // The top-right corner of the lens must be fully transparent, and the hot-spot pixel must be
    // opaque black.
    EXPECT_EQ(qAlpha(lens.pixel(31, 0)), 0) << "transparent beside the magnifier";
    EXPECT_EQ(lens.pixel(12, 12) & 0xFFFFFF, 0u) << "the plus at the hot spot is black";
    EXPECT_EQ(qAlpha(lens.pixel(12, 12)), 255);
    EXPECT_TRUE(lens.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv2-cursor-zoom.png"))));

    // The middle button pans under the pan cursor and gives the zoom cursor
    // back when it comes up.
    QTest::mousePress(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(410, 300));
    const QCursor pan = viewport->cursor();
    ASSERT_EQ(pan.shape(), Qt::BitmapCursor);
    // The pan cursor's hot spot is at 15,15. After the release at 430,300 the hot spot is back at
    // 12,12, which is the zoom cursor's.
    EXPECT_EQ(pan.hotSpot(), QPoint(15, 15));
    EXPECT_TRUE(
        pan.pixmap().toImage().save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv2-cursor-pan.png"))));
    QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, QPoint(430, 300));
    EXPECT_EQ(viewport->cursor().hotSpot(), QPoint(12, 12));
}

TEST_F(PlaneQtView, PrintsToPdfAndCopiesSvgAndPng)
{
    const CString stem = CString::FromUtf8(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv2-print-"));
    // The tile check looks only for the captions of the positive codes; it skips 0 and the
    // trailing -1 entries.
    const int32_t modes[10] = {0, 31, 33, 35, 50, -1, -1, -1, -1, -1};
    std::copy(std::begin(modes), std::end(modes), doc.m_PrintModes);
    doc.m_PrintDiv[0] = doc.m_PrintDiv[1] = 2;
    doc.m_nPrintFlags = 0x2 | 0x4 | 0x8; // colour, frame lines, title
    doc.AddComb(L"G", 0, 1.0);
    doc.m_ViewPos.m_nOutputLoad = 0;
    // Each case prints one file: the tiled print is expected on two pages and the single view on
    // one.
    const struct {
        const wchar_t* file;
        BOOL single;
        int pages;
    } cases[] = {{L"tiles.pdf", FALSE, 2}, {L"single.pdf", TRUE, 1}};
    for (const auto& c : cases) {
        doc.m_bSingleViewPrint = c.single;
        PrinterSettings printer;
        printer.outputFile = stem + c.file;
        SetPrinterSettings(printer);
        view->OnFilePrintDirect();
        const std::string pdf = printer.outputFile.ToUtf8();
        EXPECT_EQ(PageCount(pdf), c.pages) << pdf;
        const QString text = PdfText(printer.outputFile);
        EXPECT_TRUE(text.contains(QStringLiteral("Version 3.7.4"))) << text.toStdString();
        if (c.single) {
            // Only the single print is checked for the scale line; the tiled print is checked for
            // its captions instead.
            EXPECT_TRUE(text.contains(QStringLiteral("SCALE : 1 / 100"))) << text.toStdString();
        } else {
            for (int code : modes)
                if (code > 0) {
                    // The caption is normalised the same way as the PDF text, and the combination
                    // name G added above is removed; only its first four characters need to appear
                    // in the text.
                    const QString caption = ToQString(doc.m_ViewPos.GetCaption(doc, code))
                                                .normalized(QString::NormalizationForm_KC)
                                                .remove(QLatin1Char('G'));
                    EXPECT_TRUE(text.contains(caption.left(4))) << code << " " << caption.toStdString();
                }
        }
    }
    // Puts the default printer settings back once both files are written.
    SetPrinterSettings(PrinterSettings());

    // Clearing the clipboard first means the formats checked below can only come from OnEditCopy.
    QGuiApplication::clipboard()->clear();
    view->OnEditCopy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("image/svg+xml"))).contains(QStringLiteral("<svg")));
    ASSERT_TRUE(data->hasImage());
    // The PNG copy must hold some drawn pixels, as the on-screen picture did.
    EXPECT_FALSE(InkBox(qvariant_cast<QImage>(data->imageData())).isEmpty());
}

} // namespace
