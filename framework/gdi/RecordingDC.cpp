#include "framework/gdi/RecordingDC.h"

#include "framework/base/Cp932.h"
#include "framework/base/TextUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

DeviceCaps CapsOfResolution(int dpiX, int dpiY)
{
    DeviceCaps c;
    c.logPixelsX = dpiX > 0 ? dpiX : 96;
    c.logPixelsY = dpiY > 0 ? dpiY : 96;
    return c;
}

std::wstring Num(int v) { return std::to_wstring(v); }

std::wstring Pt(CPoint p) { return L"(" + Num(p.x) + L"," + Num(p.y) + L")"; }

std::wstring Box(const CRect& r)
{
    return L"[" + Num(r.left) + L"," + Num(r.top) + L"," + Num(r.right) + L"," + Num(r.bottom) + L"]";
}

std::wstring Points(const std::vector<CPoint>& pts)
{
    std::wstring s;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i)
            s += L' ';
        s += Pt(pts[i]);
    }
    return s;
}

std::wstring Rgb(COLORREF c)
{
    return L"rgb(" + Num(GetRValue(c)) + L"," + Num(GetGValue(c)) + L"," + Num(GetBValue(c)) + L")";
}

std::wstring Quoted(const CString& text) { return QuoteEscaped(text.str()); }

const wchar_t* StyleName(int style)
{
    static const wchar_t* const names[] = {L"solid", L"dash", L"dot", L"dashdot", L"dashdotdot", L"null", L"insideframe"};
    return style >= 0 && style <= PS_INSIDEFRAME ? names[style] : L"?";
}

std::wstring PenText(const PenDesc& p)
{
    if (p.style == PS_NULL)
        return L"pen(null)";
    std::wstring s = L"pen(" + std::wstring(StyleName(p.style)) + L" " + Num(p.width);
    if (p.geometric) {
        s += p.endCap == PS_ENDCAP_FLAT ? L" flat" : p.endCap == PS_ENDCAP_SQUARE ? L" square" : L" round";
        if (p.join == PS_JOIN_BEVEL)
            s += L" bevel";
        else if (p.join == PS_JOIN_MITER)
            s += L" miter";
    }
    return s + L" " + Rgb(p.color) + L")";
}

std::wstring BrushText(const BrushDesc& b)
{
    static const wchar_t* const hatches[] = {L"horizontal", L"vertical", L"fdiagonal", L"bdiagonal", L"cross", L"diagcross"};
    if (b.style == BS_NULL)
        return L"brush(null)";
    if (b.style == BS_HATCHED)
        return L"brush(hatch " + std::wstring(b.hatch >= 0 && b.hatch <= HS_DIAGCROSS ? hatches[b.hatch] : L"?") + L" "
            + Rgb(b.color) + L")";
    return L"brush(solid " + Rgb(b.color) + L")";
}

std::wstring FontText(const LOGFONT& f)
{
    std::wstring s = L"font(" + Quoted(f.GetFaceName()) + L" " + Num(f.lfHeight) + L" " + Num(f.lfWeight);
    if (f.lfWidth)
        s += L" width " + Num(f.lfWidth);
    if (f.lfEscapement)
        s += L" esc " + Num(f.lfEscapement);
    if (f.lfItalic)
        s += L" italic";
    if (f.lfUnderline)
        s += L" underline";
    if (f.lfStrikeOut)
        s += L" strikeout";
    return s + L")";
}

std::wstring AlignText(UINT a)
{
    std::wstring h = (a & TA_HORIZONTAL_MASK) == TA_CENTER ? L"center" : (a & TA_HORIZONTAL_MASK) == TA_RIGHT ? L"right" : L"left";
    std::wstring v = (a & TA_VERTICAL_MASK) == TA_BASELINE ? L"baseline" : (a & TA_VERTICAL_MASK) == TA_BOTTOM ? L"bottom" : L"top";
    return h + L"|" + v;
}

std::wstring FormatText(UINT f)
{
    std::wstring s = (f & DT_CENTER) ? L"center" : (f & DT_RIGHT) ? L"right" : L"left";
    s += (f & DT_VCENTER) ? L"|vcenter" : (f & DT_BOTTOM) ? L"|bottom" : L"|top";
    if (f & DT_SINGLELINE)
        s += L"|singleline";
    if (f & DT_NOCLIP)
        s += L"|noclip";
    if (f & DT_EDITCONTROL)
        s += L"|editcontrol";
    if (f & DT_END_ELLIPSIS)
        s += L"|end_ellipsis";
    const UINT known = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP | DT_EDITCONTROL | DT_END_ELLIPSIS;
    if (f & ~known) {
        wchar_t buf[16];
        std::swprintf(buf, 16, L"|0x%X", f & ~known);
        s += buf;
    }
    return s;
}

