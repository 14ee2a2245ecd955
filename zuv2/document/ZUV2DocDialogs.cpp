// The grid services that open a record's dialog: the row edit and the
// "0:新規" choice of the member, section and wall tables.
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/EditingIds.h"

namespace zuv2 {

namespace {
// The tables whose rows are refused a dialog edit with a message: the
// restraint changes and the results.
bool PlaneTableRefusesRowDialog(int kind)
{
    switch (kind) {
    case CZUV2Doc::kGridHinjis:
    case CZUV2Doc::kGridDisplacements:
    case CZUV2Doc::kGridStresses:
    case CZUV2Doc::kGridReactions:
    case CZUV2Doc::kGridMemberDesign: return true;
    default: return false;
    }
}

constexpr int kMemberSectionColumn = 3;
} // namespace

bool CZUV2Doc::CanEditGridRow() const { return CanEditCurrentGridRow(*this, PlaneTableRefusesRowDialog(m_GridKind)); }

bool CZUV2Doc::EditGridRow(int row)
{
    return EditCurrentGridRow(*this, row, PlaneTableRefusesRowDialog(m_GridKind), strid::kNoDialogEdit);
}

std::optional<CellChange> CZUV2Doc::AddFromNewChoice(DocumentEdit& edit, int row, int column, const CString& text)
{
    const int kind = m_GridKind;
    NewRecordChoice choice = NewRecordChoice::None;
    if (kind == kGridMembers && column == kMemberSectionColumn)
        choice = NewRecordChoice::Section;
    else if ((kind == kGridSections && column == CSect::kColMaterial) || (kind == kGridWalls && column == CWall::kColMaterial))
        choice = NewRecordChoice::Material;
    return ::AddFromNewChoice(*this, edit, row, column, text, choice, [this](DocumentEdit& e, CellChange change) {
        ReactToCellChange(e, change, m_bResults != FALSE);
    });
}

} // namespace zuv2
