// Where and how large the model is drawn in the graphic view, on the shared
// zoom arithmetic (zuv_view/Zoom.h: the zoom ladder, the scale change about a
// fixed device point, the zoom window and the fit): the scale change the zoom window, fitting the displayed nodes into the
// window, moving the origin, the view directions and the device rectangle
// of the whole drawing. They work on the document's current display
// (CViewPos: scale denominator n, origin in tenths of a millimetre, angles)
// with the resolution and visible rectangle of the last drawing pass, so
// they run without a window.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_view/Zoom.h"

class CZUV3Doc;

// The resolution the document's conversions use: that of the last drawing
// pass, 96 dpi while none was drawn.
int ViewDpiX(const CZUV3Doc& doc);
int ViewDpiY(const CZUV3Doc& doc);

// Every node's screen point, the extents and the largest frame numbers for
// the current display.
void RecomputeExtents(CZUV3Doc& doc);
// Moves the origin by (dx, dy) tenths of a millimetre and re-projects the
// node points only.
void ScrollOrigin(CZUV3Doc& doc, int dx, int dy);
// Sets the scale denominator (below 1: 1) so that the model point under the
// device point stays there (up to rounding); without a point the centre of
// the visible rectangle stays.
void SetScale(CZUV3Doc& doc, int n, const CPoint* fixed = nullptr);
// Fits the device rectangle (corners in any order) into the visible
// rectangle: the governing side fills it, the other is centred.
void ZoomToRect(CZUV3Doc& doc, int x1, int y1, int x2, int y2);
// Fits every displayed node into the visible rectangle, leaving room for the
// dimension lines left of and below the drawing. With no displayed node (or
// no visible rectangle) the view stays as it is and false is returned.
bool FitAll(CZUV3Doc& doc);

// The device rectangle of the whole drawing: the displayed nodes' extents
// widened by the dimension lines and their texts, united with the text
// labels and grown by 2.
CRect GetDrawingBounds(CZUV3Doc& doc);

// The view-direction commands: the three angles (tilt, roll, plan, degrees),
// a fit when the model has at least two nodes, then the graphic views
// redrawn.
void SetViewDirection(CZUV3Doc& doc, int tilt, int roll, int plan);
// Fit (F8): with at least two nodes a fit and a redraw; else nothing.
void FitAllCommand(CZUV3Doc& doc);
// Redraw (F7): the extents recomputed and every view updated.
void RedrawCommand(CZUV3Doc& doc);
