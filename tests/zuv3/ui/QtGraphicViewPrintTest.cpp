// The graphic view's printing and copy on Qt's offscreen platform: the
// bundled sample printed to PDF as six tiled diagrams and as the single
// view (read back with pdfinfo and pdftotext), and the copy on the clipboard
// as SVG and PNG of the print range (in render mode the window's pixels).
#include "tests/support/TestPaths.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "framework/qt/QtString.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3App.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

using namespace zuv3ui;

namespace {

// The words of a PDF's text.
QString PdfText(const CString& pdf)
{
    bool ok = false;
    const QString text = RunTool("pdftotext", {"-raw", QString::fromUtf8(pdf.ToUtf8().c_str()), "-"}, &ok);
    EXPECT_TRUE(ok) << "pdftotext";
    // A glyph shared by an ideograph and its radical may read back as the
    // radical: compare compatibility forms, and "長" (of "長期" in the
    // captions) for its radical "⻑", which has none.
    return text.normalized(QString::NormalizationForm_KC).replace(QChar(0x2ED1), QChar(0x9577));
}

void PrintAndCopy(CZUV3App& app, const CString& folder)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc && frame->GraphicPane());
    doc->m_bBackup = FALSE;
    frame->SetActiveView(frame->GraphicPane());
    doc->m_nProgramDataVersion = 374;
    doc->m_ViewPos.m_nScale = 100;
    doc->m_ViewPos.m_rcPrint.SetRectEmpty();

    struct Case {
        const wchar_t* file;
        BOOL single;
        int pages;
    };
    const Case cases[] = {{L"tiles.pdf", FALSE, 2}, {L"single.pdf", TRUE, 1}};
    for (const Case& c : cases) {
        const int32_t items[10] = {0, 10, 20, 31, 33, 35, -1, -1, -1, -1};
        std::copy(std::begin(items), std::end(items), doc->m_PrintItems);
        doc->m_PrintDiv[0] = doc->m_PrintDiv[1] = 2;
        doc->m_bPrintDisplayedOnly = c.single;
        doc->m_nPageOptions = 0x7; // colour, frame lines, title
        PrinterSettings printer;
        printer.outputFile = folder + c.file;
        SetPrinterSettings(printer);
        frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
        const std::string pdf = printer.outputFile.ToUtf8();
        ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
        EXPECT_EQ(PageCount(pdf), c.pages) << pdf;
        const QString text = PdfText(printer.outputFile);
        EXPECT_TRUE(text.contains(QStringLiteral("Version 3.7.4"))) << text.toStdString();
        if (c.single) {
            EXPECT_TRUE(text.contains(QStringLiteral("SCALE : 1 / 100"))) << text.toStdString();
        } else {
            for (int code : items)
                if (code >= 0) {
                    // The caption's words stand in the text (a long caption may wrap).
                    const QString caption =
                        ToQString(doc->m_ViewPos.GetCaption(*doc, code)).normalized(QString::NormalizationForm_KC);
                    const QString head = caption.left(caption.indexOf(QLatin1Char('[')));
                    EXPECT_TRUE(text.contains(head)) << code << " " << head.toStdString();
                }
        }
    }
    SetPrinterSettings(PrinterSettings());

    // The copy: SVG and PNG of the print range at the printer's 600 dpi.
    doc->m_ViewPos.m_rcPrint = CRect(10, 20, 210, 120);
    QGuiApplication::clipboard()->clear();
    frame->OnCommand(ID_EDIT_COPY, CN_COMMAND, nullptr);
    const int dpi = doc->m_ScreenDpi[0] > 0 ? doc->m_ScreenDpi[0] : 96;
    const int dpiY = doc->m_ScreenDpi[1] > 0 ? doc->m_ScreenDpi[1] : 96;
    const int width = MulDiv(210, 600, dpi) - MulDiv(10, 600, dpi);
    const int height = MulDiv(120, 600, dpiY) - MulDiv(20, 600, dpiY);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    const QString svg = QString::fromUtf8(data->data(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(width).arg(height))) << svg.left(600).toStdString();
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(width, height));
    // The picture holds the model's ink on white.
    EXPECT_FALSE(InkBox(image).isEmpty());

    // In render mode the copy is the window's pixels, without SVG.
    doc->m_ViewPos.m_nRendering = 1;
    QGuiApplication::clipboard()->clear();
    frame->OnCommand(ID_EDIT_COPY, CN_COMMAND, nullptr);
    doc->m_ViewPos.m_nRendering = 0;
    CRect client;
    frame->GraphicPane()->GetClientRect(&client);
    const QMimeData* pixels = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(pixels);
    EXPECT_FALSE(pixels->hasFormat(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(pixels->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(pixels->imageData()).size(), QSize(client.Width(), client.Height()));
}

TEST(Zuv3GraphicViewPrint, PrintsToPdfAndCopiesSvgAndPng)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ScriptedMessageBoxes boxes;
    bool ran = false;
    const int code = RunZuv3(*g_backend, {sample}, [&](CZUV3App& app) {
        ran = true;
        // The PDFs stay in the build folder for a reviewer.
        PrintAndCopy(app, CString::FromUtf8(TestPath(ZUV_TEST_OUTPUT_DIR "/zuv3-print-")));
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}

} // namespace
