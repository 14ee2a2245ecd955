// The run of a program on the Qt backend: the application object starts
// with its arguments, the event loop runs until the main window closes, and
// the application ends. Each program's main() and the tests of a whole
// program call it the same way; the tests drive the program from the
// started hook.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

class CWinApp;
class QApplication;
class QtUiBackend;

// The paths of a command line (the program's own name left out).
std::vector<CString> ProgramArguments(const QApplication& app);
// Starts the application, runs the event loop and ends it; the exit code (1
// when it could not start). started runs once the main window is up.
int RunProgram(QtUiBackend& backend, CWinApp& app, const std::function<void()>& started = {});
