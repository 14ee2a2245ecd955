#include "framework/gdi/DC.h"

#include <algorithm>

void CountGdiSelectionFault(); // GdiObject.cpp

namespace {

CPen* StockPen(int index) { return static_cast<CPen*>(GetStockObject(index)); }
CBrush* StockBrush(int index) { return static_cast<CBrush*>(GetStockObject(index)); }
CFont* StockFont(int index) { return static_cast<CFont*>(GetStockObject(index)); }

CRect Normalized(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    return r;
}

} // namespace

CDC::CDC(const DeviceCaps& caps, bool printing, bool recording)
    : m_caps(caps), m_printing(printing), m_recording(recording), m_pen(StockPen(BLACK_PEN)),
      m_brush(StockBrush(WHITE_BRUSH)), m_font(StockFont(SYSTEM_FONT))
{
    m_state.pen = m_pen->GetDesc();
    m_state.brush = m_brush->GetDesc();
    m_state.font = m_font->GetDesc();
}

CDC::~CDC()
{
    // Every object a caller selected must have been given back.
    CGdiObject* held[3] = {m_pen, m_brush, m_font};
    for (CGdiObject* o : held) {
        if (!o->IsStockObject()) {
            CountGdiSelectionFault();
            Track(o, nullptr);
        }
    }
}

void CDC::Track(CGdiObject* from, CGdiObject* to)
{
    if (from == to)
        return;
    if (from && !from->IsStockObject()) {
        auto& v = from->m_selectedIn;
        auto it = std::find(v.begin(), v.end(), this);
        if (it != v.end())
            v.erase(it);
    }
    if (to && !to->IsStockObject())
        to->m_selectedIn.push_back(this);
}

void CDC::Forget(CGdiObject* object)
{
    if (m_pen == object)
        m_pen = StockPen(BLACK_PEN);
    if (m_brush == object)
        m_brush = StockBrush(WHITE_BRUSH);
    if (m_font == object)
        m_font = StockFont(SYSTEM_FONT);
}

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX: return m_caps.logPixelsX;
    case LOGPIXELSY: return m_caps.logPixelsY;
    case HORZRES: return m_caps.horzRes;
    case VERTRES: return m_caps.vertRes;
    case HORZSIZE: return m_caps.logPixelsX > 0 ? MulDiv(m_caps.horzRes, 254, m_caps.logPixelsX * 10) : 0;
    case VERTSIZE: return m_caps.logPixelsY > 0 ? MulDiv(m_caps.vertRes, 254, m_caps.logPixelsY * 10) : 0;
    case PHYSICALWIDTH: return m_caps.physicalWidth;
    case PHYSICALHEIGHT: return m_caps.physicalHeight;
    case PHYSICALOFFSETX: return m_caps.physicalOffsetX;
    case PHYSICALOFFSETY: return m_caps.physicalOffsetY;
    default: return 0;
    }
}

template <class T, class D>
T* CDC::Swap(T*& slot, T* object, D& desc)
{
    if (!object || !object->IsCreated())
        return nullptr;
    T* old = slot;
    Track(old, object);
    slot = object;
    desc = object->GetDesc();
    return old;
}

CPen* CDC::SelectObject(CPen* pen) { return Swap(m_pen, pen, m_state.pen); }
CBrush* CDC::SelectObject(CBrush* brush) { return Swap(m_brush, brush, m_state.brush); }
CFont* CDC::SelectObject(CFont* font) { return Swap(m_font, font, m_state.font); }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font: return SelectObject(static_cast<CFont*>(object));
    default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(GetStockObject(index));
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_state.textColor;
    m_state.textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_state.bkColor;
    m_state.bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    int old = m_state.bkMode;
    m_state.bkMode = mode;
    return old;
}

UINT CDC::SetTextAlign(UINT align)
{
    UINT old = m_state.textAlign;
    m_state.textAlign = align & (TA_HORIZONTAL_MASK | TA_VERTICAL_MASK);
    return old;
}

int CDC::SetROP2(int mode)
{
    if (mode != R2_COPYPEN && mode != R2_MASKPEN && mode != R2_NOTXORPEN)
        return 0;
    int old = m_state.rop2;
    m_state.rop2 = mode;
    return old;
}

