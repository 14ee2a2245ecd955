// Where and how large the plane frame is drawn in the graphic view, on the
// shared zoom arithmetic (zuv_view/Zoom.h): moving the origin, the scale
// about a fixed device point, the zoom window, fitting the frame into the
// window, and the conversions between model and device rectangles. They
// work on the document's current display (scale denominator n, origin in
// tenths of a millimetre on paper) with the resolution and the visible
// rectangle of the last drawing pass, so they run without a window.
#pragma once

#include "framework/base/Geometry.h"

namespace zuv2 {

class CZUV2Doc;

// The resolution the document's conversions use: that of the last drawing
// pass, 96 dpi while none was drawn.
int PlaneViewDpiX(const CZUV2Doc& doc);
int PlaneViewDpiY(const CZUV2Doc& doc);

// The model point (hundredths of a cm) under a device point, and back.
CPoint PlaneScreenToModel(const CZUV2Doc& doc, CPoint device);
CPoint PlaneModelToScreen(const CZUV2Doc& doc, CPoint model);
// A rectangle of model coordinates as a device rectangle, and back; both
// normalised.
CRect ModelRectToDevice(const CZUV2Doc& doc, const CRect& model);
CRect DeviceRectToModel(const CZUV2Doc& doc, const CRect& device);

// Every node's screen point and the extents for the current display.
void RecomputePlaneExtents(CZUV2Doc& doc);
// Moves the origin by (dx, dz) tenths of a millimetre on paper; the nodes'
// screen points follow.
void ScrollOrigin(CZUV2Doc& doc, int dx, int dz);
// Sets the scale denominator (below 1: 1) so that the model point under the
// device point stays there (up to rounding); without a point the centre of
// the visible rectangle stays.
void SetScale(CZUV2Doc& doc, int n, const CPoint* fixed = nullptr);
// Fits the device rectangle (corners in any order) into the visible
// rectangle: the governing side fills it, the other is centred.
void ZoomToRect(CZUV2Doc& doc, const CRect& device);
// Fits every node into the visible rectangle, leaving the room of the
// dimension lines. Without a node or a visible rectangle the view stays as
// it is and false is returned.
bool FitAll(CZUV2Doc& doc);

} // namespace zuv2
