/*
 * Builds a report file from a template: the template is read and its formatted lines are checked
 * against their roles, the body is written into a working file through a walker, and the finished
 * working file is handed to the text or HTML pagination, which writes the output path. Any failure
 * returns 0, and a block writer that returns false stops the report before pagination. The HTML
 * variant also fills the title, line height and font size into head lines and copies the
 * template's tail after the blocks.
 */
#include "zuv_common/report/ReportFile.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/text/HtmlText.h"

namespace {

// The HTML head runs up to and including the first template line holding this text; the roles of
// the blocks are checked from the line after it.
constexpr const wchar_t* kHeadEnd = L"1.)";

// The role of a head line: the title, the line height and font size, or both.
TemplateRole HeadRole(const CString& line)
{
    TemplateRole role;
    // One text (the title) and two integers (line height, font size) follow the order of the
    // values vector in WriteHtmlReportFile, so a line holding only "line-height:" uses the second
    // and third values.
    role.texts = line.Find(L"<title>") >= 0 ? 1 : 0;
    role.integers = line.Find(L"line-height:") >= 0 ? 2 : 0;
    return role;
}

// Writes the body into a new working file and, when it is complete, hands
// it to the pagination.
int WriteBody(CStdioFile::Encoding encoding, const std::function<bool(CStdioFile&)>& body,
              const std::function<int(const CString&)>& paginate)
{
    // An invalid working file gives 0 without opening anything, so no output is touched.
    CReportWorkFile work;
    if (!work.IsValid())
        return 0;
    CWarningOnceScope warnings;
    try {
        CFileException error(CFileException::none, CString());
        CStdioFile out;
        if (!out.Open(work.GetPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, encoding, &error)) {
            // The text report shows the exception's own file error; the HTML report shows the
            // create message with the working path.
            if (encoding == CStdioFile::Encoding::Cp932)
                ShowFileError(error);
            else
                AfxMessageBox(LoadResString(strid::kCreateFailed) + L"\n" + work.GetPath(),
                              MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        const bool complete = body(out);
        // Closed before the completeness check so the stream is finished in both cases, and fully
        // written before pagination reads it again by path.
        out.Close();
        if (!complete)
            return 0;
    } catch (const CFileException& e) {
        ShowFileError(e);
        return 0;
    }
    // The result of the whole report is the pagination's result, so a failure there also gives 0.
    return paginate(work.GetPath());
}

} // namespace

int WriteTextReportFile(const CString& path, const ReportTemplateFile& file, const ReportBlocksWriter& blocks,
                        const ReportPages& pages)
{
    CReportTemplate tpl(file.program);
    CFileException error(CFileException::none, CString());
    if (!tpl.Read(file.path, CStdioFile::Encoding::Cp932, error)) {
        ShowFileError(error);
        return 0;
    }
    if (!tpl.CheckRoles(file.roles, 0))
        return 0;
    return WriteBody(
        CStdioFile::Encoding::Cp932,
        [&](CStdioFile& out) {
            CReportWalker walker(tpl, 0, out);
            return blocks(walker);
        },
        [&](const CString& body) { return PaginateTextReport(path, body, pages); });
}

int WriteHtmlReportFile(const CString& path, const ReportTemplateFile& file, int fixedLines,
                        const HtmlHeadValues& headValues, const ReportBlocksWriter& blocks, const ReportPages& pages)
{
    CReportTemplate tpl(file.program);
    CFileException error(CFileException::none, CString());
    if (!tpl.Read(file.path, CStdioFile::Encoding::Utf8Bom, error)) {
        AfxMessageBox(LoadResString(strid::kReportOpenFailed) + L"\n" + file.path, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    const int head = tpl.FindLine(kHeadEnd);
    if (head < 0) {
        AfxMessageBox(
            CString::Formatted(LoadResString(strid::kTemplateRefused), file.path, LoadResString(strid::kNoHeadEnd)),
            MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The head lines that are filled: the title and the line height.
    for (int i = 0; i < head; ++i) {
        const TemplateRole role = HeadRole(tpl.GetLine(i));
        if (role.texts == 0 && role.integers == 0)
            continue;
        if (const unsigned fault = tpl.CheckLine(tpl.GetLine(i), role)) {
            tpl.ShowRefusal(i, fault, role);
            return 0;
        }
    }
    if (!tpl.CheckRoles(file.roles, head + 1))
        return 0;
    const std::vector<TemplateValue> values = {HtmlEscape(headValues.title), headValues.lineHeight,
                                               headValues.fontSize};
    return WriteBody(
        CStdioFile::Encoding::Utf8Bom,
        [&](CStdioFile& out) {
            // The inclusive bound copies the head-end line itself too, filled when it asks for a
            // value.
            for (int i = 0; i <= head; ++i) {
                const CString line = tpl.GetLine(i);
                const TemplateRole role = HeadRole(line);
                out.WriteString((role.texts || role.integers ? CReportTemplate::Fill(line, values) : line) + L"\n");
            }
            CReportWalker walker(tpl, head + 1, out);
            if (!blocks(walker))
                return false;
            // The tail ends at the line that holds "</html>", or with the file.
            for (int i = head + 1 + fixedLines; i < tpl.GetLineCount(); ++i) {
                const CString line = tpl.GetLine(i);
                out.WriteString(line + L"\n");
                if (line.Find(L"</html>") >= 0)
                    break;
            }
            return true;
        },
        [&](const CString& body) { return PaginateHtmlReport(path, body, pages); });
}
