// What the plane program's steel checks gather alike from the document: the
// head of the sheet column (position, name, length, end floors) of a member
// or of the check group it stands for, the section's design text, the
// factors of the seismic rows (the shared templates of
// zuv_common/design/SteelCheckInputs.h over the plane records), and the
// turning of the moments of a member drawn backwards or of a group read
// against its chain.
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"

#include <cstddef>
#include <cstdint>

namespace zuv2 {

class CZUV2Doc;
class CMemb;
class CSect;

// The member and its section as the checks read them; the head filled from
// the member, or from its group's record when the run holds one (the floors
// are the end nodes' Z frame numbers). Returns that record (null for a
// single member).
const CGroupMembInfo* GatherDesignHead(CZUV2Doc& doc, const DesignRunState& run, int m, CDMemb& head,
                                       const CMemb*& memb, CSect*& sect);

// The design text of the section, 364 characters (blanks where it is
// shorter).
CString DesignTextOf(CZUV2Doc& doc, CSect* sect);

// The factor of each seismic row (the rule: FloorFactor or BeamShareFactor
// of the member's end floors, from the per-floor factors of the row's
// output load case); the other rows keep theirs.
void SeismicRowFactors(CZUV2Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows]);

// True when the member is drawn against the plane's reading order: its j
// end at a smaller X than its i end, or at the same X and lower. Its
// moments are turned on the sheets, so that a beam drawn from right to left
// reads as one drawn from left to right.
bool IsDrawnBackwards(CZUV2Doc& doc, const CMemb& memb);

// of the head's end floors); the other rows keep theirs.
void SeismicRowFactors(CZUV2Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows]);

// The moments of a plane member's six-component force table turn when the
// member is drawn backwards (its j end left of its i end, or straight below
// it) or, in a group, when the group's record reads the chain reversed:
// every T, M and Mz value of the count values then changes sign.
void TurnPlaneMoments(CZUV2Doc& doc, const CMemb& memb, const CGroupMembInfo* group, double* table, size_t count);

// The vertical distance between the member's end levels (Z plus the height
// to the floor surface), cm.
double PlaneStoreyHeight(CZUV2Doc& doc, const CMemb& memb);

} // namespace zuv2
