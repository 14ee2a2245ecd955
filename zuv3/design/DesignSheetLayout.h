// ZUV3's design sheets on the screen and on paper: the shared layout
// (zuv_common/design/DesignSheetLayout.h) over ZUV3's sheet kinds.
#pragma once

#include "zuv3/design/DesignSheetKinds.h"
#include "zuv_common/design/DesignSheetLayout.h"

class CZUV3Doc;

inline int WalkDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown,
                           const CRect& page, int h, CDC* dc, int pageToDraw, DesignColumnWidths* widths = nullptr)
{
    return WalkDesignPagesOf(doc, Zuv3DesignSheetCatalogue(), records, shown, page, h, dc, pageToDraw, widths);
}
