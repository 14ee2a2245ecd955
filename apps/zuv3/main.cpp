// ZUV3: the Qt backend, the profile of the program, and the program's run.
#include "apps/zuv3/Zuv3Main.h"
#include "framework/qt/QtProgramRun.h"

int main(int argc, char** argv)
{
    return ProgramMain(argc, argv, "ZUV3",
                       [](QtUiBackend& backend, const std::vector<CString>& args) { return RunZuv3(backend, args); });
}
