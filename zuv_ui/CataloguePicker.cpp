#include "zuv_ui/CataloguePicker.h"

#include "framework/base/TextUtil.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_ui/TemplateControls.h"

#include <vector>

using namespace zuvui;

namespace {
constexpr UINT kFileNotFound = 3166; // "ファイルが見つかりません。"
// The help contexts of the dialogs follow from their template numbers.
constexpr UINT kPickerHelpBase = 0x20000;

CataloguePickerIds& PickerIds()
{
    static CataloguePickerIds ids;
    return ids;
}

void RegisterPicker(const CataloguePickerIds& ids, UINT id, const wchar_t* caption, const wchar_t* filesTitle,
                    const wchar_t* entriesTitle, bool turnCheck)
{
    using CK = ControlKind;
    std::vector<ControlTemplate> c;
    c.push_back(Control(CK::GroupBox, 0xFFFF, filesTitle, 8, 4, 120, 150));
    c.push_back(Control(CK::ListBox, ids.files, L"", 14, 16, 108, 132, WS_VSCROLL | WS_TABSTOP));
    c.push_back(Control(CK::GroupBox, 0xFFFF, entriesTitle, 134, 4, 150, 150));
    c.push_back(Control(CK::ListBox, ids.entries, L"", 140, 16, 138, 132, WS_VSCROLL | WS_TABSTOP));
    if (turnCheck)
        c.push_back(Control(CK::CheckBox, ids.turned, L"軸を90度回転する", 8, 162, 100, 10, WS_TABSTOP));
    c.push_back(tmpl::Ok(122, 160));
    c.push_back(tmpl::Cancel(178, 160));
    c.push_back(tmpl::Help(234, 160));
    RegisterDialogTemplate(tmpl::Page(id, caption, CSize(292, 180), std::move(c)));
}
} // namespace

namespace zuvui {

void RegisterCataloguePickers(const CataloguePickerIds& ids)
{
    PickerIds() = ids;
    RegisterPicker(ids, ids.materialTemplate, L"材料選択", L"種類 (DblClick View)", L"材料", false);
    RegisterPicker(ids, ids.steelTemplate, L"定型断面選択", L"種類 (Dbl_Clickでデータ表示)", L"断面", true);
}

const CataloguePickerIds& RegisteredCataloguePickerIds() { return PickerIds(); }

} // namespace zuvui

CCataloguePicker::CCataloguePicker(UINT templateId, const wchar_t* stem, CWnd* parent)
    : CDialog(templateId, parent), m_stem(stem), m_nViewerHelp(kPickerHelpBase + templateId)
{}

void CCataloguePicker::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(PickerIds().files, LBN_SELCHANGE, [this] {
        if (auto* files = GetDlgItemAs<CListBox>(PickerIds().files))
            FillEntries(files->GetCurSel());
    });
    map.OnNotify(PickerIds().files, LBN_DBLCLK, [this] {
        if (auto* files = GetDlgItemAs<CListBox>(PickerIds().files))
            ShowFile(files->GetCurSel());
    });
    map.OnNotify(PickerIds().entries, LBN_DBLCLK, [this] { OnOK(); });
}

BOOL CCataloguePicker::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    m_strFolder = GetProgramFolder();
    auto* files = GetDlgItemAs<CListBox>(PickerIds().files);
    if (files) {
        files->ResetContent();
        for (const CString& title : ReadCatalogueTitles(m_strFolder, m_stem))
            files->AddString(title);
        // A file or entry the catalogues do not have opens on the first.
        const int file = m_nFile >= 0 && m_nFile < files->GetCount() ? m_nFile : 0;
        files->SetCurSel(files->GetCount() > 0 ? file : -1);
        FillEntries(files->GetCount() > 0 ? file : -1);
        auto* entries = GetDlgItemAs<CListBox>(PickerIds().entries);
        if (entries && file == m_nFile && m_nEntry >= 0 && m_nEntry < entries->GetCount())
            entries->SetCurSel(m_nEntry);
    }
    EnableOK();
    return focus;
}

