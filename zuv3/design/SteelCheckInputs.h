// What the steel checks of the three-dimensional program gather alike from
// the document: the head of the sheet column (position, name, length, end
// floors) of a member or of the check group it stands for, and the factors
// of the seismic rows from the rows' output load cases.
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"

class CZUV3Doc;
class CMemb;
class CSect;

// The member and its section as the checks read them; the head filled from
// the member, or from its group's record when the run holds one. Returns
// that record (null for a single member).
const CGroupMembInfo* GatherDesignHead(CZUV3Doc& doc, const DesignRunState& run, int m, CDMemb& head,
                                       const CMemb*& memb, CSect*& sect);

// The design text of the section, 364 characters (blanks where it is
// shorter).
CString DesignTextOf(CZUV3Doc& doc, CSect* sect);

// The per-floor factors of the output load case of design row k (null for
// none).
const int16_t* RowStoryFactors(CZUV3Doc& doc, int k);

// The factor of each seismic row (the rule: FloorFactor or BeamShareFactor
// of the member's end floors); the other rows keep theirs.
void SeismicRowFactors(CZUV3Doc& doc, const DesignRunState& run, const CDMemb& head,
                       double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows]);
