// The draw context of one drawing pass of ZUV3: what every drawer of
// zuv3/view draws with. The document-free part (device context, resolution,
// visible rectangle, printing and monochrome flags, the document's 20 pens
// and 20 fonts made for the device once per pass, the warnings shown once)
// is the shared DrawingContext; this adds the document with its current
// display (CViewPos: switches, scales, decimals) and the projection made for
// the device's resolution.
//
// A context reads the view state the document holds (visible rectangle,
// followed while the pass lasts; printing flag) and writes nothing into it. The view sets that state
// before it draws (PrepareDrawingPass: the device's resolution as the output
// resolution, the visible rectangle, the printing flag, every node's screen
// point and the model extents); DrawingPass does both for one pass.
//
// The DXF forms of the drawers take a writer instead of this context and
// share the drawers' geometry helpers.
#pragma once

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewProjection.h"
#include "zuv_common/geometry/PlaneMapping.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_view/DrawingContext.h"

class CViewPos;

class DrawContext : public DrawingContext {
public:
    // A pass on the device over the view state the document holds.
    DrawContext(CZUV3Doc& doc, CDC& dc);
    ~DrawContext() override;

    CZUV3Doc& Doc() const { return m_doc; }
    const CViewPos& View() const { return m_doc.m_ViewPos; }
    const ViewProjection& Projection() const { return m_projection; }
    CPoint Project(int x, int y, int z) const { return m_projection.ProjectToScreen(x, y, z); }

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
    ViewProjection m_projection;
};

// What a drawing pass sets in the document before any record draws (also
// the solid render pass, which draws through GL): the device's resolution,
// the visible rectangle (normalised), the printing flag, and every node's
// screen point with the model extents.
void PrepareDrawingPass(CZUV3Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing);

namespace detail {
// Opens the pass's warning scope and sets the document's view state for the
// device, before the pass's context is made.
struct PreparedPass {
    PreparedPass(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing);
    CWarningOnceScope warnings;
};
} // namespace detail

// One drawing pass of the view on a device: visible is the client area
// (screen) or the printable area (printer) in device units. printing tells
// that the picture goes to paper; by default the device context's own
// answer. The document takes the pass's view state first (PrepareDrawingPass,
// its warnings shown once with the drawing's), then the pass is the context
// drawn with.
class DrawingPass : private detail::PreparedPass, public DrawContext {
public:
    DrawingPass(CZUV3Doc& doc, CDC& dc, const CRect& visible);
    DrawingPass(CZUV3Doc& doc, CDC& dc, const CRect& visible, bool printing);
};

// The device point of a model point given in metres (projected in cm,
// rounded and kept within +-1e9).
inline CPoint ProjectCm(const DrawContext& ctx, const Point3D& p)
{
    return ctx.Project(TruncToDevice(std::round(p.x * 100)), TruncToDevice(std::round(p.y * 100)),
                       TruncToDevice(std::round(p.z * 100)));
}
