// CReportWalker: writes the blocks of a report from a template, for any
// report format and program. A report is a sequence of blocks; each takes
// some lines of its template (written before its rows and after them) and
// writes rows of records, or rows of each output load case it takes. The
// program walks its blocks once for every format (their order, whether a
// block is written, which cases it takes, the rows); each format gives the
// lines of every block in its template (ReportBlockLines), including what
// ends a block and what stands between the rows of two cases.
#pragma once

#include "framework/base/File.h"
#include "framework/base/String.h"
#include "zuv_common/report/ReportTemplate.h"

#include <functional>
#include <vector>

// One line a block writes: a template line copied or filled, the version
// line filled with a recorded data version, a text of the format's own, or
// an empty line.
struct ReportLine {
    enum class Kind { Copy, Fill, Version, Text, Empty };
    Kind kind = Kind::Empty;
    int line = 0; // template line from 1, counted from the walker's first line
    std::vector<TemplateValue> values;
    int version = 0;
    CString text;

    static ReportLine Copy(int line) { return {Kind::Copy, line, {}, 0, {}}; }
    static ReportLine Fill(int line, std::vector<TemplateValue> values)
    {
        return {Kind::Fill, line, std::move(values), 0, {}};
    }
    static ReportLine Version(int line, int version) { return {Kind::Version, line, {}, version, {}}; }
    static ReportLine Text(const CString& text) { return {Kind::Text, 0, {}, 0, text}; }
    static ReportLine Empty() { return {}; }
};

using ReportLines = std::vector<ReportLine>;

// The lines of a block in one template. A block of cases writes between
// before the rows of every case but the first, and afterCase after the rows
// of each.
struct ReportBlockLines {
    ReportLines before;
    ReportLines after;
    ReportLines between;
    ReportLines afterCase;
};

// Template lines first to last as they stand, but for the lines of filled
// (ReportLine::Fill), each of which stands in place of its line with the
// values of its own.
ReportLines CopyLines(int first, int last, std::initializer_list<ReportLine> filled = {});

// A table block of an HTML template: its first two lines (the heading with
// the table's opening and the header row; the lines of filled as in
// CopyLines) before the rows, its fourth line (the closing) after them, its
// third line never written; between the rows of two cases a separator row
// spanning the columns (0: none).
ReportBlockLines HtmlTableBlock(int first, std::initializer_list<ReportLine> filled = {}, int separatorColumns = 0);

class CReportWalker {
public:
    // Writes into the file the lines of the template counted from the line
    // at index first (line 1 is the template line at index first).
    CReportWalker(const CReportTemplate& tpl, int first, CStdioFile& out) : m_tpl(tpl), m_first(first), m_out(out) {}

    CStdioFile& File() { return m_out; }
    // Template line n (from 1 in the walker's count).
    CString Line(int n) const { return m_tpl.GetLine(m_first + n - 1); }

    void Write(const ReportLine& line);
    void Write(const ReportLines& lines);
    // A block of rows: the lines before, the rows, the lines after.
    void Block(const ReportBlockLines& lines, const std::function<void()>& rows);
    // A block of cases: the lines before, then for every case 0 .. count - 1
    // that takes(case) holds for its rows (rows(case) false: the user
    // cancelled; the block ends there and so does the report), the lines
    // after. False when cancelled.
    bool CaseBlock(const ReportBlockLines& lines, int count, const std::function<bool(int)>& takes,
                   const std::function<bool(int)>& rows);

private:
    const CReportTemplate& m_tpl;
    const int m_first;
    CStdioFile& m_out;
};
