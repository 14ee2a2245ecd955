// ZUV2: the Qt backend, the profile of the program, and the program's run.
#include "apps/zuv2/Zuv2Main.h"
#include "framework/qt/QtProgramRun.h"

int main(int argc, char** argv)
{
    return ProgramMain(argc, argv, "ZUV2",
                       [](QtUiBackend& backend, const std::vector<CString>& args) { return RunZuv2(backend, args); });
}