std::wstring TextState(const DCState& s)
{
    std::wstring t = FontText(s.font) + L" text " + Rgb(s.textColor);
    t += s.bkMode == OPAQUE ? L" bk opaque " + Rgb(s.bkColor) : std::wstring(L" bk transparent");
    return t;
}

std::wstring Rop(const DCState& s)
{
    if (s.rop2 == R2_MASKPEN)
        return L" rop mask";
    if (s.rop2 == R2_NOTXORPEN)
        return L" rop notxor";
    return L"";
}

std::wstring Clip(const DCState& s) { return s.hasClip ? L" clip" + Box(s.clip) : std::wstring(); }

uint32_t PixelHash(const std::vector<COLORREF>& pixels)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (COLORREF c : pixels) {
        for (int i = 0; i < 4; ++i) {
            h ^= (c >> (8 * i)) & 0xFF;
            h *= 16777619u;
        }
    }
    return h;
}

CRect PointsBox(const CPoint* pts, int n, int extra)
{
    long long l = LLONG_MAX, t = LLONG_MAX, r = LLONG_MIN, b = LLONG_MIN;
    for (int i = 0; i < n; ++i) {
        l = std::min<long long>(l, pts[i].x);
        t = std::min<long long>(t, pts[i].y);
        r = std::max<long long>(r, pts[i].x);
        b = std::max<long long>(b, pts[i].y);
    }
    return CRect(SaturatedInt(l - extra), SaturatedInt(t - extra), SaturatedInt(r + 1 + extra),
                 SaturatedInt(b + 1 + extra));
}

// How far a pen's line reaches beyond the points it joins.
int PenReach(const PenDesc& p) { return p.geometric && p.width > 1 ? (p.width + 1) / 2 : 0; }

// To the nearest device unit, within the range of device coordinates.
int Round(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))));
}

} // namespace

CSize FixedTextExtent(const LOGFONT& font, const CString& text, int dpiY)
{
    const int h = GetFontCharHeight(font, dpiY);
    const long long bytes = cp932::ByteLength(VisibleText(text).str());
    const long long cx = font.lfWidth != 0 ? bytes * std::llabs(static_cast<long long>(font.lfWidth)) : bytes * h / 2;
    return CSize(static_cast<int>(std::min<long long>(cx, INT_MAX)), h);
}

int FixedTextAscent(const LOGFONT& font, int dpiY) { return GetFontCharHeight(font, dpiY) * 7 / 8; }

CRecordingDC::CRecordingDC(int dpiX, int dpiY) : CDC(CapsOfResolution(dpiX, dpiY), false, true) {}

CRecordingDC::CRecordingDC(const CDC& reference) : CDC(reference.GetCaps(), false, true) {}

void CRecordingDC::Clear()
{
    m_records.clear();
    m_bounds = CRect();
}

CRecordingDC::Record& CRecordingDC::Add(Op op)
{
    Record r;
    r.op = op;
    r.state = GetState();
    m_records.push_back(std::move(r));
    return m_records.back();
}

void CRecordingDC::Cover(const Record& r, CRect area)
{
    if (area.IsRectEmpty())
        return;
    if (r.state.hasClip) {
        CRect c;
        if (!c.IntersectRect(area, r.state.clip))
            return;
        area = c;
    }
    m_bounds.UnionRect(m_bounds, area);
}

CSize CRecordingDC::Measure(const LOGFONT& font, const CString& text) const
{
    if (m_attrib)
        return m_attrib->DoGetTextExtent(font, text);
    return FixedTextExtent(font, text, GetCaps().logPixelsY);
}

