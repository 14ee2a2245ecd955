/*
 * Edits one output load case through the shared record edit, naming the output-loads grid.
 */
#include "zuv3/ui/CombDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"

BOOL EditComb(CZUV3Doc& doc, int index, CWnd* parent)
{
    return EditCombRecord<CComb>(doc, index, CZUV3Doc::kGridOutputLoads, parent);
}
