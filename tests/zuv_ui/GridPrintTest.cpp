// The grid's printout: rows per page, column bands and the order of pages,
// what a page draws, and the question when the paper changed in the print
// dialog.
#include "zuv_ui/GridPrint.h"

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/ui/Print.h"
#include "tests/zuv_ui/GridTestTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page of 1000 x 2000 units at 96 dpi (no scaling from the screen), its
// printable area at the page's origin.
DeviceCaps Page(int width = 1000, int height = 2000, int dpi = 96)
{
    DeviceCaps caps;
    // Both axes get the same resolution. The doubled-resolution case depends on this to show that
    // heights scale with dpi.
    caps.logPixelsX = caps.logPixelsY = dpi;
    // Physical size equals the printable resolution in each direction, so no unprintable border is
    // taken off. Only the options' margins narrow the page.
    caps.physicalWidth = caps.horzRes = width;
    caps.physicalHeight = caps.vertRes = height;
    return caps;
}

// Builds the print description over source. records is set apart from source's own row count, so a
// test can print fewer rows than the table holds. The titles T0, T1, ... let page tests tell from
// the drawn text which columns were printed.
GridPrintTable Table(TestGridTable& source, int records, std::vector<int> widths)
{
    GridPrintTable t;
    t.table = &source;
    t.records = records;
    // Row height 20 and title height 40 are the figures every expected rows-per-page count below
    // is worked from.
    t.rowHeight = 20;
    t.titleHeight = 40;
    for (size_t c = 0; c < widths.size(); ++c)
        t.titles.push_back(CString::Formatted(L"T%i", static_cast<int>(c)));
    t.widths = std::move(widths);
    // As LOGFONT defines it, a negative height asks for a character height of 16 rather than a
    // cell height.
    t.font.lfHeight = -16;
    return t;
}

// The texts a page drew, in order.
std::vector<CString> Texts(const CRecordingDC& dc)
{
    // Only DrawText records are kept, in the order they were recorded, so a test can index the
    // texts by drawing position.
    std::vector<CString> texts;
    for (const auto& r : dc.GetRecords())
        if (r.op == CRecordingDC::Op::DrawText)
            texts.push_back(r.text);
    return texts;
}

// Compares whole strings, so the trailing blanks of row numbers, cell texts and page numbers must
// be given exactly.
bool Drew(const CRecordingDC& dc, const wchar_t* text)
{
    for (const CString& t : Texts(dc))
        if (t == text)
            return true;
    return false;
}

} // namespace

TEST(GridPrintLayout, RowsPerPageAndPagesDown)
{
    // 2000 units high, no margins: (2000 - 40) / 20 = 98 rows a page.
    TestGridTable source(300, 6);
    // 295 records make 98 + 98 + 98 + 1, so 4 pages. At 192 dpi the heights double to 80 and 40,
    // so (4000 - 80) / 40 = 98 again. A page of 50 leaves 10 below the title, less than a row, yet
    // the expected layout keeps one row a page, so 5 records take 5 pages. An empty table still
    // has one page.
    const struct {
        const char* what;
        int records;
        int height;
        int dpi;
        int rowsPerPage, pagesDown;
    } cases[] = {
        {"exactly one page of records", 98, 2000, 96, 98, 1},
        {"one record more", 99, 2000, 96, 98, 2},
        {"an empty table", 0, 2000, 96, 98, 1},
        {"three pages and a bit", 295, 2000, 96, 98, 4},
        {"a printer of twice the resolution", 98, 4000, 192, 98, 1},
        {"a page lower than the title row", 5, 50, 96, 1, 5},
    };
    for (const auto& c : cases) {
        // These widths total 240, far inside 1000, so there is a single column band and every page
        // count here comes from rows alone.
        const GridPrintTable t = Table(source, c.records, {40, 100, 100});
        const GridPrintLayout layout = ComputeGridPrintLayout(t, GridPrintOptions{}, Page(1000, c.height, c.dpi));
        EXPECT_EQ(layout.rowsPerPage, c.rowsPerPage) << c.what;
        EXPECT_EQ(layout.pagesDown, c.pagesDown) << c.what;
    }
}

