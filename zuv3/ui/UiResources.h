// The window resources of ZUV3 as C++ data: the main menu and its
// accelerators, the toolbars, the dialog templates of the frame and its
// small dialogs, with ZUV3's numbering of the shared dialogs (the templates
// themselves are zuv_ui's).
#pragma once

#include "zuv3/ui/UiIds.h"
#include "zuv_ui/FrameResources.h"

// Registers every resource (once; later calls do nothing). The string table
// is registered too.
void RegisterZuv3UiResources();
