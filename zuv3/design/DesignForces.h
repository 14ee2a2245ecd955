// The design forces of the check objects: for each design load row of the
// document's selection, from row 1 up to the first row without an output
// load case, the forces of that row's case in kN and kN·m, whatever the unit
// system. Rows not filled keep what the caller put there.
#pragma once

#include "zuv_common/design/DesignForceLayout.h"

class CZUV3Doc;
class CGroupMembInfo;

// The forces of member m by the usage of its section (the RC beam layout for
// a beam of RC material), in section signs (N positive in compression).
// splice and face: distances from the i and the j end (cm), null for none;
// a position whose distance is not above 0 is not written. length: the
// member's length, its centre at half of it.
void GetMemberDesignForces(CZUV3Doc& doc, int m, double* table, const double* splice, const double* face,
                           double length);
// The same for a check group, by the usage of its first member: the chain's
// start and end from the end forces of its end members, the inner
// positions (the group's haunch positions and splices, its centre) from the
// member of the chain that holds each. A reversed member contributes with
// the signs turned to the chain's direction.
void GetGroupDesignForces(CZUV3Doc& doc, const CGroupMembInfo& g, double* table);
// The RC beams framing into an end (node) of the RC column, sorted by
// direction: beams[0], beams[1] within 45° of the column's code angle, beams[2],
// beams[3] across it; other: the first other RC column there (-1 none).
// False when no RC beam qualifies.
bool CollectRcBeamsAtNode(CZUV3Doc& doc, int node, int beams[4], int& other, int column);
// The columns (two, the lower first) and beams (eight) at a node, and, when
// axial is given, the axial forces of column 1 (entries 0 to 9) and column 2
// (10 to 19) at the node in kN, with the moment flags (column 1 My, column 2
// My, column 1 Mz, column 2 Mz) set where a moment is there.
void GetJointDesignForces(CZUV3Doc& doc, int node, int columns[2], int beams[8], double* axial, int* flags);
