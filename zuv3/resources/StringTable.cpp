/*
 * Gathers the texts of every area into one array of entries, each included file adding its own
 * lines, and hands it to the framework at most once per process. Zuv3StringEntries gives the same
 * array and its length for direct reading.
 */
#include "zuv3/resources/StringTable.h"

#include "framework/base/StringTable.h"

namespace {
// Each file holds the texts of one area as lines {id, L"text"},
const StringTableEntry kStrings[] = {
#include "zuv3/resources/strings/Model.inc"
#include "zuv3/resources/strings/Document.inc"
#include "zuv3/resources/strings/DocumentFile.inc"
#include "zuv3/resources/strings/Nodes.inc"
#include "zuv3/resources/strings/Views.inc"
#include "zuv3/resources/strings/Labels.inc"
#include "zuv3/resources/strings/Members.inc"
#include "zuv3/resources/strings/Options.inc"
#include "zuv3/resources/strings/Sections.inc"
#include "zuv3/resources/strings/Loads.inc"
#include "zuv3/resources/strings/Walls.inc"
#include "zuv3/resources/strings/OutputLoads.inc"
#include "zuv3/resources/strings/Reports.inc"
#include "zuv3/resources/strings/Check.inc"
#include "zuv3/resources/strings/Engine.inc"
#include "zuv3/resources/strings/Seismic.inc"
#include "zuv3/resources/strings/Frame.inc"
#include "zuv3/resources/strings/ViewCommands.inc"
#include "zuv3/resources/strings/Grid.inc"
#include "zuv3/resources/strings/Tools.inc"
#include "zuv3/resources/strings/Tree.inc"
#include "zuv3/resources/strings/EditCommands.inc"
#include "zuv3/resources/strings/MemberTools.inc"
#include "zuv3/resources/strings/Generate.inc"
#include "zuv3/resources/strings/DesignData.inc"
#include "zuv3/resources/strings/DesignCheck.inc"
};
} // namespace

void RegisterZuv3Strings()
{
    // The flag makes repeated calls, from start-up and from tests, register the table only once.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterStringTable(kStrings, sizeof kStrings / sizeof kStrings[0]);
}

const StringTableEntry* Zuv3StringEntries(size_t& count)
{
    // The length is the array's element count, so an entry added to an included file is counted
    // with no further change.
    count = sizeof kStrings / sizeof kStrings[0];
    return kStrings;
}
