// The printer's paper on Qt: every paper Qt knows goes into the printer
// settings and comes back the same; the paper chosen in the printer setup is
// the program's, shown again by the next printer setup, offered by the print
// dialog and the paper of the printed PDF.
#include "framework/qt/QtStandardDialogs.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/UiBackend.h"
#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Once the modal dialog of the kind is up, the step runs on it; then it is
// closed (cancelled) unless the step ended it.
template <class Dialog>
void WhenModalIsUp(const std::function<void(Dialog*)>& step, int tries = 100)
{
    QTimer::singleShot(20, qApp, [step, tries] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) {
            WhenModalIsUp<Dialog>(step, tries - 1);
            return;
        }
        step(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

TEST(QtPrinterPaper, EveryPaperOfQtComesBackFromThePrinterSettings)
{
    for (int i = 0; i <= QPageSize::LastPageSize; ++i) {
        const auto id = static_cast<QPageSize::PageSizeId>(i);
        if (id == QPageSize::Custom)
            continue;
        const QPageSize paper(id);
        SCOPED_TRACE(paper.name().toStdString());
        PrinterSettings settings;
        QtPaperOf(paper, settings);
        const QPageSize back = QtPageSizeFor(settings);
        EXPECT_NEAR(back.size(QPageSize::Millimeter).width(), paper.size(QPageSize::Millimeter).width(), 0.1);
        EXPECT_NEAR(back.size(QPageSize::Millimeter).height(), paper.size(QPageSize::Millimeter).height(), 0.1);
        if (settings.paperSize != DMPAPER_USER) {
            EXPECT_EQ(back.id(), id);
        }
        // The numbers the framework's own table knows are the platform's.
        const CSize tenths = PaperSizeTenthsMm(settings);
        if (settings.paperSize == DMPAPER_USER || settings.paperSize == DMPAPER_A4 ||
            PaperSizeTenthsMm(settings.paperSize) != PaperSizeTenthsMm(DMPAPER_A4)) {
            EXPECT_NEAR(tenths.cx / 10.0, paper.size(QPageSize::Millimeter).width(), 0.1);
            EXPECT_NEAR(tenths.cy / 10.0, paper.size(QPageSize::Millimeter).height(), 0.1);
        }
    }
    PrinterSettings tabloid;
    QtPaperOf(QPageSize(QPageSize::Tabloid), tabloid);
    EXPECT_EQ(tabloid.paperSize, DMPAPER_TABLOID);
}

// The Tabloid as the page setup lists it (in the language of the session).
QString TabloidName() { return QPageSize(QPageSize::Tabloid).name(); }

// The page setup dialog's paper list.
QComboBox* PaperList(QWidget* dialog) { return dialog ? dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr; }

TEST(QtPrinterPaper, TheTabloidChosenInThePrinterSetupIsOfferedByThePrintDialogAndPrinted)
{
    ForgetPrinterSettings();
    // The printer setup: Tabloid chosen from the paper list, OK.
    bool chosen = false;
    WhenModalIsUp<QPageSetupDialog>([&chosen](QPageSetupDialog* dialog) {
        QComboBox* papers = PaperList(dialog);
        ASSERT_NE(papers, nullptr) << "no paper list";
        const int tabloid = papers->findText(TabloidName());
        ASSERT_GE(tabloid, 0);
        papers->setCurrentIndex(tabloid);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        chosen = true;
    });
    CPrintDialog setup(TRUE);
    EXPECT_EQ(setup.DoModal(), IDOK);
    ASSERT_TRUE(chosen);
    PrinterSettings printer;
    ASSERT_TRUE(GetPrinterDeviceDefaults(printer));
    EXPECT_EQ(printer.paperSize, DMPAPER_TABLOID);

    // The printer setup again shows the Tabloid.
    QString shown;
    WhenModalIsUp<QPageSetupDialog>([&shown](QPageSetupDialog* dialog) {
        if (QComboBox* papers = PaperList(dialog))
            shown = papers->currentText();
    });
    CPrintDialog again(TRUE);
    again.DoModal();
    EXPECT_EQ(shown, TabloidName()) << shown.toStdString();

    // The print dialog offers it.
    QPageSize::PageSizeId offered = QPageSize::Custom;
    WhenModalIsUp<QPrintDialog>([&offered](QPrintDialog* dialog) {
        if (dialog)
            offered = dialog->printer()->pageLayout().pageSize().id();
    });
    CPrintDialog job(FALSE);
    job.DoModal();
    EXPECT_EQ(offered, QPageSize::Tabloid);

    // A job on the program's printer prints on it: 11 x 17 inches.
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    printer.outputFile = dir.WPath("tabloid.pdf");
    std::unique_ptr<PrintJob> pages = GetUiBackend().StartPrintJob(printer, L"tabloid");
    ASSERT_NE(pages, nullptr);
    CDC* page = pages->StartPage();
    ASSERT_NE(page, nullptr);
    page->TextOut(100, 100, L"Tabloid");
    EXPECT_TRUE(pages->EndPage());
    EXPECT_TRUE(pages->End());
    bool ok = false;
    const QString info = RunTool("pdfinfo", {QString::fromStdString(dir.Path("tabloid.pdf"))}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(info.contains(QStringLiteral("792 x 1224 pts"))) << info.toStdString();
    ForgetPrinterSettings();
}

} // namespace
