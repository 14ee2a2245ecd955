/*
 * Gives the sheet passes their font and pen and converts tenths of a point, hundredths of a
 * millimetre and printer offsets into device units. It also implements SheetDepthDC, a device that
 * draws nothing and only keeps the lowest y each shape or text would reach. A pass builds
 * DesignPassObjects first and drops it last, so its selections hold throughout.
 */
#include "zuv_common/design/DesignSheetLayout.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv_common/records/SharedStringIds.h"

DesignPassObjects::DesignPassObjects(CDC& dc, int fontSize, bool paper) : m_dc(dc)
{
    m_font.CreatePointFont(fontSize, LoadResString(strid::kFontFace), &dc);
    m_oldFont = dc.SelectObject(&m_font);
    if (paper) {
        // A pen 6/720 inch wide, scaled by the printer's horizontal resolution: at 600 dpi that is
        // 5 device units.
        m_pen.CreatePen(PS_SOLID, MulDiv(6, dc.GetDeviceCaps(LOGPIXELSX), 720), RGB(0, 0, 0));
        m_oldPen = dc.SelectObject(&m_pen);
    }
}

DesignPassObjects::~DesignPassObjects()
{
    // Restores in reverse order of selection; m_oldPen stays null on screen passes, where no pen
    // was selected.
    if (m_oldPen)
        m_dc.SelectObject(m_oldPen);
    m_dc.SelectObject(m_oldFont);
}

// Tenths of a point to device units: 120 (12 pt) at 96 dpi gives 16.
int DesignLineHeight(int fontSize, int dpiY) { return MulDiv(fontSize, dpiY, 720); }

CRect GetPrintPageRect(const CDC& printer)
{
    const int dpiX = printer.GetDeviceCaps(LOGPIXELSX), dpiY = printer.GetDeviceCaps(LOGPIXELSY);
    // Device coordinates start at the printable area, so the physical offsets are subtracted from
    // margins measured from the paper's edge.
    const int offsetX = printer.GetDeviceCaps(PHYSICALOFFSETX), offsetY = printer.GetDeviceCaps(PHYSICALOFFSETY);
    CRect r;
    // 1500 hundredths of a millimetre is 15 mm: at 600 dpi, 354 units.
    r.left = MulDiv(1500, dpiX, 2540) - offsetX;
    r.top = MulDiv(1500, dpiY, 2540) - offsetY;
    r.right = printer.GetDeviceCaps(PHYSICALWIDTH) - offsetX - MulDiv(460, dpiX, 2540);
    r.bottom = printer.GetDeviceCaps(PHYSICALHEIGHT) - offsetY - MulDiv(300, dpiY, 2540);
    return r;
}

int DesignPrintLineHeight(const CDC& printer)
{
    return DesignLineHeight(kDesignPrintFontSize, printer.GetDeviceCaps(LOGPIXELSY));
}

void DrawDesignPageFooter(CDC& printer, const CRect& page, int h, int pageNo, int pageCount)
{
    CString footer;
    footer.Format(L"%3u/%3u", static_cast<unsigned>(pageNo), static_cast<unsigned>(pageCount));
    // The footer text starts at the rectangle's horizontal middle, three lines above its bottom.
    printer.TextOut(page.left + (page.right - page.left) / 2, page.bottom - 3 * h, footer);
}

namespace {

DeviceCaps ScreenCaps()
{
    DeviceCaps c;
    c.logPixelsX = c.logPixelsY = 96;
    return c;
}

} // namespace

// INT_MIN lets the first drawing set the bottom, whatever its y.
SheetDepthDC::SheetDepthDC() : CDC(ScreenCaps(), false, true), m_bottom(INT_MIN) {}

void SheetDepthDC::Restart() { m_bottom = INT_MIN; }

void SheetDepthDC::DoLine(CPoint from, CPoint to) { Reach(std::max(from.y, to.y)); }

void SheetDepthDC::DoPolyline(const CPoint* points, int count)
{
    for (int k = 0; k < count; ++k)
        Reach(points[k].y);
}

void SheetDepthDC::DoPolyBezier(const CPoint* points, int count) { DoPolyline(points, count); }
// The bounding rectangle's bottom counts even when the arc itself stays above it.
void SheetDepthDC::DoArc(const CRect& rect, CPoint, CPoint) { Reach(rect.bottom); }
void SheetDepthDC::DoPolygon(const CPoint* points, int count) { DoPolyline(points, count); }
void SheetDepthDC::DoEllipse(const CRect& rect) { Reach(rect.bottom); }
void SheetDepthDC::DoRectangle(const CRect& rect) { Reach(rect.bottom); }
void SheetDepthDC::DoFillRect(const CRect& rect, const BrushDesc&) { Reach(rect.bottom); }
void SheetDepthDC::DoFillSolidRect(const CRect& rect, COLORREF) { Reach(rect.bottom); }
void SheetDepthDC::DoStretchBlt(const CRect& dest, const CBitmap&, const CRect&) { Reach(dest.bottom); }

// Sheets write their texts from the top-left corner.
void SheetDepthDC::DoTextOut(int, int y, const CString& text)
{
    Reach(y + DoGetTextExtent(GetState().font, text).cy);
}

int SheetDepthDC::DoDrawText(const CString& text, const CRect& rect, UINT format)
{
    const LOGFONT& font = GetState().font;
    int height = 0;
    // An empty string's extent gives the font's line height; each laid-out line reaches its top
    // plus that height.
    const int lineHeight = DoGetTextExtent(font, CString()).cy;
    const auto lines = LayoutDrawText(text, rect, format, lineHeight,
                                      [&](const CString& s) { return DoGetTextExtent(font, s).cx; }, &height);
    for (const auto& l : lines)
        Reach(l.topLeft.y + lineHeight);
    return height;
}

CSize SheetDepthDC::DoGetTextExtent(const LOGFONT& font, const CString& text) const
{
    return FixedTextExtent(font, text, GetCaps().logPixelsY);
}
