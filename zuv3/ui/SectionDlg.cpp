/*
 * Forwards the design-text edit to the shared template for CSect and the design-data section grid.
 */
#include "zuv3/ui/SectionDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Sect.h"

BOOL EditSectDesignText(CZUV3Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditSectDesignRecord<CSect>(doc, index, CZUV3Doc::kGridSectionDesign, parent);
}