CRect CRecordingDC::TextBox(const LOGFONT& font, UINT align, CPoint at, const CString& text) const
{
    const CSize ext = Measure(font, text);
    const double ascent = ext.cy * 7 / 8;
    const double descent = ext.cy - ascent;
    const TextOffset o = TextAlignOffset(align, ext.cx, ascent, descent);
    const double a = font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double us[4] = {o.x, o.x + ext.cx, o.x + ext.cx, o.x};
    const double vs[4] = {o.y - ascent, o.y - ascent, o.y + descent, o.y + descent};
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (int i = 0; i < 4; ++i) {
        const double x = us[i] * c + vs[i] * s;
        const double y = -us[i] * s + vs[i] * c;
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
    }
    // Rounding of the sine and cosine must not widen a box by a whole unit.
    // A box beyond an end of int is cut there.
    constexpr double e = 1e-9;
    auto moved = [](int v, double offset) { return SaturatedSum(v, static_cast<long long>(offset)); };
    return CRect(moved(at.x, std::floor(l + e)), moved(at.y, std::floor(t + e)), moved(at.x, std::ceil(r - e)),
                 moved(at.y, std::ceil(b - e)));
}

void CRecordingDC::DoLine(CPoint from, CPoint to)
{
    Record& r = Add(Op::Line);
    r.points = {from, to};
    if (r.state.pen.style != PS_NULL)
        Cover(r, PointsBox(r.points.data(), 2, PenReach(r.state.pen)));
}

void CRecordingDC::DoPolyline(const CPoint* points, int count)
{
    Record& r = Add(Op::Polyline);
    r.points.assign(points, points + count);
    if (r.state.pen.style != PS_NULL)
        Cover(r, PointsBox(points, count, PenReach(r.state.pen)));
}

void CRecordingDC::DoPolyBezier(const CPoint* points, int count)
{
    Record& r = Add(Op::PolyBezier);
    r.points.assign(points, points + count);
    if (r.state.pen.style != PS_NULL)
        Cover(r, PointsBox(points, count, PenReach(r.state.pen)));
}

void CRecordingDC::DoArc(const CRect& rect, CPoint start, CPoint end)
{
    Record& r = Add(Op::Arc);
    r.rect = rect;
    r.points = {start, end};
    if (r.state.pen.style != PS_NULL) {
        CRect area = rect;
        area.InflateRect(PenReach(r.state.pen), PenReach(r.state.pen));
        Cover(r, area);
    }
}

void CRecordingDC::DoPolygon(const CPoint* points, int count)
{
    Record& r = Add(Op::Polygon);
    r.points.assign(points, points + count);
    Cover(r, PointsBox(points, count, r.state.pen.style != PS_NULL ? PenReach(r.state.pen) : 0));
}

void CRecordingDC::AddFigure(Op op, const CRect& rect)
{
    Record& r = Add(op);
    r.rect = rect;
    CRect area = rect;
    if (r.state.pen.style != PS_NULL)
        area.InflateRect(PenReach(r.state.pen), PenReach(r.state.pen));
    Cover(r, area);
}

void CRecordingDC::DoEllipse(const CRect& rect) { AddFigure(Op::Ellipse, rect); }

void CRecordingDC::DoRectangle(const CRect& rect) { AddFigure(Op::Rectangle, rect); }

void CRecordingDC::AddBrushRect(Op op, const CRect& rect, const BrushDesc& brush)
{
    Record& r = Add(op);
    r.rect = rect;
    r.brush = brush;
    if (brush.style != BS_NULL)
        Cover(r, rect);
}

void CRecordingDC::DoFillRect(const CRect& rect, const BrushDesc& brush) { AddBrushRect(Op::FillRect, rect, brush); }

void CRecordingDC::DoFillSolidRect(const CRect& rect, COLORREF color)
{
    Record& r = Add(Op::FillSolidRect);
    r.rect = rect;
    r.colors[0] = color;
    Cover(r, rect);
}

void CRecordingDC::DoFrameRect(const CRect& rect, const BrushDesc& brush) { AddBrushRect(Op::FrameRect, rect, brush); }

void CRecordingDC::DoDraw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    Record& r = Add(Op::Draw3dRect);
    r.rect = rect;
    r.colors[0] = topLeft;
    r.colors[1] = bottomRight;
    Cover(r, rect);
}

void CRecordingDC::DoFrameControl(const CRect& rect, UINT type, UINT state)
{
    Record& r = Add(Op::FrameControl);
    r.rect = rect;
    r.flags = (type << 16) | state;
    Cover(r, rect);
}

void CRecordingDC::DoTextOut(int x, int y, const CString& text)
{
    Record& r = Add(Op::TextOut);
    r.points = {CPoint(x, y)};
    r.text = text;
    Cover(r, TextBox(r.state.font, r.state.textAlign, CPoint(x, y), text));
}

