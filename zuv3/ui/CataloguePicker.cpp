/*
 * Fills two list boxes from the catalogue files in the program folder: file titles in one, the
 * chosen file's entries in the other. Selecting a title refills the entries, double-clicking a
 * title shows the whole file in the text viewer, and double-clicking an entry acts as OK, which
 * stays enabled only while an entry is selected. OnInitDialog stores the folder that FillEntries,
 * ShowFile and ReadChosen all build their paths from, so those only work once it has run. Derived
 * pickers call ReadChosen on OK to read the chosen entry's row from the file at that moment.
 */
#include "zuv3/ui/CataloguePicker.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "zuv_ui/EditDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/design/SteelCatalogue.h"

#include <vector>

using namespace zuv3ui;

namespace {
// String id handed straight to AfxMessageBox whenever a catalogue file cannot be opened or its row
// cannot be read.
constexpr UINT kFileNotFound = 3166; // "ファイルが見つかりません。"
} // namespace

CCataloguePicker::CCataloguePicker(UINT templateId, const wchar_t* stem, UINT viewerHelp, CWnd* parent)
    : CDialog(templateId, parent), m_stem(stem), m_nViewerHelp(viewerHelp)
{}

void CCataloguePicker::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Every selection change in the file list rebuilds the entry list, which drops the entry
    // choice back to the first entry.
    map.OnNotify(IDC_PICK_FILES, LBN_SELCHANGE, [this] {
        if (auto* files = GetDlgItemAs<CListBox>(IDC_PICK_FILES))
            FillEntries(files->GetCurSel());
    });
    map.OnNotify(IDC_PICK_FILES, LBN_DBLCLK, [this] {
        if (auto* files = GetDlgItemAs<CListBox>(IDC_PICK_FILES))
            ShowFile(files->GetCurSel());
    });
    map.OnNotify(IDC_PICK_ENTRIES, LBN_DBLCLK, [this] { OnOK(); });
}

BOOL CCataloguePicker::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    m_strFolder = GetProgramFolder();
    auto* files = GetDlgItemAs<CListBox>(IDC_PICK_FILES);
    if (files) {
        files->ResetContent();
        for (const CString& title : ReadCatalogueTitles(m_strFolder, m_stem))
            files->AddString(title);
        // A file or entry the catalogues do not have opens on the first.
        const int file = m_nFile >= 0 && m_nFile < files->GetCount() ? m_nFile : 0;
        // With no catalogue titles nothing is selected and FillEntries(-1) leaves the entries
        // empty, so OK ends disabled.
        files->SetCurSel(files->GetCount() > 0 ? file : -1);
        FillEntries(files->GetCount() > 0 ? file : -1);
        auto* entries = GetDlgItemAs<CListBox>(IDC_PICK_ENTRIES);
        // The remembered entry is restored only when the remembered file was the one opened; e.g.
        // m_nFile 5 with three files opens file 0, m_nEntry is then ignored and the first entry
        // stays selected.
        if (entries && file == m_nFile && m_nEntry >= 0 && m_nEntry < entries->GetCount())
            entries->SetCurSel(m_nEntry);
    }
    // Runs even when the file list is missing, so OK is disabled in that case as well.
    EnableOK();
    return focus;
}

void CCataloguePicker::FillEntries(int file)
{
    auto* entries = GetDlgItemAs<CListBox>(IDC_PICK_ENTRIES);
    if (!entries)
        return;
    entries->ResetContent();
    std::vector<CString> names;
    // A negative index, or a file ReadCatalogueEntries rejects, leaves the entry list empty.
    if (file >= 0 && ReadCatalogueEntries(CatalogueFilePath(m_strFolder, m_stem, file), names))
        for (const CString& name : names)
            entries->AddString(name);
    entries->SetCurSel(entries->GetCount() > 0 ? 0 : -1);
    EnableOK();
}

void CCataloguePicker::EnableOK()
{
    auto* entries = GetDlgItemAs<CListBox>(IDC_PICK_ENTRIES);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(entries && entries->GetCurSel() >= 0);
}

void CCataloguePicker::ShowFile(int file)
{
    CStdioFile in;
    // A negative index and a file that will not open give the same message.
    if (file < 0 || !in.Open(CatalogueFilePath(m_strFolder, m_stem, file), CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(kFileNotFound, MB_OK);
        return;
    }
    CString text, line;
    // Each line is joined with CR LF so the viewer shows the file's lines separately.
    while (in.ReadString(line)) {
        text += line;
        text += L"\r\n";
    }
    in.Close();
    CEditDlg viewer;
    viewer.m_strText = text;
    viewer.m_nHelpId = m_nViewerHelp;
    viewer.DoModal();
}

// The indexes come from the lists' current selections, not from m_nFile and m_nEntry, so callers
// get what the user left selected.
bool CCataloguePicker::ReadChosen(int& file, int& entry, CString& line, CString& name)
{
    auto* files = GetDlgItemAs<CListBox>(IDC_PICK_FILES);
    auto* entries = GetDlgItemAs<CListBox>(IDC_PICK_ENTRIES);
    file = files ? files->GetCurSel() : -1;
    entry = entries ? entries->GetCurSel() : -1;
    if (file < 0 || entry < 0)
        return false;
    bool found = false;
    try {
        // The row is read from disk now rather than kept from FillEntries, so a file changed since
        // the lists were filled gives its current row.
        found = ReadCatalogueRow(CatalogueFilePath(m_strFolder, m_stem, file), entry, line);
    } catch (const CFileException&) {
        found = false; // the file went away since the lists were filled
    }
    if (!found) {
        AfxMessageBox(kFileNotFound, MB_OK);
        return false;
    }
    // The name is the entry list's own text at that index, not taken from the row just read.
    name = entries->GetTextValue(entry);
    return true;
}
