// The output load case's dialog edit of the plane program on the shared
// dialog (zuv_ui/CombDlg.h, numbered by PlaneDialogTemplates).
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

// The output load case at the index in its dialog, load numbers accepted up
// to the basic load count: on OK one undo level that keeps the results; the
// name (10 characters), the pairs and the three options stored, the
// incremental-result flag left; when the pairs changed and the case's share
// factors can be computed from the stored results they are computed again.
// The output-load table current, the tree's output loads listed anew. TRUE
// on OK.
BOOL EditComb(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
