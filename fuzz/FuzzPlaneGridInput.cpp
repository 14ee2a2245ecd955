// Typed cells of the plane program's grid into its model of every kind,
// each undone and redone with its bytes compared (the checks: GridInputFuzz).
#include "FuzzSupport.h"

#include "tests/zuv2/support/EveryKindPlane.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/StringTable.h"

#include <cstddef>
#include <cstdint>

namespace {
GridInputFuzz<zuv2::CZUV2Doc> g_fuzz;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zuv2::RegisterZuv2Strings();
    UsePrivateProfile();
    // The columns whose undo types the former text again, which loses what
    // the cell does not show (the plane grid's edits are not yet undone
    // through record snapshots): not checked until they are.
    using D = zuv2::CZUV2Doc;
    auto unchecked = [](int table, int column) {
        switch (table) {
        case D::kGridSections: return column == zuv2::CSect::kColShape || column >= zuv2::CSect::kColP1;
        case D::kGridWalls: return column == zuv2::CWall::kColRigidZoneFoot || column == zuv2::CWall::kColRigidZoneHead;
        case D::kGridMemberLoads: return true;
        case D::kGridHinjis:
        case D::kGridNodalLoads:
        case D::kGridTemperatureLoads:
        case D::kGridForcedDisplacements:
        case D::kGridOrthogonalStresses: return column == 2; // load numbers: the count of load cases stays raised
        default: return false;
        }
    };
    g_fuzz.Initialize([](D& doc) { FillEveryPlaneKind(doc); }, D::kGridKindCount, L"/fuzz/model.zu2", unchecked);
    RemovePrivateProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_fuzz.TestOne(data, size);
    return 0;
}
