// The drawing context of one pass that knows no document: the device
// context, the device's resolution, the visible rectangle, the printing and
// monochrome flags, the load-arrow scales of the display, and the pen and
// font tables of the program (stored records: widths and heights in tenths
// of a point) made for the device once per pass. Getter warnings met during
// the pass are shown once (CWarningOnceScope).
//
// Each program's DrawContext derives from it and adds its document, its
// display settings and its projection. Making a context writes nothing
// anywhere: the view state a program keeps in its document (resolution,
// visible rectangle, printing flag, screen points) is set by the view before
// it draws.
#pragma once

#include "framework/gdi/DC.h"
#include "framework/gdi/DCScopes.h"
#include "framework/gdi/GdiObject.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <memory>
#include <span>
#include <vector>

// What a pass draws for: the device's resolution, the visible rectangle in
// device units (normalised by the context), whether the picture goes to
// paper and whether it is drawn in black only.
struct DrawingDevice {
    int dpiX = 96, dpiY = 96;
    CRect visible;
    bool printing = false;
    bool monochrome = false;
};

// The stored pens, fonts and text colours of the program's display, indexed
// by slot; they must outlive the context.
struct DrawingTables {
    std::span<const LOGPEN> pens;
    std::span<const LOGFONT> fonts;
    std::span<const COLORREF> textColours;
};

// The screen lengths of the load arrows: the concentrated-load scale (force
// per centimetre) and the forced-displacement scale (mm per centimetre);
// below 1 an arrow has the fixed length.
struct LoadArrowScales {
    int pointLoad = 0;
    int forcedDisp = 0;
};

class DrawingContext {
public:
    DrawingContext(CDC& dc, const DrawingDevice& device, const DrawingTables& tables,
                   const LoadArrowScales& scales = LoadArrowScales());
    virtual ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    CDC& DC() const { return m_dc; }

    int DpiX() const { return m_dpiX; }
    int DpiY() const { return m_dpiY; }
    // dpiX / 96 in single precision: sizes given in pixels of a 96 dpi
    // screen multiply by it.
    float Factor96() const { return static_cast<float>(DpiX()) / 96.0f; }
    // A length in tenths of a millimetre (drawing scale) in device units.
    int FromTenthsMm(int tenths) const { return MulDiv(tenths, DpiX(), 254); }
    // A pen width in tenths of a point in device units.
    int FromTenthsPt(int tenths) const { return MulDiv(tenths, DpiX(), 720); }

    const CRect& Visible() const { return *m_visible; }
    // Inside the visible rectangle: left and top edges inside, right and
    // bottom outside.
    bool InVisible(CPoint p) const { return Visible().PtInRect(p); }
    // The picture goes to paper: selections are not shown, colours follow
    // the print options.
    bool IsPrinting() const { return m_printing; }
    // Printing without colour: every pen, brush and text colour is black.
    bool IsMonochrome() const { return m_monochrome; }
    // A colour as this pass draws it (black when monochrome).
    COLORREF Colour(COLORREF c) const { return m_monochrome ? RGB(0, 0, 0) : c; }
    const LoadArrowScales& ArrowScales() const { return m_scales; }

    // The table's pen k made for the device: its width in tenths of a point
    // scaled by the resolution; a pen of non-zero width is a geometric pen
    // with flat ends, width 0 a cosmetic pen of its style. Made at the first
    // request and kept for the pass.
    CPen& DocumentPen(int k);
    // The table's font k as a point font for the device.
    CFont& DocumentFont(int k);
    // The text colour of slot k as the pass draws it.
    COLORREF DocumentTextColour(int k) const;
    // Font k's height in device units (tenths of a point x dpiY / 720).
    int DocumentFontHeight(int k) const;

protected:
    // Reads the visible rectangle where the program keeps it (normalised)
    // instead of the device's copy, so that the pass follows it when the
    // view moves it; it must outlive the context.
    void FollowVisible(const CRect& visible) { m_visible = &visible; }

private:
    CDC& m_dc;
    int m_dpiX, m_dpiY;
    CRect m_ownVisible;
    const CRect* m_visible;
    bool m_printing;
    bool m_monochrome;
    LoadArrowScales m_scales;
    DrawingTables m_tables;
    CWarningOnceScope m_warnings;
    std::vector<std::unique_ptr<CPen>> m_pens;
    std::vector<std::unique_ptr<CFont>> m_fonts;
};

// Makes a pen from a stored pen record (width in tenths of a point) for the
// context's device: geometric with flat ends when the scaled width is not 0,
// else cosmetic; the colour as the pass draws it.
void MakeDrawingPen(const DrawingContext& ctx, const LOGPEN& stored, CPen& pen);
// Makes a font from a stored font record (height in tenths of a point) for
// the device, with the escapement and orientation given (tenths of a degree).
void MakeDrawingFont(const DrawingContext& ctx, const LOGFONT& stored, CFont& font, int escapement = 0);
