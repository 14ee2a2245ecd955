// The first step of the plane data check: every real value of the model is
// a number. A file may hold NaN or an infinity; the check refuses it with
// the table, the record and the column, before anything computes with it.
#pragma once

#include "zuv_common/messages/StepStatus.h"

namespace zuv2 {

class CZUV2Doc;

StepStatus CheckFiniteInputs(CZUV2Doc& doc);

} // namespace zuv2
