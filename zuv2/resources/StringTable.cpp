#include "zuv2/resources/StringTable.h"

#include "framework/base/StringTable.h"

namespace zuv2 {
namespace {
// Each file holds the texts of one area as lines {id, L"text"},
const StringTableEntry kStrings[] = {
#include "zuv2/resources/strings/Model.inc"
#include "zuv2/resources/strings/Document.inc"
#include "zuv2/resources/strings/DocumentFile.inc"
#include "zuv2/resources/strings/Sections.inc"
#include "zuv2/resources/strings/Views.inc"
#include "zuv2/resources/strings/Tree.inc"
#include "zuv2/resources/strings/Walls.inc"
#include "zuv2/resources/strings/Results.inc"
#include "zuv2/resources/strings/Loads.inc"
#include "zuv2/resources/strings/Editing.inc"
#include "zuv2/resources/strings/Options.inc"
#include "zuv2/resources/strings/Engine.inc"
#include "zuv2/resources/strings/DataCheck.inc"
#include "zuv2/resources/strings/Incremental.inc"
#include "zuv2/resources/strings/Eigen.inc"
#include "zuv2/resources/strings/Reports.inc"
#include "zuv2/resources/strings/GraphicView.inc"
#include "zuv2/resources/strings/Frame.inc"
#include "zuv2/resources/strings/Members.inc"
#include "zuv2/resources/strings/SmallCommands.inc"
// add commands
#include "zuv2/resources/strings/AddCommands.inc"
#include "zuv2/resources/strings/Geometry.inc"
// selection, ordering and naming
#include "zuv2/resources/strings/Selection.inc"
// loads of the selection, self weight, section shapes
#include "zuv2/resources/strings/SelectionLoads.inc"
// steel member check list
#include "zuv2/resources/strings/SteelCheck.inc"
// data title, equal-displacement groups, frame numbers
#include "zuv2/resources/strings/GroupsFrames.inc"
// member division and crossing join
#include "zuv2/resources/strings/MemberSplit.inc"
// member self weight, arcs, merging members and nodes
#include "zuv2/resources/strings/MemberShapes.inc"
// design conditions and lateral bracing
#include "zuv2/resources/strings/DesignConditions.inc"
// frame generation, batch materials and sections, text import
#include "zuv2/resources/strings/Generate.inc"
// check groups, face positions, beam splices and buckling lengths
#include "zuv2/resources/strings/DesignGroups.inc"
// check-sheet frame: the design-check window and its kind toggles
#include "zuv2/resources/strings/DesignSheets.inc"
// section check run: load kinds and refusals
#include "zuv2/resources/strings/SectionCheck.inc"
};
} // namespace

void RegisterZuv2Strings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterStringTable(kStrings, sizeof kStrings / sizeof kStrings[0]);
}

const StringTableEntry* Zuv2StringEntries(size_t& count)
{
    count = sizeof kStrings / sizeof kStrings[0];
    return kStrings;
}

} // namespace zuv2
