#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MembDlg.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridMembers: return &EditMemb;
    default: return nullptr;
    }
}

} // namespace zuv2
