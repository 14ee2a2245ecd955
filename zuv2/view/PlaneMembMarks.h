// The overlays a plane member draws on itself, on the screen and into the
// DXF export: the design information (buckling factors, face, splice and
// haunch positions, lateral ties, or the check group number), the marks of
// a restraint change on a result diagram and the marks of the incremental
// analysis where the shown forces reach the member's strengths, with the
// step at which that end yielded.
#pragma once

class DrawingContext;

namespace zuv2 {

class CMemb;
class CZUV2Doc;
class PlaneDrawContext;
class PlaneDxfDrawing;

// The design information (the design word of the display settings).
void DrawPlaneMembInfo(PlaneDrawContext& ctx, const CMemb& memb);
void DrawPlaneMembInfoDxf(PlaneDxfDrawing& d, const CMemb& memb);

// The marks of a restraint change: f[0] < 1 axial (a square at 45 % of the
// member), f[1] < 1 shear (crosses near both ends), f[2], f[3] < 1 bending
// at i and at j (dark grey circles at the ends). The device forms read the
// nodes' kept screen points and the document's visible rectangle.
void DrawPlaneReleaseMarks(DrawingContext& ctx, CZUV2Doc& doc, const CMemb& memb, const float f[4]);
void DrawPlaneReleaseMarksDxf(PlaneDxfDrawing& d, const CMemb& memb, const float f[4]);

// Whether a force reaches a strength: force / strength >= 0.999; a strength
// of 0 never counts.
bool ReachesStrength(double force, double strength);
// The marks of the incremental analysis for the member's end forces of the
// shown case: N, Q, M at i, then N, Q, M at j.
void DrawPlaneYieldMarks(DrawingContext& ctx, CZUV2Doc& doc, const CMemb& memb, const double F[6]);
void DrawPlaneYieldMarksDxf(PlaneDxfDrawing& d, const CMemb& memb, const double F[6]);

} // namespace zuv2
