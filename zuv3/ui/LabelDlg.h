// The label's dialog edit of ZUV3 on the shared editor (zuv_ui/LabelDlg.h):
// the dialog filled from the label, and on OK one undo level with the
// label's appearance and text as they were.
#pragma once

#include "zuv3/model/Label.h"
#include "zuv_ui/LabelDlg.h"

class CZUV3Doc;

// Edits the label at the index in its dialog; TRUE when the user pressed OK.
BOOL EditLabel(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