int CDC::SelectClipRgn(const CRgn* region)
{
    if (!region) {
        m_state.hasClip = false;
        m_state.clip = CRect();
        return SIMPLEREGION;
    }
    CRect r;
    int kind = region->GetRgnBox(&r);
    if (kind == RGN_ERROR)
        return RGN_ERROR;
    m_state.hasClip = true;
    m_state.clip = r;
    return kind;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    CRect r = Normalized(left, top, right, bottom);
    if (m_state.hasClip) {
        CRect both;
        both.IntersectRect(m_state.clip, r);
        r = both;
    }
    if (r.IsRectEmpty())
        r.SetRectEmpty();
    m_state.hasClip = true;
    m_state.clip = r;
    return r.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::GetClipBox(CRect* rect) const
{
    CRect r = m_state.hasClip ? m_state.clip : CRect(0, 0, m_caps.horzRes, m_caps.vertRes);
    if (rect)
        *rect = r;
    return r.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old = m_state.position;
    m_state.position = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    CPoint from = m_state.position;
    m_state.position = CPoint(x, y);
    DoLine(from, m_state.position);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    DoPolyline(points, count);
    return TRUE;
}

BOOL CDC::PolyBezier(const CPoint* points, int count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return FALSE;
    DoPolyBezier(points, count);
    return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    CRect r = Normalized(left, top, right, bottom);
    if (r.IsRectEmpty())
        return FALSE;
    DoArc(r, CPoint(xStart, yStart), CPoint(xEnd, yEnd));
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    DoPolygon(points, count);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    CRect r = Normalized(left, top, right, bottom);
    if (r.IsRectEmpty())
        return FALSE;
    DoEllipse(r);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    CRect r = Normalized(left, top, right, bottom);
    if (r.IsRectEmpty())
        return FALSE;
    DoRectangle(r);
    return TRUE;
}

void CDC::FillRect(const CRect& rect, const CBrush* brush)
{
    if (!brush || !brush->IsCreated() || rect.IsRectEmpty())
        return;
    DoFillRect(rect, brush->GetDesc());
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    CRect r = Normalized(rect.left, rect.top, rect.right, rect.bottom);
    if (r.IsRectEmpty())
        return;
    DoFillSolidRect(r, color);
}

void CDC::FrameRect(const CRect& rect, const CBrush* brush)
{
    if (!brush || !brush->IsCreated() || rect.IsRectEmpty())
        return;
    DoFrameRect(rect, brush->GetDesc());
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    CRect r = Normalized(rect.left, rect.top, rect.right, rect.bottom);
    if (r.IsRectEmpty())
        return;
    DoDraw3dRect(r, topLeft, bottomRight);
}

BOOL CDC::DrawFrameControl(const CRect& rect, UINT type, UINT state)
{
    if (type != DFC_BUTTON || (state & DFCS_BUTTONPUSH) == 0)
        return FALSE;
    CRect r = Normalized(rect.left, rect.top, rect.right, rect.bottom);
    if (r.IsRectEmpty())
        return TRUE;
    DoFrameControl(r, type, state & (DFCS_BUTTONPUSH | DFCS_PUSHED));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (!text.IsEmpty())
        DoTextOut(x, y, text);
    return TRUE;
}

int CDC::DrawText(const CString& text, const CRect* rect, UINT format)
{
    if (!rect)
        return 0;
    return DoDrawText(text, *rect, format);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return DoGetTextExtent(m_state.font, text);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, const CBitmap& source, int xSource, int ySource, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, const CBitmap& source, int xSource, int ySource,
                     int sourceWidth, int sourceHeight, DWORD rop)
{
    if (rop != SRCCOPY || !source.IsCreated() || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    DoStretchBlt(CRect(x, y, x + width, y + height), source,
                 CRect(xSource, ySource, xSource + sourceWidth, ySource + sourceHeight));
    return TRUE;
}

int CDC::StartDoc(const CString&) { return SP_ERROR; }
int CDC::StartPage() { return SP_ERROR; }
int CDC::EndPage() { return SP_ERROR; }
int CDC::EndDoc() { return SP_ERROR; }
int CDC::AbortDoc() { return SP_ERROR; }

void CDC::DoFrameRect(const CRect& r, const BrushDesc& brush)
{
    DoFillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    if (r.Height() > 1)
        DoFillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    if (r.Height() > 2) {
        DoFillRect(CRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), brush);
        if (r.Width() > 1)
            DoFillRect(CRect(r.right - 1, r.top + 1, r.right, r.bottom - 1), brush);
    }
}

void CDC::DoDraw3dRect(const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.Width() > 1)
        DoFillSolidRect(CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
    if (r.Height() > 1)
        DoFillSolidRect(CRect(r.left, r.top, r.left + 1, r.bottom - 1), topLeft);
    DoFillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
    DoFillSolidRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
}

void CDC::DoFrameControl(const CRect& rect, UINT, UINT state)
{
    const COLORREF face = RGB(240, 240, 240);
    const COLORREF highlight = RGB(255, 255, 255);
    const COLORREF light = RGB(227, 227, 227);
    const COLORREF shadow = RGB(160, 160, 160);
    const COLORREF darkShadow = RGB(105, 105, 105);
    DoFillSolidRect(rect, face);
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    if (state & DFCS_PUSHED) {
        DoDraw3dRect(rect, shadow, highlight);
        if (!inner.IsRectEmpty())
            DoDraw3dRect(inner, darkShadow, light);
    } else {
        DoDraw3dRect(rect, light, darkShadow);
        if (!inner.IsRectEmpty())
            DoDraw3dRect(inner, highlight, shadow);
    }
}

CString VisibleText(const CString& text)
{
    std::wstring out;
    out.reserve(static_cast<size_t>(text.GetLength()));
    for (wchar_t c : text.str()) {
        if (c >= 0x20 && c != 0x7F)
            out += c;
    }
    return CString(std::move(out));
}

namespace {

std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    const std::wstring& s = text.str();
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        size_t end = s.find_first_of(L"\r\n", i);
        if (end == std::wstring::npos) {
            lines.emplace_back(s.substr(i));
            break;
        }
        lines.emplace_back(s.substr(i, end - i));
        // CR LF and LF CR are one break each.
        if (end + 1 < n && ((s[end] == L'\r' && s[end + 1] == L'\n') || (s[end] == L'\n' && s[end + 1] == L'\r')))
            i = end + 2;
        else
            i = end + 1;
    }
    return lines;
}

