// The recording window of the document tests (shared by both programs).
#pragma once

#include "tests/support/WindowCalls.h"
