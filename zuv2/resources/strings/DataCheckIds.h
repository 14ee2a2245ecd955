// Names of the texts in DataCheck.inc, for the code that shows them.
#pragma once

namespace strid {

// Ids of the texts in DataCheck.inc; a value is the key into the string table, so changing one
// detaches its text.
enum DataCheckId : unsigned {
    kMsgNoNodes = 3004,
    kMsgNoMembers = 3005,
    kMsgNoMaterials = 3006,
    kMsgNoSections = 3007,
    kMsgSectionUndefined = 3008,
    kMsgZeroLength = 3009,
    kMsgSameEnds = 3010,
    kMsgNoLoads = 3011,
    kMsgSamePoint = 3012,
    kMsgSpringNode = 3017,
    kMsgSpringHeld = 3018,
    kMsgNoSupport = 3021,
    kMsgLoadNode = 3022,
    kMsgDispNode = 3023,
    kMsgDispFree = 3024,
    kMsgDispSkewed = 3025,
    kMsgTempMember = 3031,
    kMsgMemberReversed = 3151,
    kMsgUpliftNotHeld = 3159,
    kMsgNoExpansion = 3165,
    kMsgDispTwice = 3181,
    kMsgChangeTension = 3183,
    kMsgChangeMember = 3185,
    kMsgChangeTwice = 3186,
    // The values are not in numeric order (3013 follows 3186, and 3026 follows 3188), so the
    // highest id in use can't be read from the last entry.
    kMsgSectionMaterial = 3013,
    kMsgWallMaterial = 3015,
    kMsgWallCorners = 3016,
    kMsgGroupNodes = 3019,
    kMsgGroupHeld = 3020,
    kMsgGroupTwice = 3128,
    kMsgWallWeight = 3175,
    kMsgGroupSkewed = 3187,
    kMsgGroupNoDirection = 3188,
    kMsgMemberLoadPath = 3026,
    kMsgMemberLoadMember = 3027,
    kMsgMemberLoadValues = 3028,
    kMsgChainLoadMember = 3029,
    kMsgChainLoadValues = 3030,
    kMsgTempValues = 3032,
    kMsgMemberParameters = 3955,
    // Every value here must appear exactly once in the table that Zuv2StringEntries returns.
    kMsgWallParameters = 3956,
    // The names of the grid tables, by grid table.
    kGridTableNames = 3954,
};

} // namespace strid
