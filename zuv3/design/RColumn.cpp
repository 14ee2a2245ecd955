/*
 * Builds the check data of a reinforced-concrete column, or of the check group it stands for. The
 * constructor reads the head, setting, design text, end nodes, height, faces and forces, then
 * collects the beams and columns at both ends. CollectJointBeams works later on the stored end
 * nodes. For every RC beam it takes, it builds a force-free CRGrider and sums the beam-end yield
 * moments about each column axis, and it keeps the deepest beam per axis.
 */
#include "zuv3/design/RColumn.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>

namespace {
// Axis a of one set of direction cosines dotted with axis b of another.
double AxisDot(const Matrix3& A, int a, const Matrix3& B, int b)
{
    // The axes are the columns of the direction cosines, so this is the cosine between the two
    // axes.
    return A(0, a) * B(0, b) + A(1, a) * B(1, b) + A(2, a) * B(2, b);
}

// The axes of a straight member between two nodes with the code angle of a
// chain member (signed reference: the angle negated for a member that runs
// against the chain).
void ChainAxes(CZUV3Doc& doc, int start, int end, int32_t ref, Matrix3& R)
{
    // ref is a 1-based member index and its sign gives the direction. A missing member gives angle
    // 0.
    const CMemb* m = doc.GetMemb((ref < 0 ? -ref : ref) - 1);
    const CNode* a = doc.GetNode(start);
    const CNode* b = doc.GetNode(end);
    const double angle = units::HundredthsOfDegreeToRad(m ? m->m_nAxisAngle : 0) * (ref < 0 ? -1.0 : 1.0);
    BuildDirectionCosines(R, angle, a->m_nX, a->m_nY, a->m_nZ, b->m_nX, b->m_nY, b->m_nZ);
}

// The RC beam's member, its section and material: true for an RC beam.
bool IsRcBeam(CZUV3Doc& doc, const CMemb& m)
{
    const CSect* s = doc.PeekRecord<CSect>(m.GetSectionIndex());
    const CMate* mate = s ? doc.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    // A missing section or material gives false.
    return mate && mate->m_byMaterialKind == CMate::kRC && s->m_byMemberKind == CSect::kBeam;
}
} // namespace

CRColumn::CRColumn(CZUV3Doc& doc, const DesignRunState& run, int member)
    : RcColumnObject(run.sheet), m_doc(doc), m_run(run)
{
    const CMemb* memb = nullptr;
    CSect* sect = nullptr;
    // Without a member nothing else is filled, and m_nodes stays -1.
    m_group = GatherDesignHead(doc, run, member, *this, memb, sect);
    if (!memb)
        return;
    m_data.setting =
        ResolveDesignSetting<CRClmSet>(doc, CSetting::kRcColumn, memb->GetDesignSettingNo(), m_data.warnings);
    RcColumnGeometry& g = m_data.geometry;
    const CString text = DesignTextOf(doc, sect);
    ReadDesignText(text);
    g.length = m_length;
    DesignModel model(doc);
    if (m_group) {
        TakeGroupEnds(*m_group, m_nodes);
        GetGroupDesignForces(doc, *m_group, &m_data.forces[0][0]);
    } else {
        m_nodes[0] = memb->GetNodeIndex(0);
        m_nodes[1] = memb->GetNodeIndex(1);
        // The member's height is the absolute level difference of its ends, divided by 100.
        g.height = std::fabs(model.NodeLevel(m_nodes[1]) - model.NodeLevel(m_nodes[0])) / 100.0;
        // k = 0..3 reads GetFaceDistance(0,0), (0,1), (1,0) and (1,1).
        for (int k = 0; k < 4; ++k)
            g.face[k] = memb->GetFaceDistance(k / 2, k % 2);
        GetMemberDesignForces(doc, member, &m_data.forces[0][0], nullptr, nullptr, g.length);
    }
    const CNode* ni = doc.GetNode(m_nodes[0]);
    const CNode* nj = doc.GetNode(m_nodes[1]);
    // 0 when end i is lower, 1 when end j is lower, -1 when both are level.
    g.lowerEnd = ni->m_nZ < nj->m_nZ ? 0 : ni->m_nZ > nj->m_nZ ? 1 : -1;
    for (int e = 0; e < 2; ++e)
        CollectRcBeamsAtNode(doc, m_nodes[e], m_beams[e], m_columns[e], member);
    MarkJointMembers();
}

