// CSGrider: the check object of a steel beam (or of the check group it
// stands for) on the steel beam sheet: built from the document and the run
// for one drawing pass, it checks the beam at its positions and draws its
// sheet column (the shared steel beam check).
#pragma once

#include "zuv_common/design/SteelBeamCheck.h"

class CZUV3Doc;

class CSGrider : public SteelBeamCheckObject {
public:
    // Without forces only what the sheet's width needs is gathered (the
    // haunch and splice positions): the window's page count and the columns
    // it does not draw.
    CSGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces = true);
};
