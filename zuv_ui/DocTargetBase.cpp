/*
 * Carries out the document file commands and helpers that both programs share, through document
 * functions such as DocNew, DocOpen, DocSave and DocModified. The new, open and recent-file
 * commands first run SaveModified, which may save or cancel. A successful new or open ends print
 * previews, closes the design-check window and calls onDocumentReplaced; a successful open or save
 * also records the path in the saved recent-file list. Save falls back to Save As when there is no
 * path or SaveNeedsNewName asks for one. The rest shows text in a modal editor dialog and reads or
 * writes the default printer's orientation and paper size.
 */
#include "zuv_ui/DocTargetBase.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/WindowTextIds.h"

using namespace zuvui;

namespace {

// The data grid of the main frame (null without one).
CGridView* MainFrameGrid()
{
    // Either dynamic_cast yields null on a mismatch, so callers need a single null test.
    auto* frame = dynamic_cast<CMainFrameBase*>(AfxGetMainWnd());
    return frame ? dynamic_cast<CGridView*>(frame->GridPane()) : nullptr;
}

} // namespace

CDocTargetBase::CDocTargetBase(FileTypes types) : m_types(types) { m_recent.Load(); }

CDocTargetBase::~CDocTargetBase() = default;

void CDocTargetBase::DeclareCommands(CommandMap& map)
{
    CDocument::DeclareCommands(map);
    map.On(ID_FILE_NEW, [this] { OnFileNew(); });
    map.On(ID_FILE_OPEN, [this] { OnFileOpen(); });
    map.On(ID_FILE_SAVE, [this] { DoFileSave(); });
    map.On(ID_FILE_SAVE_AS, [this] { DoFileSaveAs(); });
    map.OnRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](UINT id) { OnRecentFile(id); });
    map.OnUpdateRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](CCmdUI* ui) {
        // An entry is enabled only when its offset from ID_FILE_MRU_FIRST is below the file count,
        // so with 2 files the third id (offset 2) is disabled.
        ui->Enable(static_cast<int>(ui->m_nID - ID_FILE_MRU_FIRST) < m_recent.GetCount());
    });
    // F2 in the grid: the in-cell edit of its current cell.
    map.On(ID_GRID_DATA_CHANGE, [] {
        // F2 goes to the grid as a key press with repeat count 1.
        if (CGridView* grid = MainFrameGrid())
            grid->OnKeyDown(VK_F2, 1, 0);
    });
    map.OnUpdate(ID_GRID_DATA_CHANGE, [](CCmdUI* ui) { ui->Enable(MainFrameGrid() != nullptr); });
}

void CDocTargetBase::NotifyDocumentReplaced()
{
    // A preview and the design-check window show the document they started
    // on only.
    EndPrintPreviews();
    DocCloseDesignWindow();
    // onDocumentReplaced is optional and runs last, after previews and the design window are gone.
    if (onDocumentReplaced)
        onDocumentReplaced();
}

// ---- files ----

bool CDocTargetBase::SaveModified()
{
    if (!DocModified())
        return true;
    const int answer = AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgAskSave), DocTitle()),
                                     MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return false;
    // Yes saves, possibly through Save As, and a failed or cancelled save returns false so the
    // caller stops; No goes on without saving.
    if (answer == IDYES)
        return DoFileSave() != FALSE;
    return true;
}

BOOL CDocTargetBase::NewDocument()
{
    // A preview of the document that goes ends first.
    EndPrintPreviews();
    if (!DocNew())
        return FALSE;
    // A new document reports an empty path.
    OnDocumentOpened(CString());
    NotifyDocumentReplaced();
    return TRUE;
}

BOOL CDocTargetBase::OpenDocumentFile(const CString& path)
{
    EndPrintPreviews();
    if (!DocOpen(path))
        return FALSE;
    OnDocumentOpened(path);
    // Only a successful open enters the recent list, which is saved at once.
    m_recent.Add(path);
    m_recent.Save();
    NotifyDocumentReplaced();
    return TRUE;
}

void CDocTargetBase::OnFileNew()
{
    if (SaveModified())
        NewDocument();
}

