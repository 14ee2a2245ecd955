/*
 * Gathers what an RC column's check reads: its design setting and text, position, section name and
 * length. Its design forces are taken along the check group's chain when the member belongs to
 * one, and from the member alone otherwise. Moments are turned for a column read against its
 * direction, and the lower end is chosen from the end nodes' Z. The RC beams and the other RC
 * column at each end node are then collected. CollectJointBeams sums the end strengths of the
 * beams framing into one end and records the deepest beam at each end.
 */
#include "zuv2/design/RColumn.h"

#include "zuv2/design/RGrider.h"

#include "zuv2/design/DesignForces.h"
#include "zuv2/design/PlaneDesignModel.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RcBeamCheck.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

namespace {

// False when the section or its material record is missing.
bool RColumnIsRcBeam(CZUV2Doc& doc, const CMemb& m)
{
    const CSect* s = doc.PeekRecord<CSect>(m.GetSectionIndex());
    const CMate* mate = s ? doc.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    return mate && mate->m_byMaterialKind == CMate::kRC && s->m_byMemberKind == CSect::kBeam;
}

// The end of the member at the node (its i end looked at first), -1 none.
int RColumnEndAt(const CMemb& m, int node)
{
    // A member with both ends at the node answers 0.
    return m.GetNodeIndex(0) == node ? 0 : m.GetNodeIndex(1) == node ? 1 : -1;
}

// The unit vector from node a to node b in the frame plane (x, z).
void RColumnAxis(CZUV2Doc& doc, int a, int b, double& x, double& z)
{
    // Left as (0, 0) when a node is missing or both nodes coincide; from (0, 0) to (300, 400) it
    // gives (0.6, 0.8).
    const CNode* na = doc.PeekRecord<CNode>(a);
    const CNode* nb = doc.PeekRecord<CNode>(b);
    x = z = 0.0;
    if (!na || !nb)
        return;
    const double dx = static_cast<double>(nb->x) - na->x, dz = static_cast<double>(nb->z) - na->z;
    const double l = std::hypot(dx, dz);
    if (l > 0.0) {
        x = dx / l;
        z = dz / l;
    }
}

} // namespace

CRColumn::CRColumn(CZUV2Doc& doc, const DesignRunState& run, int member)
    : RcColumnObject(run.sheet), m_doc(doc), m_run(run)
{
    // The index is kept even when the member has no record, and everything else then stays at its
    // defaults.
    m_memberIndex = member;
    const CMemb* memb = doc.PeekRecord<CMemb>(member);
    if (!memb)
        return;
    CSect* sect = doc.PeekRecord<CSect>(memb->GetSectionIndex());
    // Resolved from the member's own setting number; any problems go into the warnings.
    m_data.setting =
        ResolveDesignSetting<CRClmSet>(doc, CSetting::kRcColumn, memb->GetDesignSettingNo(), m_data.warnings);
    RcColumnGeometry& g = m_data.geometry;
    const CString text = sect ? sect->GetDesignText(doc) : CString();
    ReadDesignText(text);
    PlaneDesignModel model(doc);
    bool reversed = false;
    m_group = memb->GetCheckGroup() >= 0 ? run.GroupOf(memb->GetCheckGroup()) : nullptr;
    if (m_group) {
        m_position = m_group->m_position;
        m_sectionName = m_group->m_sectionName;
        m_length = m_group->m_length;
        TakeGroupEnds(*m_group, m_nodes);
        GetGroupDesignForces(doc, *m_group, &m_data.forces[0][0]);
        reversed = m_group->m_reversed;
    } else {
        m_nodes[0] = memb->GetNodeIndex(0);
        m_nodes[1] = memb->GetNodeIndex(1);
        m_position = doc.FormatMemberPosition(m_nodes[0], m_nodes[1]);
        m_sectionName = sect ? sect->GetName() : CString();
        m_length = memb->GetLength(doc);
        // Node levels are in hundredths of a cm, so levels 0 and 35000 give a height of 350 cm.
        g.height = std::fabs(model.NodeLevel(m_nodes[1]) - model.NodeLevel(m_nodes[0])) / 100.0;
        // k runs over (0, 0), (0, 1), (1, 0) and (1, 1) of the two face-distance arguments.
        for (int k = 0; k < 4; ++k)
            g.face[k] = memb->GetFaceDistance(k / 2, k % 2);
        GetMemberDesignForces(doc, member, &m_data.forces[0][0], nullptr, nullptr, m_length);
        reversed = memb->IsReversed(doc);
    }
    g.length = m_length;
    // A column read against its direction (drawn downwards, or leftwards)
    // turns its moments (and the torsion slot) at both ends.
    if (reversed)
        for (auto& row : m_data.forces)
            for (int slot = 0; slot < 12; ++slot)
                if (slot % 6 >= 3)
                    row[slot] = -row[slot];
    const double zi = model.NodeZ(m_nodes[0]), zj = model.NodeZ(m_nodes[1]);
    // 0 when the i end is lower, 1 when the j end is lower, -1 at equal Z.
    g.lowerEnd = zi < zj ? 0 : zi > zj ? 1 : -1;
    for (int e = 0; e < 2; ++e)
        CollectRcBeamsAtNode(doc, m_nodes[e], m_beams[e], m_columns[e], member);
    MarkJointMembers();
}