int CRecordingDC::DoDrawText(const CString& text, const CRect& rect, UINT format)
{
    Record& r = Add(Op::DrawText);
    r.rect = rect;
    r.text = text;
    r.flags = format;
    const LOGFONT font = r.state.font;
    int height = 0;
    const int lineHeight = Measure(font, CString()).cy;
    const auto lines = LayoutDrawText(text, rect, format, lineHeight,
                                      [&](const CString& s) { return Measure(font, s).cx; }, &height);
    CRect area;
    for (const DrawTextLine& l : lines)
        area.UnionRect(area, CRect(l.topLeft.x, l.topLeft.y, SaturatedSum(l.topLeft.x, l.width),
                                   SaturatedSum(l.topLeft.y, lineHeight)));
    if (!(format & DT_NOCLIP)) {
        CRect inside;
        inside.IntersectRect(area, rect);
        area = inside;
    }
    Cover(m_records.back(), area);
    return height;
}

CSize CRecordingDC::DoGetTextExtent(const LOGFONT& font, const CString& text) const
{
    return Measure(font, text);
}

void CRecordingDC::DoStretchBlt(const CRect& dest, const CBitmap& source, const CRect& sourceRect)
{
    Record& r = Add(Op::StretchBlt);
    r.rect = dest;
    r.sourceRect = sourceRect;
    r.bitmapWidth = source.GetWidth();
    r.bitmapHeight = source.GetHeight();
    r.pixels = std::make_shared<const std::vector<COLORREF>>(source.GetPixels());
    Cover(r, dest);
}

std::vector<CString> CRecordingDC::GetLines() const
{
    std::vector<CString> lines;
    lines.reserve(m_records.size());
    for (const Record& r : m_records) {
        const DCState& s = r.state;
        std::wstring line;
        switch (r.op) {
        case Op::Line:
            line = L"Line " + Pt(r.points[0]) + L"-" + Pt(r.points[1]) + L" " + PenText(s.pen) + Rop(s);
            break;
        case Op::Polyline:
            line = L"Polyline " + Points(r.points) + L" " + PenText(s.pen) + Rop(s);
            break;
        case Op::PolyBezier:
            line = L"PolyBezier " + Points(r.points) + L" " + PenText(s.pen) + Rop(s);
            break;
        case Op::Arc:
            line = L"Arc " + Box(r.rect) + L" from " + Pt(r.points[0]) + L" to " + Pt(r.points[1]) + L" " + PenText(s.pen) + Rop(s);
            break;
        case Op::Polygon:
            line = L"Polygon " + Points(r.points) + L" " + PenText(s.pen) + L" " + BrushText(s.brush) + Rop(s);
            break;
        case Op::Ellipse:
            line = L"Ellipse " + Box(r.rect) + L" " + PenText(s.pen) + L" " + BrushText(s.brush) + Rop(s);
            break;
        case Op::Rectangle:
            line = L"Rectangle " + Box(r.rect) + L" " + PenText(s.pen) + L" " + BrushText(s.brush) + Rop(s);
            break;
        case Op::FillRect:
            line = L"FillRect " + Box(r.rect) + L" " + BrushText(r.brush);
            break;
        case Op::FillSolidRect:
            line = L"FillSolidRect " + Box(r.rect) + L" " + Rgb(r.colors[0]);
            break;
        case Op::FrameRect:
            line = L"FrameRect " + Box(r.rect) + L" " + BrushText(r.brush);
            break;
        case Op::Draw3dRect:
            line = L"Draw3dRect " + Box(r.rect) + L" " + Rgb(r.colors[0]) + L" " + Rgb(r.colors[1]);
            break;
        case Op::FrameControl:
            line = L"FrameControl " + Box(r.rect) + ((r.flags & DFCS_PUSHED) ? L" button pushed" : L" button push");
            break;
        case Op::TextOut:
            line = L"TextOut " + Pt(r.points[0]) + L" " + Quoted(r.text) + L" align " + AlignText(s.textAlign) + L" " + TextState(s);
            break;
        case Op::DrawText:
            line = L"DrawText " + Box(r.rect) + L" " + Quoted(r.text) + L" format " + FormatText(r.flags) + L" " + TextState(s);
            break;
        case Op::StretchBlt: {
            wchar_t hash[16];
            std::swprintf(hash, 16, L"%08x", PixelHash(*r.pixels));
            line = L"StretchBlt " + Box(r.rect) + L" from " + Num(r.bitmapWidth) + L"x" + Num(r.bitmapHeight) + L" "
                + Box(r.sourceRect) + L" pixels " + hash;
            break;
        }
        }
        line += Clip(s);
        lines.emplace_back(std::move(line));
    }
    return lines;
}

