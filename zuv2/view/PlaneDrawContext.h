// The draw context of one drawing pass of the plane program: the shared
// DrawingContext (device context, resolution, visible rectangle, printing
// and monochrome flags, the document's eleven pens and fonts made for the
// device, getter warnings shown once) with the plane document and its
// current display settings.
//
// A context reads the view state the document holds and writes nothing into
// it; PreparePlaneDrawingPass sets that state (the device's resolution, the
// visible rectangle, the printing flag and every node's screen point), and
// PlaneDrawingPass does both for one pass.
#pragma once

#include "framework/gdi/DC.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_view/DrawingContext.h"

namespace zuv2 {


class PlaneDrawContext : public DrawingContext {
public:
    // A pass on the device over the view state the document holds.
    PlaneDrawContext(CZUV2Doc& doc, CDC& dc);
    ~PlaneDrawContext() override;

    CZUV2Doc& Doc() const { return m_doc; }
    const CViewPos& View() const { return m_doc.m_ViewPos; }
    // A group word of the current display settings (CViewPos::Group).
    int Word(int group) const { return m_doc.m_ViewPos.m_nGroup[group]; }
    // The screen point of a model point (hundredths of a cm).
    CPoint ModelToScreen(int x, int z) const;
    // The cached screen point of node i; false for an index outside the
    // node table.
    bool NodePoint(int i, CPoint& p) const;

private:
    CZUV2Doc& m_doc;
};

// What a drawing pass sets in the document before any record draws: the
// device's resolution, the visible rectangle (normalised), the printing flag
// and every node's screen point and number.
void PreparePlaneDrawingPass(CZUV2Doc& doc, int dpiX, int dpiY, const CRect& visible, bool printing);

namespace detail {
struct PlanePreparedPass {
    PlanePreparedPass(CZUV2Doc& doc, CDC& dc, const CRect& visible, bool printing);
    CWarningOnceScope warnings;
};
} // namespace detail

// One drawing pass on a device: visible is the client area (screen) or the
// printable area (printer) in device units.
class PlaneDrawingPass : private detail::PlanePreparedPass, public PlaneDrawContext {
public:
    PlaneDrawingPass(CZUV2Doc& doc, CDC& dc, const CRect& visible);
    PlaneDrawingPass(CZUV2Doc& doc, CDC& dc, const CRect& visible, bool printing);
};

} // namespace zuv2
