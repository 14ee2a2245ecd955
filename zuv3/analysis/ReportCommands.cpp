// The report commands of the document: the output file names, the text or
// HTML report, the CSV stress table and the largest-stress list.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/resources/strings/DocumentFileIds.h"
#include "zuv3/resources/strings/ReportsIds.h"
#include "zuv_common/report/ReportOutput.h"

CString CZUV3Doc::GetOutputFileStem() const
{
    return OutputFileStem(m_strPathName, LoadResString(strid::kUntitled));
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
