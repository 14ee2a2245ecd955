// The real values of the plane model that are not finite, looked for table
// by table in the order of the grid (FindNonFiniteInput of every kind that
// holds real values, the member strengths in their own table).
#pragma once

#include "zuv_common/document/FiniteInputs.h"

namespace zuv2 {

class CZUV2Doc;

// True at the first record that holds a value that is not finite.
bool FindNonFiniteModelInput(CZUV2Doc& doc, NonFiniteInput& found);

} // namespace zuv2