void CDocTargetBase::OnFileOpen()
{
    if (!SaveModified())
        return;
    CFileDialog dlg(TRUE, m_types.extension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, m_types.openFilter,
                    AfxGetMainWnd());
    // Cancelling the dialog keeps the current document.
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.GetPathName());
}

void CDocTargetBase::OnRecentFile(UINT id)
{
    const int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
    if (index < 0 || index >= m_recent.GetCount() || !SaveModified())
        return;
    const CString path = m_recent[index];
    // The entry is removed only when the open fails and the file no longer exists; a file that
    // exists but fails to open stays listed.
    if (!OpenDocumentFile(path) && !CFile::Exists(path)) {
        // A file that is gone leaves the list.
        m_recent.Remove(index);
        m_recent.Save();
    }
}

BOOL CDocTargetBase::DoFileSave()
{
    const CString path = DocPath();
    // An empty path or one that SaveNeedsNewName rejects goes through Save As.
    if (path.IsEmpty() || SaveNeedsNewName(path))
        return DoFileSaveAs();
    return SaveTo(path);
}

BOOL CDocTargetBase::DoFileSaveAs()
{
    CString proposed = DocPath();
    // Without a path, the proposal is the documents folder followed by the title, a dot and the
    // extension.
    if (proposed.IsEmpty())
        proposed = GetDocumentsFolder() + DocTitle() + L"." + m_types.extension;
    CFileDialog dlg(FALSE, m_types.extension, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, m_types.saveFilter,
                    AfxGetMainWnd());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return SaveTo(dlg.GetPathName());
}

BOOL CDocTargetBase::SaveTo(const CString& path)
{
    if (!DocSave(path))
        return FALSE;
    // OnDocumentSaved runs only after a successful save, before the path enters the recent list.
    OnDocumentSaved();
    m_recent.Add(path);
    m_recent.Save();
    return TRUE;
}

bool CDocTargetBase::SaveDocumentAs() { return DoFileSaveAs() != FALSE; }

// ---- shown for the document ----

void CDocTargetBase::OnShowTextList(const CString& text, const CString& saveStem)
{
    // Text lists use an 800×600 viewer with help context 0.
    OnShowTextViewer(text, saveStem, 800, 600, 0);
}

void CDocTargetBase::OnShowTextViewer(const CString& text, const CString& saveStem, int width, int height,
                                      unsigned helpContext)
{
    CEditDlg dlg;
    dlg.m_strText = text;
    // An empty stem gives no file name; otherwise .txt is appended.
    dlg.m_strFileName = saveStem.IsEmpty() ? CString() : saveStem + L".txt";
    dlg.m_nHelpId = helpContext;
    // Sizes of 0 or less keep the dialog's own defaults.
    if (width > 0)
        dlg.m_nWidth = width;
    if (height > 0)
        dlg.m_nHeight = height;
    dlg.DoModal();
}

BOOL CDocTargetBase::GetDefaultPrinterPaper(short& orientation, short& paperSize)
{
    PrinterSettings settings;
    if (!GetPrinterDeviceDefaults(settings))
        return FALSE;
    orientation = settings.orientation;
    paperSize = settings.paperSize;
    return TRUE;
}

void CDocTargetBase::GetPrinterPaper(WORD& orientation, WORD& paperSize)
{
    short o = 0, p = 0;
    // When the defaults cannot be read, the caller's values are left unchanged.
    if (!GetDefaultPrinterPaper(o, p))
        return;
    orientation = static_cast<WORD>(o);
    paperSize = static_cast<WORD>(p);
}

void CDocTargetBase::SetPrinterPaper(WORD orientation, WORD paperSize)
{
    // A zero in either value leaves the printer settings untouched.
    if (orientation == 0 || paperSize == 0)
        return;
    PrinterSettings settings;
    // The current defaults are read first so that the other settings keep their values.
    GetPrinterDeviceDefaults(settings);
    settings.orientation = static_cast<short>(orientation);
    settings.paperSize = static_cast<short>(paperSize);
    SetPrinterSettings(settings);
}
