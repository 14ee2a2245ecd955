// Where the design-check window puts its sheet columns, on the screen and on
// paper. Every pass (a paint, the page count, one page) sets the sheets'
// line height from its own device's resolution and selects its own font,
// so printing never changes what the screen shows.
//
// Screen: each shown kind is one band as wide as its list, the row headings
// at its left, bands stacked 50 units apart. Paper: each shown kind with a
// list starts a new page; its columns fill bands across the printable
// rectangle, bands fill pages; the count walks the same placement as the
// drawing, so it equals the pages drawn.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv3/design/DesignSheetKinds.h"

#include <array>

class CDC;
class CZUV3Doc;

using DesignSheetShown = std::array<bool, kDesignSheetKinds>;

// Font sizes of the passes, tenths of a point.
inline constexpr int kDesignScreenFontSize = 120;
inline constexpr int kDesignPrintFontSize = 80;

// The logical size the screen drawing takes: the largest x reached plus 50
// and the bottom of the last band; shown is false when no kind is.
struct DesignScreenExtent {
    int width = 0;
    int height = 0;
    bool shown = false;
};

// Draws the shown kinds with the scroll position's logical point at the
// device's top-left corner; columns wholly outside the client rectangle
// (device units) are neither checked nor drawn.
DesignScreenExtent DrawDesignScreen(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown,
                                    CDC& dc, const CPoint& scroll, const CRect& client);

// The printable rectangle of a sheet page in the printer's device units:
// margins of 15 mm left and top, 4.6 mm right and 3 mm bottom of the paper.
CRect GetPrintPageRect(const CDC& printer);
// The paper line height of a printer (8 pt).
int DesignPrintLineHeight(const CDC& printer);

// Walks the paper layout over the printable rectangle with line height h;
// draws page `page` (from 1) on dc when one is given. Returns the number of
// pages.
int WalkDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, const CRect& page,
                    int h, CDC* dc, int pageToDraw);
// Counts the pages without drawing (the printer's resolution and page).
int CountDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown,
                     const CDC& printer);
// Draws one page and its footer "%3u/%3u" on the printer's device context.
void PrintDesignPage(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, CDC& printer,
                     int page, int pageCount);
