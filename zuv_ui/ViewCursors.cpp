#include "zuv_ui/ViewCursors.h"

#include "framework/gdi/DCScopes.h"
#include "framework/ui/Resources.h"

#include <mutex>

namespace {

constexpr COLORREF kCursorInk = RGB(0, 0, 0);
constexpr COLORREF kCursorPaper = RGB(255, 255, 255);

// A line in black over a white edge three pixels wide, visible on any
// background.
void CursorLine(CDC& dc, CPoint a, CPoint b)
{
    {
        CPen edge(PS_SOLID, 3, kCursorPaper);
        ScopedSelect<CPen> pen(dc, &edge);
        dc.MoveTo(a);
        dc.LineTo(b);
    }
    CPen ink(PS_SOLID, 1, kCursorInk);
    ScopedSelect<CPen> pen(dc, &ink);
    dc.MoveTo(a);
    dc.LineTo(b);
}

// A polygon filled white with a black outline.
void CursorShape(CDC& dc, const CPoint* points, int count)
{
    CPen ink(PS_SOLID, 1, kCursorInk);
    CBrush paper(kCursorPaper);
    ScopedSelect<CPen> pen(dc, &ink);
    ScopedSelect<CBrush> brush(dc, &paper);
    dc.Polygon(points, count);
}

// A plus of one-pixel black lines about the point.
void CursorPlus(CDC& dc, CPoint centre, int half)
{
    CPen ink(PS_SOLID, 1, kCursorInk);
    ScopedSelect<CPen> pen(dc, &ink);
    dc.MoveTo(centre.x - half, centre.y);
    dc.LineTo(centre.x + half + 1, centre.y);
    dc.MoveTo(centre.x, centre.y - half);
    dc.LineTo(centre.x, centre.y + half + 1);
}

// Four arrows from the centre (15, 15).
void DrawPanCursor(CDC& dc)
{
    CursorLine(dc, CPoint(4, 15), CPoint(26, 15));
    CursorLine(dc, CPoint(15, 4), CPoint(15, 26));
    const CPoint heads[4][3] = {
        {CPoint(15, 1), CPoint(11, 6), CPoint(19, 6)},
        {CPoint(15, 29), CPoint(11, 24), CPoint(19, 24)},
        {CPoint(1, 15), CPoint(6, 11), CPoint(6, 19)},
        {CPoint(29, 15), CPoint(24, 11), CPoint(24, 19)},
    };
    for (const auto& head : heads)
        CursorShape(dc, head, 3);
}

// A magnifier: the lens about (12, 12) with a plus, the handle to the lower
// right.
void DrawZoomCursor(CDC& dc)
{
    {
        CPen edge(PS_SOLID, 6, kCursorPaper);
        ScopedSelect<CPen> pen(dc, &edge);
        dc.MoveTo(18, 18);
        dc.LineTo(28, 28);
    }
    {
        CPen handle(PS_SOLID, 4, kCursorInk);
        ScopedSelect<CPen> pen(dc, &handle);
        dc.MoveTo(18, 18);
        dc.LineTo(28, 28);
    }
    {
        CPen ink(PS_SOLID, 2, kCursorInk);
        CBrush paper(kCursorPaper);
        ScopedSelect<CPen> pen(dc, &ink);
        ScopedSelect<CBrush> brush(dc, &paper);
        dc.Ellipse(3, 3, 22, 22);
    }
    CursorPlus(dc, CPoint(12, 12), 4);
}

// The arrow pointing at (0, 0) with a plus in a box beside its tail.
void DrawCopyCursor(CDC& dc)
{
    const CPoint arrow[7] = {CPoint(0, 0),  CPoint(0, 17),  CPoint(4, 13), CPoint(7, 20),
                             CPoint(10, 19), CPoint(7, 12), CPoint(12, 12)};
    CursorShape(dc, arrow, 7);
    const CPoint box[4] = {CPoint(16, 17), CPoint(28, 17), CPoint(28, 29), CPoint(16, 29)};
    CursorShape(dc, box, 4);
    CursorPlus(dc, CPoint(22, 23), 3);
}

} // namespace

void RegisterViewCursors()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterCursorPicture(kViewPanCursor, {CSize(32, 32), CPoint(15, 15), DrawPanCursor}, IDC_SIZEALL);
        RegisterCursorPicture(kViewZoomCursor, {CSize(32, 32), CPoint(12, 12), DrawZoomCursor}, IDC_CROSS);
        RegisterCursorPicture(kViewCopyCursor, {CSize(32, 32), CPoint(0, 0), DrawCopyCursor}, IDC_ARROW);
    });
}
