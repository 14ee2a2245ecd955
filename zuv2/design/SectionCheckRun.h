// The plane program's section check run (command 32848 "断面検定"): the
// check groups are validated, the load rows are asked through a callback
// (the window layer answers with CDesignStressDlg) and validated, and only
// then stored in the document; the run state the check objects read is
// prepared: the sheet's load rows, one empty bracing record per member (the
// design window fills them when it builds its lists) and the members'
// column-end marks. Nothing is judged here; the design-check window does
// that when it draws.
#pragma once

#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/DesignRunState.h"

namespace zuv2 {

class CZUV2Doc;

// -1 when every check group from 0 to the largest number is one open chain
// of two or more members, else the first group that is not.
int ValidateCheckGroups(CZUV2Doc& doc);

// The column-end marks of every member (GetEndPosition): the foot and the
// head of a column line, from the members of the same kind at its ends.
void MarkMemberEnds(CZUV2Doc& doc);

// The run on the state the design window keeps, after the caller closed an
// open design window (which frees the state it held): true when the window
// is to open. A faulty group (3152 with its number), Cancel, or a refused row
// (3119, 3178, No to 3191) end it with its message shown, the document's
// selection and modified flag as they were and the state untouched; on
// success the selection is stored (the document marked modified when it
// changed), the sheet's rows filled, the bracing records emptied (one per
// member), the group records cleared and the column-end marks set.
bool RunSectionCheck(CZUV2Doc& doc, DesignRunState& run, const LoadSelectionQuestion& ask);

} // namespace zuv2
