#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/LoadDlgs.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridNodalLoads: return &EditNLoad;
    case CZUV2Doc::kGridMemberLoads: return &EditMLoad;
    case CZUV2Doc::kGridTemperatureLoads: return &EditTLoad;
    case CZUV2Doc::kGridForcedDisplacements: return &EditNDisp;
    default: return nullptr;
    }
}

} // namespace zuv2
