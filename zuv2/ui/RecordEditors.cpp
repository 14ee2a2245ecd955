#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MateDlg.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SectionDlg.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridMaterials: return &EditMate;
    case CZUV2Doc::kGridSections: return &EditSect;
    case CZUV2Doc::kGridSectionDesign: return &EditSectDesignText;
    default: return nullptr;
    }
}

} // namespace zuv2
