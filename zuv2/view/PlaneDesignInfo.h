// The design-member annotations of the plane frame drawing: along every
// member group (the chain of members sharing one check group number) its
// buckling factors, face, splice and haunch positions and lateral ties, on
// the screen and into the DXF export. The marks themselves are the shared
// member-group marks of both programs.
#pragma once

#include "zuv_view/MemberGroupMarks.h"

#include <vector>

namespace zuv2 {

class CZUV2Doc;
class PlaneDrawContext;
class PlaneDxfDrawing;

// The member groups of the plane model with their routes.
std::vector<MemberGroupRoute> FindPlaneMemberGroups(CZUV2Doc& doc);
// The marks of one group for the design word.
std::vector<MemberGroupMark> PlaneMemberGroupMarks(CZUV2Doc& doc, const MemberGroupRoute& r, int design);

// The groups whose end rectangle meets the visible rectangle and whose first
// and last members are visible.
void DrawPlaneDesignInfo(PlaneDrawContext& ctx);
// Every group with a route.
void DrawPlaneDesignInfoDxf(PlaneDxfDrawing& d);

} // namespace zuv2
