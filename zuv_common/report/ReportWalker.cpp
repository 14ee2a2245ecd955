#include "zuv_common/report/ReportWalker.h"

#include <algorithm>

ReportLines CopyLines(int first, int last, std::initializer_list<ReportLine> filled)
{
    ReportLines lines;
    for (int n = first; n <= last; ++n) {
        const auto fill = std::find_if(filled.begin(), filled.end(), [n](const ReportLine& l) { return l.line == n; });
        lines.push_back(fill != filled.end() ? *fill : ReportLine::Copy(n));
    }
    return lines;
}

ReportBlockLines HtmlTableBlock(int first, std::initializer_list<ReportLine> filled, int separatorColumns)
{
    ReportBlockLines b{CopyLines(first, first + 1, filled), {ReportLine::Copy(first + 3)}, {}, {}};
    if (separatorColumns > 0)
        b.between = {ReportLine::Text(
            CString::Formatted(L"<tr><td class = line colspan=\"%i\">&nbsp;</td></tr>\n", separatorColumns))};
    return b;
}

void CReportWalker::Write(const ReportLine& line)
{
    switch (line.kind) {
    case ReportLine::Kind::Copy:
        m_out.WriteString(Line(line.line) + L"\n");
        break;
    case ReportLine::Kind::Fill:
        m_out.WriteString(CReportTemplate::Fill(Line(line.line), line.values) + L"\n");
        break;
    case ReportLine::Kind::Version:
        m_out.WriteString(m_tpl.FillVersion(Line(line.line), line.version) + L"\n");
        break;
    case ReportLine::Kind::Text:
        m_out.WriteString(line.text);
        break;
    case ReportLine::Kind::Empty:
        m_out.WriteString(L"\n");
        break;
    }
}

void CReportWalker::Write(const ReportLines& lines)
{
    for (const ReportLine& line : lines)
        Write(line);
}

void CReportWalker::Block(const ReportBlockLines& lines, const std::function<void()>& rows)
{
    Write(lines.before);
    rows();
    Write(lines.after);
}

bool CReportWalker::CaseBlock(const ReportBlockLines& lines, int count, const std::function<bool(int)>& takes,
                              const std::function<bool(int)>& rows)
{
    Write(lines.before);
    bool written = false;
    for (int i = 0; i < count; ++i) {
        if (!takes(i))
            continue;
        if (written)
            Write(lines.between);
        if (!rows(i))
            return false;
        Write(lines.afterCase);
        written = true;
    }
    Write(lines.after);
    return true;
}
