// ZUV3: the Qt backend, the profile of the program, and the program's run.
#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/Process.h"
#include "framework/base/Profile.h"
#include "framework/qt/QtUiBackend.h"

#include <QApplication>

int main(int argc, char** argv)
{
    PrepareProgramProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV3"));
    QApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zuv3"));
    QtUiBackend backend(application);
    SetProfileProgram(L"Kestrow", L"ZUV3");
    return RunZuv3(backend, Zuv3Arguments(application));
}
