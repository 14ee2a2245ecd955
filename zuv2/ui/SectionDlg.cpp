/*
 * Binds the shared design-section record edit to the plane program's CSect records and its
 * section-design grid kind.
 */
#include "zuv2/ui/SectionDlg.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Sect.h"
#include "zuv_ui/SectionDlg.h"

namespace zuv2 {

BOOL EditSectDesignText(CZUV2Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditSectDesignRecord<CSect>(doc, index, CZUV2Doc::kGridSectionDesign, parent);
}

} // namespace zuv2
