// The plane load and result drawings through the Qt device contexts: the
// loads and the moment diagram of the model of PlaneLoadModel.h printed on
// the default printer (a PDF of one page at 600 dpi) with the node numbers
// of the shared number label; the PDF carries the texts, Japanese ones
// included.
#include "tests/zuv2/view/PlaneLoadModel.h"

#include "tests/framework/qt/QtPdfPrint.h"
#include "zuv2/view/PlaneResultDrawing.h"
#include "zuv_view/DrawPrimitives.h"

#include <gtest/gtest.h>

namespace {

using namespace zuv2;

class PlaneLoadQt : public PlaneLoadModel {};

TEST_F(PlaneLoadQt, LoadsAndMomentsPrintOnOnePdfPage)
{
    Build();
    ASSERT_TRUE(Analyse());
    const long live = GdiLiveObjectCount();
    const PrintedPdf pdf = PrintOnePdfPage(L"ZUV2", [&](CQtPrinterDC& printer, const CRect&) {
        Pass pass(doc, printer, 600);
        doc.ForEachRecord<CNode>([&](const CNode& n, int i) { DrawNumberLabel(*pass, i + 1, n.m_ptScreen.x, n.m_ptScreen.y); });
        doc.m_ViewPos.SetDisplayMode(10);
        doc.m_ViewPos.m_nOutputLoad = -1;
        DrawPlaneResultsAndLoads(*pass, doc);
        doc.m_ViewPos.SetDisplayMode(35);
        doc.m_ViewPos.m_nOutputLoad = 0;
        DrawPlaneResultsAndLoads(*pass, doc);
    });
    EXPECT_EQ(GdiLiveObjectCount(), live);
    EXPECT_TRUE(boxes.Texts().empty());

    EXPECT_EQ(pdf.pages, 1);
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(pdf.HasWord(QString::number(n))) << n << "\n" << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("20℃")) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("3kN･m")) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("+45.00")) << pdf.text.toStdString();
}

} // namespace
