// CRGrider: the check object of a reinforced-concrete beam (or of the check
// group it stands for) on the RC beam sheet, built from the document and the
// run for one drawing pass: it reads the beam's design text at five
// positions and checks and draws its sheet column (the shared RC beam
// check, RcBeamCheckObject). The RC column and joint checks build one
// without design forces for the yield strengths, widths and depths at the
// beam's ends.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RcBeamCheck.h"

class CZUV3Doc;

class CRGrider : public RcBeamCheckObject {
public:
    // A member that is not an RC beam leaves the member index at -1 and
    // nothing else filled.
    CRGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces = true);
};
