// What the report commands of both programs share around the writers: the
// stem of the output file names, the question before an existing file is
// replaced, the opening of a written file, the texts of the calculation
// record, CSV fields, and the cutting of a finished report body into
// numbered pages (text with footers and form feeds, HTML with page
// paragraphs and tables reopened under their header row).
#pragma once

#include "framework/base/String.h"

#include <cstdint>
#include <functional>

// The path without its file name's extension: only a dot in the file name
// itself counts (not one in a folder name, nor the leading dot of a hidden
// file's name). An empty path (a document never saved) gives the documents
// folder and the untitled name.
CString OutputFileStem(const CString& pathName, const CString& untitled);
// The file name of the path (the HTML report's title), or the untitled name.
CString OutputFileTitle(const CString& pathName, const CString& untitled);

// The path to write to: the proposed one, or, when a file is there and the
// user does not want it replaced, one chosen in the save dialog. False when
// the user cancelled.
bool ChooseOutputPath(CString& path, const wchar_t* extension, const wchar_t* filter);
// The desktop's opener of files: it starts the program associated with a
// file's type (package xdg-utils).
inline constexpr const wchar_t* kDesktopOpener = L"xdg-open";
// Opens a file with a program (an editor, a CAD program, the desktop's
// opener), the path as its one argument (a relative name that starts with
// '-', which would read as an option, gets "./" before it). When the program
// cannot be started, message 3976 names the program and the file; false
// then. When it ends in failure (no application for the file), message 3977
// names them with its exit code once it has ended.
bool OpenInEditor(const CString& editor, const CString& path);
// Opens a file with the desktop's opener, as OpenInEditor.
bool OpenWithDesktop(const CString& path);

// A file writer of a report command: non-zero when the file was written (a
// failure has shown its message).
using ReportFileWriter = std::function<int(const CString& path)>;
// The report command: the HTML report under stem + ".html", opened with the
// desktop's opener, or the text report under stem + ".txt", opened in the
// editor; the user is asked before a file is replaced.
void WriteAndOpenReport(const CString& stem, bool html, const ReportFileWriter& writeHtml,
                        const ReportFileWriter& writeText, const CString& editor);
// The stress table command: stem + ".csv", opened in the editor.
void WriteAndOpenStressTable(const CString& stem, const ReportFileWriter& write, const CString& editor);

// The time of the last stress calculation as "%Y/%m/%d %H:%M:%S" in local
// time, or "不明" when none is recorded (0).
CString FormatCalcTime(int64_t time);
// "<program> major.minor.build" of a recorded data version, or "不明" for 0.
CString FormatRecordedVersion(const CString& program, int version);
// A CSV field: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line break; as it is otherwise.
CString CsvField(const CString& text);

// Item n (from 0) of a comma-separated list resource whose items may end in
// line breaks (the texts of the lists); empty when there is no such item.
CString LoadListItem(unsigned id, int n);
// Sets the progress line to item section of "入力データ,節点変位,..." (string
// 2625) and the bar to the position.
void ShowReportSection(int section, int position);

// The page settings of the reports as the options dialog takes them: lines
// per page 0 to 999999 (10 or fewer: no page breaks), first page number 1 to
// 999999. A file may hold any value; the readers bring it into range, so that
// a page count cannot overflow and padding stays bounded.
inline constexpr int32_t kMaxReportLines = 999999;
inline constexpr int32_t kMaxReportFirstPage = 999999;
int32_t ClampReportLines(int32_t lines);
int32_t ClampReportFirstPage(int32_t page);

// How a report body is cut into pages.
struct ReportPages {
    int linesPerPage = 65; // 10 or fewer: the body is copied as it is
    int firstPage = 1;
    bool noBreakBeforeResults = false;
    CString project; // in every page footer, as it stands (HTML: escaped here)
};

// Copies the body to the output path (text report): pages of linesPerPage
// lines, each closed by a footer with the page number and the project name
// and a form feed; the results begin on a new page unless told otherwise.
// The output replaces an existing file only when it is complete. 0 after
// the message.
int PaginateTextReport(const CString& outputPath, const CString& bodyPath, const ReportPages& pages);
// The same for the HTML report: the printed rows of a page are counted, a
// table is closed at the page end and reopened with its last header row,
// and a page paragraph stands at the foot of every page.
int PaginateHtmlReport(const CString& outputPath, const CString& bodyPath, const ReportPages& pages);
