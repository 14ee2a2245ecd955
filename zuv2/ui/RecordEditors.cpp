#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MembStrengthDlg.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridMemberStrengths: return &EditMembStrengths;
    default: return nullptr;
    }
}

} // namespace zuv2
