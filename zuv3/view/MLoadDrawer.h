// The drawer of member loads (CMLoad): the load's shape along its member,
// hatched by its direction (horizontal lines for global X, vertical for
// global Y and Z, a diagonal cross for the member axes), with its values; a
// chain load piece by piece or as one shape between its two nodes.
//
// A line load w (kN/cm) stands w x 10000 x dpi / (254 x s) device units off
// the member, s being the distributed-load scale of the view (kN/m drawn as
// 1 cm; below 1 counts as 1), on the side the load comes from; a negative
// factor turns it to the other side. Heights do not grow with the factor,
// the labels do.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_view/LoadShapes.h"

class CMemb;
class CMLoad;
class CZUV3Doc;
class DrawContext;

class MLoadDrawer {
public:
    explicit MLoadDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // factor: 1.0, or the output load case's factor of the load's case.
    void Draw(const CMLoad& load, double factor);

private:
    // The shape of a load along the line of a member from its node i to
    // node j, Lt cm long.
    void DrawAlong(const CMLoad& load, const CMemb& line, double Lt, double factor);

    DrawContext& m_ctx;
};

// The height of a line load on the device per kN/cm.
double LineLoadHeightScale(const DrawContext& ctx);

// ---- helpers shared with the DXF form ----

// A chain load drawn as one shape: the line from its node i to its node j
// with the axes and flags of its first piece's member, and the length of
// the node path between them (cm; the straight distance without a path).
// False when the load has no piece or names a missing node or member.
bool GetChainLoadLine(CZUV3Doc& doc, const CMLoad& load, CMemb& line, double& Lt);

// A slab load drawn schematically along its line, Lt cm long: P[1] + 1
// equal panels of p cm, each a trapezoid with 45-degree sides (when the
// load's P[0] is at most half a panel) or a triangle, of the height h: the
// smaller of the view's slab-load length and half a panel's drawn length,
// signed to the side the area load comes from (factor f). lineLength is the
// drawn length of the line and slabLoadLength the view's setting, both in
// the units of the drawing (device pixels or drawing units).
struct SlabLoadPanels {
    int panels = 0;
    double p = 0, h = 0;
    double ramp = 0; // h along the line, in cm
    bool trapezoid = false;
    // The corners of panel k: x cm from node i, raised by h or on the line;
    // returns their number.
    int Corners(int k, double x[4], bool raised[4]) const;
};
SlabLoadPanels GetSlabLoadPanels(const double* P, double Lt, double lineLength, double slabLoadLength, double f);
