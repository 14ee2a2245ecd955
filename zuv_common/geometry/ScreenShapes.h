// The screen tests of picking and drawing, for both programs: a member is a
// line between the cached screen points of its two nodes, a wall the four
// screen points of its corners. All values are device pixels.
#pragma once

#include "framework/base/Geometry.h"

#include <cstddef>
#include <span>

// The rectangle spanned by two screen points (normalised).
CRect SpanRect(CPoint a, CPoint b);
// Whether the line from a to b may show in the clip rectangle: its span,
// inflated by 2 pixels, meets it.
bool LineMeetsRect(CPoint a, CPoint b, const CRect& clip);
// The area to repaint around a line: its span inflated by 50 pixels.
CRect LineRepaintRect(CPoint a, CPoint b);
// How far the point is from the line, for picking: -1 when it lies outside
// the span (widened by 15 pixels on a side narrower than 10 pixels, so that a
// level or upright line can be hit), else the distance from the line through
// a and b, truncated to pixels.
int LineHitDistance(CPoint a, CPoint b, CPoint p);
// The rectangle spanned by the points; empty (all 0) without a point.
CRect PointsRect(std::span<const CPoint> points);
// The mean of the points, each coordinate summed and divided as integers;
// (0, 0) without a point.
CPoint PointsCenter(std::span<const CPoint> points);

// The kept screen points (m_ptScreen) of up to N nodes given by index, each
// found through the model's node getter (GetNode, with its warning for a bad
// index); an index it finds no node for is left out.
template <size_t N>
class NodeScreenPoints {
public:
    template <class Model, class Index>
    NodeScreenPoints(Model& model, const Index (&nodes)[N])
    {
        for (const Index index : nodes)
            if (const auto* node = model.GetNode(index))
                m_point[m_count++] = node->m_ptScreen;
    }
    std::span<const CPoint> Points() const { return {m_point, m_count}; }
    CRect Rect() const { return PointsRect(Points()); }
    CPoint Center() const { return PointsCenter(Points()); }

private:
    CPoint m_point[N];
    size_t m_count = 0;
};
