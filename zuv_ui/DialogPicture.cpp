/*
 * Draws the small explanatory pictures of the load, spring and support dialogs with GDI at run
 * time. CPictureArea is a child window laid one unit inside a frame control of a dialog; on each
 * paint it clears to white and calls its stored drawing function with its client rectangle. The
 * free drawing functions scale every coordinate from the rectangle they are given. They select
 * pens and brushes through the scoped PenAndBrush, which restores the previous pen and brush when
 * it leaves scope. Arrow, Support and LoadOutline are the shared building blocks of the
 * member-load shapes and axes.
 */
#include "zuv_ui/DialogPicture.h"

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/Dialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kMemberColour = RGB(0, 0, 0);
constexpr COLORREF kLoadColour = RGB(200, 0, 0);
constexpr COLORREF kAxisColour = RGB(0, 0, 160);

// Selects a pen and a brush for the scope, the previous ones back after.
class PenAndBrush {
public:
    // Members are initialised in declaration order, so m_pen and m_brush exist before they are
    // selected, and the objects they displace are captured as m_oldPen and m_oldBrush.
    PenAndBrush(CDC& dc, COLORREF pen, COLORREF brush, int width = 1)
        : m_dc(dc), m_pen(PS_SOLID, width, pen), m_brush(brush), m_oldPen(dc.SelectObject(&m_pen)),
          m_oldBrush(dc.SelectObject(&m_brush))
    {
    }
    // The destructor body runs before the members are destroyed, so m_pen and m_brush are
    // deselected before they are deleted.
    ~PenAndBrush()
    {
        m_dc.SelectObject(m_oldPen);
        m_dc.SelectObject(m_oldBrush);
    }
    // A copy would restore the old selections a second time.
    PenAndBrush(const PenAndBrush&) = delete;
    PenAndBrush& operator=(const PenAndBrush&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_oldPen;
    CBrush* m_oldBrush;
};

// This rounds to the nearest device unit: lround sends halves away from zero, so (2.5, -2.5) gives
// (3, -3).
CPoint At(double x, double y) { return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))); }

// An arrow from a to b with a head at b.
void Arrow(CDC& dc, CPoint a, CPoint b, int head)
{
    dc.MoveTo(a);
    dc.LineTo(b);
    // The head is built from the unit vector pointing from b back to a, scaled to the head length.
    // Its base corners lie one head back and half a head to either side: for a = (0, 0), b = (10,
    // 0) and head 4, (ux, uy) = (-4, 0), giving corners (6, -2) and (6, 2).
    const double dx = a.x - b.x, dy = a.y - b.y;
    const double length = std::hypot(dx, dy);
    // A zero-length arrow gets its line only, and the division by length is skipped.
    if (length <= 0)
        return;
    const double ux = dx / length * head, uy = dy / length * head;
    const CPoint tip[3] = {b, At(b.x + ux - uy / 2, b.y + uy + ux / 2), At(b.x + ux + uy / 2, b.y + uy - ux / 2)};
    dc.Polygon(tip, 3);
}

// A small triangle support under the point.
void Support(CDC& dc, CPoint p, int size)
{
    // The apex is at p; the base lies size units below it and is 2·size wide.
    const CPoint t[3] = {p, CPoint(p.x - size, p.y + size), CPoint(p.x + size, p.y + size)};
    dc.Polygon(t, 3);
}

// A load that stands on the member as a closed outline over x in [0, 1].
void LoadOutline(CDC& dc, int x0, int x1, int baseY, int height, const std::vector<std::pair<double, double>>& shape)
{
    std::vector<CPoint> points;
    for (const auto& [x, h] : shape)
        points.push_back(At(x0 + (x1 - x0) * x, baseY - height * h));
    // Only the inner points get arrows, and only those more than two units above the member, each
    // with a 3-unit head.
    dc.Polygon(points.data(), static_cast<int>(points.size()));
    // Arrows down under the outline where it stands higher than the member.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (points[i].y < baseY - 2)
            Arrow(dc, points[i], CPoint(points[i].x, baseY), 3);
}

} // namespace

