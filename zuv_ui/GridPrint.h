// The printout of the data grid's current table: the table over as many pages
// as it needs, the columns split into bands that fit the page across, the
// rows into pages down; pages run down first, then band after band. Every
// page repeats the row-number column and the title row, with a title line
// above and the program and page number below. Sizes are the grid's screen
// pixels times the printer's resolution over the screen's.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"

#include <vector>

#include <functional>

class CDC;
class GridTable;
struct CPrintInfo;
struct DeviceCaps;
struct PrinterSettings;

// What the grid gives its printout.
struct GridPrintTable {
    GridTable* table = nullptr;
    int records = 0;
    int rowHeight = 18;           // screen pixels
    int titleHeight = 38;
    std::vector<int> widths;      // of every column, the row number's first
    std::vector<CString> titles;  // of every column
    LOGFONT font{};               // the grid's font, height in screen pixels
};

// What the program gives the printout.
struct GridPrintOptions {
    CRect margins;        // hundredths of a millimetre
    int screenDpiY = 96;  // the screen the grid's sizes are in
    bool printTitle = false;
    CString title;        // the line above the table
    CString footer;       // at the left below it
};

// The pages of a table on a printer's page.
struct GridPrintLayout {
    CRect printable;              // inside the margins, printer units
    double scale = 1.0;           // printer over screen resolution
    int rowsPerPage = 1;
    int pagesDown = 1;
    std::vector<int> bandStarts;  // the first column of each band
    int Pages() const { return static_cast<int>(bandStarts.size()) * pagesDown; }

    // A page's part of the table (page from 1): columns from firstColumn to
    // lastColumn, grid rows (from 1) from firstRow to lastRow; no rows when
    // the table is empty.
    struct Page {
        int firstColumn = 1, lastColumn = 0;
        int firstRow = 1, lastRow = 0;
    };
    Page PageAt(int page, int columnCount, int records) const;
};

// The layout of the table on a page of the device: rows per page by the
// printable height (at least one), the bands by the printable width (a
// column wider than the page takes a band of its own).
GridPrintLayout ComputeGridPrintLayout(const GridPrintTable& table, const GridPrintOptions& options,
                                       const DeviceCaps& caps);

// Draws one page (from 1) of the layout on the device.
void PrintGridPage(CDC& dc, const GridPrintTable& table, const GridPrintOptions& options,
                   const GridPrintLayout& layout, int page);

// Prepares a print job: the page count of the layout on the printer, then
// the print dialog (dialog; false when cancelled). When the paper's
// orientation or size was changed in the dialog, message 3190 asks whether
// to print on it: No stops, Yes counts the pages again for the new paper.
// False when the job does not go on.
bool PrepareGridPrinting(CPrintInfo& info, const GridPrintTable& table, const GridPrintOptions& options,
                         const PrinterSettings& printer, const std::function<bool(CPrintInfo&)>& dialog);
// Prints the job's current page, laid out again for the page's device.
void PrintGridJobPage(CDC& dc, const CPrintInfo& info, const GridPrintTable& table, const GridPrintOptions& options);
