#include "zuv3/design/SGrider.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/SteelBeamInputs.h"

CSGrider::CSGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces) : SteelBeamCheckObject(run)
{
    // A member keeps its own moments whichever way it was drawn.
    GatherSteelBeam(doc, run, member, withForces, *this, m_data, [](const CMemb&) { return false; });
}
