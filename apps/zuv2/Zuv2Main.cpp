/*
 * Hands the arguments and started hook to the shared Qt runner, instantiated for the ZUV2
 * application class.
 */
#include "apps/zuv2/Zuv2Main.h"

#include "framework/qt/QtProgramRun.h"
#include "zuv2/ui/ZUV2App.h"

int RunZuv2(QtUiBackend& backend, const std::vector<CString>& args,
            const std::function<void(zuv2::CZUV2App&)>& started)
{
    return RunProgramApp<zuv2::CZUV2App>(backend, args, started);
}
