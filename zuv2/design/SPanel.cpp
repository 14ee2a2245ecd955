/*
 * Builds the plane frame's steel beam-column joint check. The constructor finds the joint's
 * columns and beams at the node and labels the sheet column with the node's position. Gather later
 * fills the section data through the shared gatherer.
 */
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
    // The null arguments skip the axial forces and moment flags here; Gather's callback asks for
    // them.
    GetJointDesignForces(doc, node, m_columns, m_beams, nullptr, nullptr);
    SetJointLabel(doc.FormatNodePosition(node));
}

void CSPanel::Gather()
{
    // The plane joint's moment flags are X's alone.
    GatherSteelJointMembers<CMemb, CSect>(
        m_doc, m_run, m_node,
        [&](int* columns, int* beams, double* axial, int* flags) {
            GetJointDesignForces(m_doc, m_node, columns, beams, axial, flags);
        },
        m_data, m_columns, m_beams);
}

} // namespace zuv2
