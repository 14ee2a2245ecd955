#include "framework/qt/QtProgramRun.h"

#include "framework/qt/QtString.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/WinApp.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

std::vector<CString> ProgramArguments(const QApplication& app)
{
    std::vector<CString> args;
    const QStringList list = app.arguments();
    for (qsizetype i = 1; i < list.size(); ++i)
        args.push_back(FromQString(list[i]));
    return args;
}

int RunProgram(QtUiBackend& backend, CWinApp& app, const std::function<void()>& started)
{
    int code = 1;
    if (app.InitInstance()) {
        if (started)
            QTimer::singleShot(0, qApp, started);
        code = backend.RunEventLoop();
    }
    app.ExitInstance();
    return code;
}
