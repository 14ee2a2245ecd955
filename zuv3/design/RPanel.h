// CRPanel: the check object of a reinforced-concrete beam-column joint on
// the RC joint sheet, built from the document and the run for one drawing
// pass at a node where an RC column meets RC beams: it sorts the beams into
// the column's X and Y directions, reads the columns' sections and the
// beams' end strengths (CRGrider) at the joint, and checks (the shared RC
// joint check) and draws its sheet column, X and Y side by side.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/RcJointMembers.h"

class CDC;
class CZUV3Doc;

class CRPanel : public RcJointPanelOf<CRPanel> {
public:
    CRPanel(CZUV3Doc& doc, const DesignRunState& run, int node);

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    // 36 characters.
    static int GetSheetWidth(const DesignSheetState& state) { return state.CellWidth(18 * 2); }

private:
    friend class RcJointPanelOf<CRPanel>;
    void Gather();

    CZUV3Doc& m_doc;
};
