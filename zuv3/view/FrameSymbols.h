// The symbols of the three-dimensional frame drawing that follow the view's
// projection, on the shared drawing primitives (zuv_view/DrawPrimitives.h).
#pragma once

#include "framework/base/String.h"

class DrawContext;

// A load arrow along global axis 0, 1 or 2 (X, Y, Z) whose tip points at
// the point: along the axis for a positive value, against it otherwise; the
// label only (at the point) when the axis points at the viewer.
void DrawAxisLoadArrow(DrawContext& ctx, int axis, double value, bool showLabel, const CString& label, int base, int x,
                       int y);
