// What follows a member when it is turned end for end (its node i and node j
// exchanged): the member's own end data go with CMemb::NormalizeEnds; the
// records that depend on its direction are turned here. A temperature load
// of the member exchanges its side face with the opposite one (T3 := T1 + T2
// - T3), a restraint change exchanges its i-end and j-end factors, and a
// member load that lies on the member (not a chain load) and ran with it
// exchanges its nodes and mirrors its parameters over the span. Every change
// is recorded into the edit's level as the change step of its kind.
#pragma once

#include "zuv3/document/ZUV3Doc.h"

#include <vector>

// The temperature loads, restraint changes and member loads of each member,
// found in one pass over their tables. Valid while none of those tables and
// no member index changes.
class MemberDependents {
public:
    explicit MemberDependents(CZUV3Doc& doc);
    // Turns the dependents of the member, which the caller has turned.
    void Reverse(DocumentEdit& edit, int member) const;

private:
    CZUV3Doc& m_doc;
    std::vector<std::vector<int>> m_TLoads, m_Hinjis, m_MLoads;
};

// Turns the dependents of one member (a pass over their tables).
void ReverseMemberDependents(DocumentEdit& edit, CZUV3Doc& doc, int member);

// Brings node i of the member before node j (CMemb::NormalizeEnds, the
// member recorded first) and turns its dependents with it. False when the
// member was in order (nothing recorded). With an index of the dependents
// the tables are not searched again.
bool NormalizeMemberWithDependents(DocumentEdit& edit, CZUV3Doc& doc, int member,
                                   const MemberDependents* index = nullptr);

// The same for every member of the document (its dependents indexed once);
// the number of members turned.
int NormalizeAllMembersWithDependents(DocumentEdit& edit, CZUV3Doc& doc);
