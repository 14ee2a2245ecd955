// The frame layers of the plane view's model drawing, in the view's order:
// springs and node groups, the dimension lines, walls, members with their
// design information, nodes and the text labels; each group with its pen,
// font and text colour of the document. The view draws the result and load
// layers before these. Also the dimension lines of the model header along X
// below the frame and along Z left of it, on the screen and in the DXF, and
// the self-weight labels of the load display.
#pragma once

namespace zuv2 {

class CZUV2Doc;
class PlaneDrawContext;
class PlaneDxfDrawing;

void DrawPlaneFrame(PlaneDrawContext& ctx);

// The dimension lines: a tick at every distinct node coordinate and the
// spacing at the middle of each span, in cm on the screen.
void DrawPlaneGridLinesX(PlaneDrawContext& ctx);
void DrawPlaneGridLinesZ(PlaneDrawContext& ctx);
// The same in the DXF, the spacing in mm; distance is the line's distance
// from the frame in drawing units.
void DrawPlaneGridLinesXDxf(PlaneDxfDrawing& d, double distance);
void DrawPlaneGridLinesZDxf(PlaneDxfDrawing& d, double distance);

// The factor the self weights are shown with: 1 without an output load case,
// else the case's factor of the self-weight load; false when that is 0.
bool PlaneSelfWeightFactor(CZUV2Doc& doc, double& factor);
// The member (loads bit 8) and wall (loads bit 9) self weights while the
// load display is on, in its pen, font and colour: a wall's as its member
// loads, as text with bit 10. The view draws them after the result and load
// layers, as the DXF export does.
void DrawPlaneSelfWeights(PlaneDrawContext& ctx);

} // namespace zuv2