BOOL CPictureArea::CreateOver(CDialog& dialog, UINT frameId, DrawFn draw)
{
    // m_draw is stored before the frame lookup, so a missing frame leaves the function set but
    // creates no window.
    m_draw = std::move(draw);
    CWnd* frame = dialog.GetDlgItem(frameId);
    if (!frame)
        return FALSE;
    CRect rect = frame->GetRectInParent();
    rect.DeflateRect(1, 1);
    return Create(L"", WS_CHILD | WS_VISIBLE, rect, &dialog, 0xFFFF);
}

BOOL CPictureArea::CreateAxesOver(CDialog& dialog, UINT frameId, AxesPicture kind, AxesFrame frame)
{
    // kind and frame are captured by value, so every paint redraws with the same picture.
    return CreateOver(dialog, frameId, [kind, frame](CDC& dc, const CRect& r) { DrawAxesPicture(dc, r, kind, frame); });
}

void CPictureArea::DrawInto(CDC& dc)
{
    CRect rect;
    GetClientRect(&rect);
    // With no drawing function set, the area stays blank white.
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    if (m_draw)
        m_draw(dc, rect);
}

void CPictureArea::OnPaint(CDC* dc)
{
    if (dc)
        DrawInto(*dc);
}

void DrawMemberLoadShape(CDC& dc, const CRect& rect, int type)
{
    // A type outside 0..9, or a rectangle under 20 units in either direction, draws nothing, not
    // even the member.
    if (type < 0 || type > 9 || rect.Width() < 20 || rect.Height() < 20)
        return;
    // The member spans the middle three quarters of the width, with its base at five eighths of
    // the height and three eighths above for the load. A 160×80 rectangle at the origin gives x0 =
    // 20, x1 = 140, baseY = 50, height = 30 and head = max(3, 6) = 6.
    const int x0 = rect.left + rect.Width() / 8, x1 = rect.right - rect.Width() / 8;
    const int baseY = rect.top + rect.Height() * 5 / 8;
    const int height = rect.Height() * 3 / 8;
    const int head = std::max(3, rect.Width() / 25);
    {
        // The member pen and the white brush are scoped, so they are restored before the load
        // colours are selected; the supports are filled white.
        PenAndBrush member(dc, kMemberColour, RGB(255, 255, 255), 2);
        dc.MoveTo(x0, baseY);
        dc.LineTo(x1, baseY);
        Support(dc, CPoint(x0, baseY), head);
        Support(dc, CPoint(x1, baseY), head);
    }
    // The load pen and pink brush stay selected until the function returns.
    PenAndBrush load(dc, kLoadColour, RGB(255, 220, 220));
    switch (type) {
    // The force arrows stop two units above the member line. The end moments are quarter arcs of
    // radius 2·head round each end, and Arc runs counterclockwise from its start point to its end
    // point.
    case 0: // end forces given directly: one force and one moment at each end
        Arrow(dc, CPoint(x0, baseY - height), CPoint(x0, baseY - 2), head);
        Arrow(dc, CPoint(x1, baseY - height), CPoint(x1, baseY - 2), head);
        dc.Arc(CRect(x0 - head * 2, baseY - head * 2, x0 + head * 2, baseY + head * 2), CPoint(x0 + head * 2, baseY),
               CPoint(x0, baseY - head * 2));
        dc.Arc(CRect(x1 - head * 2, baseY - head * 2, x1 + head * 2, baseY + head * 2), CPoint(x1, baseY - head * 2),
               CPoint(x1 - head * 2, baseY));
        break;
    case 1: // concentrated load
        Arrow(dc, CPoint(x0 + (x1 - x0) / 3, baseY - height), CPoint(x0 + (x1 - x0) / 3, baseY - 2), head);
        break;
    case 2: { // concentrated moment
        // The moment is a half circle of radius height/2 above the member at a third of the span,
        // and a short downward arrow at its left end gives its direction.
        const int cx = x0 + (x1 - x0) / 3, r = height / 2;
        dc.Arc(CRect(cx - r, baseY - r, cx + r, baseY + r), CPoint(cx + r, baseY), CPoint(cx - r, baseY));
        Arrow(dc, CPoint(cx - r, baseY - head), CPoint(cx - r, baseY), head);
        break;
    }
    case 3: // uniform
        // The outline starts and ends on the member at h = 0, so the polygon closes along it; the
        // five inner points at h = 1 give arrows at the quarter points.
        LoadOutline(dc, x0, x1, baseY, height / 2, {{0, 0}, {0, 1}, {0.25, 1}, {0.5, 1}, {0.75, 1}, {1, 1}, {1, 0}});
        break;
    case 4: // non-uniform over part of the span
        // The zero-height corners at 0.2 and 0.8 confine the load to part of the span, rising from
        // 0.4 to full height.
        LoadOutline(dc, x0, x1, baseY, height, {{0.2, 0}, {0.2, 0.4}, {0.5, 0.7}, {0.8, 1}, {0.8, 0}});
        break;
    case 5: // slab load: trapezoid
        LoadOutline(dc, x0, x1, baseY, height * 3 / 4, {{0, 0}, {0.3, 1}, {0.5, 1}, {0.7, 1}, {1, 0}});
        break;
    case 6: // triangle
        // The inner points are (0.5, 0.5) and (1, 1), so arrows stand at midspan and at the tall
        // right end.
        LoadOutline(dc, x0, x1, baseY, height, {{0, 0}, {0.5, 0.5}, {1, 1}, {1, 0}});
        break;
    case 7: // mountain
        LoadOutline(dc, x0, x1, baseY, height, {{0, 0}, {0.25, 0.5}, {0.5, 1}, {0.75, 0.5}, {1, 0}});
        break;
    case 8: // triangle over part of the span
        LoadOutline(dc, x0, x1, baseY, height, {{0.2, 0}, {0.5, 0.5}, {0.8, 1}, {0.8, 0}});
        break;
    case 9: // mountain over part of the span, with its own peak
        // The peak at 0.6 lies off centre between the ends at 0.1 and 0.9.
        LoadOutline(dc, x0, x1, baseY, height, {{0.1, 0}, {0.3, 0.5}, {0.6, 1}, {0.75, 0.5}, {0.9, 0}});
        break;
    default: break;
    }
}

