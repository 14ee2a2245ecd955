#include "zuv3/ui/GridHeaders.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/FrameIds.h"

#include <vector>

namespace {

// The titles that show a unit: first slot, last slot, quantity.
struct UnitRun {
    int first, last, quantity;
};
constexpr UnitRun kUnitRuns[] = {
    {19, 19, UnitSystem::Force},   {22, 22, UnitSystem::Force},          // nodes
    {33, 36, UnitSystem::Moment},  {38, 38, UnitSystem::ForcePerLength}, // members
    {51, 53, UnitSystem::Force},                                         // materials
    {75, 77, UnitSystem::Force},   {78, 80, UnitSystem::Moment},         // nodal springs
    {93, 93, UnitSystem::Force},                                         // walls
    {125, 127, UnitSystem::Force}, {128, 130, UnitSystem::Moment},       // nodal loads
    {171, 172, UnitSystem::Force},                                       // floor loads
    {195, 198, UnitSystem::ForcePerLength},                              // floor framing loads
    {210, 211, UnitSystem::Force},                                       // rigid-floor loads
    {250, 252, UnitSystem::Force}, {253, 255, UnitSystem::Moment},       // member end forces
    {256, 258, UnitSystem::Force}, {259, 263, UnitSystem::Moment},
    {267, 269, UnitSystem::Force}, {270, 272, UnitSystem::Moment},       // support reactions
};

int CountOf(const CString& text, const wchar_t* part)
{
    int count = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++count;
    return count;
}

GridHeaderLoad Fault(const CString& path, int line, unsigned reason)
{
    GridHeaderLoad load;
    load.result = GridHeaderLoad::Faulty;
    CString why = LoadResString(reason);
    if (reason == strid::kMsgTooFew)
        why = CString::Formatted(why, kGridHeaderSlots);
    load.message = CString::Formatted(LoadResString(strid::kMsgFileLine), path, line, why);
    return load;
}

} // namespace

int GridFirstSlot(int kind)
{
    int slot = 0;
    for (int k = 0; k < kind && k < kGridTableCount; ++k)
        slot += kGridColumnCounts[k];
    return slot;
}

int GridSlotUnit(int slot)
{
    for (const UnitRun& run : kUnitRuns)
        if (slot >= run.first && slot <= run.last)
            return run.quantity;
    return -1;
}

CString GridHeaderTable::Title(int kind, int column) const
{
    if (kind < 0 || kind >= kGridTableCount || column < 0 || column >= kGridColumnCounts[kind])
        return CString();
    return titles[static_cast<size_t>(GridFirstSlot(kind) + column)];
}

CString GridHeaderPath() { return GetProgramFolder() + L"GridHeader3.txt"; }

GridHeaderLoad LoadGridHeaders(GridHeaderTable& table, const CString& path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText, CStdioFile::Encoding::Cp932)) {
        GridHeaderLoad load;
        load.result = GridHeaderLoad::Missing;
        return load;
    }
    GridHeaderTable read;
    int slot = 0;
    int lineNumber = 0;
    try {
        CString line;
        while (slot < kGridHeaderSlots && file.ReadString(line)) {
            ++lineNumber;
            if (line.Find(L"//") >= 0)
                continue;
            line.Replace(L"\\n", L"\n");
            const int unit = GridSlotUnit(slot);
            if (unit >= 0) {
                if (CountOf(line, L"%s") != 1)
                    return Fault(path, lineNumber, strid::kMsgUnitSlot);
                const int at = line.Find(L"%s");
                line = line.Left(at) + UnitSystem::Label(unit) + line.Mid(at + 2);
            }
            if (line.GetLength() > kGridTitleLength)
                return Fault(path, lineNumber, strid::kMsgTooLong);
            read.titles[static_cast<size_t>(slot++)] = line;
        }
    } catch (const CException&) {
        return Fault(path, lineNumber + 1, strid::kMsgUnreadable);
    }
    if (slot < kGridHeaderSlots)
        return Fault(path, lineNumber + 1, strid::kMsgTooFew);
    table = std::move(read);
    return {};
}
