// CZUV: the header of the plane model that the document embeds: project
// name, frame title, date, comment, the time of the last calculation, the
// counts of every table, the result maxima that scale the diagrams and the
// model's extents; with the mapping to the screen, picking a node or grid
// point, the grid snap and the search of the next node coordinate.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "zuv_common/records/PlaneLayouts.h"

#include <climits>

namespace zuv2 {

class ModelContext;

class CZUV : public CObject, public PlaneHeaderFields {
    DECLARE_SERIAL(CZUV)
public:
    // The first data version with the current layout.
    static constexpr unsigned kCurrentLayoutVersion = 203;

    CZUV();
    // Texts from their defaults and today's date, every count, the maxima
    // and the calculation time cleared, the extents empty.
    void ResetHeader();

    // Embedded (no class tag): the layout follows the archive's data
    // version; the oldest layout hands the view's scale and origin, converted
    // from 96 per inch, to the model.
    void Serialize(CArchive& ar) override;

    // The model point under a screen point: the nearest node, or the grid
    // point when the grid is shown, wide enough on paper and nearer (a tie
    // keeps the grid point, then the earlier node); screen becomes the
    // screen position of the result.
    CPoint PickNode(ModelContext& model, CPoint& screen) const;
    // Numbers the nodes from 1, caches their screen positions and returns
    // the screen rectangle around them; the extents take the nodes'
    // smallest and largest X and Z. Nothing changes without nodes.
    CRect ComputeExtents(ModelContext& model);
    // The screen rectangle that holds the whole drawing (copies and the
    // print layout): the extents with the room of the dimension lines and
    // their values, united with every text label, inflated by 2 pixels.
    CRect GetDrawingBounds(ModelContext& model);
    // The smallest node X (Z) above x (z); INT_MAX when there is none.
    int GetNextX(ModelContext& model, int x) const;
    int GetNextZ(ModelContext& model, int z) const;

    // Smallest X, smallest Z, a third smallest value, then the largest.
    int32_t m_nExtent[6] = {INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN};
    int32_t m_nWorkMin = INT_MAX; // working minimum of the analysis
};

// The point snapped to the model's grid pitches (cm); a pitch that is not
// positive leaves its coordinate as it is.
CPoint SnapToGrid(const ModelContext& model, int x, int z);

} // namespace zuv2
