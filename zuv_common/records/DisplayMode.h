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

// The member bits of the frame display word (group 1) that both programs
// give the same meaning; each program's drawers add their own bits.
namespace framebit {
constexpr int kFrameOn = 1 << 0;
constexpr int kSectionLabel = 1 << 2;
constexpr int kMaterialLabel = 1 << 4;
constexpr int kStiffnessRatios = 1 << 6;
constexpr int kEndSpringValues = 1 << 7;
constexpr int kRigidZoneLengths = 1 << 8;
} // namespace framebit
