// Integer points, sizes and rectangles of device and model coordinates, and
// MulDiv as the platform defines it.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdlib>

// A 64-bit sum or difference of coordinates, kept within int.
constexpr int SaturatedInt(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v); }
// A coordinate moved by an offset, kept within int.
constexpr int SaturatedSum(long long a, long long b) { return SaturatedInt(a + b); }

// A device coordinate of a computed value: truncated toward zero and kept
// within +-1e9 (NaN: 0), so that the offsets of marks and texts drawn at it
// stay within int.
constexpr int TruncToDevice(double v)
{
    if (!(v < 1e9))
        return v != v ? 0 : 1000000000;
    if (!(v > -1e9))
        return -1000000000;
    return static_cast<int>(v);
}

struct CSize {
    int cx = 0, cy = 0;
    CSize() = default;
    CSize(int x, int y) : cx(x), cy(y) {}
    bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0, y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
    bool operator==(const CPoint&) const = default;
    CPoint operator+(const CSize& s) const { return {x + s.cx, y + s.cy}; }
    CPoint operator-(const CSize& s) const { return {x - s.cx, y - s.cy}; }
    CSize operator-(const CPoint& p) const { return {x - p.x, y - p.y}; }
    CPoint& operator+=(const CSize& s) { x += s.cx; y += s.cy; return *this; }
    CPoint& operator-=(const CSize& s) { x -= s.cx; y -= s.cy; return *this; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
};

// Sizes, centres, moves and growth saturate at the ends of int: the
// rectangle of every int (a picture with every record visible) is INT_MAX
// wide and high.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    CRect(CPoint tl, CPoint br) : left(tl.x), top(tl.y), right(br.x), bottom(br.y) {}
    bool operator==(const CRect&) const = default;
    int Width() const { return SaturatedSum(right, -static_cast<long long>(left)); }
    int Height() const { return SaturatedSum(bottom, -static_cast<long long>(top)); }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    CPoint CenterPoint() const
    {
        return {static_cast<int>((static_cast<long long>(left) + right) / 2),
                static_cast<int>((static_cast<long long>(top) + bottom) / 2)};
    }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open, as the platform: the right and bottom edges are outside.
    bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void NormalizeRect()
    {
        if (left > right) { int t = left; left = right; right = t; }
        if (top > bottom) { int t = top; top = bottom; bottom = t; }
    }
    void OffsetRect(int dx, int dy)
    {
        left = SaturatedSum(left, dx);
        right = SaturatedSum(right, dx);
        top = SaturatedSum(top, dy);
        bottom = SaturatedSum(bottom, dy);
    }
    void InflateRect(int dx, int dy)
    {
        left = SaturatedSum(left, -static_cast<long long>(dx));
        right = SaturatedSum(right, dx);
        top = SaturatedSum(top, -static_cast<long long>(dy));
        bottom = SaturatedSum(bottom, dy);
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    bool IntersectRect(const CRect& a, const CRect& b);
    bool UnionRect(const CRect& a, const CRect& b);
};

// (a * b) / c with a 64-bit intermediate, halves rounded away from zero;
// -1 when c is 0 or the result does not fit 32 bits.
int MulDiv(int a, int b, int c);
