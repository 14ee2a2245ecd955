// The unit lines of a text report's template, seen in the written report: a
// copy of the installed template whose unit lines are replaced by markers
// ("U97 (%s) (%s) (%s)": the line's number and one text placeholder for
// each label the line takes), and the labels the report filled into each
// marker it wrote. The labels a line shows are then those the program gave
// that line, whatever the wording of the installed template.
#pragma once

#include "framework/base/String.h"
#include "tests/support/ReportFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

// A template line (from 1) and the unit labels it takes.
struct UnitLine {
    int line;
    std::vector<CString> labels;
};

// Writes the installed template (CP932) to the path with the unit lines
// marked.
inline void WriteMarkedTemplate(const CString& installed, const std::string& path, const std::vector<UnitLine>& units)
{
    std::vector<CString> lines = SplitLines(ReadCp932File(installed));
    for (const UnitLine& u : units) {
        if (u.line > static_cast<int>(lines.size()))
            lines.resize(static_cast<size_t>(u.line));
        CString marker = CString::Formatted(L"U%i", u.line);
        for (size_t k = 0; k < u.labels.size(); ++k)
            marker += L" (%s)";
        lines[static_cast<size_t>(u.line - 1)] = marker;
    }
    CString text;
    for (const CString& l : lines)
        text += l + L"\n";
    std::ofstream(path, std::ios::binary) << text.ToCp932();
}

// The labels of every marker line of a report, by template line.
inline std::map<int, std::vector<CString>> MarkedUnits(const std::vector<CString>& report)
{
    std::map<int, std::vector<CString>> found;
    for (const CString& l : report) {
        const std::wstring& s = l.str();
        size_t k = 1;
        while (k < s.size() && s[k] >= L'0' && s[k] <= L'9')
            ++k;
        if (s.empty() || s[0] != L'U' || k == 1 || (k < s.size() && s[k] != L' '))
            continue;
        std::vector<CString>& labels = found[std::stoi(s.substr(1, k - 1))];
        labels.clear();
        for (size_t open = s.find(L'(', k); open != std::wstring::npos; open = s.find(L'(', open + 1)) {
            const size_t close = s.find(L')', open);
            if (close == std::wstring::npos)
                break;
            labels.emplace_back(s.substr(open + 1, close - open - 1));
        }
    }
    return found;
}

// Each line of the table was written and shows its labels.
inline void ExpectMarkedUnits(const std::vector<UnitLine>& units, const std::map<int, std::vector<CString>>& shown)
{
    for (const UnitLine& u : units) {
        const auto it = shown.find(u.line);
        if (it == shown.end())
            ADD_FAILURE() << "line " << u.line << " not written";
        else
            EXPECT_EQ(it->second, u.labels) << "line " << u.line;
    }
}
