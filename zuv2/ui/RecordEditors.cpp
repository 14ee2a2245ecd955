/*
 * Maps each grid table kind to its dialog editor and gives the document layer the callbacks that
 * open those dialogs. FindGridRowEditor holds the single table of editors. InstallRecordDialogs
 * wraps it in an editRow callback and a hasRowEditor query, adds the new-material and new-section
 * dialogs, and passes the set to SetRecordDialogs. RemoveRecordDialogs replaces that set with a
 * default-constructed one.
 */
#include "zuv2/ui/RecordEditors.h"

#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MembDlg.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/CombDlg.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/DStrsDlg.h"
#include "zuv2/ui/MateDlg.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SectionDlg.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/SupportDlgs.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridMembers: return &EditMemb;
    case CZUV2Doc::kGridNodalLoads: return &EditNLoad;
    case CZUV2Doc::kGridMemberLoads: return &EditMLoad;
    case CZUV2Doc::kGridTemperatureLoads: return &EditTLoad;
    case CZUV2Doc::kGridForcedDisplacements: return &EditNDisp;
    case CZUV2Doc::kGridMaterials: return &EditMate;
    case CZUV2Doc::kGridSections: return &EditSect;
    case CZUV2Doc::kGridSectionDesign: return &EditSectDesignText;
    case CZUV2Doc::kGridNodes: return &EditNode;
    case CZUV2Doc::kGridSprings: return &EditSprg;
    case CZUV2Doc::kGridWalls: return &EditWall;
    case CZUV2Doc::kGridMemberStrengths: return &EditMembStrengths;
    case CZUV2Doc::kGridGroups: return &EditGroup;
    case CZUV2Doc::kGridOutputLoads: return &EditComb;
    case CZUV2Doc::kGridLateralBracing: return &EditDLenb;
    case CZUV2Doc::kGridOrthogonalStresses: return &EditDStrs;
    // Unknown kinds and tables without a dialog yield null, which both callbacks treat as having
    // no editor.
    default: return nullptr;
    }
}

void InstallRecordDialogs()
{
    RecordDialogs dialogs;
    dialogs.editRow = [](CZUV2Doc& doc, int gridKind, int row) {
        const RecordEditFn edit = FindGridRowEditor(gridKind);
        // Returns -1 without an editor, 1 when the editor returned TRUE and 0 otherwise, with the
        // main window as the dialog's parent.
        return edit ? (edit(doc, row, AfxGetMainWnd()) ? 1 : 0) : -1;
    };
    dialogs.hasRowEditor = [](int gridKind) { return FindGridRowEditor(gridKind) != nullptr; };
    // The new material and section of "0:新規" come with their dialogs.
    dialogs.addMate = [](CZUV2Doc& doc, DocumentEdit& edit) { return AddNewMate(doc, edit, AfxGetMainWnd()); };
    dialogs.addSect = [](CZUV2Doc& doc, DocumentEdit& edit) { return AddNewSect(doc, edit, AfxGetMainWnd()); };
    SetRecordDialogs(std::move(dialogs));
}

// Installs a default-constructed RecordDialogs in place of the installed callbacks.
void RemoveRecordDialogs() { SetRecordDialogs(RecordDialogs()); }

} // namespace zuv2
