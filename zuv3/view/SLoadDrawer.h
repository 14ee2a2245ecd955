// The drawer of floor loads (CSLoad): the selection tint of the polygon, its
// tributary lines (the division of the polygon onto its edges), the load
// value and the floor load's name; and the hit test of the view's picking.
#pragma once

#include "zuv_common/geometry/PlaneMapping.h"

#include <vector>

class CSLoad;
class ModelContext;
class DrawContext;

class SLoadDrawer {
public:
    explicit SLoadDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // values, lines: the view's switches of floor-load values and lines;
    // factor: 1.0, or the output load case's factor of the load's case.
    void Draw(const CSLoad& load, bool values, bool lines, double factor);
    // The name at the centroid of the polygon on the screen.
    void DrawName(const CSLoad& load);
    // The division lines and the value of the floor load on a polygon of
    // model-space corners (cm): the floor load's own corners, or a strip of
    // a floor framing that carries it.
    void DrawTributaryLines(const CSLoad& load, bool values, bool lines, const Point3D* corners, int count,
                            double factor);

    // True when the point lies inside the polygon of the nodes' screen
    // points (non-zero winding).
    static bool HitTest(const ModelContext& model, const CSLoad& load, int x, int y);

private:
    // Valid, every node shown and in the visible rectangle, and no later
    // slot repeating the first node.
    bool IsDrawn(const CSLoad& load);

    DrawContext& m_ctx;
};

// ---- helpers shared with the DXF form ----

// The corners (cm) of a floor load's polygon without its straight corners;
// false when fewer than three stay.
bool ReduceFloorCorners(ModelContext& model, const CSLoad& load, std::vector<Point3D>& corners);
// The points (cm) where the tributary lines of the polygon's corners meet,
// one per corner; false when the polygon cannot be divided.
bool TributaryDivisionPoints(const CSLoad& load, const std::vector<Point3D>& corners, std::vector<Point3D>& division);
