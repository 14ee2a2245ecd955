/*
 * Routes the graphic view's edit commands to dialogs. Labels go to the shared document label
 * editor one at a time, and a picked element goes to the row editor registered for its table.
 * InstallPlaneElementEditors sets the two hooks on CZUV2View, and RemovePlaneElementEditors clears
 * them with null.
 */
#include "zuv2/ui/LabelDlg.h"

#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Wall.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_ui/LabelDlg.h"
#include "zuv_view/LabelCommands.h"

namespace zuv2 {

namespace {

// The index of the first selected record of the table, -1 for none.
template <class T>
int FirstSelectedRecord(CZUV2Doc& doc)
{
    int found = -1;
    doc.ForEachRecord<T>([&](const T& record, int i) {
        // The found < 0 test keeps the first hit, so with records 2 and 5 selected the result is
        // 2; -1 stays when none is selected.
        if (found < 0 && record.IsSelected())
            found = i;
    });
    return found;
}

// The first selected record of the table in its row editor.
template <class T>
BOOL EditFirstSelected(CZUV2Doc& doc, int gridKind, CWnd* parent)
{
    const RecordEditFn edit = FindGridRowEditor(gridKind);
    // A table with no row editor gives FALSE without showing a dialog.
    return edit ? edit(doc, FirstSelectedRecord<T>(doc), parent) : FALSE;
}

} // namespace

BOOL EditLabel(CZUV2Doc& doc, int index, CWnd* parent) { return EditDocumentLabel(doc, index, parent); }

BOOL EditSelectedLabels(CZUV2Doc& doc, CWnd* parent)
{
    BOOL changed = FALSE;
    // Every selected label is offered even after one was changed, and the results are combined
    // into one flag.
    for (int i : label_commands::SelectedLabels(doc))
        if (EditLabel(doc, i, parent))
            changed = TRUE;
    return changed;
}

BOOL EditPickedElement(CZUV2Doc& doc, CWnd* parent)
{
    // Node comes before member, and member before wall; the first table with a selection decides,
    // even when its editor is cancelled.
    if (FirstSelectedRecord<CNode>(doc) >= 0)
        return EditFirstSelected<CNode>(doc, CZUV2Doc::kGridNodes, parent);
    if (FirstSelectedRecord<CMemb>(doc) >= 0)
        return EditFirstSelected<CMemb>(doc, CZUV2Doc::kGridMembers, parent);
    if (FirstSelectedRecord<CWall>(doc) >= 0)
        return EditFirstSelected<CWall>(doc, CZUV2Doc::kGridWalls, parent);
    for (int i : label_commands::SelectedLabels(doc))
        if (EditLabel(doc, i, parent))
            return TRUE;
    return FALSE;
}

void InstallPlaneElementEditors()
{
    CZUV2View::SetElementEditor(&EditPickedElement);
    CZUV2View::SetLabelsEditor(&EditSelectedLabels);
}

void RemovePlaneElementEditors()
{
    CZUV2View::SetElementEditor(nullptr);
    CZUV2View::SetLabelsEditor(nullptr);
}

} // namespace zuv2
