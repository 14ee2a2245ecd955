/*
 * Implements the standard dialogs by handing each request to a handler kept in a mutex-guarded
 * slot; each Set...Handler swaps the handler in and returns the previous one. Each DoModal copies
 * the handler out, passes it a copy of the request and stores the answer only when the handler
 * returns true, so a cancel leaves the dialog's state untouched. The print functions share one
 * process-wide printer choice, which a confirmed print dialog sets and ForgetPrinterSettings
 * resets.
 */
#include "framework/ui/CommonDialogs.h"

#include "framework/ui/Frame.h"
#include "framework/ui/UiBackend.h"
#include "framework/ui/WinApp.h"

#include <mutex>

namespace {

template <class Handler>
struct Slot {
    std::mutex lock;
    Handler handler;

    Handler Replace(Handler next)
    {
        std::lock_guard<std::mutex> g(lock);
        Handler previous = std::move(handler);
        handler = std::move(next);
        return previous;
    }
    // Returns a copy taken under the lock, so the handler runs without holding the mutex and a
    // concurrent Replace cannot destroy it mid-call.
    Handler Get()
    {
        std::lock_guard<std::mutex> g(lock);
        return handler;
    }
};

Slot<OpenFileHandler>& OpenSlot()
{
    static Slot<OpenFileHandler> s;
    return s;
}
Slot<FontDialogHandler>& FontSlot()
{
    static Slot<FontDialogHandler> s;
    return s;
}
Slot<ColorDialogHandler>& ColorSlot()
{
    static Slot<ColorDialogHandler> s;
    return s;
}
Slot<PrintDialogHandler>& PrintSlot()
{
    static Slot<PrintDialogHandler> s;
    return s;
}

struct PrinterState {
    // Stays false until a print dialog confirms or SetPrinterSettings runs; while it is false, the
    // backend's default printer is asked each time.
    bool chosen = false;
    PrinterSettings settings;
};
PrinterState& Printer()
{
    static PrinterState p;
    return p;
}

} // namespace

// ---- files ----

OpenFileHandler SetOpenFileHandler(OpenFileHandler handler) { return OpenSlot().Replace(std::move(handler)); }

bool AskOpenFileName(const SaveFileRequest& request, CString& chosen)
{
    OpenFileHandler h = OpenSlot().Get();
    return h && h(request, chosen);
}

std::vector<FileFilter> ParseFileFilter(const CString& filter)
{
    std::vector<FileFilter> out;
    std::vector<CString> parts;
    CString current;
    // Splits on every '|': the text between two bars, even empty, becomes one part, and text after
    // the last bar is kept as well.
    for (int i = 0; i < filter.GetLength(); ++i) {
        wchar_t c = filter[i];
        if (c == L'|') {
            parts.push_back(current);
            current.Empty();
        } else {
            current += c;
        }
    }
    if (!current.IsEmpty())
        parts.push_back(current);
    // Parts pair up as description then patterns; "A|*.a;*.b||" gives the parts A, *.a;*.b and an
    // empty one, hence one filter with two patterns. An unpaired last part is dropped, and a pair
    // of two empty parts ends the list.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty() && parts[i + 1].IsEmpty())
            break;
        FileFilter f;
        f.description = parts[i];
        int start = 0;
        for (;;) {
            // start drops below zero once no token remains; tokens that are blank after trimming
            // are skipped.
            CString p = parts[i + 1].Tokenize(L";", start);
            if (start < 0)
                break;
            p.Trim();
            if (!p.IsEmpty())
                f.patterns.push_back(p);
        }
        out.push_back(std::move(f));
    }
    return out;
}

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD,
                         const wchar_t* filter, CWnd*)
    : m_open(openFileDialog != FALSE)
{
    // A null argument becomes an empty text; the flags and the parent are ignored.
    m_request.initialPath = fileName ? fileName : L"";
    m_request.defaultExtension = defaultExtension ? defaultExtension : L"";
    m_request.filter = filter ? filter : L"";
}

namespace {

// The folder a file dialog starts in when it is given no folder: that of the
// document shown in the main window, the documents folder for an untitled
// one; never the process's working folder.
CString DialogFolder()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        if (CDocument* doc = frame->GetActiveDocument()) {
            // The folder keeps its trailing slash: "/home/u/a.txt" gives "/home/u/". A path with
            // no slash, or with its only slash at index 0, falls through to the documents folder.
            const CString& path = doc->GetPathName();
            const int slash = path.ReverseFind(L'/');
            if (slash > 0)
                return path.Left(slash + 1);
        }
    CString folder = GetDocumentsFolder();
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != L'/')
        folder += L'/';
    return folder;
}

} // namespace

