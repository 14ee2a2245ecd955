// Where the design-check window puts its sheet columns, on the screen and on
// paper, for both programs. Every pass (a paint, the page count, one page)
// sets the sheets' line height from its own device's resolution and selects
// its own font, so printing never changes what the screen shows.
//
// Screen: each shown kind is one band as wide as its list, the row headings
// at its left, bands stacked 50 units apart. Paper: each shown kind with a
// list starts a new page; its columns fill bands across the printable
// rectangle, bands fill pages; the count walks the same placement as the
// drawing, so it equals the pages drawn.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/DesignSheetKinds.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <vector>

class CDC;

using DesignSheetShown = std::array<bool, kDesignSheetKinds>;

// Font sizes of the passes, tenths of a point.
inline constexpr int kDesignScreenFontSize = 120;
inline constexpr int kDesignPrintFontSize = 80;
// The band gap and the left edge of the screen drawing.
inline constexpr int kDesignScreenMargin = 50;

// The logical size the screen drawing takes: the largest x reached plus 50
// and the bottom of the last band; shown is false when no kind is.
struct DesignScreenExtent {
    int width = 0;
    int height = 0;
    bool shown = false;
};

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
// The line height of a font size (tenths of a point) at a resolution.
int DesignLineHeight(int fontSize, int dpiY);
// The paper line height of a printer (8 pt).
int DesignPrintLineHeight(const CDC& printer);
// The page footer "%3u/%3u" at the foot of the printable rectangle.
void DrawDesignPageFooter(CDC& printer, const CRect& page, int h, int pageNo, int pageCount);

