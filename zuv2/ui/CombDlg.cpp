/*
 * Routes the plane program's output-load-case edit to the shared record editor for CComb, naming
 * the output-load table it keeps current.
 */
#include "zuv2/ui/CombDlg.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv_ui/CombDlg.h"

namespace zuv2 {

BOOL EditComb(CZUV2Doc& doc, int index, CWnd* parent)
{
    return EditCombRecord<CComb>(doc, index, CZUV2Doc::kGridOutputLoads, parent);
}

} // namespace zuv2
