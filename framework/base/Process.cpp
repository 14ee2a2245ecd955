#include "framework/base/Process.h"

#include <csignal>

void PrepareProgramProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
