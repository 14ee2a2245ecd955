// The plane load and result drawings through the Qt device contexts: the
// loads and the moment diagram of the model of PlaneLoadModel.h printed on
// the default printer (a PDF of one page at 600 dpi) with the node numbers
// of the shared number label; the PDF carries the texts, Japanese ones
// included.
#include "tests/zuv2/view/PlaneLoadModel.h"

#include "framework/qt/QtPrinterDC.h"
#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "zuv2/view/PlaneResultDrawing.h"
#include "zuv_view/DrawPrimitives.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

class PlaneLoadQt : public PlaneLoadModel {};

TEST_F(PlaneLoadQt, LoadsAndMomentsPrintOnOnePdfPage)
{
    Build();
    ASSERT_TRUE(Analyse());
    const long live = GdiLiveObjectCount();
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("plane.pdf");
    std::unique_ptr<CQtPrinterDC> printer = GetDefaultPrinterDC();
    ASSERT_TRUE(printer);
    printer->SetOutputFile(CString::FromUtf8(pdf));
    ASSERT_EQ(printer->GetDeviceCaps(LOGPIXELSX), 600);
    ASSERT_GT(printer->StartDoc(L"ZUV2"), 0);
    ASSERT_GT(printer->StartPage(), 0);
    {
        Pass pass(doc, *printer, 600);
        doc.ForEachRecord<CNode>([&](const CNode& n, int i) { DrawNumberLabel(*pass, i + 1, n.m_ptScreen.x, n.m_ptScreen.y); });
        doc.m_ViewPos.SetDisplayMode(10);
        doc.m_ViewPos.m_nOutputLoad = -1;
        DrawPlaneResultsAndLoads(*pass, doc);
        doc.m_ViewPos.SetDisplayMode(35);
        doc.m_ViewPos.m_nOutputLoad = 0;
        DrawPlaneResultsAndLoads(*pass, doc);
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
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(words.contains(QString::number(n))) << n << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("20℃"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("3kN･m"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("+45.00"))) << text.toStdString();
}

} // namespace