TEST(GridPrintLayout, ColumnBandsFitThePageAcross)
{
    TestGridTable source(10, 6);
    // Column 0 is printed in every band, so each band has 1000 minus widths[0] for its other
    // columns, and bandStarts lists each band's first column. One unit too wide: 101 + 300 + 300 =
    // 701, and adding column 3 makes 1001, so band 2 starts at 3. A column wider than the page
    // gets a band of its own, hence bands at 1, 2 and 3 around the 1200.
    const struct {
        const char* what;
        std::vector<int> widths;
        CRect margins; // hundredths of a millimetre
        std::vector<int> bands;
    } cases[] = {
        {"everything fits", {100, 300, 300, 300}, CRect(), {1}},
        {"exactly to the right edge", {100, 300, 300, 300, 0}, CRect(), {1}},
        {"one unit too wide", {101, 300, 300, 300}, CRect(), {1, 3}},
        {"three bands", {100, 500, 400, 500, 400, 500}, CRect(), {1, 3, 5}},
        {"a column wider than the page alone", {100, 200, 1200, 200}, CRect(), {1, 2, 3}},
        {"the first column wider than the page", {100, 1200, 200}, CRect(), {1, 2}},
        // 1 inch (2540) at each side leaves 1000 - 192 units.
        {"the margins narrow the page", {100, 300, 300, 300}, CRect(2540, 0, 2540, 0), {1, 3}},
    };
    for (const auto& c : cases) {
        GridPrintOptions options;
        // With the margins, 808 units hold column 0 and columns 1 and 2 (700) but not column 3
        // (1000), so the bands start at 1 and 3.
        options.margins = c.margins;
        const GridPrintLayout layout = ComputeGridPrintLayout(Table(source, 10, c.widths), options, Page());
        EXPECT_EQ(layout.bandStarts, c.bands) << c.what;
    }
}

TEST(GridPrintLayout, PagesRunDownFirst)
{
    TestGridTable source(250, 6);
    // 98 rows a page: 3 pages down; widths make 2 bands (columns 1-2, 3).
    const GridPrintTable t = Table(source, 250, {100, 400, 400, 400});
    const GridPrintLayout layout = ComputeGridPrintLayout(t, GridPrintOptions{}, Page());
    // Pages() is bands times pages down: 2 bands by 3 pages.
    ASSERT_EQ(layout.Pages(), 6);
    // Pages are numbered from 1 and run down a band before moving across. Pages 1 to 3 cover band
    // 1 with rows 1-98, 99-196 and 197-250, and pages 4 to 6 repeat those rows for column 3. Rows
    // and columns here count from 1.
    const struct {
        int page;
        int firstColumn, lastColumn, firstRow, lastRow;
    } cases[] = {
        {1, 1, 2, 1, 98}, {2, 1, 2, 99, 196}, {3, 1, 2, 197, 250},
        {4, 3, 3, 1, 98}, {5, 3, 3, 99, 196}, {6, 3, 3, 197, 250},
    };
    for (const auto& c : cases) {
        // The column count 4 and the record count 250 are passed in. The expected last column 3
        // and last row 250 are where they close the final band and the final page.
        const GridPrintLayout::Page p = layout.PageAt(c.page, 4, 250);
        EXPECT_EQ(p.firstColumn, c.firstColumn) << c.page;
        EXPECT_EQ(p.lastColumn, c.lastColumn) << c.page;
        EXPECT_EQ(p.firstRow, c.firstRow) << c.page;
        EXPECT_EQ(p.lastRow, c.lastRow) << c.page;
    }
}

TEST(GridPrintPage, APageDrawsItsBandAndRows)
{
    TestGridTable source(250, 6);
    // Column 2 has width 0 and is not printed.
    const GridPrintTable t = Table(source, 250, {100, 400, 0, 400, 400});
    GridPrintOptions options;
    options.printTitle = true;
    options.title = L"P：F";
    options.footer = L"program ; Version 1.2.3";
    // Widths 100 + 400 + 0 + 400 = 900 fit the first band, and adding column 4 makes 1300. So
    // column 4 alone forms band 2, and 250 rows at 98 a page give 3 pages per band, 6 in all.
    const GridPrintLayout layout = ComputeGridPrintLayout(t, options, Page());
    ASSERT_EQ(layout.Pages(), 6);
    CRecordingDC dc(96, 96);
    PrintGridPage(dc, t, options, layout, 5); // the second band (column 4), rows 99 to 196
    const std::vector<CString> texts = Texts(dc);
    // Guards the indexed checks below, which read the first four texts.
    ASSERT_GE(texts.size(), 5u);
    // The expected order is title, footer, page number and total, then the title of column 0,
    // which every band repeats.
    EXPECT_EQ(texts[0], CString(L"P：F"));
    EXPECT_EQ(texts[1], CString(L"program ; Version 1.2.3"));
    // Page number and total, followed by five blanks.
    EXPECT_EQ(texts[2], CString(L"5/6     "));
    EXPECT_EQ(texts[3], CString(L"T0"));
    EXPECT_TRUE(Drew(dc, L"T4"));
    EXPECT_FALSE(Drew(dc, L"T3"));
    EXPECT_FALSE(Drew(dc, L"T2"));
    // Printed row 99 is table row 98. The row-number column shows the index plus one and a blank,
    // and cells run from r98c4 to r195c4. Table rows 97 and 196 belong to the neighbouring pages.
    EXPECT_TRUE(Drew(dc, L"99 "));
    EXPECT_TRUE(Drew(dc, L"r98c4 "));
    EXPECT_TRUE(Drew(dc, L"r195c4 "));
    EXPECT_FALSE(Drew(dc, L"r97c4 "));
    EXPECT_FALSE(Drew(dc, L"r196c4 "));
    EXPECT_FALSE(Drew(dc, L"r98c3 "));
    // One line above and below the title row and one under each row, all
    // as long as the band.
    int lines = 0;
    // Each line runs from 0 to 500, column 0's 100 plus column 4's 400, and is drawn with a light
    // grey pen.
    for (const auto& r : dc.GetRecords()) {
        if (r.op != CRecordingDC::Op::Line)
            continue;
        ++lines;
        EXPECT_EQ(r.points.front().x, 0);
        EXPECT_EQ(r.points.back().x, 500);
        EXPECT_EQ(r.state.pen.color, RGB(192, 192, 192));
    }
    // The page's 98 rows give 98 row lines, plus the two lines around the title row.
    EXPECT_EQ(lines, 2 + 98);
}