// The sheets' font and, on paper, their pen, selected for one pass.
class DesignPassObjects {
public:
    DesignPassObjects(CDC& dc, int fontSize, bool paper);
    ~DesignPassObjects();
    DesignPassObjects(const DesignPassObjects&) = delete;
    DesignPassObjects& operator=(const DesignPassObjects&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CPen m_pen;
    CFont* m_oldFont = nullptr;
    CPen* m_oldPen = nullptr;
};

// A device context at 96 dpi that draws nothing and keeps the lowest y a
// drawing reaches, texts measured with the recordings' fixed metric: how far
// a sheet column reaches down.
class SheetDepthDC final : public CDC {
public:
    SheetDepthDC();
    // The lowest y reached since the last Restart (INT_MIN: nothing drawn).
    int Bottom() const { return m_bottom; }
    void Restart();

protected:
    void DoLine(CPoint from, CPoint to) override;
    void DoPolyline(const CPoint* points, int count) override;
    void DoPolyBezier(const CPoint* points, int count) override;
    void DoArc(const CRect& rect, CPoint start, CPoint end) override;
    void DoPolygon(const CPoint* points, int count) override;
    void DoEllipse(const CRect& rect) override;
    void DoRectangle(const CRect& rect) override;
    void DoFillRect(const CRect& rect, const BrushDesc& brush) override;
    void DoFillSolidRect(const CRect& rect, COLORREF color) override;
    void DoTextOut(int x, int y, const CString& text) override;
    int DoDrawText(const CString& text, const CRect& rect, UINT format) override;
    CSize DoGetTextExtent(const LOGFONT& font, const CString& text) const override;
    void DoStretchBlt(const CRect& dest, const CBitmap& source, const CRect& sourceRect) override;

private:
    void Reach(int y) { m_bottom = std::max(m_bottom, y); }
    int m_bottom;
};

// The lines a sheet column of the kind draws below the kind's rows (its red
// warnings), for every entry of the kind's list: each column drawn once into
// a depth-measuring device at the screen's line height when first asked,
// kept in the
// records until they forget them.
template <class Doc>
const std::vector<int>& DesignWarningLinesOf(Doc& doc, const DesignSheetKindOf<Doc>& kind,
                                             DesignWindowRecords& records)
{
    std::vector<int>& lines = records.warningLines[static_cast<size_t>(kind.kind)];
    const std::vector<int>& list = records.List(kind.kind);
    if (lines.size() == list.size())
        return lines;
    DesignSheetState& state = records.run.sheet;
    const int passLineHeight = state.lineHeight;
    SheetDepthDC dc;
    const int h = DesignLineHeight(kDesignScreenFontSize, dc.GetDeviceCaps(LOGPIXELSY));
    state.lineHeight = h;
    lines.clear();
    {
        DesignPassObjects objects(dc, kDesignScreenFontSize, false);
        for (int entry : list) {
            dc.Restart();
            CPoint cursor(0, 0);
            kind.withColumn(doc, records.run, entry,
                            [&](DesignSheetColumn& column) { column.CheckAndPrint(dc, cursor, nullptr); });
            const int below = dc.Bottom() - kind.lines * h;
            lines.push_back(below > 0 ? (below + h - 1) / h : 0);
        }
    }
    state.lineHeight = passLineHeight;
    return lines;
}

// The most warning lines of the entries [first, last) of a kind's list.
inline int MostDesignWarningLines(const std::vector<int>& lines, size_t first, size_t last)
{
    int most = 0;
    for (size_t e = first; e < last && e < lines.size(); ++e)
        most = std::max(most, lines[e]);
    return most;
}

// Draws the shown kinds with the scroll position's logical point at the
// device's top-left corner; columns wholly outside the client rectangle
// (device units) are neither constructed nor drawn. Each band's warnings
// stand in the room below its rows, above the 50 units to the next band.
template <class Doc>
DesignScreenExtent DrawDesignScreenOf(Doc& doc, const DesignSheetCatalogue<Doc>& catalogue,
                                      DesignWindowRecords& records, const DesignSheetShown& shown, CDC& dc,
                                      const CPoint& scroll, const CRect& client)
{
    DesignScreenExtent extent;
    const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    DesignSheetState& state = records.run.sheet;
    state.lineHeight = DesignLineHeight(kDesignScreenFontSize, dpiY);
    int y0 = MulDiv(100, dpiY, 720);
    int largestX = 0;
    DesignPassObjects objects(dc, kDesignScreenFontSize, false);
    for (const DesignSheetKindOf<Doc>& kind : catalogue.kinds) {
        if (!shown[static_cast<size_t>(kind.kind)])
            continue;
        extent.shown = true;
        const std::vector<int>& list = records.List(kind.kind);
        const int warningLines = MostDesignWarningLines(DesignWarningLinesOf(doc, kind, records), 0, list.size());
        // Device positions: logical less the scroll position.
        CPoint cursor(kDesignScreenMargin - scroll.x, y0 - scroll.y);
        const int height = kind.lines * state.lineHeight;
        for (size_t e = 0; e < list.size(); ++e) {
            if (e == 0)
                kind.printRowLabels(dc, cursor, state);
            cursor.y = y0 - scroll.y;
            const int width = kind.width(doc, records.run, list[e]);
            if (SheetColumnIsHidden(cursor, width, height + warningLines * state.lineHeight, &client)) {
                cursor.x += width;
                continue;
            }
            kind.withColumn(doc, records.run, list[e],
                            [&](DesignSheetColumn& column) { column.CheckAndPrint(dc, cursor, &client); });
        }
        largestX = std::max(largestX, cursor.x + scroll.x);
        if (!list.empty())
            y0 += height + warningLines * state.lineHeight + kDesignScreenMargin;
    }
    extent.width = largestX + kDesignScreenMargin;
    extent.height = y0;
    return extent;
}

// Walks the paper layout over the printable rectangle with line height h;
// draws page `pageToDraw` (from 1) on dc when one is given. Returns the
// number of pages. Column widths come from the job's widths when given
// (measured there first). A band's pitch is its rows and two lines, or more
// when its columns' warnings need them (with a blank line after).
template <class Doc>
int WalkDesignPagesOf(Doc& doc, const DesignSheetCatalogue<Doc>& catalogue, DesignWindowRecords& records,
                      const DesignSheetShown& shown, const CRect& R, int h, CDC* dc, int pageToDraw,
                      DesignColumnWidths* widths = nullptr)
{
    if (widths && widths->lineHeight != h)
        *widths = DesignColumnWidths{h, {}};
    DesignSheetState& state = records.run.sheet;
    int pages = 0;
    for (DesignSheetKind k : catalogue.paperOrder) {
        const DesignSheetKindOf<Doc>* kind = catalogue.Find(k);
        const std::vector<int>& list = records.List(k);
        if (!kind || !shown[static_cast<size_t>(k)] || list.empty())
            continue;
        const std::vector<int>& warnings = DesignWarningLinesOf(doc, *kind, records);
        state.lineHeight = h;
        const int headingWidth = state.HeadingWidth();
        std::vector<int>* known = widths ? &widths->widths[static_cast<size_t>(k)] : nullptr;
        if (known && known->size() != list.size()) {
            known->clear();
            for (int entry : list)
                known->push_back(kind->width(doc, records.run, entry));
        }
        const auto widthOf = [&](size_t e) { return known ? (*known)[e] : kind->width(doc, records.run, list[e]); };
        // The bands: a column fits while its right edge stays left of the
        // page's; the first entry of each band.
        std::vector<size_t> bandStart;
        int x = R.left;
        for (size_t e = 0; e < list.size(); ++e) {
            const int width = widthOf(e);
            if (bandStart.empty() || x + width >= R.right) {
                bandStart.push_back(e);
                x = R.left + headingWidth;
            }
            x += width;
        }
        // A band goes below the one before while it fits on the page; a page
        // lower than one band still takes one band.
        ++pages;
        int y = R.top, pitch = 0;
        for (size_t b = 0; b < bandStart.size(); ++b) {
            const size_t first = bandStart[b], last = b + 1 < bandStart.size() ? bandStart[b + 1] : list.size();
            const int bandPitch = (kind->lines + std::max(2, MostDesignWarningLines(warnings, first, last) + 1)) * h;
            if (b > 0) {
                if (y + pitch + bandPitch <= R.bottom) {
                    y += pitch;
                } else {
                    ++pages;
                    y = R.top;
                }
            }
            pitch = bandPitch;
            if (!dc || pages != pageToDraw)
                continue;
            CPoint cursor(R.left, y);
            kind->printRowLabels(*dc, cursor, state);
            for (size_t e = first; e < last; ++e) {
                cursor.y = y;
                kind->withColumn(doc, records.run, list[e],
                                 [&](DesignSheetColumn& column) { column.CheckAndPrint(*dc, cursor, nullptr); });
            }
        }
    }
    return pages;
}

// What the design-check window draws from: a program's sheets over its
// document, so that the window's classes name no program.
class DesignSheets {
public:
    virtual ~DesignSheets() = default;
    virtual bool HasResults() const = 0;
    // The toggle command of every kind the program draws, in screen order.
    virtual std::vector<std::pair<DesignSheetKind, UINT>> Toggles() const = 0;
    // Fills the lists and the records (again: the bracing from the run's
    // records and the document's lateral-restraint records as they are now).
    virtual void BuildLists(DesignWindowRecords& records) = 0;
    virtual DesignScreenExtent DrawScreen(DesignWindowRecords& records, const DesignSheetShown& shown, CDC& dc,
                                          const CPoint& scroll, const CRect& client) = 0;
    // Counts the pages without drawing (the printer's resolution and page).
    virtual int CountPages(DesignWindowRecords& records, const DesignSheetShown& shown, const CDC& printer,
                           DesignColumnWidths* widths) = 0;
    // Draws one page and its footer on the printer's device context.
    virtual void PrintPage(DesignWindowRecords& records, const DesignSheetShown& shown, CDC& printer, int page,
                           int pageCount, DesignColumnWidths* widths) = 0;
};

// The sheets of a program's catalogue over its document.
template <class Doc>
class DesignSheetsOf final : public DesignSheets {
public:
    DesignSheetsOf(Doc& doc, const DesignSheetCatalogue<Doc>& catalogue) : m_doc(doc), m_catalogue(catalogue) {}

