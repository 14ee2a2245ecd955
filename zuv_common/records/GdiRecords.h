// The default drawing font of the drawing settings and text labels (height
// in tenths of a point). The font, pen and colour records themselves are the
// drawing layer's (framework/gdi/GdiTypes.h).
#pragma once

#include "framework/gdi/GdiTypes.h"

// The default drawing font: 8 points, weight 400, clipping precision 16, with
// the character set and face of the string table ("128", "ＭＳ 明朝").
LOGFONT MakeDefaultFont(int heightTenthsOfPoint);

// A font height of an older version, in screen units (negative), as tenths
// of a point: 5 x MulDiv(-height, 720, 480) without its overflow, kept within
// the field whatever a damaged file holds.
int32_t ScreenHeightToTenthsOfPoint(int32_t height);