TEST(GridPrintPage, TheTitleLineOnlyWhenAskedFor)
{
    TestGridTable source(3, 6);
    const GridPrintTable t = Table(source, 3, {100, 200});
    // The title is expected only when printTitle is set. The data rows print either way.
    for (const bool title : {false, true}) {
        GridPrintOptions options;
        options.printTitle = title;
        options.title = L"P：F";
        const GridPrintLayout layout = ComputeGridPrintLayout(t, options, Page());
        CRecordingDC dc(96, 96);
        PrintGridPage(dc, t, options, layout, 1);
        EXPECT_EQ(Drew(dc, L"P：F"), title);
        EXPECT_TRUE(Drew(dc, L"r2c1 "));
    }
}

// The page count for the current paper must be computed before the dialog. If the dialog changes
// the paper, a question is expected: yes recomputes the count, no stops. A cancelled dialog stops
// without asking.
TEST(GridPrintJob, AChangedPaperIsAskedAbout)
{
    TestGridTable source(100, 6);
    const GridPrintTable t = Table(source, 100, {40, 100, 100});
    PrinterSettings portrait;
    portrait.orientation = DMORIENT_PORTRAIT;
    const struct {
        const char* what;
        short orientation;
        bool dialogOk;
        int answer; // 0: no question expected
        bool goesOn;
    } cases[] = {
        {"the same paper", DMORIENT_PORTRAIT, true, 0, true},
        {"cancelled dialog", DMORIENT_LANDSCAPE, false, 0, false},
        {"landscape, yes", DMORIENT_LANDSCAPE, true, IDYES, true},
        {"landscape, no", DMORIENT_LANDSCAPE, true, IDNO, false},
    };
    const UINT portraitPages =
        static_cast<UINT>(ComputeGridPrintLayout(t, GridPrintOptions{}, PrinterPageCaps(portrait)).Pages());
    PrinterSettings landscape = portrait;
    landscape.orientation = DMORIENT_LANDSCAPE;
    const UINT landscapePages =
        static_cast<UINT>(ComputeGridPrintLayout(t, GridPrintOptions{}, PrinterPageCaps(landscape)).Pages());
    // The two counts must differ. Otherwise the check that yes recomputes the count could pass
    // with the count unchanged.
    ASSERT_NE(portraitPages, landscapePages);
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        // Only cases that expect a question plan an answer. The number of message texts then
        // checks that exactly one question, or none, was asked.
        if (c.answer)
            boxes.Plan(c.answer);
        CPrintInfo info;
        UINT pagesInDialog = 0;
        // The callback records the maximum page it is handed, which must be the portrait count. It
        // then sets the case's orientation and returns the case's dialog result.
        const bool goesOn = PrepareGridPrinting(info, t, GridPrintOptions{}, portrait, [&](CPrintInfo& i) {
            pagesInDialog = i.GetMaxPage();
            i.m_pd.printer.orientation = c.orientation;
            return c.dialogOk;
        });
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        EXPECT_EQ(pagesInDialog, portraitPages) << c.what;
        EXPECT_EQ(boxes.Texts().size(), c.answer ? 1u : 0u) << c.what;
        if (c.answer == IDYES) {
            EXPECT_EQ(info.GetMaxPage(), landscapePages) << c.what;
        }
    }
}
