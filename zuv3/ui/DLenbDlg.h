// The lateral-restraint record's dialog edit of ZUV3 on the shared dialog
// (zuv_ui/DLenbDlg.h), which truncates the typed spacings here.
//
// EditDLenb: OK stores the values through one DocumentEdit that keeps the
// results and closes the design window; the lateral-restraint table becomes
// the current table.
#pragma once

#include "zuv_ui/DLenbDlg.h"

class CZUV3Doc;

// Edits the record at the index in its dialog; TRUE when the user pressed OK.
BOOL EditDLenb(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