// Only sumMy[.][top] is written, and depth entries are only raised, so the caller sets their
// starting values.
void CRColumn::CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const
{
    const int topNode = m_nodes[top], bottomNode = m_nodes[1 - top];
    double cx = 0, cz = 0;
    // The column's axis runs from its i end to its j end, whichever end is the top.
    RColumnAxis(m_doc, m_nodes[0], m_nodes[1], cx, cz);
    double sum[2] = {0.0, 0.0};
    int taken = 0;
    const auto raise = [](double& d, double v) { d = std::max(d, v); };
    for (int b = 0; b < m_doc.GetRecordCount<CMemb>(); ++b) {
        const CMemb* beam = m_doc.PeekRecord<CMemb>(b);
        if (!beam || b == m_memberIndex || !RColumnIsRcBeam(m_doc, *beam))
            continue;
        const int atTop = RColumnEndAt(*beam, topNode);
        if (atTop >= 0) {
            // Beams pinned at the node are passed over, and at most eight beams are counted at the
            // top node.
            if (beam->IsEndPinned(atTop) || taken >= 8)
                continue;
            ++taken;
            const RcBeamEndStrength e = CRGrider(m_doc, m_run, b, false).GetEndStrength();
            // A grouped beam is read along its chain when the node is one
            // of the chain's ends.
            int from = beam->GetNodeIndex(0), to = beam->GetNodeIndex(1), end = atTop;
            const CGroupMembInfo* group = beam->GetCheckGroup() >= 0 ? m_run.GroupOf(beam->GetCheckGroup()) : nullptr;
            if (group && (topNode == group->m_startNode || topNode == group->m_endNode)) {
                from = group->m_startNode;
                to = group->m_endNode;
                end = topNode == group->m_startNode ? 0 : 1;
            }
            double bx = 0, bz = 0;
            RColumnAxis(m_doc, from, to, bx, bz);
            // Which side of the column the beam lies on: the beam's X
            // direction cosine for a column running upwards.
            const bool side = cz * bx - cx * bz > 0.0;
            // My[0], My[1] and D[0] are read when end is 0; My[2], My[3] and D[2] otherwise.
            const double topBars = end == 0 ? e.My[0] : e.My[2], bottomBars = end == 0 ? e.My[1] : e.My[3];
            // The pair's order flips with both the end and the side: at end 1 on side true, sum[0]
            // takes My[3] and sum[1] takes My[2].
            const bool topFirst = end == 0 ? side : !side;
            sum[0] += topFirst ? topBars : bottomBars;
            sum[1] += topFirst ? bottomBars : topBars;
            raise(depth[top], end == 0 ? e.D[0] : e.D[2]);
            continue;
        }
        // Beams at the other node only raise the depth there and are not counted against the limit
        // of eight.
        const int atBottom = RColumnEndAt(*beam, bottomNode);
        if (atBottom < 0 || beam->IsEndPinned(atBottom))
            continue;
        const RcBeamEndStrength e = CRGrider(m_doc, m_run, b, false).GetEndStrength();
        raise(depth[1 - top], atBottom == 0 ? e.D[0] : e.D[2]);
    }
    sumMy[0][top] = sum[0];
    sumMy[1][top] = sum[1];
}

} // namespace zuv2
