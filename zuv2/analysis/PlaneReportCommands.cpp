// The report commands of the plane document: the text or HTML report and
// the CSV stress table, each written under the output stem and opened.
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/report/ReportOutput.h"

namespace zuv2 {

void CZUV2Doc::OnReportFile()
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

void CZUV2Doc::OnStressTableFile()
{
    if (!m_bResults)
        return;
    CString path = GetOutputFileStem() + L".csv";
    if (!ChooseOutputPath(path, L"csv", L"csv(*.csv)|*.csv|ALL(*.*)|*.*||"))
        return;
    if (WriteStressTable(path))
        OpenInEditor(m_strSectionEditor, path);
}

} // namespace zuv2
