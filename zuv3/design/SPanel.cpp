/*
 * Builds a steel beam-column joint's check data at one node. The shared gatherer finds the members
 * and fills their data. Gather then expresses each column's and beam's axes against the first
 * column's y and z axes as absolute direction cosines.
 */
#include "zuv3/design/SPanel.h"

#include "zuv3/design/DesignForces.h"
#include "zuv_common/design/SteelCheckGather.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/geometry/FixedMatrix.h"

#include <cmath>

namespace {
// The y and z axes of a member in global components (the columns of its
// direction cosines).
void MemberAxes(CZUV3Doc& doc, const CMemb& m, double y[3], double z[3])
{
    Matrix3 R;
    m.GetDirectionCosines(doc, R);
    for (int k = 0; k < 3; ++k) {
        y[k] = R(k, 1);
        z[k] = R(k, 2);
    }
}

double AbsCosine(const double a[3], const double b[3]) { return std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]); }
} // namespace

// Stores the members at the node and labels the joint with the node's position.
CSPanel::CSPanel(CZUV3Doc& doc, const DesignRunState& run, int node) : SteelJointObject(run, node), m_doc(doc)
{
    GetJointDesignForces(doc, node, m_columns, m_beams, nullptr, nullptr);
    SetJointLabel(FormatNodePosition(doc, node));
}

void CSPanel::Gather()
{
    int columns[2], beams[8];
    GatherSteelJointMembers<CMemb, CSect>(
        m_doc, m_run, m_node,
        [&](int* c, int* b, double* axial, int* flags) { GetJointDesignForces(m_doc, m_node, c, b, axial, flags); },
        m_data, columns, beams);
    // The directions are the first column's; without a column those of an
    // upright one at code angle 0.
    double y1[3] = {0, 1, 0}, z1[3] = {-1, 0, 0};
    if (columns[0] >= 0)
        MemberAxes(m_doc, *m_doc.GetMemb(columns[0]), y1, z1);
    for (int c = 0; c < 2; ++c) {
        if (!m_data.column[c].present)
            continue;
        SteelJointColumn& col = m_data.column[c];
        double y[3], z[3];
        MemberAxes(m_doc, *m_doc.GetMemb(columns[c]), y, z);
        // cosine[i][j] is |axis i of the first column · axis j of this column|, where 0 stands for
        // y and 1 for z. A column at the first column's code angle gives 1, 0, 0, 1.
        col.cosine[0][0] = AbsCosine(y1, y);
        col.cosine[0][1] = AbsCosine(y1, z);
        col.cosine[1][0] = AbsCosine(z1, y);
        col.cosine[1][1] = AbsCosine(z1, z);
    }
    for (int b = 0; b < 8; ++b) {
        if (!m_data.beam[b].present)
            continue;
        SteelJointBeam& beam = m_data.beam[b];
        double y[3], z[3];
        MemberAxes(m_doc, *m_doc.GetMemb(beams[b]), y, z);
        // A beam whose y axis lies along y1 gets shares of 1 and 0.
        beam.share[0] = AbsCosine(y, y1);
        beam.share[1] = AbsCosine(y, z1);
    }
}