void CCataloguePicker::FillEntries(int file)
{
    auto* entries = GetDlgItemAs<CListBox>(PickerIds().entries);
    if (!entries)
        return;
    entries->ResetContent();
    std::vector<CString> names;
    if (file >= 0 && ReadCatalogueEntries(CatalogueFilePath(m_strFolder, m_stem, file), names))
        for (const CString& name : names)
            entries->AddString(name);
    entries->SetCurSel(entries->GetCount() > 0 ? 0 : -1);
    EnableOK();
}

void CCataloguePicker::EnableOK()
{
    auto* entries = GetDlgItemAs<CListBox>(PickerIds().entries);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(entries && entries->GetCurSel() >= 0);
}

void CCataloguePicker::ShowFile(int file)
{
    CStdioFile in;
    if (file < 0 || !in.Open(CatalogueFilePath(m_strFolder, m_stem, file), CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(kFileNotFound, MB_OK);
        return;
    }
    CString text, line;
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

bool CCataloguePicker::ReadChosen(int& file, int& entry, CString& line, CString& name)
{
    auto* files = GetDlgItemAs<CListBox>(PickerIds().files);
    auto* entries = GetDlgItemAs<CListBox>(PickerIds().entries);
    file = files ? files->GetCurSel() : -1;
    entry = entries ? entries->GetCurSel() : -1;
    if (file < 0 || entry < 0)
        return false;
    bool found = false;
    try {
        found = ReadCatalogueRow(CatalogueFilePath(m_strFolder, m_stem, file), entry, line);
    } catch (const CFileException&) {
        found = false; // the file went away since the lists were filled
    }
    if (!found) {
        AfxMessageBox(kFileNotFound, MB_OK);
        return false;
    }
    name = entries->GetTextValue(entry);
    return true;
}

// ---- material picker ----

CMateDlg2::CMateDlg2(CWnd* parent) : CCataloguePicker(PickerIds().materialTemplate, kMaterialCatalogueStem, parent) {}

void CMateDlg2::OnOK()
{
    int file = 0, entry = 0;
    CString line;
    if (!ReadChosen(file, entry, line, m_strName))
        return;
    ReadCatalogueNumbers(line, m_dValues, kValueCount);
    m_nFile = file;
    m_nEntry = entry;
    EndDialog(IDOK);
}

// ---- steel-shape picker ----

CSectDlg2::CSectDlg2(CWnd* parent) : CCataloguePicker(PickerIds().steelTemplate, kSteelCatalogueStem, parent) {}

BOOL CSectDlg2::OnInitDialog()
{
    m_nFile = m_nCatalogue < 0 ? 0 : m_nCatalogue / kCatalogueRowsPerFile;
    m_nEntry = m_nCatalogue < 0 ? 0 : m_nCatalogue % kCatalogueRowsPerFile;
    return CCataloguePicker::OnInitDialog();
}

void CSectDlg2::DoDataExchange(CDataExchange* pDX)
{
    CCataloguePicker::DoDataExchange(pDX);
    DDX_Check(pDX, PickerIds().turned, m_bTurned);
}

void CSectDlg2::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int file = 0, entry = 0;
    CString line, name;
    if (!ReadChosen(file, entry, line, name))
        return;
    ReadCatalogueNumbers(line, m_dBlock, kBlockSize);
    m_nCatalogue = file * kCatalogueRowsPerFile + entry;
    m_strDesignation = name;
    if (m_bTurned) {
        if (m_dBlock[1] == static_cast<double>(kShapeH))
            m_strDesignation.Replace(L"Ｈ-", L"Hy-");
        else
            m_strDesignation += L"-" + LoadResString(kWeakAxisWord);
    }
    EndDialog(IDOK);
}
