#include "apps/zuv3/Zuv3Main.h"

#include "framework/qt/QtString.h"
#include "framework/qt/QtUiBackend.h"
#include "zuv3/ui/ZUV3App.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

std::vector<CString> Zuv3Arguments(const QApplication& app)
{
    std::vector<CString> args;
    const QStringList list = app.arguments();
    for (qsizetype i = 1; i < list.size(); ++i)
        args.push_back(FromQString(list[i]));
    return args;
}

int RunZuv3(QtUiBackend& backend, const std::vector<CString>& args, const std::function<void(CZUV3App&)>& started)
{
    CZUV3App app;
    app.SetArguments(args);
    int code = 1;
    if (app.InitInstance()) {
        if (started)
            QTimer::singleShot(0, qApp, [&app, started] { started(app); });
        code = backend.RunEventLoop();
    }
    app.ExitInstance();
    return code;
}
