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
    WriteAndOpenReport(
        GetOutputFileStem(), m_nRepOut == 0, [this](const CString& path) { return WriteHtmlReport(path); },
        [this](const CString& path) { return WriteTextReport(path); }, m_strReportEditor);
}

void CZUV2Doc::OnStressTableFile()
{
    if (!m_bResults)
        return;
    WriteAndOpenStressTable(
        GetOutputFileStem(), [this](const CString& path) { return static_cast<int>(WriteStressTable(path)); },
        m_strSectionEditor);
}

} // namespace zuv2
