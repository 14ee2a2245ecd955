#include "zuv_common/text/GridHeaders.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <vector>

namespace {

int CountOf(const CString& text, const wchar_t* part)
{
    int count = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++count;
    return count;
}

GridHeaderLoad Fault(const CString& path, int line, unsigned reason, int slots)
{
    GridHeaderLoad load;
    load.result = GridHeaderLoad::Faulty;
    CString why = LoadResString(reason);
    if (reason == strid::kMsgHeaderTooFew)
        why = CString::Formatted(why, slots);
    load.message = CString::Formatted(LoadResString(strid::kMsgHeaderFileLine), path, line, why);
    return load;
}

// A title line with the label of its unit in place of its "%s".
CString WithUnitLabel(const CString& line, int unit)
{
    if (unit < 0)
        return line;
    const int at = line.Find(L"%s");
    return line.Left(at) + UnitSystem::Label(unit) + line.Mid(at + 2);
}

} // namespace

int GridHeaderLayout::SlotCount() const
{
    int slots = 0;
    for (int count : columnCounts)
        slots += count;
    return slots;
}

int GridHeaderLayout::FirstSlot(int kind) const
{
    int slot = 0;
    for (int k = 0; k < kind && k < static_cast<int>(columnCounts.size()); ++k)
        slot += columnCounts[static_cast<size_t>(k)];
    return slot;
}

int GridHeaderLayout::Slot(int kind, int column) const
{
    if (kind < 0 || kind >= static_cast<int>(columnCounts.size()) || column < 0 ||
        column >= columnCounts[static_cast<size_t>(kind)])
        return -1;
    return FirstSlot(kind) + column;
}

int GridHeaderLayout::SlotUnit(int slot) const
{
    for (const GridUnitRun& run : unitRuns)
        if (slot >= run.first && slot <= run.last)
            return run.quantity;
    return -1;
}

CString GridHeaderLayout::Path() const { return GetProgramFolder() + fileName; }

GridHeaderLoad ReadGridHeaderLines(const GridHeaderLayout& layout, std::vector<CString>& lines, const CString& path)
{
    const int slots = layout.SlotCount();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText, CStdioFile::Encoding::Cp932)) {
        GridHeaderLoad load;
        load.result = GridHeaderLoad::Missing;
        load.message = path + L"\n" + LoadResString(strid::kMsgMissingFiles);
        return load;
    }
    std::vector<CString> read(static_cast<size_t>(slots));
    int slot = 0;
    int lineNumber = 0;
    try {
        CString line;
        while (slot < slots && file.ReadString(line)) {
            ++lineNumber;
            if (line.Find(L"//") >= 0)
                continue;
            line.Replace(L"\\n", L"\n");
            const int unit = layout.SlotUnit(slot);
            if (unit >= 0 && CountOf(line, L"%s") != 1)
                return Fault(path, lineNumber, strid::kMsgHeaderUnitSlot, slots);
            if (WithUnitLabel(line, unit).GetLength() > kGridTitleLength)
                return Fault(path, lineNumber, strid::kMsgHeaderTooLong, slots);
            read[static_cast<size_t>(slot++)] = line;
        }
    } catch (const CException&) {
        return Fault(path, lineNumber + 1, strid::kMsgHeaderUnreadable, slots);
    }
    if (slot < slots)
        return Fault(path, lineNumber + 1, strid::kMsgHeaderTooFew, slots);
    lines = std::move(read);
    return {};
}

void FillGridTitles(const GridHeaderLayout& layout, const std::vector<CString>& lines, std::span<CString> titles)
{
    const size_t n = std::min(lines.size(), titles.size());
    for (size_t slot = 0; slot < n; ++slot)
        titles[slot] = WithUnitLabel(lines[slot], layout.SlotUnit(static_cast<int>(slot)));
}

GridHeaderLoad ReadGridHeaderFile(const GridHeaderLayout& layout, std::span<CString> titles, const CString& path)
{
    std::vector<CString> lines;
    GridHeaderLoad load = ReadGridHeaderLines(layout, lines, path);
    if (load.ok())
        FillGridTitles(layout, lines, titles);
    return load;
}
