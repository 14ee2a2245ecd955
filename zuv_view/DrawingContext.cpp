/*
 * Builds the context of one drawing pass and makes the table's pens and fonts for the device only
 * when first asked for. Each is kept in a slot vector as long as its table, so a later request for
 * the same slot reuses it.
 */
#include "zuv_view/DrawingContext.h"

DrawingContext::DrawingContext(CDC& dc, const DrawingDevice& device, const DrawingTables& tables,
                               const LoadArrowScales& scales)
    : m_dc(dc), m_dpiX(device.dpiX), m_dpiY(device.dpiY), m_ownVisible(device.visible), m_visible(&m_ownVisible),
      m_printing(device.printing), m_monochrome(device.monochrome), m_scales(scales), m_tables(tables),
      m_pens(tables.pens.size()), m_fonts(tables.fonts.size())
{
    // PtInRect finds no point in a rectangle whose corners are swapped, so InVisible relies on
    // this.
    m_ownVisible.NormalizeRect();
}

DrawingContext::~DrawingContext() = default;

CPen& DrawingContext::DocumentPen(int k)
{
    // at() throws for a slot outside the table, so the unchecked table read below is never out of
    // range.
    std::unique_ptr<CPen>& p = m_pens.at(static_cast<size_t>(k));
    if (!p) {
        p = std::make_unique<CPen>();
        MakeDrawingPen(*this, m_tables.pens[static_cast<size_t>(k)], *p);
    }
    return *p;
}

CFont& DrawingContext::DocumentFont(int k)
{
    std::unique_ptr<CFont>& f = m_fonts.at(static_cast<size_t>(k));
    if (!f) {
        f = std::make_unique<CFont>();
        const LOGFONT& stored = m_tables.fonts[static_cast<size_t>(k)];
        // The font keeps its stored escapement. Callers wanting another angle call MakeDrawingFont
        // themselves.
        MakeDrawingFont(*this, stored, *f, stored.lfEscapement);
    }
    return *f;
}

COLORREF DrawingContext::DocumentTextColour(int k) const
{
    return Colour(m_tables.textColours[static_cast<size_t>(k)]);
}

int DrawingContext::DocumentFontHeight(int k) const
{
    const int h = m_tables.fonts[static_cast<size_t>(k)].lfHeight;
    // Example: lfHeight -100 at 96 dpi gives 100 * 96 / 720 = 13, since integer division
    // truncates.
    return (h < 0 ? -h : h) * DpiY() / 720;
}

void MakeDrawingPen(const DrawingContext& ctx, const LOGPEN& stored, CPen& pen)
{
    const COLORREF colour = ctx.Colour(stored.lopnColor);
    const int width = ctx.FromTenthsPt(stored.lopnWidth.x);
    const int style = static_cast<int>(stored.lopnStyle) & PS_STYLE_MASK;
    // MulDiv rounds the width, so 3 tenths at 96 dpi is 0 and gives a cosmetic pen, while 5 tenths
    // is 1.
    if (width != 0) {
        const LOGBRUSH brush{BS_SOLID, colour, 0};
        pen.CreatePen(style | PS_GEOMETRIC | PS_ENDCAP_FLAT, width, brush);
    } else {
        pen.CreatePen(style, 0, colour);
    }
}

void MakeDrawingFont(const DrawingContext& ctx, const LOGFONT& stored, CFont& font, int escapement)
{
    LOGFONT f = stored;
    f.lfEscapement = escapement;
    f.lfOrientation = escapement;
    font.CreatePointFontIndirect(&f, &ctx.DC());
}
