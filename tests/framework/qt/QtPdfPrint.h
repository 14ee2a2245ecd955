// One page printed on the default printer into a PDF file, as a print job
// does, and the PDF read back with poppler-utils: its page count and its
// text (pdftotext -raw) with the words of it.
#pragma once

#include "framework/qt/QtPrinterDC.h"
#include "tests/framework/base/TestSupport.h"
#include "tests/framework/qt/QtTestSupport.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

struct PrintedPdf {
    int pages = -1;   // pdfinfo's count; -1 when the PDF was not written
    QString text;     // pdftotext -raw
    QStringList words;

    bool HasWord(const QString& word) const { return words.contains(word); }
    bool HasText(const char* utf8) const { return text.contains(QString::fromUtf8(utf8)); }
};

// Prints one page of the document name: draw gets the printer's device
// context (the resolution given, 600 dpi by default; the test fails when
// the printer has another) and the printable area in device units. A step
// of the print job that fails fails the test and leaves pages at -1.
inline PrintedPdf PrintOnePdfPage(const wchar_t* docName, const std::function<void(CQtPrinterDC&, const CRect&)>& draw,
                                  int dpi = 600)
{
    PrintedPdf out;
    TempDir dir;
    if (!dir.Ok()) {
        ADD_FAILURE() << "no temporary folder";
        return out;
    }
    const std::string pdf = dir.Path("print.pdf");
    std::unique_ptr<CQtPrinterDC> printer = GetDefaultPrinterDC();
    if (!printer) {
        ADD_FAILURE() << "no default printer";
        return out;
    }
    printer->SetOutputFile(CString::FromUtf8(pdf));
    if (printer->GetDeviceCaps(LOGPIXELSX) != dpi) {
        ADD_FAILURE() << "the printer has " << printer->GetDeviceCaps(LOGPIXELSX) << " dpi";
        return out;
    }
    if (printer->StartDoc(docName) <= 0 || printer->StartPage() <= 0) {
        ADD_FAILURE() << "the print job did not start";
        return out;
    }
    draw(*printer, CRect(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES)));
    if (printer->EndPage() <= 0 || printer->EndDoc() <= 0) {
        ADD_FAILURE() << "the print job did not end";
        return out;
    }
    printer.reset();
    out.pages = PageCount(pdf);
    bool ok = false;
    out.text = RunTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}, &ok);
    out.words = out.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return out;
}
