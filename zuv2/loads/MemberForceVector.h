// The nine end forces of a plane member in member axes: the fixed-end forces
// of member and temperature loads and the member end forces of the results.
#pragma once

#include <array>

namespace zuv2 {

// Ni, Qi, Ci (axial force, shear, moment at end i), Nj, Qj, Cj (end j), two
// further values that no computation sets (files and copies carry them) and
// Mo, the simple-beam moment at mid-span. kN and kN*cm.
using MemberForceVector = std::array<double, 9>;

enum ForceSlot : int { kNi = 0, kQi, kCi, kNj, kQj, kCj, kExtra1, kExtra2, kMo, kForceCount };

} // namespace zuv2
