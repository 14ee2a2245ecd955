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
// The main() of a program: the process prepared, the Qt application of the
// program's name (organisation "Kestrow", desktop entry of the lower-case
// name), the Qt backend, the profile "Kestrow/<name>.ini", then run with
// the backend and the command line's paths; its exit code.
int ProgramMain(int argc, char** argv, const char* name,
                const std::function<int(QtUiBackend&, const std::vector<CString>&)>& run);
// Starts the application, runs the event loop and ends it; the exit code (1
// when it could not start). started runs once the main window is up.
int RunProgram(QtUiBackend& backend, CWinApp& app, const std::function<void()>& started = {});

// The same for a program's application class App (made here, given the
// arguments); started is given the application.
template <class App>
int RunProgramApp(QtUiBackend& backend, const std::vector<CString>& args, const std::function<void(App&)>& started)
{
    App app;
    app.SetArguments(args);
    std::function<void()> hook;
    if (started)
        hook = [&app, started] { started(app); };
    return RunProgram(backend, app, hook);
}
