#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/SupportDlgs.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridNodes: return &EditNode;
    case CZUV2Doc::kGridSprings: return &EditSprg;
    case CZUV2Doc::kGridWalls: return &EditWall;
    default: return nullptr;
    }
}

} // namespace zuv2
