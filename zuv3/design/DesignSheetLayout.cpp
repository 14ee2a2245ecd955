/*
 * Lays the design check sheets out in bands. On the screen each shown kind takes one band of
 * columns, with row labels before the first column. On paper each shown, non-empty kind starts a
 * new page and wraps its columns into bands and then pages. WalkDesignPages serves both page
 * counting (no device context, nothing drawn) and printing one page, so both passes break pages
 * the same way. DesignPassObjects keeps the pass's font and pen selected for its lifetime.
 */
#include "zuv3/design/DesignSheetLayout.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/DCScopes.h"
#include "framework/gdi/GdiObject.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/records/SharedStringIds.h"

#include <algorithm>

namespace {

// The band gap and the left edge of the screen drawing.
constexpr int kScreenMargin = 50;

// The sheets' font and, on paper, their pen, selected for one pass.
class DesignPassObjects {
public:
    // The size is in tenths of a point, as CreatePointFont takes it. The paper pen's width scales
    // with horizontal resolution: MulDiv(6, 600, 720) gives 5 pixels at 600 dpi.
    DesignPassObjects(CDC& dc, int fontSize, bool paper) : m_dc(dc)
    {
        m_font.CreatePointFont(fontSize, LoadResString(strid::kFontFace), &dc);
        m_oldFont = dc.SelectObject(&m_font);
        if (paper) {
            m_pen.CreatePen(PS_SOLID, MulDiv(6, dc.GetDeviceCaps(LOGPIXELSX), 720), RGB(0, 0, 0));
            m_oldPen = dc.SelectObject(&m_pen);
        }
    }
    // Restores the pen only if one was selected, then the font, while m_font and m_pen are still
    // alive to be deselected.
    ~DesignPassObjects()
    {
        if (m_oldPen)
            m_dc.SelectObject(m_oldPen);
        m_dc.SelectObject(m_oldFont);
    }
    // A copy would restore the previous selection a second time.
    DesignPassObjects(const DesignPassObjects&) = delete;
    DesignPassObjects& operator=(const DesignPassObjects&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CPen m_pen;
    CFont* m_oldFont = nullptr;
    CPen* m_oldPen = nullptr;
};

// Converts a size in tenths of a point to pixels: 100 at 96 dpi is MulDiv(100, 96, 720) = 13.
int LineHeightFor(int fontSize, int dpiY) { return MulDiv(fontSize, dpiY, 720); }

} // namespace

// Returns the logical size of everything laid out, for the scroll range. Columns outside the
// client rectangle are only measured, not built or drawn. Also stores the screen line height in
// the run's sheet state, which the kinds' widths read.
DesignScreenExtent DrawDesignScreen(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown,
                                    CDC& dc, const CPoint& scroll, const CRect& client)
{
    DesignScreenExtent extent;
    const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    DesignSheetState& state = records.run.sheet;
    state.lineHeight = LineHeightFor(kDesignScreenFontSize, dpiY);
    int y0 = MulDiv(100, dpiY, 720);
    int largestX = 0;
    DesignPassObjects objects(dc, kDesignScreenFontSize, false);
    for (const DesignSheetKindInfo& kind : DesignSheetKindTable()) {
        if (!shown[static_cast<size_t>(kind.kind)])
            continue;
        // A shown kind counts even with an empty list, so extent.shown means some kind is shown,
        // not that something was drawn.
        extent.shown = true;
        const std::vector<int>& list = records.List(kind.kind);
        // Device positions: logical less the scroll position.
        CPoint cursor(kScreenMargin - scroll.x, y0 - scroll.y);
        const int height = kind.lines * state.lineHeight;
        for (size_t e = 0; e < list.size(); ++e) {
            // The labels go only before the first column and move the cursor right past them.
            if (e == 0)
                kind.printRowLabels(dc, cursor, state);
            cursor.y = y0 - scroll.y;
            const int width = kind.width(doc, records.run, list[e]);
            // A hidden column moves the cursor as a drawn one would, so the next band's top, taken
            // from cursor.y after the loop, does not depend on visibility.
            if (SheetColumnIsHidden(cursor, width, height, &client)) {
                cursor.x += width;
                cursor.y += height;
                continue;
            }
            kind.withColumn(doc, records.run, list[e],
                            [&](DesignSheetColumn& column) { column.CheckAndPrint(dc, cursor, &client); });
        }
        // Adding the scroll back gives logical coordinates, so the extent does not change as the
        // window scrolls.
        largestX = std::max(largestX, cursor.x + scroll.x);
        // A kind with no entries takes no vertical space.
        if (!list.empty())
            y0 = cursor.y + scroll.y + kScreenMargin;
    }
    extent.width = largestX + kScreenMargin;
    extent.height = y0;
    return extent;
}

// Returns the printable rectangle in device pixels: margins scaled by resolution, less the
// physical offset, because device coordinates start at the printable corner.
CRect GetPrintPageRect(const CDC& printer)
{
    const int dpiX = printer.GetDeviceCaps(LOGPIXELSX), dpiY = printer.GetDeviceCaps(LOGPIXELSY);
    const int offsetX = printer.GetDeviceCaps(PHYSICALOFFSETX), offsetY = printer.GetDeviceCaps(PHYSICALOFFSETY);
    CRect r;
    r.left = MulDiv(1500, dpiX, 2540) - offsetX;
    r.top = MulDiv(1500, dpiY, 2540) - offsetY;
    r.right = printer.GetDeviceCaps(PHYSICALWIDTH) - offsetX - MulDiv(460, dpiX, 2540);
    r.bottom = printer.GetDeviceCaps(PHYSICALHEIGHT) - offsetY - MulDiv(300, dpiY, 2540);
    return r;
}

int DesignPrintLineHeight(const CDC& printer)
{
    return LineHeightFor(kDesignPrintFontSize, printer.GetDeviceCaps(LOGPIXELSY));
}

// Pages count from 1, and only page pageToDraw is drawn, only when dc is given. widths caches each
// kind's column widths across calls. It is reset when the line height changes, because widths are
// measured at one line height.
int WalkDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, const CRect& R,
                    int h, CDC* dc, int pageToDraw, DesignColumnWidths* widths)
{
    if (widths && widths->lineHeight != h)
        *widths = DesignColumnWidths{h, {}};
    DesignSheetState& state = records.run.sheet;
    state.lineHeight = h;
    const int headingWidth = state.HeadingWidth();
    int pages = 0;
    for (DesignSheetKind k : PaperSheetOrder()) {
        const DesignSheetKindInfo* kind = FindDesignSheetKind(k);
        const std::vector<int>& list = records.List(k);
        if (!kind || !shown[static_cast<size_t>(k)] || list.empty())
            continue;
        // Each kind opens a new page.
        ++pages;
        // A band is its lines plus two lines of gap: 40 lines at h = 50 give 2100.
        const int pitch = (kind->lines + 2) * h;
        // A page lower than one band still takes one band.
        const int bandsPerPage = std::max(1, pitch > 0 ? (R.bottom - R.top) / pitch : 1);
        int band = 0;
        int x = R.left, y = R.top;
        std::vector<int>* known = widths ? &widths->widths[static_cast<size_t>(k)] : nullptr;
        // The cache is refilled, one measurement per entry, whenever its size differs from the
        // list's.
        if (known && known->size() != list.size()) {
            known->clear();
            for (int entry : list)
                known->push_back(kind->width(doc, records.run, entry));
        }
        for (size_t e = 0; e < list.size(); ++e) {
            const int entry = list[e];
            const int width = known ? (*known)[e] : kind->width(doc, records.run, entry);
            // A column that would reach the right edge moves to the next band, or to a new page
            // once the bands are used up. A column at the left edge is placed even if wider than
            // the page, so the walk always advances.
            if (x != R.left && x + width >= R.right) {
                x = R.left;
                if (band + 1 < bandsPerPage) {
                    ++band;
                    y += pitch;
                } else {
                    ++pages;
                    band = 0;
                    y = R.top;
                }
            }
            // Counting passes no dc and page 0, so nothing is drawn.
            const bool onPage = dc && pages == pageToDraw;
            // Every band starts with row labels. Off the drawn page, the heading width replaces
            // the labels' own advance.
            if (x == R.left) {
                if (onPage) {
                    CPoint cursor(x, y);
                    kind->printRowLabels(*dc, cursor, state);
                    x = cursor.x;
                } else {
                    x += headingWidth;
                }
            }
            // Only the drawn page's columns are built and printed, unclipped. Elsewhere the
            // measured width advances x.
            if (onPage) {
                CPoint cursor(x, y);
                kind->withColumn(doc, records.run, entry,
                                 [&](DesignSheetColumn& column) { column.CheckAndPrint(*dc, cursor, nullptr); });
                x = cursor.x;
            } else {
                x += width;
            }
        }
    }
    return pages;
}

int CountDesignPages(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, const CDC& printer,
                     DesignColumnWidths* widths)
{
    return WalkDesignPages(doc, records, shown, GetPrintPageRect(printer), DesignPrintLineHeight(printer), nullptr, 0,
                           widths);
}

// Writes the page number over the page count, starting at the page's horizontal middle, three
// lines above the printable bottom.
void PrintDesignPage(CZUV3Doc& doc, DesignWindowRecords& records, const DesignSheetShown& shown, CDC& printer,
                     int page, int pageCount, DesignColumnWidths* widths)
{
    const CRect R = GetPrintPageRect(printer);
    const int h = DesignPrintLineHeight(printer);
    DesignPassObjects objects(printer, kDesignPrintFontSize, true);
    WalkDesignPages(doc, records, shown, R, h, &printer, page, widths);
    CString footer;
    footer.Format(L"%3u/%3u", static_cast<unsigned>(page), static_cast<unsigned>(pageCount));
    printer.TextOut(R.left + (R.right - R.left) / 2, R.bottom - 3 * h, footer);
}
