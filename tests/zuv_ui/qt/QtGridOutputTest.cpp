// The grid's clipboard and printout on Qt's offscreen platform: a copy
// reaches the system clipboard as text with CR LF after every line, a text
// another program put there (line feeds only) is pasted, and a job printed
// to PDF has the pages the layout counts.
#include "framework/base/File.h"
#include "framework/ui/Print.h"
#include "tests/framework/qt/QtTestSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_ui/GridTestTable.h"
#include "zuv_ui/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UINT kFrame = 9701;

class QtGridOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        context.m_newView = [this] { return std::make_unique<CGridView>(table); };
        ASSERT_TRUE(frame.LoadFrame(kFrame, 0, nullptr, &context));
        view = dynamic_cast<CGridView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
        frame.InitialUpdateFrame();
        frame.MoveWindow(CRect(0, 0, 600, 400));
        QApplication::processEvents();
        view->UpdateTableLayout();
    }
    void TearDown() override
    {
        // The backend's print dialog serves the tests that follow.
        SetPrintDialogHandler(std::move(backendPrintDialog));
        frame.DestroyWindow();
    }
    void Command(UINT id) { frame.OnCommand(id, CN_COMMAND, nullptr); }

    TestGridTable table{3, 4};
    CDocument doc;
    CFrameWnd frame;
    CGridView* view = nullptr;
    PrintDialogHandler backendPrintDialog = SetPrintDialogHandler(nullptr);
};

TEST_F(QtGridOutput, CopyAndPasteThroughTheSystemClipboard)
{
    view->SetSelection(2, 2, 1, 1);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("r0c1\tr0c2\r\nr1c1\tr1c2\r\n"));

    QGuiApplication::clipboard()->setText(QStringLiteral("x\t=1+2\nz\tw\n"));
    view->SetSelection(1, 3, 1, 3);
    Command(ID_EDIT_PASTE);
    ASSERT_EQ(table.cells.size(), 4u);
    EXPECT_EQ(table.cells[2][1], CString(L"x"));
    EXPECT_EQ(table.cells[2][2], CString(L"3"));
    EXPECT_EQ(table.cells[3][1], CString(L"z"));
    EXPECT_EQ(table.cells[3][2], CString(L"w"));
    EXPECT_EQ(table.undoSteps, 1);
}

TEST_F(QtGridOutput, AJobToPdfHasThePagesOfTheLayout)
{
    TestFolder folder;
    SetPrintDialogHandler([](PrintDialogRequest&) { return true; });
    PrinterSettings printer;
    GetPrinterDeviceDefaults(printer);
    GridPrintOptions options;
    if (CDC* dc = view->GetDC()) {
        options.screenDpiY = dc->GetDeviceCaps(LOGPIXELSY);
        view->ReleaseDC(dc);
    }
    const int rowsPerPage = ComputeGridPrintLayout(view->GetPrintTable(), options, PrinterPageCaps(printer)).rowsPerPage;
    ASSERT_GT(rowsPerPage, 3);
    // Exactly one page of records, then one record more.
    for (const int records : {rowsPerPage, rowsPerPage + 1}) {
        table = TestGridTable(records, 4);
        view->UpdateTableLayout();
        printer.outputFile = folder.Path() + CString::Formatted(L"grid%i.pdf", records);
        SetPrinterSettings(printer);
        Command(ID_FILE_PRINT);
        const std::string pdf = printer.outputFile.ToUtf8();
        ASSERT_TRUE(CFile::Exists(printer.outputFile)) << pdf;
        EXPECT_EQ(PageCount(pdf), records == rowsPerPage ? 1 : 2) << pdf;
    }
}

} // namespace
