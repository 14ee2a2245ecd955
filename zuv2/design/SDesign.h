// CSDesign: the increase factors of the seismic part in the steel member
// list's checks, shared by all members of one list.
#pragma once

#include "framework/base/Object.h"

namespace zuv2 {

class CSDesign : public CObject {
public:
    enum Factor { kFactor1 = 0, kMoment = 1, kShear = 2, kFactor4 = 3, kAxial = 4 };
    // Five factors, all 1.0; the check reads kM (1), kQ (2) and kN (4).
    double m_dFactor[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
};

} // namespace zuv2
