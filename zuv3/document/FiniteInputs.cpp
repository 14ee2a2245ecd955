/*
 * Searches the model tables for real values that are not finite by running the shared grid walker
 * over GridRecordKinds. The record headers are included so the walker sees the complete class of
 * each kind it checks, and the search follows that list's order.
 */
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
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

bool FindNonFiniteModelInput(CZUV3Doc& doc, NonFiniteInput& found)
{
    return FindNonFiniteGridInput(GridRecordKinds{}, doc, found);
}
