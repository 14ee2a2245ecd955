// Values that several records store the same way.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"

#include <cstdint>

// A rectangle as four int32: left, top, right, bottom.
inline void WriteRect(CArchive& ar, const CRect& r)
{
    ar << static_cast<int32_t>(r.left) << static_cast<int32_t>(r.top) << static_cast<int32_t>(r.right)
       << static_cast<int32_t>(r.bottom);
}

inline CRect ReadRect(CArchive& ar)
{
    int32_t l, t, r, b;
    ar >> l >> t >> r >> b;
    return CRect(l, t, r, b);
}

// A member's lateral-restraint spacing reference: the spacing's number from 1
// with the side as its sign, 0 for none (INT32_MIN, which names none, only
// comes from a damaged file). Data versions 350 and older count from 0:
// one more, saturated at the int range.
inline int32_t LateralRestraintFromZeroBased(int32_t stored)
{
    return stored < INT32_MAX ? stored + 1 : stored;
}

// The reference measured from the other end (the member's ends exchanged).
inline int32_t LateralRestraintFromOtherEnd(int32_t reference)
{
    return reference == INT32_MIN ? reference : -reference;
}