// Writes sumMy only at [top] (column y axis) and [top + 2] (column z axis). Depth entries are
// raised, never lowered, so entries no beam reaches keep the caller's values.
void CRColumn::CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const
{
    const int topNode = m_nodes[top], bottomNode = m_nodes[1 - top];
    Matrix3 col;
    bool beamsAtTop = true;
    DesignModel model(m_doc);
    if (m_group) {
        const int32_t ref = m_group->GetGroupEndMember(model, topNode);
        // When the chain has no member at the top node, no top beams are summed; only the bottom
        // depths are gathered.
        beamsAtTop = ref != 0;
        if (beamsAtTop)
            ChainAxes(m_doc, m_group->m_startNode, m_group->m_endNode, ref, col);
    } else {
        m_doc.GetMemb(m_memberIndex)->GetDirectionCosines(m_doc, col);
    }
    double S[4] = {0, 0, 0, 0};
    int taken = 0;
    const auto raise = [&](double& d, double v) { d = std::max(d, v); };
    for (int b = 0; b < m_doc.GetRecordCount<CMemb>(); ++b) {
        const CMemb* beam = m_doc.PeekRecord<CMemb>(b);
        if (!beam || b == m_memberIndex || !IsRcBeam(m_doc, *beam))
            continue;
        const int atTop = beam->GetNodeIndex(0) == topNode ? 0 : beam->GetNodeIndex(1) == topNode ? 1 : -1;
        // A pinned end carries no moment, and at most 8 top beams are summed. A top beam refused
        // here falls through to the bottom test.
        if (beamsAtTop && atTop >= 0 && !beam->IsEndPinned(atTop) && taken < 8) {
            ++taken;
            const CRGrider g(m_doc, m_run, b, false);
            const RcBeamEndStrength e = g.GetEndStrength();
            Matrix3 axes;
            int end = atTop;
            bool dropped = false;
            // A grouped beam takes its chain's axes and uses end 0 only when the top node is the
            // group's start node. It is dropped if no chain member meets that node.
            if (const CGroupMembInfo* group = m_run.GroupOf(beam->GetCheckGroup())) {
                const int32_t ref = group->GetGroupEndMember(model, topNode);
                dropped = ref == 0;
                if (!dropped) {
                    ChainAxes(m_doc, group->m_startNode, group->m_endNode, ref, axes);
                    end = topNode == group->m_startNode ? 0 : 1;
                }
            } else {
                beam->GetDirectionCosines(m_doc, axes);
            }
            if (!dropped) {
                // End 0 pairs My[0] with My[1] and D[0]; end 1 pairs My[3] with My[2] and D[2].
                const double p = end == 0 ? e.My[0] : e.My[3], q = end == 0 ? e.My[1] : e.My[2];
                const double D = end == 0 ? e.D[0] : e.D[2];
                // The signs of cy and cz choose which moment of the pair goes to which sum. With
                // the beam's y axis along the column's (cy = 1, cz = 0), p goes to S[0], q to
                // S[1], and nothing to the z sums.
                const double cy = AxisDot(col, 1, axes, 1), cz = AxisDot(col, 2, axes, 1);
                S[0] += std::fabs(cy) * (cy > 0 ? p : q);
                S[1] += std::fabs(cy) * (cy > 0 ? q : p);
                S[2] += std::fabs(cz) * (cz > 0 ? q : p);
                S[3] += std::fabs(cz) * (cz > 0 ? p : q);
                // A beam along the column's y axis (c = 1) raises only depth[top + 2], and one
                // across it (c = 0) only depth[top]. For c from 0.7 to 0.714 it raises both.
                const double c = std::fabs(AxisDot(col, 1, axes, 0));
                if (c <= 0.714)
                    raise(depth[top], D);
                if (c >= 0.7)
                    raise(depth[top + 2], D);
            }
            continue;
        }
        // Bottom beams give depths only, taken from their own axes even inside a group.
        const int atBottom = beam->GetNodeIndex(0) == bottomNode ? 0 : beam->GetNodeIndex(1) == bottomNode ? 1 : -1;
        if (atBottom < 0 || beam->IsEndPinned(atBottom))
            continue;
        const CRGrider g(m_doc, m_run, b, false);
        const RcBeamEndStrength e = g.GetEndStrength();
        Matrix3 axes;
        beam->GetDirectionCosines(m_doc, axes);
        const double D = atBottom == 0 ? e.D[0] : e.D[2];
        const double c = std::fabs(AxisDot(col, 1, axes, 0));
        if (c <= 0.714)
            raise(depth[1 - top], D);
        if (c >= 0.7)
            raise(depth[1 - top + 2], D);
    }
    sumMy[0][top] = S[0];
    sumMy[1][top] = S[1];
    sumMy[0][top + 2] = S[2];
    sumMy[1][top + 2] = S[3];
}
