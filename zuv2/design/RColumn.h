// CRColumn: the check object of a reinforced-concrete column of the plane
// frame (or of the check group it stands for) on the RC column sheet, built
// from the document and the run for one drawing pass. It reads the
// column's design text at its four check ends (X: the frame plane with the
// analysis' end forces, Y: across it with the orthogonal-direction design
// stresses), gathers the RC beams and columns at its two ends and the
// beams' yield strengths at its top (CollectJointBeams, in the frame plane
// only), and checks and draws its sheet column with the shared RC column
// check.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/RcColumnObject.h"

class CGroupMembInfo;

namespace zuv2 {

class CZUV2Doc;

class CRColumn : public RcColumnObject {
public:
    CRColumn(CZUV2Doc& doc, const DesignRunState& run, int member);

    // In the frame plane only: the sums at the top end's X check end (the Y
    // entries stay 0, the plane has no beams across) and the beam depths at
    // the X check end of each end.
    void CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const override;

private:
    CZUV2Doc& m_doc;
    const DesignRunState& m_run;
    const CGroupMembInfo* m_group = nullptr;
    int m_nodes[2] = {-1, -1}; // the nodes of end i and end j
};

} // namespace zuv2
