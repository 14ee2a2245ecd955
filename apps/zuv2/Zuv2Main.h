// The run of the plane program on the Qt backend: the program starts with
// its arguments, runs until its main window closes and ends. main() makes
// the application and the backend and calls it; the tests of the whole
// program call it the same way and drive the program from the started hook.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

class QtUiBackend;
namespace zuv2 {
class CZUV2App;
}

// Starts the program, runs its event loop and ends it; the exit code (1 when
// it could not start). started runs once the main window is up.
int RunZuv2(QtUiBackend& backend, const std::vector<CString>& args,
            const std::function<void(zuv2::CZUV2App&)>& started = {});
