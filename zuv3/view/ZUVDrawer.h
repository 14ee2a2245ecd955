// The drawer of the model header (CZUV): the orientation aids of the frame
// drawing (the axis symbol and the dimension lines along X, Y and Z through
// the coordinates of the displayed nodes) and the section-check marks of the
// member groups (buckling factors, face, splice and haunch positions and the
// lateral ties along each design member).
//
// The group routes, their marks and the stations of the dimension lines are
// worked out by the helpers below, which the DXF forms share.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_view/MemberGroupMarks.h"

#include <vector>

class CMemb;
class CZUV3Doc;
class DrawContext;

class ZUVDrawer {
public:
    explicit ZUVDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // The axis symbol with its origin at the device point: lines 10 mm long
    // on the device (shortened by the projection) labelled "X", "Y", "Z".
    void DrawAxisTriad(int x, int y);
    // The dimension line along one axis, its texts in the font (height in
    // tenths of a point) turned to the line.
    void DrawGridLinesX(const LOGFONT& font) { DrawGridLines(0, font); }
    void DrawGridLinesY(const LOGFONT& font) { DrawGridLines(1, font); }
    void DrawGridLinesZ(const LOGFONT& font) { DrawGridLines(2, font); }
    void DrawGridLines(int axis, const LOGFONT& font);
    // The section-check marks of every member group.
    void DrawFrame();

private:
    DrawContext& m_ctx;
};

// ---- helpers shared with the DXF forms ----

// True when the dimension line of the axis is drawn under the view: the
// model has two nodes or more and the axis does not point at the viewer.
bool HasDimensionLine(const CZUV3Doc& doc, int axis);
// The stations of a dimension line: the smallest coordinate of the axis and
// every next coordinate of a displayed node.
std::vector<int> DimensionStations(const CZUV3Doc& doc, int axis);

// The member groups of the model, each with its route; groups without two
// ends used once, without a route or without members at the route's ends
// are left out.
std::vector<MemberGroupRoute> FindMemberGroupRoutes(CZUV3Doc& doc);

// The marks of a group for the design display word, segment by segment in
// drawing order.
std::vector<MemberGroupMark> MemberGroupMarks(CZUV3Doc& doc, const MemberGroupRoute& route, int designFlags);
