// The real values of the model that are not finite, looked for table by
// table in the order of the grid (FindNonFiniteInput of every kind that
// holds real values).
#pragma once

#include "zuv_common/document/FiniteInputs.h"

class CZUV3Doc;

// True at the first record that holds a value that is not finite.
bool FindNonFiniteModelInput(CZUV3Doc& doc, NonFiniteInput& found);