CString EndWithEllipsis(const CString& line, int maxWidth, const std::function<int(const CString&)>& width)
{
    if (width(line) <= maxWidth)
        return line;
    const std::wstring& s = line.str();
    // The longest beginning that fits with the ellipsis after it.
    size_t lo = 0, hi = s.size();
    while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        if (width(CString(s.substr(0, mid) + L"...")) <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return CString(s.substr(0, lo) + L"...");
}

} // namespace

std::vector<DrawTextLine> LayoutDrawText(const CString& text, const CRect& rect, UINT format, int lineHeight,
                                         const std::function<int(const CString&)>& width, int* height)
{
    std::vector<CString> raw;
    if (format & DT_SINGLELINE)
        raw.push_back(VisibleText(text));
    else
        raw = SplitLines(text);
    std::vector<DrawTextLine> out;
    // In 64 bits, each place kept within int: a rectangle at an end of int
    // keeps its lines there.
    long long top = rect.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect.top + (static_cast<long long>(rect.Height()) - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = static_cast<long long>(rect.bottom) - lineHeight;
    }
    long long y = top;
    for (size_t i = 0; i < raw.size(); ++i, y += lineHeight) {
        if ((format & DT_EDITCONTROL) && i > 0 && y + lineHeight > rect.bottom)
            continue;
        DrawTextLine line;
        line.text = VisibleText(raw[i]);
        if (format & DT_END_ELLIPSIS)
            line.text = EndWithEllipsis(line.text, rect.Width(), width);
        line.width = width(line.text);
        long long x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (static_cast<long long>(rect.Width()) - line.width) / 2;
        else if (format & DT_RIGHT)
            x = static_cast<long long>(rect.right) - line.width;
        line.topLeft = CPoint(SaturatedInt(x), SaturatedInt(y));
        out.push_back(std::move(line));
    }
    if (height)
        *height = raw.empty() ? 0 : SaturatedInt(y - rect.top);
    return out;
}

TextOffset TextAlignOffset(UINT align, double width, double ascent, double descent)
{
    TextOffset o;
    switch (align & TA_HORIZONTAL_MASK) {
    case TA_CENTER: o.x = -width / 2; break;
    case TA_RIGHT: o.x = -width; break;
    default: o.x = 0; break;
    }
    switch (align & TA_VERTICAL_MASK) {
    case TA_BASELINE: o.y = 0; break;
    case TA_BOTTOM: o.y = -descent; break;
    default: o.y = ascent; break;
    }
    return o;
}
