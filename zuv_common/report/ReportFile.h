// The writing of a whole report file from its template, for both programs
// and both formats: the template is read and every formatted line checked
// against its role before anything is written, the body goes into a
// working file, and only a finished body is cut into pages and replaces the
// output file. A cancelled or failed report leaves no file behind and an
// existing one as it was.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportTemplate.h"
#include "zuv_common/report/ReportWalker.h"

#include <functional>
#include <vector>

// What a program's report template is: its path, the program name of its
// version line and the roles of its formatted lines.
struct ReportTemplateFile {
    CString path;
    CString program;
    std::vector<TemplateRole> roles;
};

// The blocks of a report, written through the walker; false when the user
// cancelled.
using ReportBlocksWriter = std::function<bool(CReportWalker&)>;

// The text report (CP932): the roles count from the first template line.
// 0 after the message of what failed.
int WriteTextReportFile(const CString& path, const ReportTemplateFile& tpl, const ReportBlocksWriter& blocks,
                        const ReportPages& pages);

// What the head of an HTML page takes: the document title (escaped here),
// the line height and the font size (percent).
struct HtmlHeadValues {
    CString title;
    int lineHeight = 100;
    int fontSize = 100;
};

// The HTML report (UTF-8): the head, up to the line that holds "1.)", is
// copied with the title and the line height filled where a line asks for
// them; the roles count from the line after the head; the tail, after the
// fixed lines of the blocks, is copied up to the line that holds "</html>"
// or the end of the template. 0 after the message of what failed.
int WriteHtmlReportFile(const CString& path, const ReportTemplateFile& tpl, int fixedLines,
                        const HtmlHeadValues& head, const ReportBlocksWriter& blocks, const ReportPages& pages);
