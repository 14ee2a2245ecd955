// Made-up grid header files for the tests of both programs' column titles.
#pragma once

#include "framework/base/File.h"
#include "zuv_common/text/GridHeaders.h"

#include <vector>

// Every title of a layout: "T<n>", the slots that show a unit "T<n>(%s)".
inline std::vector<CString> GridHeaderTitles(const GridHeaderLayout& layout)
{
    std::vector<CString> titles;
    for (int i = 0; i < layout.SlotCount(); ++i)
        titles.push_back(layout.SlotUnit(i) >= 0 ? CString::Formatted(L"T%i(%%s)", i) : CString::Formatted(L"T%i", i));
    return titles;
}

// Writes the lines as a text file (CP932, as the program reads it); its path.
inline CString WriteGridHeaderLines(const CString& path, const std::vector<CString>& lines)
{
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    for (const CString& line : lines)
        file.WriteString(line + L"\n");
    file.Close();
    return path;
}
