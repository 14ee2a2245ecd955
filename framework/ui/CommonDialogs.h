// The window system's standard dialogs: open and save a file, choose a font,
// a colour, a printer and the pages to print. Each class asks a service
// handler; the Qt backend installs the real dialogs, tests install scripted
// answers. Without a handler nobody can answer and the dialogs cancel.
#pragma once

#include "framework/base/Services.h"
#include "framework/gdi/GdiTypes.h"
#include "framework/ui/UiTypes.h"

#include <functional>
#include <vector>

class CWnd;

// ---- files ----

enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

// The open-file question has the fields of the save-file question; the chosen
// file must exist.
using OpenFileHandler = SaveFileHandler;
OpenFileHandler SetOpenFileHandler(OpenFileHandler handler);
bool AskOpenFileName(const SaveFileRequest& request, CString& chosen);

// One entry of a filter text "txt(*.txt)|*.txt|ALL(*.*)|*.*||": its
// description and its patterns (separated by ";" in the text).
struct FileFilter {
    CString description;
    std::vector<CString> patterns;
};
std::vector<FileFilter> ParseFileFilter(const CString& filter);

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                CWnd* parent = nullptr);
    int DoModal();
    CString GetPathName() const { return m_chosen; }
    // The name without its folder, and its extension without the dot.
    CString GetFileName() const;
    CString GetFileExt() const;

private:
    bool m_open;
    SaveFileRequest m_request;
    CString m_chosen;
};

// ---- fonts ----

enum : DWORD {
    CF_SCREENFONTS = 0x00000001,
    CF_PRINTERFONTS = 0x00000002,
    CF_EFFECTS = 0x00000100, // offers colour, underline and strike-out
    CF_INITTOLOGFONTSTRUCT = 0x00000040,
    CF_TTONLY = 0x00040000,
};

// The font question: the font to start from (height in device units of the
// screen, negative: the character height), its colour and the flags; on OK
// the chosen font with its height, its size in tenths of a point and colour.
struct FontDialogRequest {
    LOGFONT font;
    COLORREF color = 0;
    DWORD flags = 0;
    int pointSize = 0; // tenths of a point, set on OK
};
using FontDialogHandler = std::function<bool(FontDialogRequest& request)>;
FontDialogHandler SetFontDialogHandler(FontDialogHandler handler);

class CFontDialog {
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_SCREENFONTS | CF_EFFECTS,
                         const void* printerDC = nullptr, CWnd* parent = nullptr);
    int DoModal();
    void GetCurrentFont(LOGFONT* font) const { *font = m_request.font; }
    COLORREF GetColor() const { return m_request.color; }
    // The size in tenths of a point.
    int GetSize() const { return m_request.pointSize; }
    // The colour the dialog starts with.
    void SetColor(COLORREF color) { m_request.color = color; }

private:
    FontDialogRequest m_request;
};

// ---- colours ----

using ColorDialogHandler = std::function<bool(COLORREF& color)>;
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    int DoModal();
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
};

// ---- printers ----

enum : short { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
// Paper numbers of the printer settings (those a document file keeps).
enum : short {
    DMPAPER_LETTER = 1,
    DMPAPER_TABLOID = 3,
    DMPAPER_LEDGER = 4,
    DMPAPER_LEGAL = 5,
    DMPAPER_A3 = 8,
    DMPAPER_A4 = 9,
    DMPAPER_A5 = 11,
    DMPAPER_B4 = 12,
    DMPAPER_B5 = 13,
    DMPAPER_USER = 256, // a paper of no number: its size is given
};

// The printer a job goes to and its page.
struct PrinterSettings {
    CString printerName; // empty: the default printer
    short orientation = DMORIENT_PORTRAIT;
    short paperSize = DMPAPER_A4;
    CSize paperTenthsMm; // the size of a DMPAPER_USER paper, portrait
    int copies = 1;
    CString outputFile; // pages go to this file instead (a PDF), when given
};

// The paper's width and height in tenths of a millimetre, portrait (a
// number this table does not know: A4).
CSize PaperSizeTenthsMm(short paperSize);
// The same for the printer's paper, a DMPAPER_USER one by its given size.
CSize PaperSizeTenthsMm(const PrinterSettings& settings);

// The printer the program prints on, shared by its print commands; the
// backend's default printer until the printer setup chooses another. False
// when the system has no printer (the settings are left as they are).
bool GetPrinterDeviceDefaults(PrinterSettings& settings);
void SetPrinterSettings(const PrinterSettings& settings);
// Back to the backend's default printer: the choice belongs to the
// application and ends with it.
void ForgetPrinterSettings();

// The print question: the printer, and for a job (not setupOnly) the pages:
// all from minPage to maxPage, or fromPage to toPage.
struct PrintDialogRequest {
    bool setupOnly = false;
    PrinterSettings printer;
    UINT minPage = 1;
    UINT maxPage = 0xFFFF;
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
    bool pageRange = false; // the user chose fromPage .. toPage
};
using PrintDialogHandler = std::function<bool(PrintDialogRequest& request)>;
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = 0, CWnd* parent = nullptr);
    // Asks; on OK the printer becomes the program's printer.
    int DoModal();
    // The program's printer without asking; false when there is none.
    BOOL GetDefaults();
    PrintDialogRequest m_pd;
};
