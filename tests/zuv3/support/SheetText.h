// A drawn check sheet as text, for golden files (tests/support/SheetText.h,
// shared with the plane program's design tests).
#pragma once

#include "tests/support/SheetText.h"
