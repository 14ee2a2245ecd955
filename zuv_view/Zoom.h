// The zoom arithmetic of the graphic views of both programs: the zoom
// ladder of the zoom commands and the wheel, the scale change about a fixed
// device point, the zoom window and the fit of the drawing into the window.
// A view's place on the paper is its scale denominator n (1 : n) and its
// origin in tenths of a millimetre; device points convert with the device's
// resolution. Each program applies the result to its display settings and
// projects its nodes again.
#pragma once

#include "framework/base/Geometry.h"

// One step of the zoom ladder out (n larger): 1..9 by 1, up to 99 by 10, up
// to 499 by 20, up to 1999 by 50, then by 200, each to the next multiple.
int ZoomOutStep(int n);
// One step in (n smaller): 2..15 by 1, 16..19 to 15, 20..100 by 10, up to
// 500 by 20, up to 2000 by 50, then by 200, each from the multiple below;
// 0 when there is no step (n is 1 or less).
int ZoomInStep(int n);

// The scale denominator and the origin (tenths of a millimetre) of a view.
struct ZoomState {
    int scale = 1;
    CPoint origin;
};

// The scale n (below 1: 1) about the device point, so that the model point
// under it stays there (up to rounding).
void ScaleAbout(ZoomState& z, int n, CPoint fixed, int dpiX, int dpiY);
// Fits the device rectangle (x, y from its top-left corner, w x h) into a
// window of W x H: the governing side fills it, the other is centred. False
// (nothing changed) for a window without area.
bool ZoomIntoWindow(ZoomState& z, int left, int top, int w, int h, int W, int H, int dpiX, int dpiY);
// Fits the extents of the drawing (device points at scale 1 and origin 0)
// into a window of W x H, leaving the room of the dimension lines (device
// units) left of the drawing (roomLeft, taken off the width) and below it
// (roomBelow, taken off the height). A window with no room left in the
// governing direction draws at 1 : 1000.
void FitIntoWindow(ZoomState& z, const CRect& extents, int W, int H, int roomBelow, int roomLeft, int dpiX, int dpiY);
