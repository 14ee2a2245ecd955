/*
 * Forwards the section edits to the shared section dialog templates, bound to CSect and the
 * section grid. No logic of its own lives here.
 */
#include "zuv3/ui/SectDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/model/Sect.h"

bool EditSectValues(CZUV3Doc& doc, CSect& sect, const std::function<DocumentEdit&()>& editAfterOK, CWnd* parent)
{
    return zuvui::EditSectValues(doc, sect, editAfterOK, parent);
}

BOOL EditSect(CZUV3Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditSectRecord<CSect>(doc, index, CZUV3Doc::kGridSections, parent);
}

int AddNewSect(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    return zuvui::AddSectThroughDialog<CSect>(doc, edit, parent);
}
