#include "apps/zuv3/Zuv3Main.h"

#include "framework/qt/QtProgramRun.h"
#include "zuv3/ui/ZUV3App.h"

#include <QApplication>

std::vector<CString> Zuv3Arguments(const QApplication& app) { return ProgramArguments(app); }

int RunZuv3(QtUiBackend& backend, const std::vector<CString>& args, const std::function<void(CZUV3App&)>& started)
{
    CZUV3App app;
    app.SetArguments(args);
    std::function<void()> hook;
    if (started)
        hook = [&app, started] { started(app); };
    return RunProgram(backend, app, hook);
}
