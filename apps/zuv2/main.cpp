// ZUV2: the Qt backend, the profile of the program, and the program's run.
#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/Process.h"
#include "framework/base/Profile.h"
#include "framework/qt/QtProgramRun.h"
#include "framework/qt/QtUiBackend.h"

#include <QApplication>

int main(int argc, char** argv)
{
    PrepareProgramProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV2"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv2"));
    QtUiBackend backend(application);
    SetProfileProgram(L"Kestrow", L"ZUV2");
    return RunZuv2(backend, ProgramArguments(application));
}
