// CRColumn: the check object of a reinforced-concrete column (or of the
// check group it stands for) on the RC column sheet, built from the document
// and the run for one drawing pass: it reads the column's design text at its
// four check ends, gathers the RC beams and columns at its two ends and the
// beams' yield strengths at its top (CollectJointBeams), and checks and
// draws its sheet column (the shared RC column check).
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RcColumnObject.h"

class CZUV3Doc;

class CRColumn : public RcColumnObject {
public:
    CRColumn(CZUV3Doc& doc, const DesignRunState& run, int member);

    void CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const override;

private:
    CZUV3Doc& m_doc;
    const DesignRunState& m_run;
    const CGroupMembInfo* m_group = nullptr;
    int m_nodes[2] = {-1, -1}; // the nodes of end i and end j
};
