// The reference plane model drawn through the Qt printer device context
// into a PDF of one page, as when printing: the node numbers and the label's
// Japanese text stand in the PDF as text.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/PlaneReferenceModel.h"

#include "framework/qt/QtPrinterDC.h"
#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneFrameDrawing.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class PlaneQt : public DocumentFixture {};

TEST_F(PlaneQt, TheFrameOnOnePdfPage)
{
    ScriptedMessageBoxes boxes;
    planeref::BuildPlaneReference(doc);
    ASSERT_TRUE(planeref::AnalysePlaneReference(doc));
    doc.m_ViewPos.SetDisplayMode(0);
    const long live = GdiLiveObjectCount();

    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("plane.pdf");
    std::unique_ptr<CQtPrinterDC> printer = GetDefaultPrinterDC();
    ASSERT_TRUE(printer);
    printer->SetOutputFile(CString::FromUtf8(pdf));
    ASSERT_GT(printer->StartDoc(L"ZUV2"), 0);
    ASSERT_GT(printer->StartPage(), 0);
    {
        const CRect page(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES));
        zuv2::PlaneDrawingPass ctx(doc, *printer, page);
        EXPECT_TRUE(ctx.IsPrinting());
        zuv2::DrawPlaneFrame(ctx);
    }
    ASSERT_GT(printer->EndPage(), 0);
    ASSERT_GT(printer->EndDoc(), 0);
    printer.reset();
    EXPECT_EQ(GdiLiveObjectCount(), live);
    EXPECT_TRUE(boxes.Texts().empty());

    EXPECT_EQ(PageCount(pdf), 1);
    bool ok = false;
    const QString text = RunTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}, &ok);
    ASSERT_TRUE(ok);
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(words.contains(QString::number(n))) << n << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("通り芯"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("G1(SN400)"))) << text.toStdString();
}

} // namespace