    bool HasResults() const override { return m_catalogue.hasResults(m_doc); }
    std::vector<std::pair<DesignSheetKind, UINT>> Toggles() const override
    {
        std::vector<std::pair<DesignSheetKind, UINT>> toggles;
        for (const DesignSheetKindOf<Doc>& info : m_catalogue.kinds)
            toggles.emplace_back(info.kind, info.command);
        return toggles;
    }
    void BuildLists(DesignWindowRecords& records) override
    {
        m_catalogue.buildLists(m_doc, records);
        records.ForgetWarningLines();
    }
    DesignScreenExtent DrawScreen(DesignWindowRecords& records, const DesignSheetShown& shown, CDC& dc,
                                  const CPoint& scroll, const CRect& client) override
    {
        return DrawDesignScreenOf(m_doc, m_catalogue, records, shown, dc, scroll, client);
    }
    int CountPages(DesignWindowRecords& records, const DesignSheetShown& shown, const CDC& printer,
                   DesignColumnWidths* widths) override
    {
        return WalkDesignPagesOf(m_doc, m_catalogue, records, shown, GetPrintPageRect(printer),
                                 DesignPrintLineHeight(printer), nullptr, 0, widths);
    }
    void PrintPage(DesignWindowRecords& records, const DesignSheetShown& shown, CDC& printer, int page, int pageCount,
                   DesignColumnWidths* widths) override
    {
        const CRect R = GetPrintPageRect(printer);
        const int h = DesignPrintLineHeight(printer);
        DesignPassObjects objects(printer, kDesignPrintFontSize, true);
        WalkDesignPagesOf(m_doc, m_catalogue, records, shown, R, h, &printer, page, widths);
        DrawDesignPageFooter(printer, R, h, page, pageCount);
    }

private:
    Doc& m_doc;
    const DesignSheetCatalogue<Doc>& m_catalogue;
};
