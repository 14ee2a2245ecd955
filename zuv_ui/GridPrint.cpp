/*
 * Lays the grid's table out on printer pages and draws them. ComputeGridPrintLayout scales the
 * grid's screen sizes to the device and splits the rows into pages down and the columns into bands
 * across. GridPrintLayout::PageAt turns a page number into its columns and rows, and PrintGridPage
 * draws that part. PrepareGridPrinting counts the pages before the print dialog, and again if the
 * paper changed in it. PrintGridJobPage lays the table out afresh for each page's device, so no
 * layout is kept between calls. Index 0 of widths and titles is the row-number column, which every
 * page repeats; bands count columns from 1.
 */
#include "zuv_ui/GridPrint.h"

#include "framework/base/Services.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/Print.h"
#include "zuv_common/document/GridTable.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>

namespace {

// The grid line of the printout: 8 tenths of a point, light grey.
constexpr int kPenTenthsOfPoint = 8;
constexpr COLORREF kPenColour = RGB(192, 192, 192);

// Titles and row numbers share this format; DT_END_ELLIPSIS shortens a text that does not fit its
// box.
constexpr UINT kTitleFormat = DT_CENTER | DT_BOTTOM | DT_NOCLIP | DT_END_ELLIPSIS;
// Cells are single lines, right-aligned and centred in their row's height.
constexpr UINT kCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;

// Truncates toward zero: 18 screen pixels at a scale of 6.25 (600 dpi over 96) is 112.5, which
// gives 112.
int Scaled(int size, double scale) { return static_cast<int>(size * scale); }

int ScaledWidth(const GridPrintTable& t, int column, double scale)
{
    // A column with no entry in widths gets width 0, and the drawing loops skip every zero-width
    // column.
    return column >= 0 && column < static_cast<int>(t.widths.size()) ? Scaled(t.widths[column], scale) : 0;
}

int ColumnCount(const GridPrintTable& t) { return static_cast<int>(t.widths.size()); }

} // namespace

// Pages run down first: with pagesDown 3, rowsPerPage 50, bandStarts {1, 6}, 9 columns and 120
// records, page 5 is band 1 with columns 6 to 8 and rows 51 to 100, and page 6 has rows 101 to
// 120.
GridPrintLayout::Page GridPrintLayout::PageAt(int page, int columnCount, int records) const
{
    Page p;
    // An out-of-range page keeps the defaults, where each last is below its first, so loops over
    // it draw nothing.
    if (page < 1 || page > Pages())
        return p;
    const int band = (page - 1) / pagesDown;
    p.firstColumn = bandStarts[static_cast<size_t>(band)];
    // A band ends one column before the next band starts; the last band runs to columnCount - 1,
    // because columnCount includes the row-number column.
    p.lastColumn = band + 1 < static_cast<int>(bandStarts.size()) ? bandStarts[static_cast<size_t>(band) + 1] - 1
                                                                   : columnCount - 1;
    p.firstRow = (page - 1) % pagesDown * rowsPerPage + 1;
    // The last page of a band can be short; with no records lastRow stays 0, below firstRow.
    p.lastRow = std::min(p.firstRow + rowsPerPage - 1, records);
    return p;
}

GridPrintLayout ComputeGridPrintLayout(const GridPrintTable& table, const GridPrintOptions& options,
                                       const DeviceCaps& caps)
{
    GridPrintLayout layout;
    layout.printable = PrintableRect(options.margins, caps);
    // For example, a 600 dpi printer over a 96 dpi screen gives 6.25; a screenDpiY that is not
    // positive leaves every size unscaled.
    layout.scale = options.screenDpiY > 0 ? static_cast<double>(caps.logPixelsY) / options.screenDpiY : 1.0;
    // At least 1, so the division below cannot be by zero.
    const int rowHeight = std::max(1, Scaled(table.rowHeight, layout.scale));
    // A page too small for one row still prints one on each page.
    layout.rowsPerPage =
        std::max(1, (layout.printable.Height() - Scaled(table.titleHeight, layout.scale)) / rowHeight);
    // Ceiling division: 120 records at 50 per page gives (120 + 49) / 50 = 3; an empty table still
    // gets one page, which prints its title row.
    layout.pagesDown = std::max(1, (table.records + layout.rowsPerPage - 1) / layout.rowsPerPage);

    layout.bandStarts.push_back(1);
    // x follows the right edge of the current band, which starts after the row-number column that
    // every band repeats.
    const int start = layout.printable.left + ScaledWidth(table, 0, layout.scale);
    int x = start;
    for (int column = 1; column < ColumnCount(table); ++column) {
        const int width = ScaledWidth(table, column, layout.scale);
        x += width;
        // With printable left 0 and right 1000, row number 100 and columns of 400: column 2 ends
        // at 900, and column 3 ends at 1300, so it starts band 2 with x = 500. The second test
        // keeps column 1 in the first band even when it overflows alone; a later column wider than
        // the page still gets a band of its own, because the next column overflows at once.
        if (x > layout.printable.right && column > layout.bandStarts.back()) {
            layout.bandStarts.push_back(column);
            x = start + width;
        }
    }
    return layout;
}

