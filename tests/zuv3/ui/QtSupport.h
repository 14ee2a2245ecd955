// Helpers of ZUV3's Qt tests: the backend of the test program, and the
// steps and pictures of tests/framework/qtui/QtPictures.h.
#pragma once

#include "tests/framework/qtui/QtPictures.h"
#include "tests/framework/qtui/QtTestWindows.h"

extern QtUiBackend* g_backend;
