// Registers the plane program's window resources once per process: its
// string table, the main menu 131 and its keys, the toolbars, the data
// grid's and the graphic view's context menu 104, the shared dialogs with
// its numbering, the about box, the display settings sheet, the detailed
// stress window and the print preview's toolbar.
#pragma once

namespace zuv2 {

void RegisterZuv2UiResources();

} // namespace zuv2
