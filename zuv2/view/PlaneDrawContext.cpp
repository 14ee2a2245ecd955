/*
 * Builds the drawing context for one plane drawing pass on a GDI device, and the step that readies
 * the document for that pass. PlaneDrawingPass inherits PlanePreparedPass before PlaneDrawContext.
 * So the document receives the device resolution, the visible rectangle and the printing flag, and
 * recomputes its extents, before the context's constructor reads the printing flag, the print
 * flags and the visible rectangle back out of it. After that the context only reads the document.
 */
#include "zuv2/view/PlaneDrawContext.h"

#include "zuv2/model/Node.h"

namespace zuv2 {

namespace {

// Print flag 0x2: colour printing.
constexpr int32_t kPlaneColourPrinting = 0x2;

DrawingDevice PlaneDeviceOf(const CZUV2Doc& doc, const CDC& dc)
{
    DrawingDevice d;
    d.dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    d.dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    d.printing = doc.m_bPrinting != FALSE;
    // Monochrome only on a printer with the colour bit clear: print flags 0x3 give colour and 0x1
    // give monochrome. On screen printing is false, so monochrome is false too.
    d.monochrome = d.printing && (doc.m_nPrintFlags & kPlaneColourPrinting) == 0;
    return d;
}

LoadArrowScales PlaneScalesOf(const CZUV2Doc& doc)
{
    const CViewPos& view = doc.m_ViewPos;
    return LoadArrowScales{view.m_nLength[CViewPos::PointLoadScale], view.m_nLength[CViewPos::ForcedDispScale]};
}

} // namespace

PlaneDrawContext::PlaneDrawContext(CZUV2Doc& doc, CDC& dc)
    : DrawingContext(dc, PlaneDeviceOf(doc, dc), DrawingTables{doc.m_Pen, doc.m_Font, doc.m_FontColor},
                     PlaneScalesOf(doc)),
      m_doc(doc)
{
    FollowVisible(doc.m_rcVisible);
}

PlaneDrawContext::~PlaneDrawContext() = default;

CPoint PlaneDrawContext::ModelToScreen(int x, int z) const
{
    // The mapping is a local copy, so replacing its dpi with the context's resolution leaves the
    // document's own mapping untouched.
    ScreenMapping m = m_doc.GetScreenMapping();
    m.dpi = CSize(DpiX(), DpiY());
    return m.ModelToScreen(x, z);
}

bool PlaneDrawContext::NodePoint(int i, CPoint& p) const
{
    const CNode* node = m_doc.PeekRecord<CNode>(i);
    if (!node)
        return false;
    p = node->m_ptScreen;
    return true;
}

void PreparePlaneDrawingPass(CZUV2Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing)
{
    doc.m_DeviceDpi[0] = dpiX;
    doc.m_DeviceDpi[1] = dpiY;
    doc.SetVisibleRect(visible);
    doc.m_bPrinting = printing ? TRUE : FALSE;
    // Called last, when the document already holds this pass's resolution, rectangle and printing
    // flag.
    doc.m_ZUV.ComputeExtents(doc);
}

detail::PlanePreparedPass::PlanePreparedPass(CZUV2Doc& doc, CDC& dc, const CRect& visible, bool printing)
{
    PreparePlaneDrawingPass(doc, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY), visible, printing);
}

PlaneDrawingPass::PlaneDrawingPass(CZUV2Doc& doc, CDC& dc, const CRect& visible)
    : PlaneDrawingPass(doc, dc, visible, dc.IsPrinting() != FALSE)
{}

// Bases are built in the order the class lists them, so PlanePreparedPass writes the document
// state before PlaneDrawContext reads it. Its warnings scope lives as long as the pass.
PlaneDrawingPass::PlaneDrawingPass(CZUV2Doc& doc, CDC& dc, const CRect& visible, bool printing)
    : PlanePreparedPass(doc, dc, visible, printing), PlaneDrawContext(doc, dc)
{}

} // namespace zuv2
