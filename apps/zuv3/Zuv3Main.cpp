/*
 * Forwards the arguments and started hook to the shared Qt runner, templated on the ZUV3
 * application class.
 */
#include "apps/zuv3/Zuv3Main.h"

#include "framework/qt/QtProgramRun.h"
#include "zuv3/ui/ZUV3App.h"

int RunZuv3(QtUiBackend& backend, const std::vector<CString>& args, const std::function<void(CZUV3App&)>& started)
{
    return RunProgramApp<CZUV3App>(backend, args, started);
}
