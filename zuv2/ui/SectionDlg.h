// The plane program's design-text edit on the shared design-section dialog
// (zuv_ui/SectionDlg.h; its numbers are registered by
// RegisterPlaneSectionDialogs).
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

// Edits the design text of the section at the index: OK rewrites it from
// the dialog's values as one undo level that keeps the results and shows
// the design-data section table. A section without a valid material is
// refused with a message. TRUE when the user pressed OK.
BOOL EditSectDesignText(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
