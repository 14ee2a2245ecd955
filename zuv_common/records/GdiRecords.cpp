#include "zuv_common/records/GdiRecords.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/records/SharedStringIds.h"

#include <algorithm>

LOGFONT MakeDefaultFont(int heightTenthsOfPoint)
{
    LOGFONT f;
    f.lfHeight = heightTenthsOfPoint;
    f.lfWeight = 400;
    f.lfCharSet = static_cast<BYTE>(ToInt(LoadResString(strid::kFontCharSet)));
    f.lfClipPrecision = 16;
    f.SetFaceName(LoadResString(strid::kFontFace));
    return f;
}

int32_t ScreenHeightToTenthsOfPoint(int32_t height)
{
    // MulDiv(-height, 720, 480) in 64 bits: rounded half away from zero.
    const int64_t num = -static_cast<int64_t>(height) * 720;
    const int64_t points = num < 0 ? -((-num + 240) / 480) : (num + 240) / 480;
    return static_cast<int32_t>(std::clamp<int64_t>(5 * points, INT32_MIN, INT32_MAX));
}
