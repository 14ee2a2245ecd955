// The Qt forms of the framework's services: message boxes, the file, font,
// colour and print dialogs.
#pragma once

#include "framework/ui/CommonDialogs.h"

#include <QPageLayout>
#include <QPageSize>

// Installs the Qt forms as the handlers of the services; Remove puts back
// the handlers that stood before.
void InstallQtStandardDialogs();
void RemoveQtStandardDialogs();

// The message box: the text, Japanese standard buttons, the icon and default
// button of the flags; the answer (IDOK, IDYES, ...).
int QtMessageBox(const CString& text, unsigned flags);

// The page of a printer's paper and orientation, without margins (the
// printer's own margins are its printable area).
QPageLayout QtPageLayoutFor(const PrinterSettings& settings);
// The paper of the settings: the paper's number when it has one (Qt's
// numbers of papers are the platform's), else DMPAPER_USER and its size;
// and back (an unknown number: A4).
void QtPaperOf(const QPageSize& size, PrinterSettings& settings);
QPageSize QtPageSizeFor(const PrinterSettings& settings);
