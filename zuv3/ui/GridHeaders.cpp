/*
 * Holds this program's header layout: the file name, the column counts of the 22 tables and the
 * slot runs whose titles show a unit. Slot and title lookups go through this layout, and the
 * shared loader does the reading.
 */
#include "zuv3/ui/GridHeaders.h"

#include "zuv_common/units/UnitSystem.h"

namespace {

// The titles that show a unit: first slot, last slot, quantity.
constexpr GridUnitRun kUnitRuns[] = {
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

// The runs are inclusive and hold 51 slots in all; {33, 36} covers four. The column counts add up
// to kGridHeaderSlots (298).
constexpr GridHeaderLayout kLayout{L"GridHeader3.txt", kGridColumnCounts, kUnitRuns};

} // namespace

const GridHeaderLayout& Zuv3GridHeaderLayout() { return kLayout; }

int GridFirstSlot(int kind) { return kLayout.FirstSlot(kind); }

int GridSlotUnit(int slot) { return kLayout.SlotUnit(slot); }

CString GridHeaderTable::Title(int kind, int column) const
{
    const int slot = kLayout.Slot(kind, column);
    // A column outside its table gives a negative slot and so an empty title, with no index into
    // titles.
    return slot < 0 ? CString() : titles[static_cast<size_t>(slot)];
}

CString GridHeaderPath() { return kLayout.Path(); }

GridHeaderLoad LoadGridHeaders(GridHeaderTable& table, const CString& path)
{
    // The table's titles go to the loader directly, and the loader replaces them only when the
    // whole file reads.
    return ReadGridHeaderFile(kLayout, table.titles, path);
}
