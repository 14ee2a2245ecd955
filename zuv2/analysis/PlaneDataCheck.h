// PlaneDataCheck: validates the plane frame before an analysis and prepares
// it for the engine. It walks the record kinds in a fixed order (members,
// walls, nodes, sections, springs, groups, then the loads and the restraint
// changes), each record through all of its tests before the next one, and
// stops at the first fault with the message that names the element; so the
// fault reported is the first one met on that walk. On its way it numbers
// the members and resets their stiffness
// factors, turns members entered from the higher to the lower node end for
// end (with everything that belongs to an end, as one undo level of its own,
// with a note), clears the nodes' run flags, counts the basic load cases and
// finds the first load number of the restraint changes.
//
// Duplicates (members on the same two nodes, nodes on the same point, forced
// displacements of one node and load number, restraint changes of one member
// and load number) are found through hashed keys, so large models stay fast.
#pragma once

#include "zuv_common/messages/StepStatus.h"

#include <climits>
#include <functional>

namespace zuv2 {

class CZUV2Doc;

struct PlaneCheckResult {
    int loadCount = 0;              // basic load cases: the largest load number used + 1
    int firstChangeLoad = INT_MAX;  // smallest first load number of the restraint changes
    int reversedMembers = 0;        // members turned end for end
};

// notice receives the notes that do not stop the check (a member turned).
StepStatus CheckPlaneData(CZUV2Doc& doc, const std::function<void(const Message&)>& notice,
                          PlaneCheckResult& result);

} // namespace zuv2
