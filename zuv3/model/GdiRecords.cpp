#include "zuv3/model/GdiRecords.h"

#include "framework/base/TextUtil.h"

LOGFONT MakeDefaultFont(int heightTenthsOfPoint)
{
    LOGFONT f;
    f.lfHeight = heightTenthsOfPoint;
    f.lfWeight = 400;
    f.lfCharSet = static_cast<BYTE>(ToInt(LoadResString(296)));
    f.lfClipPrecision = 16;
    f.SetFaceName(LoadResString(294));
    return f;
}