void PrintGridPage(CDC& dc, const GridPrintTable& table, const GridPrintOptions& options,
                   const GridPrintLayout& layout, int page)
{
    const GridPrintLayout::Page part = layout.PageAt(page, ColumnCount(table), table.records);
    if (page < 1 || page > layout.Pages())
        return;
    const double scale = layout.scale;
    LOGFONT desc = table.font;
    // The screen-pixel height is multiplied by the positive scale, so a negative character height
    // stays negative.
    desc.lfHeight = Scaled(desc.lfHeight, scale);
    CFont font;
    font.CreateFontIndirect(&desc);
    // Converts tenths of a point to device pixels at 720 tenths an inch: at 600 dpi, MulDiv(8,
    // 600, 720) rounds 6.67 to 7.
    CPen pen(PS_SOLID, MulDiv(kPenTenthsOfPoint, dc.GetDeviceCaps(LOGPIXELSX), 720), kPenColour);
    CFont* oldFont = dc.SelectObject(&font);
    CPen* oldPen = dc.SelectObject(&pen);
    // The texts draw no background boxes over the rules; mode, pen and font are restored at the
    // end, in reverse order.
    const int oldMode = dc.SetBkMode(TRANSPARENT);

    const CRect& r = layout.printable;
    const int rowHeight = Scaled(table.rowHeight, scale);
    const int titleHeight = Scaled(table.titleHeight, scale);
    // The title sits in the top margin, one row high and ending at the printable top; DT_NOCLIP
    // lets it spill over.
    if (options.printTitle)
        dc.DrawText(options.title, CRect(r.left, r.top - rowHeight, r.right, r.top),
                    DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
    // One row high in the bottom margin: the footer goes at its left and the page number at its
    // right.
    const CRect footer(r.left, r.bottom, r.right, r.bottom + rowHeight);
    dc.DrawText(options.footer, footer, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    // Page 3 of 12 prints "3/12" followed by four blanks: %-4u pads the total to four places and
    // two more blanks follow, so the number keeps its left edge as the total's digits change.
    dc.DrawText(CString::Formatted(L"%u/%-4u  ", static_cast<unsigned>(page), static_cast<unsigned>(layout.Pages())),
                footer, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);

    // The title row: the row-number column, then the band's columns.
    auto title = [&](int column) {
        return column < static_cast<int>(table.titles.size()) ? table.titles[static_cast<size_t>(column)] : CString();
    };
    // A row-number column of width 0 is left out entirely; right ends up at the right edge of the
    // last printed column, where the rules stop.
    const int numberWidth = ScaledWidth(table, 0, scale);
    int right = r.left + numberWidth;
    if (numberWidth > 0)
        dc.DrawText(title(0), CRect(r.left, r.top, right, r.top + titleHeight), kTitleFormat);
    for (int column = part.firstColumn; column <= part.lastColumn; ++column) {
        const int width = ScaledWidth(table, column, scale);
        if (width <= 0)
            continue;
        dc.DrawText(title(column), CRect(right, r.top, right + width, r.top + titleHeight), kTitleFormat);
        right += width;
    }
    // Captures right by reference, so the rules must come after the title loop has set it.
    auto rule = [&](int y) {
        dc.MoveTo(r.left, y);
        dc.LineTo(right, y);
    };
    rule(r.top);
    rule(r.top + titleHeight);

    // The rows: the row number, then each cell with a blank after it.
    CString text;
    int y = r.top + titleHeight;
    // Page rows count from 1, while the table's rows count from 0, hence row - 1 in the cell
    // lookups.
    for (int row = part.firstRow; row <= part.lastRow; ++row, y += rowHeight) {
        int x = r.left;
        if (numberWidth > 0) {
            // With no table, or a failed lookup, the cell is printed blank rather than with the
            // previous cell's text.
            if (!table.table || !table.table->GetGridCellText(row - 1, 0, text))
                text.Empty();
            dc.DrawText(text, CRect(x, y, x + numberWidth, y + rowHeight), kTitleFormat);
            x += numberWidth;
        }
        for (int column = part.firstColumn; column <= part.lastColumn; ++column) {
            const int width = ScaledWidth(table, column, scale);
            if (width <= 0)
                continue;
            if (!table.table || !table.table->GetGridCellText(row - 1, column, text))
                text.Empty();
            // The trailing blank keeps right-aligned text a space's width away from the next
            // column.
            dc.DrawText(text + L" ", CRect(x, y, x + width, y + rowHeight), kCellFormat);
            x += width;
        }
        rule(y + rowHeight);
    }

    dc.SetBkMode(oldMode);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

bool PrepareGridPrinting(CPrintInfo& info, const GridPrintTable& table, const GridPrintOptions& options,
                         const PrinterSettings& printer, const std::function<bool(CPrintInfo&)>& dialog)
{
    // Each count sets the dialog's highest page to the layout's band count times its pages down.
    auto countPages = [&](const PrinterSettings& paper) {
        const GridPrintLayout layout = ComputeGridPrintLayout(table, options, PrinterPageCaps(paper));
        info.SetMaxPage(static_cast<UINT>(layout.Pages()));
    };
    countPages(printer);
    if (!dialog(info))
        return false;
    const PrinterSettings& chosen = info.m_pd.printer;
    // Only orientation and paper size are compared; any other change in the dialog keeps the first
    // count.
    if (chosen.orientation == printer.orientation && chosen.paperSize == printer.paperSize)
        return true;
    // Any answer but Yes ends the job.
    if (AfxMessageBox(strid::kMsgPrintPaperChanged, MB_YESNO) != IDYES)
        return false;
    countPages(chosen);
    return true;
}

void PrintGridJobPage(CDC& dc, const CPrintInfo& info, const GridPrintTable& table, const GridPrintOptions& options)
{
    // The layout comes from the printing device's own capabilities, so each page is laid out as
    // that device prints it.
    const GridPrintLayout layout = ComputeGridPrintLayout(table, options, dc.GetCaps());
    PrintGridPage(dc, table, options, layout, static_cast<int>(info.m_nCurPage));
}
