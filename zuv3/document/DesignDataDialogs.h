// The dialogs of the design-data commands of the document (the shared form,
// zuv_common/document/DesignDataDialogs.h). What the dialogs keep while the
// program runs (the last splice positions and buckling factors, the scope of
// the automatic buckling command) is kept by the window layer.
#pragma once

#include "zuv_common/document/DesignDataDialogs.h"

class CZUV3Doc;

using DesignDataDialogs = BasicDesignDataDialogs<CZUV3Doc>;

void SetDesignDataDialogs(DesignDataDialogs dialogs);
const DesignDataDialogs& GetDesignDataDialogs();
