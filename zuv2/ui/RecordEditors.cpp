#include "zuv2/ui/RecordEditors.h"

#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MateDlg.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SectionDlg.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/SupportDlgs.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    case CZUV2Doc::kGridMaterials: return &EditMate;
    case CZUV2Doc::kGridSections: return &EditSect;
    case CZUV2Doc::kGridSectionDesign: return &EditSectDesignText;
    case CZUV2Doc::kGridNodes: return &EditNode;
    case CZUV2Doc::kGridSprings: return &EditSprg;
    case CZUV2Doc::kGridWalls: return &EditWall;
    default: return nullptr;
    }
}

void InstallRecordDialogs()
{
    RecordDialogs dialogs;
    dialogs.editRow = [](CZUV2Doc& doc, int gridKind, int row) {
        const RecordEditFn edit = FindGridRowEditor(gridKind);
        return edit ? (edit(doc, row, AfxGetMainWnd()) ? 1 : 0) : -1;
    };
    dialogs.hasRowEditor = [](int gridKind) { return FindGridRowEditor(gridKind) != nullptr; };
    // The new material and section of "0:新規" come with their dialogs.
    dialogs.addMate = [](CZUV2Doc& doc, DocumentEdit& edit) { return AddNewMate(doc, edit, AfxGetMainWnd()); };
    dialogs.addSect = [](CZUV2Doc& doc, DocumentEdit& edit) { return AddNewSect(doc, edit, AfxGetMainWnd()); };
    SetRecordDialogs(std::move(dialogs));
}

void RemoveRecordDialogs() { SetRecordDialogs(RecordDialogs()); }

} // namespace zuv2
