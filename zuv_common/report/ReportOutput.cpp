/*
 * Provides what the report commands share: output names derived from a document path, the
 * overwrite question and save dialog, starting a program on the written file, the record and CSV
 * texts, progress lines, and the pagination that turns a finished body file into the output file.
 * WriteAndOpenReport ties these together: it picks the path, resets the progress bar, calls the
 * chosen writer and opens the file only when the writer returned non-zero. Both paginators read
 * the body, write the pages into a separate working file, and copy it over the output path only as
 * the last step after closing it.
 */
#include "zuv_common/report/ReportOutput.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/report/ReportRows.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/text/HtmlText.h"

#include <algorithm>
#include <cwchar>

namespace {

// The position of the dot that starts the extension of the path's file name,
// -1 when the file name has none.
int ExtensionDot(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    const int dot = path.ReverseFind(L'.');
    // Requiring dot > slash + 1 rules out a dot in a folder name and a leading dot: "/a.b/c" gives
    // slash 4, dot 2, so -1; "/x/.cfg" gives 3 > 3 false, so -1; "/x/r.txt" gives 4.
    return dot > slash + 1 ? dot : -1;
}

// Copies the body to the output unchanged (10 or fewer lines per page); 0
// after message 3176 with the path.
int CopyUnpagedReport(const CString& outputPath, const CString& bodyPath)
{
    try {
        // The copy of the whole body replaces the output in one call; an exception leaves the
        // message and 0.
        CFile::ReplaceWithCopy(outputPath, bodyPath);
    } catch (const CFileException&) {
        AfxMessageBox(LoadResString(strid::kCreateFailed) + L"\n" + outputPath, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

// The word that starts the results on a new page and the word after a page
// number (string 2565).
void LoadPageWords(CString& results, CString& page)
{
    results = LoadResItem(strid::kPageWords, 0);
    page = LoadResItem(strid::kPageWords, 1);
}

int CountOf(const CString& line, const wchar_t* what)
{
    int n = 0;
    const int length = static_cast<int>(std::wcslen(what));
    // Counts non-overlapping matches, resuming the search after each one, so "<br><br>" counts 2.
    for (int at = line.Find(what); at >= 0; at = line.Find(what, at + length))
        ++n;
    return n;
}

// Writes a text count times (nothing when count is 0 or less), many copies
// at a time: padding a page of up to 999999 lines takes a few thousand
// writes, not one a line.
void WriteRepeated(CStdioFile& out, const CString& text, int count)
{
    constexpr int kCopiesPerWrite = 256;
    CString block;
    // The block holds at most 256 copies, so a small count builds only what it needs.
    for (int k = 0; k < std::min(count, kCopiesPerWrite); ++k)
        block += text;
    for (; count > 0; count -= kCopiesPerWrite)
        out.WriteString(count >= kCopiesPerWrite ? block : block.Left(count * text.GetLength()));
}

// The printed rows a line of the HTML body takes.
int RowsOf(const CString& line)
{
    // A line with no "<tr>" takes one row. A header line with "<br>" counts as two rows whatever
    // its rows; otherwise each row counts. A data line adds one row per "<br>", so
    // "<tr><td>a<br>b</td></tr>" gives 2.
    const int tr = CountOf(line, L"<tr>");
    if (tr == 0)
        return 1;
    if (line.Find(L"<th") >= 0)
        return line.Find(L"<br>") >= 0 ? 2 : tr;
    if (line.Find(L"<td") >= 0)
        return tr + CountOf(line, L"<br>");
    return 1;
}

} // namespace

CString OutputFileStem(const CString& pathName, const CString& untitled)
{
    // An unsaved document has no path, so the name goes into the documents folder.
    if (pathName.IsEmpty())
        return GetDocumentsFolder() + untitled;
    const int dot = ExtensionDot(pathName);
    return dot < 0 ? pathName : pathName.Left(dot);
}

CString OutputFileTitle(const CString& pathName, const CString& untitled)
{
    if (pathName.IsEmpty())
        return untitled;
    // With no slash ReverseFind gives -1 and the whole path is the title.
    return pathName.Mid(pathName.ReverseFind(L'/') + 1);
}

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
        // The dialog starts from the proposed path; an empty choice counts as a cancel.
        if (!AskSaveFileName({path, extension, filter}, chosen) || chosen.IsEmpty())
            return false;
        path = chosen;
        return true;
    }
    // IDCANCEL and any other answer cancel the command.
    default:
        return false;
    }
}

