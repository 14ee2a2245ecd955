// What the plane loads read of a member's section: its stiffness values as
// the member's stiffness takes them (the shear area by the model's option),
// the thermal expansion of its material and its depth for bending.
#pragma once

#include "zuv2/model/Memb.h"

namespace zuv2 {

struct SectionLoadValues {
    SectionStiffness stiffness; // A, As, I with E and G of the material
    double alpha = 0;           // coefficient of thermal expansion, 1/°C
    double depth = 0;           // depth across the bending faces, cm
};

} // namespace zuv2
