// The grid services that open a record's dialog: the row edit and the
// "0:新規" choice of the member, section and wall tables.
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/GridIds.h"
#include "zuv_common/records/SharedStringIds.h"

namespace {
RecordDialogs g_dialogs;
} // namespace

void SetRecordDialogs(RecordDialogs dialogs) { g_dialogs = std::move(dialogs); }
const RecordDialogs& GetRecordDialogs() { return g_dialogs; }

namespace {
// The tables whose rows are refused a dialog edit with a message.
bool RefusesRowDialog(int kind)
{
    switch (kind) {
    case CZUV3Doc::kGridHinjis:
    case CZUV3Doc::kGridDisplacements:
    case CZUV3Doc::kGridStresses:
    case CZUV3Doc::kGridReactions:
    case CZUV3Doc::kGridMemberDesign: return true;
    default: return false;
    }
}
} // namespace

bool CZUV3Doc::CanEditGridRow() const
{
    const int kind = m_GridKind;
    if (kind < 0 || kind >= kGridNone)
        return false;
    return RefusesRowDialog(kind) || (g_dialogs.hasRowEditor && g_dialogs.hasRowEditor(kind));
}

bool CZUV3Doc::EditGridRow(int row)
{
    const int kind = m_GridKind;
    if (row < 0 || kind < 0 || kind >= kGridNone)
        return false;
    if (RefusesRowDialog(kind)) {
        AfxMessageBox(strid::kGridNoDialogEdit, MB_OK);
        return false;
    }
    if (row >= GetGridRowCount(kind) || !g_dialogs.editRow)
        return false;
    const int answer = g_dialogs.editRow(*this, kind, row);
    // The section combo follows the names whatever the answer.
    if (kind == kGridSections)
        FillSectionCombo(0);
    if (answer <= 0)
        return false;
    UpdateAllViews();
    return true;
}

std::optional<CellChange> CZUV3Doc::AddFromNewChoice(DocumentEdit& edit, int row, int column, const CString& text)
{
    const int kind = m_GridKind;
    const bool sectionOfMember = kind == kGridMembers && column == CMemb::kColSection;
    const bool materialOfSection = kind == kGridSections && column == CSect::kColMaterial;
    const bool materialOfWall = kind == kGridWalls && column == CWall::kColMaterial;
    if (!(sectionOfMember || materialOfSection || materialOfWall) || text != LoadResString(strid::kNewMaterialChoice))
        return std::nullopt;
    const auto& add = sectionOfMember ? g_dialogs.addSect : g_dialogs.addMate;
    // Cancelled, the choice is no change: the edit records nothing.
    const int added = add ? add(*this, edit) : -1;
    if (added < 0)
        return CellChange::Unchanged;
    // The new record is chosen by its number, as the row's own cell takes it.
    const CString number = CString::Formatted(L"%i:", added + 1);
    CellChange change = CellChange::Unchanged;
    if (sectionOfMember)
        change = EditRecordCell<CMemb>(edit, row, column, number);
    else if (materialOfSection)
        change = EditRecordCell<CSect>(edit, row, column, number);
    else
        change = EditRecordCell<CWall>(edit, row, column, number);
    // Adding the record is a change even where the row already had it.
    if (change == CellChange::Unchanged) {
        change = CellChange::ResultsDiscarded;
        ReactToCellChange(edit, change);
    }
    edit.Refresh(kRefreshGrids);
    return change;
}
