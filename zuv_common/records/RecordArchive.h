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
