// The sheet kinds of the plane program's design-check window, in its screen
// and paper order: steel columns, beams, braces and general members, RC
// columns and beams, steel joints and RC joints, each with its toggle
// command and its sheet geometry (heading width, column width, sheet
// height), on the shared kinds, sorting and lists
// (zuv_common/design/DesignSheetKinds.h).
//
// Each kind's entries are drawn by the plane program's check objects
// (CSColumn, CSGrider, CSBrace, CSPost, CRColumn, CRGrider, CSPanel,
// CRPanel); page layout and page count follow the geometry.
#pragma once

#include "zuv_common/design/DesignSheetKinds.h"

#include <optional>
#include <vector>

class CDC;

namespace zuv2 {

class CZUV2Doc;

// The kinds, the paper order and the lists' building as the window reads them.
const DesignSheetCatalogue<CZUV2Doc>& PlaneDesignSheetCatalogue();

// The sheet height (lines) and an entry's column width of a kind for the
// line height of the state; a beam's column is 27 characters wide until
// its check object adds the further positions it shows.
int PlaneSheetLines(DesignSheetKind kind);
int PlaneSheetColumnWidth(DesignSheetKind kind, const DesignSheetState& state);

// The member sheet kind of a member by its section's member kind and its
// material's kind; none for every other pair and without a section or
// material.
std::optional<DesignSheetKind> MemberSheetKind(CZUV2Doc& doc, int member);
// The joint sheet kind of every node, in node order: a steel joint where a
// steel tube column (a grade naming "BCR", "BCP" or "STKR", not "BCP325T")
// meets a steel beam, else an RC joint where an RC column of shape 0 or 1
// meets an RC beam.
std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV2Doc& doc);

// Fills the window's lists and completes the run's records: each member
// outside groups gets its length and the points of its lateral-bracing
// record, each check group its record (BuildGroupMemberList) and the
// bracing of its representative's record over the group's length, on the
// group's lowest member; the joints by node.
void BuildMemberLists(CZUV2Doc& doc, DesignWindowRecords& records);

} // namespace zuv2
