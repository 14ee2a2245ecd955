#include "zuv2/design/SPanel.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/SteelCheckGather.h"

namespace zuv2 {

CSPanel::CSPanel(CZUV2Doc& doc, const DesignRunState& run, int node) : SteelJointObject(run, node), m_doc(doc)
{
    GetJointDesignForces(doc, node, m_columns, m_beams, nullptr, nullptr);
    SetJointLabel(doc.FormatNodePosition(node));
}

void CSPanel::Gather()
{
    double axial[20] = {};
    // The plane joint's flags are X's; Y's stay 0.
    int flags[4] = {0, 0, 0, 0};
    int columns[2] = {-1, -1}, beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetJointDesignForces(m_doc, m_node, columns, beams, axial, flags);
    GatherSteelJointMembers<CMemb, CSect>(m_doc, m_run, m_node, columns, beams, axial, flags, m_data);
}

} // namespace zuv2
