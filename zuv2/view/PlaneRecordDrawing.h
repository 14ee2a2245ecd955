// The screen drawing of the plane frame's records: nodes with their support
// symbols, members (the frame line with rigid zones, end marks and labels;
// the sketch line; the render band; the self-weight label), springs, node
// groups, text labels and walls (the substitute, the render fill and the
// weight label). Each draws with the pen, font and text colour the caller
// selected for its group (DrawPlaneFrame) and selects back what it selects.
// A record with a bad node index draws nothing.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/GdiTypes.h"

namespace zuv2 {

class CGroup;
class CLabel;
class CMemb;
class CNode;
class CSprg;
class CWall;
class PlaneDrawContext;

// The node square, its number and (frame bit 3) its support symbol.
void DrawPlaneNode(PlaneDrawContext& ctx, const CNode& node, int index);
// The support symbol alone in plain pixels, for the result diagrams: drawn
// when the frame word has bits 0 and 3.
void DrawPlaneSupport(PlaneDrawContext& ctx, const CNode& node);
// The support symbol of a restraint code (1 to 7) at the point, in units of
// unit pixels, turned by the skew angle (degrees) where the code allows;
// baseAt is the distance of the base line of codes 1 and 2.
void DrawPlaneSupportSymbol(PlaneDrawContext& ctx, CPoint at, int code, double skewDegrees, double unit,
                            int baseAt);

void DrawPlaneMemb(PlaneDrawContext& ctx, const CMemb& memb);
void DrawPlaneMembLine(PlaneDrawContext& ctx, const CMemb& memb);
void DrawPlaneMembSolid(PlaneDrawContext& ctx, const CMemb& memb);
void DrawPlaneMembWeightLabel(PlaneDrawContext& ctx, const CMemb& memb, double factor);

void DrawPlaneSprg(PlaneDrawContext& ctx, const CSprg& sprg);
void DrawPlaneGroup(PlaneDrawContext& ctx, const CGroup& group);
// measure: fits the label's rectangle to its text; else draws it (on paper
// only with the drawings its print boxes name). Returns the rectangle.
CRect DrawPlaneLabel(PlaneDrawContext& ctx, CLabel& label, bool measure);

void DrawPlaneWall(PlaneDrawContext& ctx, const CWall& wall);
void DrawPlaneWallRender(PlaneDrawContext& ctx, const CWall& wall);
// The weight per area as text at the wall's centre (loads bit 10); without
// that bit the wall's weight loads are drawn as member loads instead
// (DrawWallWeightLoads).
void DrawPlaneWallWeightText(PlaneDrawContext& ctx, const CWall& wall, double factor);

// The render colour of a material kind (-1: no material): the document's
// colour of the kind, grey levels when printed without colour.
COLORREF PlaneRenderColour(PlaneDrawContext& ctx, int kind, bool selected, COLORREF undefined);

} // namespace zuv2
