// Angles and turns on a device: the value of pi the projections and the
// drawings convert degrees with, and the turn of device points about a
// centre that the drawn marks use.
#pragma once

#include "framework/base/Geometry.h"

// The value of pi the projection and the drawings convert degrees with.
constexpr double kDrawingPi = 3.14159265358979;

// Turns four device points about the centre by the angle (radians): in
// device coordinates a positive angle turns clockwise as seen.
void RotateFourPoints(CPoint points[4], double angle, CPoint centre);
// The same for count points (nothing for a count of 0 or less); each
// coordinate is truncated by itself.
void RotateScreenPoints(CPoint* points, int count, double angle, CPoint centre);
