// The shared grid over a plane document on Qt's offscreen platform: the
// node table printed to PDF has the pages its layout counts, the table's
// rows down first and its columns in bands across.
#include "framework/base/File.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "zuv_ui/GridView.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Resource id that SetUp hands to LoadFrame, together with the create context that makes the
// frame's view.
constexpr UINT kPlaneGridFrame = 9711;

// The plane program's margins under the grid's printout.
class PlaneGridPrinting : public CGridView {
public:
    // m_doc is held as a reference, so GetPrintOptions reads the document's margins when the
    // printout asks for them, not when the view is built.
    explicit PlaneGridPrinting(zuv2::CZUV2Doc& doc) : CGridView(doc), m_doc(doc) {}

protected:
    // The printout takes the document's margins. The test builds its expected layout with the same
    // margins, so the PDF's page count and the computed layout can agree.
    void GetPrintOptions(GridPrintOptions& options) override { options.margins = m_doc.m_rcMargin; }

private:
    zuv2::CZUV2Doc& m_doc;
};

// Frame with a grid view over the fixture's document. The view shows the node table and has the
// print dialog switched off for the whole test.
class QtPlaneGridPrint : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The grid kind is set before LoadFrame, so the view made from the context lays out the
        // node table from its first update.
        doc.m_GridKind = zuv2::CZUV2Doc::kGridNodes;
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        // The view factory makes LoadFrame create the subclass above, so File ▸ Print goes through
        // its overridden options.
        context.m_newView = [this] { return std::make_unique<PlaneGridPrinting>(doc); };
        ASSERT_TRUE(frame.LoadFrame(kPlaneGridFrame, 0, nullptr, &context));
        view = dynamic_cast<CGridView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
        frame.InitialUpdateFrame();
        frame.MoveWindow(CRect(0, 0, 700, 400));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The backend's print dialog serves the tests that follow.
        SetPrintDialogHandler(std::move(backendPrintDialog));
        ForgetPrinterSettings();
        frame.DestroyWindow();
    }

    CDocument target;
    CFrameWnd frame;
    CGridView* view = nullptr;
    // Runs at construction, before SetUp: it clears the print dialog handler and keeps the one it
    // replaced, which TearDown puts back.
    PrintDialogHandler backendPrintDialog = SetPrintDialogHandler(nullptr);
};

TEST_F(QtPlaneGridPrint, TheNodeTablePrintsOnThePagesItsLayoutCounts)
{
    TestFolder folder;
    // A handler that returns true accepts the print dialog without showing it.
    SetPrintDialogHandler([](PrintDialogRequest&) { return true; });
    PrinterSettings printer;
    ASSERT_TRUE(GetPrinterDeviceDefaults(printer));
    GridPrintOptions options;
    options.margins = doc.m_rcMargin;
    // The options are filled like the view's: margins and screen DPI from the view's own DC,
    // released again right after.
    if (CDC* dc = view->GetDC()) {
        options.screenDpiY = dc->GetDeviceCaps(LOGPIXELSY);
        view->ReleaseDC(dc);
    }
    view->UpdateTableLayout();
    // Layout of the table before any node is added: rowsPerPage is how many rows fit down a page,
    // and bandStarts holds one entry per band of columns across.
    const GridPrintLayout empty = ComputeGridPrintLayout(view->GetPrintTable(), options, PrinterPageCaps(printer));
    const int perPage = empty.rowsPerPage;
    const int bands = static_cast<int>(empty.bandStarts.size());
    // More than three rows per page and at least two bands, so both the paging down and the bands
    // across are exercised.
    ASSERT_GT(perPage, 3);
    ASSERT_GE(bands, 2) << "the node table is wider than the page";

    // Exactly two pages of nodes, then one node more.
    for (int k = 0; k < 2 * perPage; ++k)
        Node(100 * k, 0);
    // The first pass prints exactly 2 * perPage rows. The second adds one node, so the rows spill
    // onto a third page down; with perPage 40 that is 80 rows, then 81.
    for (const int pagesDown : {2, 3}) {
        if (pagesDown == 3)
            Node(-100, 0);
        // Refreshes the table after the nodes were added, so the print and the layout both see
        // them.
        view->OnUpdate(nullptr, 0, nullptr);
        printer.outputFile = folder.Path() + CString::Formatted(L"nodes%i.pdf", pagesDown);
        // The settings carry outputFile, so the print command writes this pass's own PDF.
        SetPrinterSettings(printer);
        frame.OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr);
        const std::string pdf = printer.outputFile.ToUtf8();
        ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
        // Rows go down first and the column bands go across, so the pages are pagesDown times
        // bands: 3 down and 2 bands give 6.
        EXPECT_EQ(PageCount(pdf), pagesDown * bands) << pdf;
        const GridPrintLayout layout =
            ComputeGridPrintLayout(view->GetPrintTable(), options, PrinterPageCaps(printer));
        EXPECT_EQ(layout.Pages(), pagesDown * bands);
    }
}

} // namespace
