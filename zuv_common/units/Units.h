// Constants and the conversions of the stored units. Coordinates, lengths and
// offsets are stored as whole hundredths of a centimetre, angles as whole
// hundredths of a degree.
//
// Each conversion keeps the order of operations the computations had when
// they were written out, so that results stay the same to the last bit: use
// the one whose expression is the one needed, not a shorter equivalent.
#pragma once

#include <cmath>
#include <numbers>

namespace units {

// π to double precision.
inline constexpr double kPi = std::numbers::pi;
// π to 14 decimals, as the stiffness, load and section formulas use it; their
// results (reports, stored results) depend on this value, so it stays.
inline constexpr double kPi14 = 3.14159265358979;
// 2π to 14 decimals (twice kPi14 exactly).
inline constexpr double kTwoPi14 = 2 * kPi14;
static_assert(kTwoPi14 == 6.28318530717958);

// Stored hundredths (of a centimetre or of a degree) to the unit itself.
constexpr double FromHundredths(double stored) { return stored / 100.0; }
// A value in centimetres (or degrees) to the nearest stored hundredth.
inline int ToHundredths(double value) { return static_cast<int>(std::lround(value * 100)); }

// Degrees to radians with a given π: deg · π / 180.
constexpr double DegToRad(double degrees, double pi = kPi) { return degrees * pi / 180.0; }
// Stored hundredths of a degree to radians: h · π / 180 / 100.
constexpr double HundredthsOfDegreeToRad(double hundredths, double pi = kPi14)
{
    return hundredths * pi / 180.0 / 100.0;
}
// Radians to degrees with a given π: rad · 180 / π.
constexpr double RadToDeg(double radians, double pi = kPi) { return radians * 180.0 / pi; }

} // namespace units
