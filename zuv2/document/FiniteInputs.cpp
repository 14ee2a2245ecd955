#include "zuv2/document/FiniteInputs.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"

namespace zuv2 {

bool FindNonFiniteModelInput(CZUV2Doc& doc, NonFiniteInput& found)
{
    using D = CZUV2Doc;
    return FindNonFiniteInput<CNode>(doc, D::kGridNodes, found) ||
           FindNonFiniteInput<CMemb>(doc, D::kGridMembers, found) ||
           FindNonFiniteInput<CMate>(doc, D::kGridMaterials, found) ||
           FindNonFiniteInput<CSect>(doc, D::kGridSections, found) ||
           FindNonFiniteInput<CSprg>(doc, D::kGridSprings, found) ||
           FindNonFiniteInput<CWall>(doc, D::kGridWalls, found) ||
           FindNonFiniteInput<CHinji>(doc, D::kGridHinjis, found) ||
           FindNonFiniteInput<CNLoad>(doc, D::kGridNodalLoads, found) ||
           FindNonFiniteInput<CMLoad>(doc, D::kGridMemberLoads, found) ||
           FindNonFiniteInput<CTLoad>(doc, D::kGridTemperatureLoads, found) ||
           FindNonFiniteInput<CNDisp>(doc, D::kGridForcedDisplacements, found) ||
           FindNonFiniteInput<CComb>(doc, D::kGridOutputLoads, found) ||
           FindNonFiniteInput<CDStrs>(doc, D::kGridOrthogonalStresses, found) ||
           FindNonFiniteInput<CMemb>(doc, D::kGridMemberStrengths, found,
                                     [](const CMemb& m, double& value) { return m.NonFiniteStrengthColumn(value); });
}

} // namespace zuv2
