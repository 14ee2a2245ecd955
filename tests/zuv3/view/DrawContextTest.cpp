// The draw context of ZUV3 reads the view state the document holds and
// writes nothing into it; the view's drawing pass sets that state first.
#include "ViewTestSupport.h"

namespace {

class DrawContextState : public DrawingTest {};

} // namespace

TEST_F(DrawContextState, MakingAContextLeavesTheDocumentAsItWas)
{
    Node(0, 0, 0);
    Node(600, 0, 0);
    FrontView();
    doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 96;
    doc.m_rcVisible = CRect(0, 0, 400, 300);
    doc.m_bPrinting = TRUE;
    doc.m_nPageOptions = 0; // no colour printing
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
    const CPoint screen = doc.GetRecord<CNode>(1)->m_ptScreen;

    CRecordingDC paper(600, 600);
    {
        DrawContext ctx(doc, paper);
        // The context takes the document's state...
        EXPECT_EQ(ctx.Visible(), CRect(0, 0, 400, 300));
        EXPECT_TRUE(ctx.IsPrinting());
        EXPECT_TRUE(ctx.IsMonochrome());
        EXPECT_EQ(ctx.DpiX(), 600);
    }
    // ...and changes none of it.
    EXPECT_EQ(doc.m_OutputDpi[0], 96);
    EXPECT_EQ(doc.m_rcVisible, CRect(0, 0, 400, 300));
    EXPECT_EQ(doc.m_bPrinting, TRUE);
    EXPECT_EQ(doc.GetRecord<CNode>(1)->m_ptScreen, screen);

    // The view's pass sets the state for its device before it draws.
    {
        DrawingPass pass(doc, paper, CRect(800, 600, 0, 0), false);
        EXPECT_EQ(doc.m_OutputDpi[0], 600);
        EXPECT_EQ(doc.m_rcVisible, CRect(0, 0, 800, 600));
        EXPECT_EQ(doc.m_bPrinting, FALSE);
        EXPECT_EQ(pass.Visible(), doc.m_rcVisible);
        EXPECT_FALSE(pass.IsMonochrome());
        EXPECT_EQ(doc.GetRecord<CNode>(1)->m_ptScreen, pass.Project(60000, 0, 0));
    }
}
