#include "zuv3/view/DrawContext.h"


namespace {

// Print option bit 0: colour printing.
constexpr int32_t kColourPrinting = 1;

CRect Normalized(CRect r)
{
    r.NormalizeRect();
    return r;
}

} // namespace

DrawContext::DrawContext(CZUV3Doc& doc, CDC& dc, const CRect& visible)
    : DrawContext(doc, dc, visible, dc.IsPrinting() != FALSE)
{
}

DrawContext::DrawContext(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing)
    : m_doc(doc), m_dc(dc),
      m_projection(doc.m_ViewPos, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY))
{
    PrepareDrawingPass(doc, m_projection.GetDpiX(), m_projection.GetDpiY(), visible, printing);
    m_monochrome = printing && (doc.m_nPageOptions & kColourPrinting) == 0;
}

void PrepareDrawingPass(CZUV3Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing)
{
    doc.m_OutputDpi[0] = dpiX;
    doc.m_OutputDpi[1] = dpiY;
    doc.m_rcVisible = Normalized(visible);
    doc.m_bPrinting = printing ? TRUE : FALSE;
    // Node screen points, numbers and the model extents for this device.
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
}

DrawContext::~DrawContext() = default;

CPen& DrawContext::DocumentPen(int k)
{
    std::unique_ptr<CPen>& p = m_pens.at(static_cast<size_t>(k));
    if (!p) {
        p = std::make_unique<CPen>();
        MakeDrawingPen(*this, m_doc.m_Pen[k], *p);
    }
    return *p;
}

CFont& DrawContext::DocumentFont(int k)
{
    std::unique_ptr<CFont>& f = m_fonts.at(static_cast<size_t>(k));
    if (!f) {
        f = std::make_unique<CFont>();
        MakeDrawingFont(*this, m_doc.m_Font[k], *f, m_doc.m_Font[k].lfEscapement);
    }
    return *f;
}

COLORREF DrawContext::DocumentTextColour(int k) const { return Colour(m_doc.m_FontColor[k]); }

int DrawContext::DocumentFontHeight(int k) const
{
    const int h = m_doc.m_Font[k].lfHeight;
    return (h < 0 ? -h : h) * DpiY() / 720;
}

void MakeDrawingPen(const DrawContext& ctx, const LOGPEN& stored, CPen& pen)
{
    const COLORREF colour = ctx.Colour(stored.lopnColor);
    const int width = ctx.FromTenthsPt(stored.lopnWidth.x);
    const int style = static_cast<int>(stored.lopnStyle) & PS_STYLE_MASK;
    if (width != 0) {
        const LOGBRUSH brush{BS_SOLID, colour, 0};
        pen.CreatePen(style | PS_GEOMETRIC | PS_ENDCAP_FLAT, width, brush);
    } else {
        pen.CreatePen(style, 0, colour);
    }
}

void MakeDrawingFont(const DrawContext& ctx, const LOGFONT& stored, CFont& font, int escapement)
{
    LOGFONT f = stored;
    f.lfEscapement = escapement;
    f.lfOrientation = escapement;
    font.CreatePointFontIndirect(&f, &ctx.DC());
}
