#include "framework/qt/QtStandardDialogs.h"

#include "framework/qt/QtFonts.h"
#include "framework/qt/QtString.h"
#include "framework/ui/WinApp.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct Saved {
    MessageBoxHandler messageBox;
    SaveFileHandler saveFile;
    OpenFileHandler openFile;
    FontDialogHandler font;
    ColorDialogHandler color;
    PrintDialogHandler print;
    bool installed = false;
};

Saved& Previous()
{
    static Saved s;
    return s;
}

// The window the dialogs stand over: the modal dialog running, else the
// active window; never a window on its way out (hidden and waiting to be
// deleted), which would take the dialog with it.
QWidget* DialogParent()
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible())
            return w;
    return nullptr;
}

QString Title()
{
    CString name = AfxGetAppName();
    return name.IsEmpty() ? QApplication::applicationName() : ToQString(name);
}

// ---- files ----

// Hides files the user cannot write to (the save dialog's "hide read-only").
class WritableOnly : public QSortFilterProxyModel {
protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model)
            return true;
        QFileInfo info = model->fileInfo(model->index(row, 0, parent));
        return info.isDir() || info.isWritable();
    }
};

QStringList QtFilters(const CString& filter)
{
    QStringList out;
    for (const FileFilter& f : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const CString& p : f.patterns)
            patterns << ToQString(p);
        QString description = ToQString(f.description);
        QString joined = patterns.join(u' ');
        // "txt(*.txt)" already names its patterns; another description gets them.
        if (!description.endsWith(u'(' + joined + u')'))
            description += QStringLiteral(" (") + joined + u')';
        out << description;
    }
    return out;
}

bool AskFile(const SaveFileRequest& request, CString& chosen, bool open)
{
    QFileDialog dialog(DialogParent(), Title());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters = QtFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExtension.IsEmpty())
        dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!open)
        dialog.setProxyModel(new WritableOnly);
    QFileInfo initial(ToQString(request.initialPath));
    if (!request.initialPath.IsEmpty()) {
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = FromQString(dialog.selectedFiles().first());
    return true;
}

// ---- fonts ----

qreal ScreenDpi()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QFont FontOf(const FontDialogRequest& r)
{
    QFont font(QtFamilyForFace(r.font.GetFaceName()));
    int height = std::abs(r.font.lfHeight);
    font.setPointSizeF(height > 0 ? height * 72.0 / ScreenDpi() : 10.0);
    font.setWeight(r.font.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(r.font.lfItalic != 0);
    font.setUnderline(r.font.lfUnderline != 0);
    font.setStrikeOut(r.font.lfStrikeOut != 0);
    return font;
}

// The font chooser with the colour of the text beside it (effects).
bool AskFont(FontDialogRequest& request)
{
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(Title());
    auto* layout = new QVBoxLayout(&dialog);
    auto* chooser = new QFontDialog(&dialog);
    chooser->setWindowFlags(Qt::Widget);
    QFontDialog::FontDialogOptions options = QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog;
    if (request.flags & CF_TTONLY)
        options |= QFontDialog::ScalableFonts;
    chooser->setOptions(options);
    chooser->setCurrentFont(FontOf(request));
    layout->addWidget(chooser);
    QColor color = QColor(GetRValue(request.color), GetGValue(request.color), GetBValue(request.color));
    QPushButton* colorButton = nullptr;
    auto paintButton = [&colorButton, &color] {
        QPixmap swatch(24, 12);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    if (request.flags & CF_EFFECTS) {
        colorButton = new QPushButton(QColorDialog::tr("&Basic colors").remove(u'&'), &dialog);
        paintButton();
        QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
            QColor chosen = QColorDialog::getColor(color, &dialog);
            if (chosen.isValid()) {
                color = chosen;
                paintButton();
            }
        });
        layout->addWidget(colorButton);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QFont font = chooser->currentFont();
    qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    request.pointSize = static_cast<int>(std::lround(points * 10));
    request.font.lfHeight = -static_cast<int32_t>(std::lround(points * ScreenDpi() / 72.0));
    request.font.lfWidth = 0;
    request.font.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    request.font.lfItalic = font.italic() ? 1 : 0;
    request.font.lfUnderline = font.underline() ? 1 : 0;
    request.font.lfStrikeOut = font.strikeOut() ? 1 : 0;
    // A face the program knows keeps its stored name.
    if (QtFamilyForFace(request.font.GetFaceName()) != font.family())
        request.font.SetFaceName(FromQString(font.family()));
    if (request.flags & CF_EFFECTS)
        request.color = RGB(color.red(), color.green(), color.blue());
    return true;
}

bool AskColor(COLORREF& value)
{
    QColor chosen = QColorDialog::getColor(QColor(GetRValue(value), GetGValue(value), GetBValue(value)), DialogParent(),
                                           Title());
    if (!chosen.isValid())
        return false;
    value = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

// ---- printers ----

void ReadPrinter(const QPrinter& printer, PrinterSettings& settings)
{
    settings.printerName = FromQString(printer.printerName());
    settings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    QtPaperOf(printer.pageLayout().pageSize(), settings);
    settings.copies = printer.copyCount();
    settings.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? FromQString(printer.outputFileName()) : CString();
}

bool AskPrint(PrintDialogRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!request.printer.printerName.IsEmpty())
        printer.setPrinterName(ToQString(request.printer.printerName));
    printer.setPageLayout(QtPageLayoutFor(request.printer));
    if (!request.printer.outputFile.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQString(request.printer.outputFile));
    }
    if (request.setupOnly) {
        QPageSetupDialog dialog(&printer, DialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        ReadPrinter(printer, request.printer);
        return true;
    }
    QPrintDialog dialog(&printer, DialogParent());
    int maxPage = request.maxPage == 0xFFFF ? 9999 : static_cast<int>(request.maxPage);
    dialog.setMinMax(static_cast<int>(request.minPage), std::max(static_cast<int>(request.minPage), maxPage));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ReadPrinter(printer, request.printer);
    request.pageRange = printer.printRange() == QPrinter::PageRange;
    if (request.pageRange) {
        request.fromPage = static_cast<UINT>(std::max(1, printer.fromPage()));
        request.toPage = static_cast<UINT>(std::max(printer.fromPage(), printer.toPage()));
    }
    return true;
}

} // namespace

