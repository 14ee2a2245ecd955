// Picking in the graphic view: the node or grid point under the cursor, the
// model point on the working plane, the click selection and the rubber-band
// selection of nodes, members, walls, floor loads and floor framings. They
// read the screen points cached by the last drawing pass (nodes) and the
// document's visible rectangle, and set the elements' selected flags, so
// they run without a window.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv3/model/ViewProjection.h"

class CZUV3Doc;

// Key flags of the picking calls, as the mouse messages carry them: Shift
// (members by the centre of their screen box) and Ctrl (switch instead of
// replace).
constexpr unsigned kPickByCentre = 0x0004;
constexpr unsigned kPickToggle = 0x0008;
// Half the side of the click pick box, and the member and wall distance of
// a hit, in device units.
constexpr int kPickRadius = 5;

// The model point of the nearest displayed node whose screen point lies in
// the visible rectangle (within a squared distance of 500 while the grid is
// shown with a pitch above 10 on the drawing; the first of equally near
// nodes wins); the device point moves onto it. Without one, the point on
// the working plane snapped to the grid, the device point moved onto it.
ModelPoint PickNode(CZUV3Doc& doc, CPoint& point);
// The model point under a device point on the working plane (the document's
// working height kept as the view's given coordinate); false when the plane
// lies edge-on in this view.
bool ScreenToWorkPlane(const CZUV3Doc& doc, CPoint point, ModelPoint& out);
// The device point of a model point under the current display.
CPoint ModelToScreen(const CZUV3Doc& doc, const ModelPoint& p);

// Click selection at the point: a displayed node in the pick box before
// members and walls within 5 units; floor loads and framings under the
// point (while the frame or load display is on, and of the output load
// case shown). With kPickToggle only the first element hit is switched.
// The selection summary is recomputed. True when any flag changed.
bool PickAt(CZUV3Doc& doc, unsigned flags, CPoint point);
// Rubber-band selection of the (normalised) rectangle: members by both
// ends (by the centre of their screen box with kPickByCentre), walls by
// their centre, floor loads and framings by their corners, nodes by their
// point. Without kPickToggle what is inside is selected and the rest
// deselected; with it what is inside is switched. True when any flag
// changed.
bool SelectInRect(CZUV3Doc& doc, unsigned flags, CRect rect);
// The document's selection summary: any displayed node, displayed member,
// wall, floor framing and floor load selected.
void UpdateSelectionSummary(CZUV3Doc& doc);