int CFileDialog::DoModal()
{
    CString chosen;
    SaveFileRequest request = m_request;
    // A bare name is placed in the start folder, so "plan.txt" becomes DialogFolder() +
    // "plan.txt"; any path containing a slash is used as given.
    if (request.initialPath.Find(L'/') < 0)
        request.initialPath = DialogFolder() + request.initialPath;
    bool ok = m_open ? AskOpenFileName(request, chosen) : AskSaveFileName(request, chosen);
    // An empty answer counts as a cancel even when the handler returned true; m_chosen keeps its
    // previous value on cancel.
    if (!ok || chosen.IsEmpty())
        return IDCANCEL;
    m_chosen = chosen;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    int slash = m_chosen.ReverseFind(L'/');
    // With no slash the index is -1, so Mid(0) returns the whole path.
    return m_chosen.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

// ---- fonts ----

FontDialogHandler SetFontDialogHandler(FontDialogHandler handler) { return FontSlot().Replace(std::move(handler)); }

CFontDialog::CFontDialog(const LOGFONT* initial, DWORD flags, const void*, CWnd*)
{
    if (initial)
        m_request.font = *initial;
    m_request.flags = flags;
}

int CFontDialog::DoModal()
{
    FontDialogHandler h = FontSlot().Get();
    FontDialogRequest request = m_request;
    if (!h || !h(request))
        return IDCANCEL;
    // The handler edits a copy, so a cancelled dialog keeps its starting font, colour and flags.
    m_request = request;
    return IDOK;
}

// ---- colours ----

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler) { return ColorSlot().Replace(std::move(handler)); }

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd*) : m_color(initial) {}

int CColorDialog::DoModal()
{
    ColorDialogHandler h = ColorSlot().Get();
    COLORREF color = m_color;
    if (!h || !h(color))
        return IDCANCEL;
    m_color = color;
    return IDOK;
}

// ---- printers ----

CSize PaperSizeTenthsMm(short paperSize)
{
    switch (paperSize) {
    case DMPAPER_LETTER: return CSize(2159, 2794);
    case DMPAPER_TABLOID: return CSize(2794, 4318);
    case DMPAPER_LEDGER: return CSize(4318, 2794);
    case DMPAPER_LEGAL: return CSize(2159, 3556);
    case DMPAPER_A3: return CSize(2970, 4200);
    case DMPAPER_A5: return CSize(1480, 2100);
    case DMPAPER_B4: return CSize(2570, 3640);
    case DMPAPER_B5: return CSize(1820, 2570);
    case DMPAPER_A4:
    default: return CSize(2100, 2970);
    }
}

CSize PaperSizeTenthsMm(const PrinterSettings& settings)
{
    // A user paper uses its own size only when both sides are positive; otherwise the table
    // answers, which gives A4 for DMPAPER_USER.
    if (settings.paperSize == DMPAPER_USER && settings.paperTenthsMm.cx > 0 && settings.paperTenthsMm.cy > 0)
        return settings.paperTenthsMm;
    return PaperSizeTenthsMm(settings.paperSize);
}

bool GetPrinterDeviceDefaults(PrinterSettings& settings)
{
    if (Printer().chosen) {
        settings = Printer().settings;
        return true;
    }
    PrinterSettings found;
    if (!GetUiBackend().GetDefaultPrinter(found))
        return false;
    settings = found;
    return true;
}

void SetPrinterSettings(const PrinterSettings& settings)
{
    Printer().chosen = true;
    Printer().settings = settings;
}

void ForgetPrinterSettings() { Printer() = PrinterState(); }

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) { return PrintSlot().Replace(std::move(handler)); }

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD, CWnd*)
{
    m_pd.setupOnly = printSetupOnly != FALSE;
    // Starts from the program's printer; when there is none, the request keeps the PrinterSettings
    // defaults: the default printer, A4 portrait, one copy.
    GetPrinterDeviceDefaults(m_pd.printer);
}

int CPrintDialog::DoModal()
{
    PrintDialogHandler h = PrintSlot().Get();
    PrintDialogRequest request = m_pd;
    if (!h || !h(request))
        return IDCANCEL;
    m_pd = request;
    // A confirmed dialog, whether setup only or a job, makes its printer the one that later print
    // dialogs and GetDefaults start from.
    SetPrinterSettings(m_pd.printer);
    return IDOK;
}

BOOL CPrintDialog::GetDefaults() { return GetPrinterDeviceDefaults(m_pd.printer) ? TRUE : FALSE; }
