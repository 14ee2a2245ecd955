#include "framework/qt/QtProgramRun.h"

#include "framework/base/Process.h"
#include "framework/base/Profile.h"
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

int ProgramMain(int argc, char** argv, const char* name,
                const std::function<int(QtUiBackend&, const std::vector<CString>&)>& run)
{
    PrepareProgramProcess();
    QApplication application(argc, argv);
    const QString program = QString::fromUtf8(name);
    QApplication::setApplicationName(program);
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QGuiApplication::setDesktopFileName(program.toLower());
    QtUiBackend backend(application);
    SetProfileProgram(L"Kestrow", CString::FromUtf8(name));
    return run(backend, ProgramArguments(application));
}
