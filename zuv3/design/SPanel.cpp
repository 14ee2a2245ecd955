#include "zuv3/design/SPanel.h"

#include "zuv3/design/DesignForces.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/sections/SectionProperties.h"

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

double AbsCosine(const double a[3], const double b[3])
{
    return std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}
} // namespace

CSPanel::CSPanel(CZUV3Doc& doc, const DesignRunState& run, int node) : m_doc(doc), m_run(run), m_node(node)
{
    m_memberIndex = -1;
    GetJointDesignForces(doc, node, m_columns, m_beams, nullptr, nullptr);
    m_position = FormatNodePosition(doc, node);
    if (m_columns[1] < 0)
        m_position += L"  柱頭/柱脚";
}

void CSPanel::Gather()
{
    m_data = SteelJointData{};
    double axial[20] = {};
    int flags[4] = {0, 0, 0, 0};
    int columns[2] = {-1, -1}, beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetJointDesignForces(m_doc, m_node, columns, beams, axial, flags);
    // The block of a member at the joint: the i-end block when the joint is
    // its i end (a group's start node), else the j-end block.
    const auto jointBlock = [&](int m) {
        const CMemb* memb = m_doc.GetMemb(m);
        const CGroupMembInfo* group = m_run.GroupOf(memb->GetCheckGroup());
        const bool atI = group ? m_node == group->m_startNode : m_node == memb->GetNodeIndex(0);
        CSect* sect = m_doc.PeekRecord<CSect>(memb->GetSectionIndex());
        return DesignTextOf(m_doc, sect).Mid(atI ? 0 : 2 * CSectBase::kDesignBlockLength, CSectBase::kDesignBlockLength);
    };
    // The directions are the first column's; without a column those of an
    // upright one at code angle 0.
    double y1[3] = {0, 1, 0}, z1[3] = {-1, 0, 0};
    if (columns[0] >= 0)
        MemberAxes(m_doc, *m_doc.GetMemb(columns[0]), y1, z1);
    for (int c = 0; c < 2; ++c) {
        if (columns[c] < 0)
            continue;
        SteelJointColumn& col = m_data.column[c];
        const CMemb* memb = m_doc.GetMemb(columns[c]);
        const CSect* sect = m_doc.PeekRecord<CSect>(memb->GetSectionIndex());
        col.present = true;
        col.block = jointBlock(columns[c]);
        for (int k = 0; k < SteelJointColumn::kRows; ++k)
            col.axial[k] = axial[10 * c + k];
        // Only box columns take part in the ratio.
        const bool box = sect && sect->m_byShapeCode == kShapeBox;
        col.flag[0] = box && flags[c] != 0;
        col.flag[1] = box && flags[2 + c] != 0;
        double y[3], z[3];
        MemberAxes(m_doc, *memb, y, z);
        col.cosine[0][0] = AbsCosine(y1, y);
        col.cosine[0][1] = AbsCosine(y1, z);
        col.cosine[1][0] = AbsCosine(z1, y);
        col.cosine[1][1] = AbsCosine(z1, z);
    }
    for (int b = 0; b < 8; ++b) {
        if (beams[b] < 0)
            continue;
        SteelJointBeam& beam = m_data.beam[b];
        beam.present = true;
        beam.block = jointBlock(beams[b]);
        double y[3], z[3];
        MemberAxes(m_doc, *m_doc.GetMemb(beams[b]), y, z);
        beam.share[0] = AbsCosine(y, y1);
        beam.share[1] = AbsCosine(y, z1);
    }
}

const SteelJointResult& CSPanel::Check()
{
    Gather();
    CheckSteelJoint(m_data, m_run.sheet, m_result);
    return m_result;
}

void CSPanel::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelJointSheet(dc, cursor, m_position, m_data, m_result, state); });
}

void CSPanel::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelJointRowLabels(dc, cursor, state);
}
