// The plane program's material edits on the shared material dialog
// (zuv_ui/MateDlg.h; its numbers are registered by
// RegisterPlaneSectionDialogs).
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv2/document/ZUV2Doc.h"

class CWnd;

namespace zuv2 {

// Edits the material at the index in its dialog: OK stores the values as one
// undo level (results discarded) and shows the material table. TRUE when
// the user pressed OK.
BOOL EditMate(CZUV2Doc& doc, int index, CWnd* parent);

// A new material (the defaults of a new table row) filled in its dialog and
// added through the edit; its index, or -1 when the user cancelled (nothing
// added).
int AddNewMate(CZUV2Doc& doc, DocumentEdit& edit, CWnd* parent);
// A new section filled in its dialog (with a new material when one was
// asked for) and added through the edit; its index, or -1 when cancelled.
int AddNewSect(CZUV2Doc& doc, DocumentEdit& edit, CWnd* parent);

} // namespace zuv2
