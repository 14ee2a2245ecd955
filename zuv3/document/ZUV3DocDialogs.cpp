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

bool CZUV3Doc::CanEditGridRow() const { return CanEditCurrentGridRow(*this, RefusesRowDialog(m_GridKind)); }

bool CZUV3Doc::EditGridRow(int row)
{
    return EditCurrentGridRow(*this, row, RefusesRowDialog(m_GridKind), strid::kGridNoDialogEdit);
}

std::optional<CellChange> CZUV3Doc::AddFromNewChoice(DocumentEdit& edit, int row, int column, const CString& text)
{
    const int kind = m_GridKind;
    NewRecordChoice choice = NewRecordChoice::None;
    if (kind == kGridMembers && column == CMemb::kColSection)
        choice = NewRecordChoice::Section;
    else if ((kind == kGridSections && column == CSect::kColMaterial) || (kind == kGridWalls && column == CWall::kColMaterial))
        choice = NewRecordChoice::Material;
    return ::AddFromNewChoice(*this, edit, row, column, text, choice,
                              [this](DocumentEdit& e, CellChange change) { ReactToCellChange(e, change); });
}
