// The sheet kinds of ZUV3's design-check window: one entry per kind with its
// check object, in ZUV3's screen order, on the shared kinds, sorting and
// lists (zuv_common/design/DesignSheetKinds.h).
#pragma once

#include "zuv_common/design/DesignSheetKinds.h"

#include <array>
#include <optional>
#include <vector>

class CZUV3Doc;

using DesignSheetKindInfo = DesignSheetKindOf<CZUV3Doc>;

// The kinds that have a check object, in screen order. A kind without one
// (not built) is not in the table: its list stays empty.
const std::vector<DesignSheetKindInfo>& DesignSheetKindTable();
// The entry of a kind, null when it has no check object.
const DesignSheetKindInfo* FindDesignSheetKind(DesignSheetKind kind);
// Paper order: the RC joints before the steel joints.
std::array<DesignSheetKind, kDesignSheetKinds> PaperSheetOrder();
// The kinds, the paper order and the lists' building as the window reads them.
const DesignSheetCatalogue<CZUV3Doc>& Zuv3DesignSheetCatalogue();

// The member sheet kind of a member by its section's usage and material
// (steel columns, beams, braces and other members, RC columns and beams);
// none for every other combination and without a section or material.
std::optional<DesignSheetKind> MemberSheetKind(CZUV3Doc& doc, int member);
// The joint sheet kind of every node: a steel joint where a steel tube
// column (a grade naming "BCR", "BCP" or "STKR", not "BCP325T") meets a
// steel beam, else an RC joint where a rectangular or circular RC column
// meets an RC beam.
std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV3Doc& doc);

// Fills the lists and completes the run's records: the bracing points of
// lateral-restraint records on members outside groups, and for each check
// group its record and the bracing of the whole chain on its first member.
// The run's bracing holds the framing points of the section check run.
void BuildMemberLists(CZUV3Doc& doc, DesignWindowRecords& records);
