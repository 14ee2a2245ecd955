// The reference plane model drawn through the Qt printer device context
// into a PDF of one page, as when printing: the frame, its loads and the
// moments of "SS"; the node numbers, the label's Japanese text and the
// simple beam's mid-span moment stand in the PDF as text.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/PlaneReferenceModel.h"

#include "tests/framework/qt/QtPdfPrint.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneFrameDrawing.h"
#include "zuv2/view/PlaneResultDrawing.h"

#include <gtest/gtest.h>

namespace {

class PlaneQt : public DocumentFixture {};

TEST_F(PlaneQt, TheFrameLoadsAndMomentsOnOnePdfPage)
{
    ScriptedMessageBoxes boxes;
    planeref::BuildPlaneReference(doc);
    ASSERT_TRUE(planeref::AnalysePlaneReference(doc));
    doc.m_ViewPos.SetDisplayMode(0);
    const long live = GdiLiveObjectCount();

    const PrintedPdf pdf = PrintOnePdfPage(L"ZUV2", [&](CQtPrinterDC& printer, const CRect& page) {
        zuv2::PlaneDrawingPass ctx(doc, printer, page);
        EXPECT_TRUE(ctx.IsPrinting());
        zuv2::DrawPlaneFrame(ctx);
        // The loads and the moments of "SS" over the frame.
        doc.m_ViewPos.SetDisplayMode(10);
        zuv2::DrawPlaneResultsAndLoads(ctx, doc);
        doc.m_ViewPos.SetDisplayMode(35);
        doc.m_ViewPos.m_nOutputLoad = planeref::kCombSS;
        zuv2::DrawPlaneResultsAndLoads(ctx, doc);
    });
    EXPECT_EQ(GdiLiveObjectCount(), live);
    EXPECT_TRUE(boxes.Texts().empty());

    EXPECT_EQ(pdf.pages, 1);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(pdf.HasWord(QString::number(n))) << n << "\n" << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("通り芯")) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("G1(SN400)")) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("10kN")) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.HasText("+90.00")) << pdf.text.toStdString();
}

} // namespace
