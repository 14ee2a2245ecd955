// The drawer of floor framings (CSlab): the selection tint, the floor loads
// of its strips (their tributary lines and values, nested framings laid into
// their strips), its name, and the secondary beams with their self-weight
// labels and the names of the floor loads of the strips; and the hit test
// of the view's picking.
#pragma once

#include "zuv_common/geometry/PlaneMapping.h"

#include <array>
#include <vector>

class CSlab;
class CZUV3Doc;
class ModelContext;
class DrawContext;

class SlabDrawer {
public:
    explicit SlabDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    void Draw(const CSlab& slab, bool values, bool lines, double factor);
    void DrawName(const CSlab& slab);
    void DrawSecondaryBeams(const CSlab& slab, double factor, bool values);

    // True when the point lies inside the quadrilateral of the corners'
    // screen points (alternate fill rule).
    static bool HitTest(const ModelContext& model, const CSlab& slab, int x, int y);

    // ---- render view ----
    // The secondary beams of the framing and of the framings laid into its
    // strips 0..n, recursively; a framing number outside the table is
    // warned about and the first framing counted. A framing that reaches
    // itself through its strips is followed no deeper than the table is long.
    static int CountSecondaryBeams(ModelContext& model, const CSlab& slab);
    // The two ends (end A, end B; model cm) of every secondary beam, own and
    // nested in strip order, as the screen drawing lays them out; none when a
    // corner is unset. At most CountSecondaryBeams of them.
    static std::vector<std::array<Point3D, 2>> RenderSecondaryBeams(ModelContext& model, const CSlab& slab);

private:
    bool IsDrawn(const CSlab& slab);
    void DrawStrips(const CSlab& slab, const Point3D q[4], bool values, bool lines, double factor, int depth);
    void DrawBeams(const CSlab& slab, const Point3D q[4], double factor, bool values, int depth);
    static int CountSecondaryBeams(ModelContext& model, const CSlab& slab, int depth);
    static void RenderBeams(ModelContext& model, const CSlab& slab, const Point3D q[4], int depth,
                            std::vector<std::array<Point3D, 2>>& out);

    DrawContext& m_ctx;
};

// ---- helpers shared with the DXF form ----

// The document font of the framings' names.
constexpr int kFloorNameFont = 5;

// The four corners of a framing (model space, cm); every corner node must exist.
void SlabCornerPoints(CZUV3Doc& doc, const CSlab& slab, Point3D q[4]);
// The corners of the strips of a framing laid into the quadrilateral q
// (model space, cm), strip 0 first; their number (beams + 1).
int BuildStripCorners(const CSlab& slab, const Point3D q[4], Point3D (*strips)[4]);
// The two ends of secondary beam j (end A, end B) of strips built by
// BuildStripCorners.
void SecondaryBeamEnds(const CSlab& slab, const Point3D (*strips)[4], int j, Point3D& a, Point3D& b);
