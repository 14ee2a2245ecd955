/*
 * Registers the shared lateral-restraint dialog with this program's template, its eight spacing
 * controls and half-away-from-zero rounding. It also edits a record through the shared record
 * editor, naming the lateral-bracing table.
 */
#include "zuv2/ui/DLenbDlg.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

void RegisterPlaneDLenbDlg()
{
    zuvui::DLenbDlgIds ids;
    ids.templateId = dlenbdlg::IDD_DLENB;
    std::copy(std::begin(dlenbdlg::kDLenbControls), std::end(dlenbdlg::kDLenbControls), ids.spacings);
    ids.rounding = zuvui::DLenbDlgIds::Rounding::HalfAwayFromZero;
    zuvui::RegisterDLenbDlg(ids);
}

BOOL EditDLenb(CZUV2Doc& doc, int index, CWnd* parent)
{
    return EditDLenbRecord(doc, index, CZUV2Doc::kGridLateralBracing, parent);
}

} // namespace zuv2
