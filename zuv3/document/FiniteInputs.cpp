#include "zuv3/document/FiniteInputs.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/records/Mate.h"

bool FindNonFiniteModelInput(CZUV3Doc& doc, NonFiniteInput& found)
{
    using D = CZUV3Doc;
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
           FindNonFiniteInput<CSLoad>(doc, D::kGridFloorLoads, found) ||
           FindNonFiniteInput<CSlab>(doc, D::kGridFloorFramings, found) ||
           FindNonFiniteInput<CGLoad>(doc, D::kGridRigidFloorLoads, found) ||
           FindNonFiniteInput<CComb>(doc, D::kGridOutputLoads, found);
}
