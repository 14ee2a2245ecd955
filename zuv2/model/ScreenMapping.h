// The mapping between model coordinates (hundredths of a centimetre, X to
// the right, Z upward) and device pixels: the view's origin on the paper in
// tenths of a millimetre, its scale divisor and the device's pixels per inch.
#pragma once

#include "framework/base/Geometry.h"

namespace zuv2 {

struct ScreenMapping {
    CPoint origin;      // tenths of a millimetre on the paper
    int scale = 100;    // 1/scale
    CSize dpi{96, 96};  // pixels per inch

    // The device point of a model point, within +-1e9 (TruncToDevice).
    CPoint ModelToScreen(int x, int z) const;
    // The model point under a device point (not snapped).
    CPoint ScreenToModel(CPoint screen) const;
};

} // namespace zuv2
