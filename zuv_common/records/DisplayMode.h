// The drawing modes of the graphic view, shared by the display settings of
// both programs: the first six group words of a view (frame, loads,
// displacements, stresses, reactions, design information), bit 0 of each set
// while its group is the one drawn, and the stress component drawn.
#pragma once

#include <cstdint>

// Makes one drawing mode active: 0 frame, 10 loads, 20 displacements, 31
// axial forces, 33 shear forces, 35 bending moments, 50 reactions, 60
// design-check information (bit 0 of that group's word set, of the other
// five cleared); a stress mode also sets the component (0 N, 1 Q, 2 M) and,
// of the bits 1 to 3 of the stress word, only the component's. Other codes
// change nothing and answer false.
bool ApplyDisplayMode(int code, int32_t* groupWords, int32_t& stressComponent);

// The bits of the group words that both programs give the same meaning;
// each program's drawers add their own. Bit 0 of every word is set while its
// group is drawn.
//
// The frame word (group 1).
namespace framebit {
constexpr int kFrameOn = 1 << 0;
constexpr int kNodeNumbers = 1 << 1;
constexpr int kSectionLabel = 1 << 2;
constexpr int kSupports = 1 << 3;
constexpr int kMaterialLabel = 1 << 4;
constexpr int kSpringValues = 1 << 5;
constexpr int kStiffnessRatios = 1 << 6;
constexpr int kEndSpringValues = 1 << 7;
constexpr int kRigidZoneLengths = 1 << 8;
constexpr int kDimensionX = 1 << 9;
constexpr int kWallNames = 1 << 12;
constexpr int kGroups = 1 << 13;
// Members of a bending stiffness ratio of 30 or more drawn as rigid ones.
constexpr int kBoldWhenStiff = 1 << 16;
} // namespace framebit

// The loads word (group 2): the values of nodal loads, member loads and
// forced displacements, member loads piece by piece along their chain, the
// self weights of members and walls, a wall's weight as a text per area.
namespace loadbit {
constexpr int kNodalValues = 1 << 1;
constexpr int kMemberValues = 1 << 2;
constexpr int kForcedDispValues = 1 << 3;
constexpr int kChainPieces = 1 << 6;
constexpr int kMemberWeights = 1 << 8;
constexpr int kWallWeights = 1 << 9;
constexpr int kWallWeightText = 1 << 10;
} // namespace loadbit

// The stresses word (group 4): the components labelled, a pinned member's
// axial labels alone, a column's mid-span moment, labels along the members,
// diagrams curved by the member loads, the larger axial label alone.
namespace stresswordbit {
constexpr int kAxialValues = 1 << 1;
constexpr int kShearValues = 1 << 2;
constexpr int kMomentValues = 1 << 3;
constexpr int kPinnedAxialOnly = 1 << 7;
constexpr int kColumnMidMoment = 1 << 8;
constexpr int kTextsAlong = 1 << 9;
constexpr int kDetailed = 1 << 10;
constexpr int kLargerAxialOnly = 1 << 11;
} // namespace stresswordbit

// The reactions word (group 5): arrows instead of text blocks.
namespace reactionbit {
constexpr int kArrows = 1 << 7;
} // namespace reactionbit

// The design-information word (group 6): the items of its display
// settings.
namespace designbit {
constexpr int kDesignOn = 1 << 0;
constexpr int kBucklingY = 1 << 1;
constexpr int kBucklingZ = 1 << 2;
constexpr int kFaceY = 1 << 3;
constexpr int kFaceZ = 1 << 4;
constexpr int kSplices = 1 << 5;
constexpr int kHaunches = 1 << 6;
constexpr int kLateralY = 1 << 7;
constexpr int kLateralZ = 1 << 8;
constexpr int kGroupNumber = 1 << 9;
} // namespace designbit
