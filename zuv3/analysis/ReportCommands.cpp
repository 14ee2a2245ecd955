// The report commands of the document: the text or
// HTML report, the CSV stress table and the largest-stress list.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/resources/strings/DocumentFileIds.h"
#include "zuv3/resources/strings/ReportsIds.h"
#include "zuv_common/report/ReportOutput.h"

// Nothing is written until results exist. The flag m_nRepOut == 0 goes with both writers, HTML
// first and text second, and the editor setting, and WriteAndOpenReport uses the flag to choose.
void CZUV3Doc::OnReportFile()
{
    if (!m_bResults)
        return;
    WriteAndOpenReport(
        GetOutputFileStem(), m_nRepOut == 0, [this](const CString& path) { return WriteHtmlReport(path); },
        [this](const CString& path) { return WriteTextReport(path); }, m_strReportEditor);
}

void CZUV3Doc::OnStressTableFile()
{
    if (!m_bResults)
        return;
    // WriteStressTable returns BOOL, so the cast turns it into an int for the helper.
    WriteAndOpenStressTable(
        GetOutputFileStem(), [this](const CString& path) { return static_cast<int>(WriteStressTable(path)); },
        m_strSectionEditor);
}

void CZUV3Doc::OnMaxStressMembers()
{
    if (!m_bResults)
        return;
    // The largest-stress list is not written to a file here. Its text and the stem with "-max" go
    // to every observer's OnShowTextList.
    NotifyAll(&DocumentObserver::OnShowTextList, GetMaxStressListText(), GetOutputFileStem() + L"-max");
}
