/*
 * Forwards the plane program's material and section edits to the shared zuv_ui functions, binding
 * the material table's grid kind and the plane section type CSect.
 */
#include "zuv2/ui/MateDlg.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Sect.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"

namespace zuv2 {

BOOL EditMate(CZUV2Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditMateRecord(doc, index, CZUV2Doc::kGridMaterials, parent);
}

int AddNewMate(CZUV2Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    return zuvui::AddMateThroughDialog(doc, edit, parent);
}

int AddNewSect(CZUV2Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    return zuvui::AddSectThroughDialog<CSect>(doc, edit, parent);
}

} // namespace zuv2
