// The run of ZUV3 on the Qt backend: the program starts with its arguments,
// runs until its main window closes and ends. main() makes the application
// and the backend and calls it; the tests of the whole program call it the
// same way and drive the program from the started hook.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

class CZUV3App;
class QtUiBackend;

// Starts the program, runs its event loop and ends it; the exit code (1 when
// it could not start). started runs once the main window is up.
int RunZuv3(QtUiBackend& backend, const std::vector<CString>& args,
            const std::function<void(CZUV3App&)>& started = {});