CString CRecordingDC::GetText() const
{
    std::wstring text;
    for (const CString& l : GetLines()) {
        text += l.str();
        text += L'\n';
    }
    return CString(std::move(text));
}

void CRecordingDC::Play(CDC& target, const CRect& dest, const CRect& frame) const
{
    if (frame.IsRectEmpty() || dest.IsRectEmpty())
        return;
    const double sx = static_cast<double>(dest.Width()) / frame.Width();
    const double sy = static_cast<double>(dest.Height()) / frame.Height();
    // Within int: a record far outside the frame lands at an end of it.
    auto X = [&](int x) {
        return SaturatedSum(dest.left, Round((static_cast<double>(x) - frame.left) * sx));
    };
    auto Y = [&](int y) {
        return SaturatedSum(dest.top, Round((static_cast<double>(y) - frame.top) * sy));
    };
    auto P = [&](CPoint p) { return CPoint(X(p.x), Y(p.y)); };
    auto R = [&](const CRect& r) { return CRect(X(r.left), Y(r.top), X(r.right), Y(r.bottom)); };
    auto Scaled = [](int v, double s) {
        if (v == 0)
            return 0;
        int w = Round(v * s);
        return w != 0 ? w : (v < 0 ? -1 : 1);
    };

    const DCState saved = target.m_state;
    std::vector<CPoint> pts;
    for (const Record& r : m_records) {
        DCState s = r.state;
        if (s.pen.geometric && s.pen.width > 0)
            s.pen.width = std::max(1, Round(s.pen.width * (sx + sy) / 2));
        if (s.font.lfHeight == 0)
            s.font.lfHeight = -GetFontCharHeight(s.font, GetCaps().logPixelsY);
        s.font.lfHeight = Scaled(s.font.lfHeight, sy);
        s.font.lfWidth = Scaled(s.font.lfWidth, sx);
        if (s.hasClip) {
            CRect c = R(s.clip);
            if (saved.hasClip) {
                CRect both;
                both.IntersectRect(c, saved.clip);
                c = both;
            }
            s.clip = c;
        } else {
            s.hasClip = saved.hasClip;
            s.clip = saved.clip;
        }
        s.position = saved.position;
        target.m_state = s;

        pts.clear();
        for (CPoint p : r.points)
            pts.push_back(P(p));
        switch (r.op) {
        case Op::Line: target.DoLine(pts[0], pts[1]); break;
        case Op::Polyline: target.DoPolyline(pts.data(), static_cast<int>(pts.size())); break;
        case Op::PolyBezier: target.DoPolyBezier(pts.data(), static_cast<int>(pts.size())); break;
        case Op::Arc: target.DoArc(R(r.rect), pts[0], pts[1]); break;
        case Op::Polygon: target.DoPolygon(pts.data(), static_cast<int>(pts.size())); break;
        case Op::Ellipse: target.DoEllipse(R(r.rect)); break;
        case Op::Rectangle: target.DoRectangle(R(r.rect)); break;
        case Op::FillRect: target.DoFillRect(R(r.rect), r.brush); break;
        case Op::FillSolidRect: target.DoFillSolidRect(R(r.rect), r.colors[0]); break;
        case Op::FrameRect: target.DoFrameRect(R(r.rect), r.brush); break;
        case Op::Draw3dRect: target.DoDraw3dRect(R(r.rect), r.colors[0], r.colors[1]); break;
        case Op::FrameControl: target.DoFrameControl(R(r.rect), r.flags >> 16, r.flags & 0xFFFF); break;
        case Op::TextOut: target.DoTextOut(pts[0].x, pts[0].y, r.text); break;
        case Op::DrawText: target.DoDrawText(r.text, R(r.rect), r.flags); break;
        case Op::StretchBlt: {
            CBitmap image;
            image.CreateBitmap(r.bitmapWidth, r.bitmapHeight, r.pixels->data());
            target.DoStretchBlt(R(r.rect), image, r.sourceRect);
            break;
        }
        }
    }
    target.m_state = saved;
}
