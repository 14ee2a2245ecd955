#include "framework/base/Util.h"

#include <cmath>

int32_t RoundToInt(double x)
{
    double r = x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (!(r == r))
        return 0;
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(r);
}

void SetBitFlag(uint32_t& word, int bit, int on)
{
    if (bit < 0 || bit > 31)
        return;
    const uint32_t mask = 1u << bit;
    if (on)
        word |= mask;
    else
        word &= ~mask;
}
