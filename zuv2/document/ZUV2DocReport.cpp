// The names and page settings under which the document's reports, lists and
// exports are written.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/TextUtil.h"
#include "zuv2/resources/strings/DocumentFileIds.h"

namespace zuv2 {

CString CZUV2Doc::GetOutputFileStem() const
{
    return OutputFileStem(m_strPathName, LoadResString(strid::kUntitled));
}

CString CZUV2Doc::GetReportTitle() const
{
    return OutputFileTitle(m_strPathName, LoadResString(strid::kUntitled));
}

ReportPages CZUV2Doc::GetReportPages() const
{
    return {m_nReportLines, m_nReportFirstPage, m_bReportNoBreak != FALSE, m_ZUV.project};
}

} // namespace zuv2
