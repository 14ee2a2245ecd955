// The plane view's model drawing and its render form, and the frame layers
// of the model drawing in the view's order:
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

// The model drawing of the view: the shown case's results and loads, the
// self weights, then the frame layers.
void DrawPlaneModel(PlaneDrawContext& ctx);
// The render form: the walls' fills and the members' bands, the shown
// case's results and loads, springs, groups and dimension lines (frame
// group on), the nodes and the labels; no member information, design
// annotation or self weight.
void RenderPlaneSolid(PlaneDrawContext& ctx);

void DrawPlaneFrame(PlaneDrawContext& ctx);
// The groups of the frame layers. Springs and node groups (groups bit) only
// while the frame group is on.
void DrawPlaneSpringsAndGroups(PlaneDrawContext& ctx);
// The dimension lines along X and Z (frame bits 9 and 10) in the dimension
// pen and font, the Z line's text turned by 90 degrees; shown with the
// frame group on or, on paper and not in render form, with the print flag
// of dimensions in every drawing.
void DrawPlaneDimensionLines(PlaneDrawContext& ctx, bool render);
// The text labels in order, each marked for measuring fitted to its text
// first.
void DrawPlaneLabels(PlaneDrawContext& ctx);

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
