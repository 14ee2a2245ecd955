// CRectTracker: a rectangle that the user moves and resizes with the mouse,
// shown with a dotted outline and eight square handles (outside the
// rectangle with resizeOutside). It keeps no loop of its own: the window
// starts a drag at a press (BeginDrag), moves it with the mouse (DragTo)
// and ends it at the release; the rectangle follows, normalised.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"

class CDC;

class CRectTracker {
public:
    enum StyleFlags : UINT { solidLine = 1, dottedLine = 2, resizeInside = 0x10, resizeOutside = 0x20 };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8
    };

    CRectTracker() = default;
    CRectTracker(const CRect& rect, UINT style, int handleSize = 5)
        : m_rect(rect), m_nStyle(style), m_nHandleSize(handleSize)
    {
    }

    // The rectangle with the handles (outside ones included).
    void GetTrueRect(CRect* rect) const;
    // What lies under the point: a handle, the inside, or nothing.
    int HitTest(CPoint point) const;
    // The cursor of a hit: the two diagonals, up-down, left-right, or the
    // four arrows inside; 0 for nothing.
    static UINT CursorOf(int hit);
    // The dotted outline and the handles.
    void Draw(CDC* dc) const;

    // A drag of the part under the point (or of the part given) from the
    // point; false when nothing is hit.
    bool BeginDrag(CPoint point, int hit = hitNothing);
    // Moves the hit edge(s), or the whole rectangle from inside.
    void DragTo(CPoint point);
    bool IsDragging() const { return m_nDragHit != hitNothing; }
    // Ends the drag: true when the rectangle changed.
    bool EndDrag();

    CRect m_rect;
    UINT m_nStyle = resizeOutside;
    int m_nHandleSize = 5;

private:
    // The rectangle of handle k (0..7).
    CRect HandleRect(int k) const;

    int m_nDragHit = hitNothing;
    CPoint m_ptDragStart;
    CRect m_rcDragStart;
};
