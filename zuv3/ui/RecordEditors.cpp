/*
 * Maps record kinds and grid tables to the dialog functions that edit one record, and plugs those
 * lookups into the document layer. Both lookups are linear scans of constant tables, so a kind or
 * table that is absent yields null. A grid table resolves through its record kind to the editor
 * the graphic view uses; the design-data section table is caught before the scan.
 * InstallRecordDialogs and RemoveRecordDialogs set and clear the callbacks as a pair.
 */
#include "zuv3/ui/RecordEditors.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv3/ui/MembDlg.h"
#include "zuv3/ui/NodeDlg.h"
#include "zuv3/ui/CombDlg.h"
#include "zuv3/ui/LoadDlgs.h"
#include "zuv3/ui/SupportDlgs.h"
#include "framework/ui/WinApp.h"
#include "zuv3/document/RecordDialogs.h"
#include "zuv3/ui/DLenbDlg.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv3/ui/SectDlg.h"
#include "zuv3/ui/SectionDlg.h"

namespace {

// One row of the kind-to-editor table; the first row with a matching kind wins.
struct RecordEditor {
    ModelTable kind;
    CZUV3View::RecordEditFn edit;
};

constexpr RecordEditor kRecordEditors[] = {
    {ModelTable::Node, &EditNode},
    {ModelTable::Memb, &EditMemb},
    {ModelTable::Group, &EditGroup},
    {ModelTable::Sprg, &EditSprg},
    {ModelTable::NDisp, &EditNDisp},
    {ModelTable::Wall, &EditWall},
    {ModelTable::NLoad, &EditNLoad},
    {ModelTable::MLoad, &EditMLoad},
    {ModelTable::TLoad, &EditTLoad},
    {ModelTable::GLoad, &EditGLoad},
    {ModelTable::SLoad, &EditSLoad},
    {ModelTable::Slab, &EditSlab},
    {ModelTable::Comb, &EditComb},
    {ModelTable::Sect, &EditSect},
    {ModelTable::Mate, &EditMate},
    {ModelTable::DLenb, &EditDLenb},
};

// The record kind of each grid table that edits its rows in the record's
// dialog (the design-data section table edits the design text instead).
struct GridTableKind {
    int gridKind;
    ModelTable kind;
};
// The design-data section table is not listed; FindGridRowEditor handles it before the scan.
constexpr GridTableKind kGridTableKinds[] = {
    {CZUV3Doc::kGridNodes, ModelTable::Node},
    {CZUV3Doc::kGridMembers, ModelTable::Memb},
    {CZUV3Doc::kGridMaterials, ModelTable::Mate},
    {CZUV3Doc::kGridSections, ModelTable::Sect},
    {CZUV3Doc::kGridSprings, ModelTable::Sprg},
    {CZUV3Doc::kGridWalls, ModelTable::Wall},
    {CZUV3Doc::kGridGroups, ModelTable::Group},
    {CZUV3Doc::kGridNodalLoads, ModelTable::NLoad},
    {CZUV3Doc::kGridMemberLoads, ModelTable::MLoad},
    {CZUV3Doc::kGridTemperatureLoads, ModelTable::TLoad},
    {CZUV3Doc::kGridForcedDisplacements, ModelTable::NDisp},
    {CZUV3Doc::kGridFloorLoads, ModelTable::SLoad},
    {CZUV3Doc::kGridFloorFramings, ModelTable::Slab},
    {CZUV3Doc::kGridRigidFloorLoads, ModelTable::GLoad},
    {CZUV3Doc::kGridOutputLoads, ModelTable::Comb},
    {CZUV3Doc::kGridLateralBracing, ModelTable::DLenb},
};

} // namespace

CZUV3View::RecordEditFn FindRecordEditor(ModelTable kind)
{
    for (const RecordEditor& e : kRecordEditors)
        if (e.kind == kind)
            return e.edit;
    return nullptr;
}

CZUV3View::RecordEditFn FindGridRowEditor(int gridKind)
{
    // Checked before the table scan because this grid edits a section's design text, not the
    // section record that the sections grid edits.
    if (gridKind == CZUV3Doc::kGridSectionDesign)
        return &EditSectDesignText;
    for (const GridTableKind& t : kGridTableKinds)
        if (t.gridKind == gridKind)
            return FindRecordEditor(t.kind);
    return nullptr;
}

void InstallRecordDialogs()
{
    RecordDialogs dialogs;
    dialogs.editRow = [](CZUV3Doc& doc, int gridKind, int row) {
        const CZUV3View::RecordEditFn edit = FindGridRowEditor(gridKind);
        // Three results: -1 when the table has no row editor, otherwise 1 on OK and 0 on Cancel.
        // The dialog is parented to the main window.
        return edit ? (edit(doc, row, AfxGetMainWnd()) ? 1 : 0) : -1;
    };
    dialogs.hasRowEditor = [](int gridKind) { return FindGridRowEditor(gridKind) != nullptr; };
    // New materials and sections chosen from the grids are added through the caller's edit, so
    // they belong to the same undo step as the caller's change.
    dialogs.addMate = [](CZUV3Doc& doc, DocumentEdit& edit) { return AddNewMate(doc, edit, AfxGetMainWnd()); };
    dialogs.addSect = [](CZUV3Doc& doc, DocumentEdit& edit) { return AddNewSect(doc, edit, AfxGetMainWnd()); };
    SetRecordDialogs(std::move(dialogs));
}

// An empty RecordDialogs replaces every callback installed above.
void RemoveRecordDialogs() { SetRecordDialogs(RecordDialogs()); }
