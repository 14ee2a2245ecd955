// The values of the records that enter a stiffness (section properties,
// member ratios and end springs, wall values) as the data checks of both
// programs take them.
#pragma once

#include <algorithm>
#include <cmath>

// A value that may enter a stiffness: finite and not negative. Zero passes:
// the solver reports the frame it leaves unstable.
inline bool IsSoundStiffness(double v)
{
    return std::isfinite(v) && v >= 0.0;
}

// Every one of the count values is sound.
inline bool AreSoundStiffnesses(const double* v, int count)
{
    return std::all_of(v, v + count, IsSoundStiffness);
}
