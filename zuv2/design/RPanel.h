// CRPanel: the check object of a reinforced-concrete beam-column joint on
// the plane program's RC joint sheet, built from the document and the run
// for one drawing pass at a node where an RC column meets an RC beam: it
// takes the lower and upper column and the first two RC beams not pinned
// there (X1, X2; the plane has no beams across), reads the columns'
// sections and the beams' end strengths at the joint (the shared RC joint
// reading), and checks (the shared RC joint check, direction X alone) and
// draws its sheet column.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/RcJointMembers.h"

class CDC;

namespace zuv2 {

class CZUV2Doc;

class CRPanel : public RcJointPanelOf<CRPanel> {
public:
    CRPanel(CZUV2Doc& doc, const DesignRunState& run, int node);

    // Columns: a single column is entry 0 whichever side it lies on; beam
    // slots X1 and X2 (the plane has none across).
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    // 18 characters.
    static int GetSheetWidth(const DesignSheetState& state) { return state.CellWidth(18); }

private:
    friend class RcJointPanelOf<CRPanel>;
    void Gather();

    CZUV2Doc& m_doc;
};

} // namespace zuv2
