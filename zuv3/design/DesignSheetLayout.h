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
#include <vector>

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

// The widths of the sheet columns of one print job, measured by its page
// count and read by each page (so a page walks the columns before it by
// their widths alone): by sheet kind, one per list entry, for one line
// height. Empty: not measured yet.
struct DesignColumnWidths {
    int lineHeight = 0;
    std::array<std::vector<int>, kDesignSheetKinds> widths;
    void Clear() { *this = DesignColumnWidths(); }
};

// The printable rectangle of a sheet page in the printer's device units:
// margins of 15 mm left and top, 4.6 mm right and 3 mm bottom of the paper.
CRect GetPrintPageRect(const CDC& printer);
// The paper line height of a printer (8 pt).
int DesignPrintLineHeight(const CDC& printer);

// Walks the paper layout over the printable rectangle with line height h;
// draws page `page` (from 1) on dc when one is given. Returns the number of
// pages. Column widths come from the job's widths when given (measured
// there first).
int WalkDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, const CRect& page,
                    int h, CDC* dc, int pageToDraw, DesignColumnWidths* widths = nullptr);
// Counts the pages without drawing (the printer's resolution and page).
int CountDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown,
                     const CDC& printer, DesignColumnWidths* widths = nullptr);
// Draws one page and its footer "%3u/%3u" on the printer's device context.
void PrintDesignPage(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, CDC& printer,
                     int page, int pageCount, DesignColumnWidths* widths = nullptr);
