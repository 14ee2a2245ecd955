// The section check run: the user chooses which output load cases enter the
// member checks and as which kind of load (the load-selection dialog, asked
// through a callback), the choice is validated against the model and its
// results and stored in the document, and the run state the check objects
// read is prepared: the sheet's load rows, a bracing record per member with
// the points that floor framings' secondary beams give, the members'
// end-bracing marks and end-position codes. Nothing is judged here; the
// design-check window does that when it draws.
#pragma once

#include "framework/base/String.h"
#include "zuv3/design/DesignSheetKinds.h"
#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/DesignRunState.h"

#include <functional>
#include <vector>

class CMLoad;
class CZUV3Doc;

// The run after the design window was closed: true when the window is to
// open, with the records holding the sheet's rows, the bracing records and
// the end-bracing marks. A refusal shows its message and leaves what the
// run had not yet changed.
bool RunSectionCheck(CZUV3Doc& doc, DesignWindowRecords& records, const LoadSelectionQuestion& ask);

// The end-bracing marks of the grouped members (DesignEndBracing bits by
// member index; 0 for a member outside every group) and every member's
// end-position codes, from the members meeting at its ends.
void MarkMemberEnds(CZUV3Doc& doc, std::vector<int32_t>& endBracing);

// The bracing a generated floor-framing load gives the member it lies on:
// a secondary beam's reaction (a concentrated load whose framing restrains
// the member) braces it along its local y axis at each load position,
// hundredths of a cm from end i cut toward zero.
void AddFramingLoadPoints(const CMLoad& load, std::vector<CLenbMemb>& bracing);