void DrawAxesPicture(CDC& dc, const CRect& rect, AxesPicture kind, AxesFrame frame)
{
    // A rectangle under 20 units in either direction draws nothing.
    if (rect.Width() < 20 || rect.Height() < 20)
        return;
    const bool plane = frame == AxesFrame::Plane;
    const int size = std::min(rect.Width(), rect.Height());
    // The origin is at three fifths of the height: two fifths across for the plane and centred for
    // space.
    const CPoint o = plane ? CPoint(rect.left + rect.Width() * 2 / 5, rect.top + rect.Height() * 3 / 5)
                           : CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() * 3 / 5);
    // The axis length and head size follow the shorter side, so a 200×100 rectangle gives L = 40
    // and head = 6.
    const int L = size * 2 / 5, head = std::max(3, size / 16);
    // Screen directions of X (down left), Y (right) and Z (up); in the plane
    // X right and Z up.
    const CPoint spaceEnds[3] = {At(o.x - L * 0.6, o.y + L * 0.45), At(o.x + L, o.y), At(o.x, o.y - L)};
    const CPoint planeEnds[2] = {At(o.x + L, o.y), At(o.x, o.y - L)};
    const wchar_t* const spaceNames[3] = {L"X", L"Y", L"Z"};
    const wchar_t* const planeNames[2] = {L"X", L"Z"};
    // ends and names point into whichever pair of arrays fits the frame, and axes says how many of
    // their entries are read.
    const CPoint* ends = plane ? planeEnds : spaceEnds;
    const wchar_t* const* names = plane ? planeNames : spaceNames;
    const int axes = plane ? 2 : 3;
    // SetBkMode with TRANSPARENT keeps the labels from painting a background box.
    PenAndBrush pen(dc, kAxisColour, kAxisColour);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < axes; ++i) {
        const CPoint e = ends[i];
        switch (kind) {
        case AxesPicture::Forces:
        case AxesPicture::Displacements:
            Arrow(dc, o, e, head);
            break;
        case AxesPicture::Springs: {
            // A zigzag spring along the axis.
            std::vector<CPoint> zig;
            // The spring has six segments from the origin to the axis end; nx, ny is the unit
            // normal scaled by head. The inner vertices alternate one head to each side while both
            // ends stay on the axis: for Y with L = 40 and head 6 the normal is (0, 6), so the
            // points go o.y, o.y+6, o.y-6 and so on.
            const int turns = 6;
            const double dx = (e.x - o.x) / double(turns), dy = (e.y - o.y) / double(turns);
            const double length = std::hypot(dx, dy);
            // A zero-length axis gets no sideways offset, and the division is skipped.
            const double nx = length > 0 ? -dy / length * head : 0, ny = length > 0 ? dx / length * head : 0;
            for (int k = 0; k <= turns; ++k) {
                const double side = (k == 0 || k == turns) ? 0 : (k % 2 ? 1 : -1);
                zig.push_back(At(o.x + dx * k + nx * side, o.y + dy * k + ny * side));
            }
            dc.Polyline(zig.data(), static_cast<int>(zig.size()));
            break;
        }
        }
        if (!plane) {
            // The turn about the axis: an arc near its end.
            const CPoint c = At(o.x + (e.x - o.x) * 0.7, o.y + (e.y - o.y) * 0.7);
            // In space each axis gets a flat arc at 70% of its length, 4·head wide and 2·head
            // tall, for the turn about it.
            dc.Arc(CRect(c.x - head * 2, c.y - head, c.x + head * 2, c.y + head), CPoint(c.x + head * 2, c.y),
                   CPoint(c.x - head * 2, c.y));
        }
        dc.TextOut(e.x + head, e.y - head * 2, names[i]);
    }
    if (plane) {
        // The turn about Y: an arc round the origin from X towards Z, with
        // its head at the Z side.
        const int r = L / 3;
        // The arc circles the origin at radius L/3, running counterclockwise from below right to
        // above left.
        dc.Arc(CRect(o.x - r, o.y - r, o.x + r, o.y + r), CPoint(o.x + r, o.y + r / 2), CPoint(o.x - r, o.y - r / 2));
        const CPoint tip = At(o.x - r * 0.9, o.y - r * 0.45);
        // The arrow comes in from the upper right onto a point near the arc's end.
        Arrow(dc, CPoint(tip.x + head, tip.y - head), tip, head);
        dc.TextOut(o.x - r - head * 4, o.y - r - head * 3, L"θY");
    }
}

