#include "zuv3/view/DrawContext.h"

namespace {

// Print option bit 0: colour printing.
constexpr int32_t kColourPrinting = 1;

CRect Normalized(CRect r)
{
    r.NormalizeRect();
    return r;
}

DrawingDevice DeviceOf(const CZUV3Doc& doc, const CDC& dc)
{
    DrawingDevice d;
    d.dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    d.dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    d.printing = doc.m_bPrinting != FALSE;
    d.monochrome = d.printing && (doc.m_nPageOptions & kColourPrinting) == 0;
    return d;
}

DrawingTables TablesOf(const CZUV3Doc& doc) { return DrawingTables{doc.m_Pen, doc.m_Font, doc.m_FontColor}; }

LoadArrowScales ScalesOf(const CZUV3Doc& doc)
{
    const CViewPos& view = doc.m_ViewPos;
    return LoadArrowScales{view.m_nSetting[CViewPos::PointLoadScale], view.m_nSetting[CViewPos::ForcedDispScale]};
}

} // namespace

DrawContext::DrawContext(CZUV3Doc& doc, CDC& dc)
    : DrawingContext(dc, DeviceOf(doc, dc), TablesOf(doc), ScalesOf(doc)), m_doc(doc),
      m_projection(doc.m_ViewPos, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY))
{
    FollowVisible(doc.m_rcVisible);
}

DrawContext::~DrawContext() = default;

void PrepareDrawingPass(CZUV3Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing)
{
    doc.m_OutputDpi[0] = dpiX;
    doc.m_OutputDpi[1] = dpiY;
    doc.m_rcVisible = Normalized(visible);
    doc.m_bPrinting = printing ? TRUE : FALSE;
    // Node screen points, numbers and the model extents for this device.
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
}

detail::PreparedPass::PreparedPass(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing)
{
    PrepareDrawingPass(doc, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY), visible, printing);
}

DrawingPass::DrawingPass(CZUV3Doc& doc, CDC& dc, const CRect& visible)
    : DrawingPass(doc, dc, visible, dc.IsPrinting() != FALSE)
{}

DrawingPass::DrawingPass(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing)
    : PreparedPass(doc, dc, visible, printing), DrawContext(doc, dc)
{}
