/*
 * Finds the first real value of the plane model that is not finite, searching the grid tables
 * first and then the member strengths.
 */
#include "zuv2/document/FiniteInputs.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

namespace zuv2 {

bool FindNonFiniteModelInput(CZUV2Doc& doc, NonFiniteInput& found)
{
    // The || stops at the first finding, so the member strengths are searched only when every grid
    // table is finite.
    return FindNonFiniteGridInput(GridRecordKinds{}, doc, found) ||
           FindNonFiniteInput<CMemb>(doc, CZUV2Doc::kGridMemberStrengths, found,
                                     [](const CMemb& m, double& value) { return m.NonFiniteStrengthColumn(value); });
}

} // namespace zuv2