bool OpenInEditor(const CString& editor, const CString& path)
{
    const CString argument = !path.IsEmpty() && path[0] == L'-' ? L"./" + path : path;
    // The program is watched without blocking the windows: one that ends in
    // failure (the desktop's opener with no application for the file's type)
    // is reported when it ends.
    const bool started = StartProgram(editor, {argument}, [editor, path](int status) {
        if (status != 0)
            AfxMessageBox(CString::Formatted(LoadResString(strid::kOpenerFailed), editor, path, status),
                          MB_OK | MB_ICONEXCLAMATION);
    });
    if (started)
        return true;
    AfxMessageBox(CString::Formatted(LoadResString(strid::kOpenerMissing), editor, path), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool OpenWithDesktop(const CString& path) { return OpenInEditor(kDesktopOpener, path); }

void WriteAndOpenReport(const CString& stem, bool html, const ReportFileWriter& writeHtml,
                        const ReportFileWriter& writeText, const CString& editor)
{
    CString path = stem + (html ? L".html" : L".txt");
    if (!ChooseOutputPath(path, html ? L"html" : L"txt",
                          html ? L"html(*.html)|*.html|ALL(*.*)|*.*||" : L"txt(*.txt)|*.txt|ALL(*.*)|*.*||"))
        return;
    // The bar is reset before either writer, so the sections' positions start from 0.
    CurrentProgress().SetPos(0);
    if (html) {
        if (writeHtml(path))
            OpenWithDesktop(path);
    } else if (writeText(path)) {
        OpenInEditor(editor, path);
    }
}

void WriteAndOpenStressTable(const CString& stem, const ReportFileWriter& write, const CString& editor)
{
    CString path = stem + L".csv";
    if (!ChooseOutputPath(path, L"csv", L"csv(*.csv)|*.csv|ALL(*.*)|*.*||"))
        return;
    if (write(path))
        OpenInEditor(editor, path);
}

CString FormatCalcTime(int64_t time)
{
    // 0 marks a record without a calculation time.
    return time != 0 ? CTime(time).Format(L"%Y/%m/%d %H:%M:%S") : LoadResString(strid::kUnknown);
}

CString FormatRecordedVersion(const CString& program, int version)
{
    if (version == 0)
        return LoadResString(strid::kUnknown);
    // The digits of the version are major, minor and build: 123 gives "1.2.3" and 1025 gives
    // "10.2.5".
    return CString::Formatted(L"%s %i.%i.%i", program, version / 100, version / 10 % 10, version % 10);
}

CString CsvField(const CString& text)
{
    // Only fields with a comma, quote or line break are quoted: a"b becomes "a""b".
    if (text.FindOneOf(L",\"\r\n") < 0)
        return text;
    CString quoted = text;
    quoted.Replace(L"\"", L"\"\"");
    return L"\"" + quoted + L"\"";
}

CString LoadListItem(unsigned id, int n)
{
    ChoiceList items;
    LoadResStringList(id, items);
    // An index outside the list, negative included, gives an empty string rather than failing.
    return n >= 0 && n < items.GetCount() ? items[n] : CString();
}

void ShowReportSection(int section, int position)
{
    CurrentProgress().SetStatus(LoadResItem(strid::kSectionNames, section) + L"\n");
    CurrentProgress().SetPos(position);
}

void ShowMemberProgress(const CString& caseName, int member, int count)
{
    CurrentProgress().SetStatus(
        CString::Formatted(L"%s %s %i/%i", LoadResString(strid::kMemberStressWord), caseName, member, count));
}

int32_t ClampReportLines(int32_t lines)
{
    // Lines below 0 become 0 and above 999999 become 999999; page numbers are kept between 1 and
    // 999999.
    return std::clamp(lines, int32_t{0}, kMaxReportLines);
}

int32_t ClampReportFirstPage(int32_t page)
{
    return std::clamp(page, int32_t{1}, kMaxReportFirstPage);
}

int PaginateTextReport(const CString& outputPath, const CString& bodyPath, const ReportPages& pages)
{
    // Ten or fewer lines per page means no paging: the body is copied unchanged.
    if (pages.linesPerPage <= 10)
        return CopyUnpagedReport(outputPath, bodyPath);
    CString resultsWord, pageWord;
    LoadPageWords(resultsWord, pageWord);
    const CString margin(L' ', 40);
    auto footer = [&](int page) {
        // The footer starts on a new line, indented by 40 spaces, with the page number, the page
        // word and the project name.
        return L"\n" + margin + CString::Formatted(L"%i%s(%s)", page, pageWord, pages.project);
    };
    // j counts the body lines on the current page; a page closes before the line that would be
    // line N + 1.
    const int N = pages.linesPerPage;
    CReportWorkFile paged;
    try {
        CFileException error(CFileException::none, CString());
        CStdioFile in, out;
        if (!in.Open(bodyPath, CFile::modeRead | CFile::typeText, CStdioFile::Encoding::Cp932, &error) ||
            !paged.IsValid() ||
            !out.Open(paged.GetPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText,
                      CStdioFile::Encoding::Cp932, &error)) {
            ShowFileError(error);
            return 0;
        }
        int page = pages.firstPage;
        int j = 0;
        auto blankLines = [&](int count) { WriteRepeated(out, L"\n", count); };
        CString line;
        while (in.ReadString(line)) {
            if (j == N) {
                out.WriteString(footer(page++) + L"\f\n");
                j = 0;
            } else if (j > 0 && !resultsWord.IsEmpty() && line.Find(resultsWord) >= 0 &&
                       !pages.noBreakBeforeResults) {
                // A page that has just begun is not left blank.
                blankLines(N - j);
                out.WriteString(footer(page++) + L"\f\n");
                j = 0;
            }
            out.WriteString(line + L"\n");
            ++j;
        }
        // The last page is padded to N lines and ends with a footer but no form feed.
        blankLines(N - j);
        out.WriteString(footer(page));
        out.Close();
        // The output is replaced only after the paged file is closed; any earlier exception leaves
        // it as it was.
        CFile::ReplaceWithCopy(outputPath, paged.GetPath());
    } catch (const CFileException& e) {
        ShowFileError(e);
        return 0;
    }
    return 1;
}

int PaginateHtmlReport(const CString& outputPath, const CString& bodyPath, const ReportPages& pages)
{
    if (pages.linesPerPage <= 10)
        return CopyUnpagedReport(outputPath, bodyPath);
    CString resultsWord, pageWord;
    LoadPageWords(resultsWord, pageWord);
    const CString project = HtmlEscape(pages.project);
    const int N = pages.linesPerPage;
    const int P = pages.firstPage;

    CReportWorkFile paged;
    CStdioFile in, out;
    if (!in.Open(bodyPath, CFile::modeRead | CFile::typeText, CStdioFile::Encoding::Utf8Bom)) {
        AfxMessageBox(LoadResString(strid::kReportOpenFailed) + L"\n" + bodyPath, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (!paged.IsValid() || !out.Open(paged.GetPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText,
                                      CStdioFile::Encoding::Utf8Bom)) {
        AfxMessageBox(LoadResString(strid::kCreateFailed) + L"\n" + outputPath, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    try {
        int page = P;
        // j is the row position on the current page; 1 means nothing has been written on it yet.
        int j = 1;
        CString header;
        int headerRows = 0;
        auto write = [&](const CString& text) { out.WriteString(text + L"\n"); };
        auto fillers = [&](int count) { WriteRepeated(out, L"<br>\n", count); };
        auto footer = [&]() {
            out.WriteString(CString::Formatted(L"<p class = pages>%i%s(%s)</p>\n", page, pageWord, project));
            ++page;
        };
        auto reopen = [&]() { out.WriteString(L"<table><tbody>" + header + L"\n"); };
        auto closeTable = [&]() { out.WriteString(L"</tbody></table>\n"); };

        CString line;
        bool body = false;
        // The head, up to and including the "<body>" line, is copied unpaged.
        while (!body && in.ReadString(line)) {
            write(line);
            body = line.Find(L"<body>") >= 0;
        }
        while (in.ReadString(line)) {
            const int r = RowsOf(line);
            if (line.Find(L"<th") >= 0) {
                // The last header row and its rows are kept so a table broken across pages can be
                // reopened under it.
                header = line;
                headerRows = r;
            } else if (line.Find(L"<td") >= 0 && j == 1 && page > P) {
                reopen();
                j = headerRows + 1;
            } else if (line.Find(L"</table>") >= 0 && j == 1 && page > P) {
                continue;
            }
            if (line.Find(L"</body>") >= 0) {
                if (j > 1) {
                    // A page holding content is padded, with at least one filler, and footed
                    // before "</body>"; the rest of the file is copied up to "</html>".
                    fillers(std::max(1, N - j));
                    footer();
                }
                write(line);
                while (line.Find(L"</html>") < 0 && in.ReadString(line))
                    write(line);
                break;
            }
            if (!resultsWord.IsEmpty() && line.Find(resultsWord) >= 0 && j > 1 && !pages.noBreakBeforeResults) {
                fillers(N - j);
                footer();
                write(line);
                j = r + 1;
            } else if (j + 4 >= N && line.Find(L"<table>") >= 0) {
                fillers(N - j);
                footer();
                write(line);
                j = r + 1;
            } else if (j + 4 > N && line.Find(L"</table>") >= 0) {
                write(line);
                fillers(N - j - 1);
                footer();
                j = 1;
            } else {
                const int t = j + r;
                // Exact fill closes the table and the page. Overflow closes the table first and
                // puts the line on a new page under the header: with N 50, j 48 and r 3, t + 1 is
                // 52, so 2 fillers, footer, and j becomes headerRows + 4.
                if (t + 1 == N) {
                    write(line);
                    closeTable();
                    footer();
                    j = 1;
                } else if (t + 1 > N) {
                    closeTable();
                    fillers(N - j);
                    footer();
                    reopen();
                    write(line);
                    j = headerRows + r + 1;
                } else {
                    write(line);
                    j = t;
                }
            }
        }
        in.Close();
        out.Close();
        CFile::ReplaceWithCopy(outputPath, paged.GetPath());
    } catch (const CFileException&) {
        AfxMessageBox(LoadResString(strid::kCreateFailed) + L"\n" + outputPath, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}
