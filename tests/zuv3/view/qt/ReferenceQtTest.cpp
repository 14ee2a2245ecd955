// The reference model drawn through the Qt device contexts: into an image
// at 96 dpi as on the screen, and onto the default printer (a PDF at 600
// dpi) as when printing. The same drawing code places everything at the
// same place of the paper on both, and the PDF carries the texts.
#include "view/ReferenceModel.h"

#include "framework/qt/QtDC.h"
#include "framework/qt/QtPrinterDC.h"
#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/ModelLayers.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ReferenceQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reference::BuildAndAnalyse(doc));
        boxes.Clear();
        live = GdiLiveObjectCount();
        faults = GdiSelectionFaultCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(GdiLiveObjectCount(), live);
        EXPECT_EQ(GdiSelectionFaultCount(), faults);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // The screen points of every node after the last pass.
    std::vector<CPoint> NodePoints()
    {
        std::vector<CPoint> p;
        doc.ForEachRecord<CNode>([&](CNode& n, int) { p.push_back(n.m_ptScreen); });
        return p;
    }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    long live = 0, faults = 0;
};

} // namespace

TEST_F(ReferenceQt, ImageAt96DpiAndPdfAt600DpiPlaceTheModelAlike)
{
    doc.m_ViewPos.SetDisplayMode(0);

    // The screen: an image of 800 x 600 at 96 dpi.
    QImage image = WhiteImage(800, 600);
    std::vector<CPoint> screen;
    {
        CQtDC dc(&image);
        ASSERT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        DrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawModel(ctx);
        screen = NodePoints();
    }
    // Every node is marked where the pass put it (a filled square).
    for (const CPoint& p : screen)
        EXPECT_LT(qGray(image.pixel(p.x, p.y)), 128) << p.x << "," << p.y;

    // The default printer: a PDF of one page at 600 dpi.
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string pdf = dir.Path("reference.pdf");
    std::unique_ptr<CQtPrinterDC> printer = GetDefaultPrinterDC();
    ASSERT_TRUE(printer);
    printer->SetOutputFile(CString::FromUtf8(pdf));
    ASSERT_EQ(printer->GetDeviceCaps(LOGPIXELSX), 600);
    ASSERT_GT(printer->StartDoc(L"ZUV3"), 0);
    ASSERT_GT(printer->StartPage(), 0);
    std::vector<CPoint> paper;
    {
        const CRect page(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES));
        DrawingPass ctx(doc, *printer, page);
        EXPECT_TRUE(ctx.IsPrinting());
        DrawModel(ctx);
        paper = NodePoints();
    }
    ASSERT_GT(printer->EndPage(), 0);
    ASSERT_GT(printer->EndDoc(), 0);
    printer.reset();

    // The member ends (the nodes) scale by 600 / 96 within a pixel of the
    // screen.
    ASSERT_EQ(paper.size(), screen.size());
    for (size_t k = 0; k < screen.size(); ++k) {
        EXPECT_NEAR(paper[k].x / 6.25, screen[k].x, 1.0) << k;
        EXPECT_NEAR(paper[k].y / 6.25, screen[k].y, 1.0) << k;
    }

    EXPECT_EQ(PageCount(pdf), 1);
    bool ok = false;
    const QString text = RunTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}, &ok);
    ASSERT_TRUE(ok);
    // Each node number stands as a word of its own (" 1" to " 12").
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(words.contains(QString::number(n))) << n << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("参照モデル"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("通り芯"))) << text.toStdString();
}

TEST_F(ReferenceQt, ResultDiagramsOnTheImage)
{
    // The moment diagram of the simple beam of case "SS" stands below the
    // beam's middle on the image, where the recording puts it.
    doc.m_ViewPos.SetDisplayMode(35);
    doc.m_ViewPos.m_nOutputLoad = reference::kSimpleCase;
    doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] &= ~((1 << 9) | (1 << 10));
    QImage image = WhiteImage(800, 600);
    CPoint mid;
    double ordinate = 0;
    {
        CQtDC dc(&image);
        DrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawModel(ctx);
        const CMemb& beam = *doc.m_MembArray[reference::kSimpleBeam];
        const CPoint pi = doc.m_NodeArray[beam.m_nNodeI]->m_ptScreen, pj = doc.m_NodeArray[beam.m_nNodeJ]->m_ptScreen;
        mid = CPoint((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
        ordinate = 76 * 9000 / doc.m_ZUV.m_dMaxStrs[2];
    }
    // The stress pen (pen 7: blue) at the diagram's peak.
    const int y = mid.y + static_cast<int>(ordinate);
    bool blue = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb p = image.pixel(mid.x + dx, y + dy);
            blue = blue || (qBlue(p) > 200 && qRed(p) < 100);
        }
    EXPECT_TRUE(blue) << mid.x << "," << y;
}
