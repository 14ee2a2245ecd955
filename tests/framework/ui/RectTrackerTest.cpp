// The rectangle tracker: handles of size 5 outside the rectangle, what lies
// under a point with the cursor it gets, drags that move or resize the
// rectangle (normalised when an edge is dragged across the other), and its
// picture.
#include "framework/gdi/RecordingDC.h"
#include "framework/ui/RectTracker.h"
#include "framework/ui/UiTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(RectTracker, HandlesLieOutsideAndGiveTheirCursors)
{
    const CRectTracker t(CRect(100, 100, 200, 150), CRectTracker::resizeOutside, 5);
    CRect trueRect;
    t.GetTrueRect(&trueRect);
    EXPECT_EQ(trueRect, CRect(95, 95, 205, 155));
    const struct {
        CPoint p;
        int hit;
        UINT cursor;
    } cases[] = {
        {CPoint(96, 96), CRectTracker::hitTopLeft, IDC_SIZENWSE},
        {CPoint(203, 96), CRectTracker::hitTopRight, IDC_SIZENESW},
        {CPoint(203, 153), CRectTracker::hitBottomRight, IDC_SIZENWSE},
        {CPoint(96, 153), CRectTracker::hitBottomLeft, IDC_SIZENESW},
        {CPoint(149, 96), CRectTracker::hitTop, IDC_SIZENS},
        {CPoint(149, 153), CRectTracker::hitBottom, IDC_SIZENS},
        {CPoint(96, 124), CRectTracker::hitLeft, IDC_SIZEWE},
        {CPoint(203, 124), CRectTracker::hitRight, IDC_SIZEWE},
        {CPoint(150, 120), CRectTracker::hitMiddle, IDC_SIZEALL},
        {CPoint(120, 97), CRectTracker::hitNothing, 0}, // between two handles, outside
        {CPoint(300, 300), CRectTracker::hitNothing, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.HitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(CRectTracker::CursorOf(c.hit), c.cursor);
    }
}

TEST(RectTracker, DragsMoveOrResizeAndNormalise)
{
    const struct {
        CPoint from, to;
        CRect expect;
        bool changed;
    } drags[] = {
        {CPoint(150, 120), CPoint(160, 110), CRect(110, 90, 210, 140), true},
        {CPoint(203, 153), CPoint(253, 173), CRect(100, 100, 250, 170), true},
        {CPoint(149, 96), CPoint(149, 86), CRect(100, 90, 200, 150), true},
        // The left edge dragged across the right one.
        {CPoint(96, 124), CPoint(296, 124), CRect(200, 100, 300, 150), true},
        {CPoint(150, 120), CPoint(150, 120), CRect(100, 100, 200, 150), false},
        {CPoint(300, 300), CPoint(350, 350), CRect(100, 100, 200, 150), false},
    };
    for (const auto& d : drags) {
        CRectTracker t(CRect(100, 100, 200, 150), CRectTracker::resizeOutside, 5);
        t.BeginDrag(d.from);
        t.DragTo(CPoint((d.from.x + d.to.x) / 2, d.from.y));
        t.DragTo(d.to);
        EXPECT_EQ(t.EndDrag(), d.changed);
        EXPECT_EQ(t.m_rect, d.expect);
        EXPECT_FALSE(t.IsDragging());
    }
}

TEST(RectTracker, DrawsADottedOutlineAndEightHandles)
{
    CRecordingDC dc(96, 96);
    const long live = GdiLiveObjectCount();
    CRectTracker(CRect(100, 100, 200, 150), CRectTracker::resizeOutside, 5).Draw(&dc);
    int outlines = 0, handles = 0;
    for (const CRecordingDC::Record& r : dc.GetRecords()) {
        if (r.op == CRecordingDC::Op::Rectangle) {
            ++outlines;
            EXPECT_EQ(r.rect, CRect(100, 100, 200, 150));
            EXPECT_EQ(r.state.pen.style, PS_DOT);
        }
        if (r.op == CRecordingDC::Op::FillSolidRect) {
            ++handles;
            EXPECT_EQ(r.rect.Width(), 5);
            EXPECT_TRUE(r.rect.right <= 100 || r.rect.left >= 200 || r.rect.bottom <= 100 || r.rect.top >= 150)
                << "outside";
        }
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(handles, 8);
    EXPECT_EQ(GdiLiveObjectCount(), live);
}

} // namespace