void QtPaperOf(const QPageSize& size, PrinterSettings& settings)
{
    // The platform's paper numbers are Qt's too; a paper without one keeps
    // its size.
    const int number = size.windowsId();
    if (number > 0 && number < DMPAPER_USER && QPageSize::id(number) == size.id()) {
        settings.paperSize = static_cast<short>(number);
        settings.paperTenthsMm = CSize();
        return;
    }
    const QSizeF mm = size.size(QPageSize::Millimeter);
    settings.paperSize = DMPAPER_USER;
    settings.paperTenthsMm = CSize(qRound(mm.width() * 10), qRound(mm.height() * 10));
}

QPageSize QtPageSizeFor(const PrinterSettings& settings)
{
    if (settings.paperSize == DMPAPER_USER) {
        const CSize mm = PaperSizeTenthsMm(settings);
        return QPageSize(QSizeF(mm.cx / 10.0, mm.cy / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    }
    const QPageSize::PageSizeId id = QPageSize::id(settings.paperSize);
    return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
}

QPageLayout QtPageLayoutFor(const PrinterSettings& settings)
{
    return QPageLayout(QtPageSizeFor(settings),
                       settings.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

int QtMessageBox(const CString& text, unsigned flags)
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(Title());
    box.setText(ToQString(text));
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default:
        // A plain OK box warns; a question box asks.
        box.setIcon((flags & MB_TYPEMASK) == MB_YESNO || (flags & MB_TYPEMASK) == MB_YESNOCANCEL ? QMessageBox::Question
                                                                                                  : QMessageBox::Warning);
        break;
    }
    struct Button {
        QMessageBox::StandardButton qt;
        int answer;
    };
    std::vector<Button> buttons;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    size_t defaultIndex = (flags >> 8) & 0xF;
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].qt);
    // Esc answers Cancel where there is one; a box of one button closes with it.
    for (const Button& b : buttons)
        if (b.answer == IDCANCEL)
            box.setEscapeButton(b.qt);
    if (buttons.size() == 1)
        box.setEscapeButton(buttons[0].qt);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Button& b : buttons)
        if (clicked && box.button(b.qt) == clicked)
            return b.answer;
    return DefaultMessageBoxAnswer(flags);
}

void InstallQtStandardDialogs()
{
    Saved& saved = Previous();
    if (saved.installed)
        return;
    saved.installed = true;
    saved.messageBox = SetMessageBoxHandler(QtMessageBox);
    saved.saveFile = SetSaveFileHandler([](const SaveFileRequest& r, CString& chosen) { return AskFile(r, chosen, false); });
    saved.openFile = SetOpenFileHandler([](const SaveFileRequest& r, CString& chosen) { return AskFile(r, chosen, true); });
    saved.font = SetFontDialogHandler(AskFont);
    saved.color = SetColorDialogHandler(AskColor);
    saved.print = SetPrintDialogHandler(AskPrint);
}

void RemoveQtStandardDialogs()
{
    Saved& saved = Previous();
    if (!saved.installed)
        return;
    saved.installed = false;
    SetMessageBoxHandler(std::move(saved.messageBox));
    SetSaveFileHandler(std::move(saved.saveFile));
    SetOpenFileHandler(std::move(saved.openFile));
    SetFontDialogHandler(std::move(saved.font));
    SetColorDialogHandler(std::move(saved.color));
    SetPrintDialogHandler(std::move(saved.print));
}
