// Picking in the plane graphic view: the click selection and the rubber-band
// selection of nodes, members and walls. They read the screen points kept by
// the last drawing pass and the document's visible rectangle and set the
// elements' selected flags, so they run without a window.
#pragma once

#include "framework/base/Geometry.h"

namespace zuv2 {

class CZUV2Doc;

// Key flags of the picking calls, as the mouse messages carry them: members
// by the centre of their screen box, and switch instead of replace (Ctrl).
constexpr unsigned kPlanePickByCentre = 0x0004;
constexpr unsigned kPlanePickToggle = 0x0008;
// Half the side of the click pick box and the member and wall distance of a
// hit, in device units.
constexpr int kPlanePickRadius = 5;

// Click selection at the point. With kPlanePickToggle only the first element
// hit is switched, nodes before members before walls. Without it every node
// is selected exactly when it lies in the pick box; when that changed any
// node, no member or wall is selected by this click, else members and walls
// within 5 units are. The selection flags are recomputed. True when any
// selected flag changed.
bool PlanePickAt(CZUV2Doc& doc, unsigned flags, CPoint point);
// Rubber-band selection of the rectangle: displayed members by both ends
// (by the centre of their screen box with kPlanePickByCentre), walls by
// their centre, visible nodes by their point. Without kPlanePickToggle what
// is inside is selected and the rest deselected; with it what is inside is
// switched. True when any flag changed.
bool PlaneSelectInRect(CZUV2Doc& doc, unsigned flags, CRect rect);

} // namespace zuv2
