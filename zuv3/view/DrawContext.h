// The draw context of one drawing pass: what every drawer of zuv3/view
// draws with. It holds the device context, the document with its current
// display (CViewPos: switches, scales, decimals), the projection made for the
// device's resolution, the visible rectangle, the printing and monochrome
// flags, and the document's 20 pens and 20 fonts made for the device once per
// pass. Getter warnings met during the pass are shown once
// (CWarningOnceScope).
//
// Making a context prepares the pass as the view does before the records
// draw: the document takes the device's resolution as its output
// resolution, the visible rectangle and the printing flag; the model header
// computes every node's screen point and the model extents
// (CZUV::ComputeExtents). These stay in the document until the next pass.
//
// The DXF forms of the drawers take a writer instead of this context and
// share the drawers' geometry helpers.
#pragma once

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewProjection.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <array>
#include <memory>

class CViewPos;

class DrawContext {
public:
    // A pass on the device: visible is the client area (screen) or the
    // printable area (printer) in device units. printing tells that the
    // picture goes to paper (selections are not shown, colours follow the
    // print options); by default the device context's own answer.
    DrawContext(CZUV3Doc& doc, CDC& dc, const CRect& visible);
    DrawContext(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    CZUV3Doc& Doc() const { return m_doc; }
    CDC& DC() const { return m_dc; }
    const CViewPos& View() const { return m_doc.m_ViewPos; }
    const ViewProjection& Projection() const { return m_projection; }
    CPoint Project(int x, int y, int z) const { return m_projection.ProjectToScreen(x, y, z); }

    int DpiX() const { return m_projection.GetDpiX(); }
    int DpiY() const { return m_projection.GetDpiY(); }
    // dpiX / 96 in single precision: sizes given in pixels of a 96 dpi
    // screen multiply by it.
    float Factor96() const { return static_cast<float>(DpiX()) / 96.0f; }
    // A length in tenths of a millimetre (drawing scale) in device units.
    int FromTenthsMm(int tenths) const { return MulDiv(tenths, DpiX(), 254); }
    // A pen width in tenths of a point in device units.
    int FromTenthsPt(int tenths) const { return MulDiv(tenths, DpiX(), 720); }

    const CRect& Visible() const { return m_doc.m_rcVisible; }
    // Inside the visible rectangle: left and top edges inside, right and
    // bottom outside.
    bool InVisible(CPoint p) const { return Visible().PtInRect(p); }
    bool IsPrinting() const { return m_doc.m_bPrinting != FALSE; }
    // Printing without colour printing (print option bit 0 clear): every
    // pen, brush and text colour is black.
    bool IsMonochrome() const { return m_monochrome; }
    // A colour as this pass draws it (black when monochrome).
    COLORREF Colour(COLORREF c) const { return m_monochrome ? RGB(0, 0, 0) : c; }

    // The document's pen k (0..19) made for the device: its width in tenths
    // of a point scaled by the resolution; a pen of non-zero width is a
    // geometric pen with flat ends, width 0 a cosmetic pen of its style.
    // Made at the first request and kept for the pass.
    CPen& DocumentPen(int k);
    // The document's font k (0..19) as a point font for the device.
    CFont& DocumentFont(int k);
    // The text colour of font k as the pass draws it.
    COLORREF DocumentTextColour(int k) const;
    // Font k's height in device units (tenths of a point x dpiY / 720).
    int DocumentFontHeight(int k) const;

    // A record of a counted table, null for a bad index: Peek silently,
    // Get after the getter's warning (shown once per pass).
    template <class T>
    T* Peek(int index) const
    {
        return m_doc.PeekRecord<T>(index);
    }
    template <class T>
    T* Get(int index) const
    {
        T* r = m_doc.GetRecord<T>(index);
        return index >= 0 && index < m_doc.GetRecordCount<T>() ? r : nullptr;
    }

private:
    CZUV3Doc& m_doc;
    CDC& m_dc;
    ViewProjection m_projection;
    bool m_monochrome = false;
    CWarningOnceScope m_warnings;
    std::array<std::unique_ptr<CPen>, CZUV3DocValues::kPenCount> m_pens;
    std::array<std::unique_ptr<CFont>, CZUV3DocValues::kFontCount> m_fonts;
};

// What a drawing pass sets in the document before any record draws (also
// the solid render pass, which draws through GL): the device's resolution,
// the visible rectangle (normalised), the printing flag, and every node's
// screen point with the model extents.
void PrepareDrawingPass(CZUV3Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing);

// Makes a pen from a stored pen record (width in tenths of a point) for the
// context's device: geometric with flat ends when the scaled width is not 0,
// else cosmetic; the colour as the pass draws it.
void MakeDrawingPen(const DrawContext& ctx, const LOGPEN& stored, CPen& pen);
// Makes a font from a stored font record (height in tenths of a point) for
// the device, with the escapement and orientation given (tenths of a degree).
void MakeDrawingFont(const DrawContext& ctx, const LOGFONT& stored, CFont& font, int escapement = 0);

// Selects an object for a scope and selects the previous one again at its
// end. Declare the object before the guard, so that it outlives its
// selection.
template <class T>
class ScopedSelect {
public:
    ScopedSelect(CDC& dc, T* object) : m_dc(dc), m_old(dc.SelectObject(object)) {}
    ~ScopedSelect()
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    CDC& m_dc;
    T* m_old;
};

// A stock object (brush, pen) selected for a scope.
class ScopedStock {
public:
    ScopedStock(CDC& dc, int index) : m_dc(dc), m_old(dc.SelectStockObject(index)) {}
    ~ScopedStock()
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    ScopedStock(const ScopedStock&) = delete;
    ScopedStock& operator=(const ScopedStock&) = delete;

private:
    CDC& m_dc;
    CGdiObject* m_old;
};

// Text colour, background mode, text alignment or raster operation set for
// a scope.
class ScopedTextColour {
public:
    ScopedTextColour(CDC& dc, COLORREF c) : m_dc(dc), m_old(dc.SetTextColor(c)) {}
    ~ScopedTextColour() { m_dc.SetTextColor(m_old); }
    ScopedTextColour(const ScopedTextColour&) = delete;
    ScopedTextColour& operator=(const ScopedTextColour&) = delete;

private:
    CDC& m_dc;
    COLORREF m_old;
};

class ScopedTextAlign {
public:
    ScopedTextAlign(CDC& dc, UINT align) : m_dc(dc), m_old(dc.SetTextAlign(align)) {}
    ~ScopedTextAlign() { m_dc.SetTextAlign(m_old); }
    ScopedTextAlign(const ScopedTextAlign&) = delete;
    ScopedTextAlign& operator=(const ScopedTextAlign&) = delete;

private:
    CDC& m_dc;
    UINT m_old;
};

class ScopedBackground {
public:
    ScopedBackground(CDC& dc, int mode, COLORREF colour)
        : m_dc(dc), m_oldMode(dc.SetBkMode(mode)), m_oldColour(dc.SetBkColor(colour))
    {
    }
    ~ScopedBackground()
    {
        m_dc.SetBkColor(m_oldColour);
        m_dc.SetBkMode(m_oldMode);
    }
    ScopedBackground(const ScopedBackground&) = delete;
    ScopedBackground& operator=(const ScopedBackground&) = delete;

private:
    CDC& m_dc;
    int m_oldMode;
    COLORREF m_oldColour;
};

class ScopedRop2 {
public:
    ScopedRop2(CDC& dc, int mode) : m_dc(dc), m_old(dc.SetROP2(mode)) {}
    ~ScopedRop2() { m_dc.SetROP2(m_old); }
    ScopedRop2(const ScopedRop2&) = delete;
    ScopedRop2& operator=(const ScopedRop2&) = delete;

private:
    CDC& m_dc;
    int m_old;
};
