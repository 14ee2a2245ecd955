// The dialogs of the plane document's design-data commands (the shared
// form, zuv_common/document/DesignDataDialogs.h), installed by the window
// layer (zuv2/ui/DesignDataCommands.h); tests answer for them.
#pragma once

#include "zuv_common/document/DesignDataDialogs.h"

namespace zuv2 {

class CZUV2Doc;

using DesignDataDialogs = BasicDesignDataDialogs<CZUV2Doc>;

void SetDesignDataDialogs(DesignDataDialogs dialogs);
const DesignDataDialogs& GetDesignDataDialogs();

} // namespace zuv2
