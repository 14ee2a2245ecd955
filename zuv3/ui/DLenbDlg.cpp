/*
 * Routes the lateral-restraint dialog edit to the shared record edit, passing the lateral-bracing
 * grid as the table that becomes current.
 */
#include "zuv3/ui/DLenbDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/DLenb.h"

BOOL EditDLenb(CZUV3Doc& doc, int index, CWnd* parent)
{
    return EditDLenbRecord(doc, index, CZUV3Doc::kGridLateralBracing, parent);
}
