// The design forces the plane program's check objects read: for each chosen
// load row of the document's selection (row 1 up to the first row without
// an output load case) the section forces of that row's case, in kN and
// kN·m whatever the unit system, at the positions the member's sheet shows.
// Slots of the layouts (zuv_common/design/DesignForceLayout.h), by the
// member kind of the section:
// - column, 12 per row: N, Qy, Q, 0, M, Mz at the i end, then at the j end;
//   Qy and Mz the orthogonal-direction shear and moment (CDStrs);
// - beam, (N, Q, M) at the check positions: steel 21 per row (i end, haunch
//   i, joint i, centre, joint j, haunch j, j end), RC 15 (no joints);
// - brace, 2 per row: N at the i end and at the j end;
// - other, 18 per row: N, Qy, Q, T, M, Mz at the i end, centre and j end
//   (T not written; Qy and Mz orthogonal: i end, the larger end shear and
//   the centre moment, j end).
// Section signs: the i end's values are the end forces there, the j end's
// the negated end forces. Slots that no position fills keep the caller's
// values (callers clear the table).
#pragma once

class CGroupMembInfo;

namespace zuv2 {

class CZUV2Doc;

// The forces of member m. joints and haunches: distances (cm) from the i
// and from the j end, read for beams only, null or a value not above 0 for
// none; length: the member's length (cm), its centre at half of it.
void GetMemberDesignForces(CZUV2Doc& doc, int m, double* table, const double* joints, const double* haunches,
                           double length);
// The forces of a check group by the kind of its chain's first member: the
// chain's ends from its end members, the inner positions (haunches, joints
// and centre of the group) from the member holding each, a member laid
// against the chain with its moment negated. A column group's orthogonal
// values are those of its representative member.
void GetGroupDesignForces(CZUV2Doc& doc, const CGroupMembInfo& g, double* table);
// The first two columns at the node (the lower one first) and up to eight
// beams not pinned there. With axial and flags: the axial force of column 1
// (entries 0 to 9) and column 2 (10 to 19) at the node per row (kN), and
// flags[0], flags[1] set (never cleared) where that column's moment at the
// node exceeds 1.0 kN·m. Returns the number of columns found.
int GetJointDesignForces(CZUV2Doc& doc, int node, int columns[2], int beams[8], double* axial, int* flags);
// The RC beams framing into the node of an RC column's end, passing over
// the column's own group and pinned ends: beams[0] and [1] the first two
// (the plane has none across: beams[2], [3] = -1), rcColumn the first other
// RC column there or -1. False when no RC beam is there.
bool CollectRcBeamsAtNode(CZUV2Doc& doc, int node, int beams[4], int& rcColumn, int column);

} // namespace zuv2
