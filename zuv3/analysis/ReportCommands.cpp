// The report commands of the document: the output file names, the text or
// HTML report, the CSV stress table and the largest-stress list.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/resources/strings/DocumentFileIds.h"
#include "zuv3/resources/strings/ReportsIds.h"

namespace {

// The position of the dot that starts the extension of the path's file name,
// -1 when the file name has none (a dot in a folder name, or one that starts
// a hidden file's name, does not count).
int ExtensionDot(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    const int dot = path.ReverseFind(L'.');
    return dot > slash + 1 ? dot : -1;
}

// The path to write to: the proposed one, or, when a file is there and the
// user does not want it replaced, one chosen in the save dialog. False when
// the user cancelled.
bool ChooseOutputPath(CString& path, const wchar_t* extension, const wchar_t* filter)
{
    if (!CFile::Exists(path))
        return true;
    switch (
        AfxMessageBox(CString::Formatted(LoadResString(strid::kOverwrite), path), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return true;
    case IDNO: {
        CString chosen;
        if (!AskSaveFileName({path, extension, filter}, chosen) || chosen.IsEmpty())
            return false;
        path = chosen;
        return true;
    }
    default:
        return false;
    }
}

// Opens a written file with an editor program (its path is the one argument);
// a program that cannot be started is named in the message.
void OpenInEditor(const CString& editor, const CString& path)
{
    if (!StartProgram(editor, {path}))
        AfxMessageBox(LoadResString(strid::kFileMissing) + L"\n" + editor, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CString CZUV3Doc::GetOutputFileStem() const
{
    if (m_strPathName.IsEmpty())
        return GetDocumentsFolder() + LoadResString(strid::kUntitled);
    const int dot = ExtensionDot(m_strPathName);
    return dot < 0 ? m_strPathName : m_strPathName.Left(dot);
}

CString CZUV3Doc::GetReportTitle() const
{
    if (m_strPathName.IsEmpty())
        return LoadResString(strid::kUntitled);
    return m_strPathName.Mid(m_strPathName.ReverseFind(L'/') + 1);
}

void CZUV3Doc::OnReportFile()
{
    if (!m_bResults)
        return;
    const bool html = m_nRepOut == 0;
    CString path = GetOutputFileStem() + (html ? L".html" : L".txt");
    if (!ChooseOutputPath(path, html ? L"html" : L"txt",
                          html ? L"html(*.html)|*.html|ALL(*.*)|*.*||" : L"txt(*.txt)|*.txt|ALL(*.*)|*.*||"))
        return;
    CurrentProgress().SetPos(0);
    if (html) {
        if (WriteHtmlReport(path) && !OpenWithDefaultProgram(path))
            AfxMessageBox(strid::kFileMissing, MB_OK | MB_ICONEXCLAMATION);
    } else if (WriteTextReport(path)) {
        OpenInEditor(m_strReportEditor, path);
    }
}

void CZUV3Doc::OnStressTableFile()
{
    if (!m_bResults)
        return;
    CString path = GetOutputFileStem() + L".csv";
    if (!ChooseOutputPath(path, L"csv", L"csv(*.csv)|*.csv|ALL(*.*)|*.*||"))
        return;
    if (WriteStressTable(path))
        OpenInEditor(m_strSectionEditor, path);
}

void CZUV3Doc::OnMaxStressMembers()
{
    if (!m_bResults)
        return;
    NotifyAll(&DocumentObserver::OnShowTextList, GetMaxStressListText(), GetOutputFileStem() + L"-max");
}
