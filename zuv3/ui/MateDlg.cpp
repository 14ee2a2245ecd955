/*
 * Thin forwards from the three-dimensional document's material edits to the shared zuvui helpers;
 * each passes its arguments on unchanged and returns the helper's result. EditMate also passes the
 * material grid kind, which is how the material table becomes the current table.
 */
#include "zuv3/ui/MateDlg.h"

#include "zuv3/document/DocumentEdit.h"

BOOL EditMate(CZUV3Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditMateRecord(doc, index, CZUV3Doc::kGridMaterials, parent);
}

bool EditNewMate(CZUV3Doc& doc, CMate& mate, CWnd* parent) { return zuvui::EditMateValues(doc, mate, parent); }

int AddNewMate(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    return zuvui::AddMateThroughDialog(doc, edit, parent);
}

std::vector<CString> MaterialChoices(CZUV3Doc& doc) { return zuvui::MaterialChoiceItems(doc); }

int MaterialChoiceOf(CZUV3Doc& doc, int material) { return zuvui::MaterialItemOf(doc, material); }

int ChosenMaterial(CZUV3Doc& doc, DocumentEdit& edit, int choice, int held, CWnd* parent)
{
    return zuvui::ChosenMaterialItem(doc, edit, choice, held, parent);
}