void DrawTemperaturePicture(CDC& dc, const CRect& rect)
{
    // A rectangle under 40 units in either direction draws nothing.
    if (rect.Width() < 40 || rect.Height() < 40)
        return;
    // The section is centred, two fifths of the width and half the height, so a 200×100 rectangle
    // gives an 80×50 box from (60, 25) to (140, 75) relative to its corner.
    const int w = rect.Width() * 2 / 5, h = rect.Height() / 2;
    const CRect section(rect.left + (rect.Width() - w) / 2, rect.top + (rect.Height() - h) / 2,
                        rect.left + (rect.Width() + w) / 2, rect.top + (rect.Height() + h) / 2);
    {
        PenAndBrush pen(dc, kMemberColour, RGB(230, 230, 230));
        dc.Rectangle(section);
    }
    dc.SetBkMode(TRANSPARENT);
    // The text extents centre TU over the top face and TB under the bottom one; TL's height also
    // sets D at mid-height on the right, and B goes below TB.
    const CSize tu = dc.GetTextExtent(L"TU"), tb = dc.GetTextExtent(L"TB"), tl = dc.GetTextExtent(L"TL");
    dc.TextOut(section.left + (w - tu.cx) / 2, section.top - tu.cy - 2, L"TU");
    dc.TextOut(section.left + (w - tb.cx) / 2, section.bottom + 2, L"TB");
    dc.TextOut(section.left - tl.cx - 4, section.top + (h - tl.cy) / 2, L"TL");
    dc.TextOut(section.right + 4, section.top + (h - tl.cy) / 2, L"D");
    dc.TextOut(section.left + w / 2 + 4, section.bottom + tb.cy + 4, L"B");
}
