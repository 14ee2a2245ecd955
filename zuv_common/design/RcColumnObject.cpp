/*
 * Fills a column's check data from its member (the ends and faces of its group, the design text's
 * end blocks and cover, and the beams and columns at its joints), then runs the shared column
 * check and draws its sheet column. Check reads all of these through m_data, so they are set
 * before it runs, and it rebuilds the beam sums of the top joint on each call.
 */
#include "zuv_common/design/RcColumnObject.h"

#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/records/SectBase.h"

#include <algorithm>

void RcColumnObject::MarkJointMembers()
{
    for (int e = 0; e < 2; ++e) {
        // A slot holding -1 has no member; slots 0 and 1 are the X pair and 2 and 3 the Y pair.
        for (int slot = 0; slot < 4; ++slot)
            m_data.joint.beam[e][slot] = m_beams[e][slot] != -1;
        m_data.joint.column[e] = m_columns[e] != -1;
    }
}

void RcColumnObject::ReadDesignText(const CString& text)
{
    constexpr int block = CSectBase::kDesignBlockLength;
    RcColumnGeometry& g = m_data.geometry;
    g.block[0] = text.Mid(0, block);
    // End j's block starts two block lengths in, so the block at one block length is not read; the
    // cover is the 4 characters at three block lengths.
    g.block[1] = text.Mid(2 * block, block);
    g.cover = RcBlockNumber(text, 3 * block, 4);
}

void RcColumnObject::TakeGroupEnds(const CGroupMembInfo& group, int (&nodes)[2])
{
    RcColumnGeometry& g = m_data.geometry;
    nodes[0] = group.m_startNode;
    nodes[1] = group.m_endNode;
    g.height = group.m_floorHeight;
    // The group's face index 0 is X and 1 is Y, reordered here to X at i, X at j, Y at i, Y at j.
    g.face[0] = group.m_startFace[0];
    g.face[1] = group.m_endFace[0];
    g.face[2] = group.m_startFace[1];
    g.face[3] = group.m_endFace[1];
}

const RcColumnResult& RcColumnObject::Check()
{
    RcColumnJoint& joint = m_data.joint;
    // Both tables are zeroed on each call so nothing from an earlier check remains; the 8 entries
    // cover both senses of all four check ends.
    std::fill(&joint.sumMy[0][0], &joint.sumMy[0][0] + 8, 0.0);
    std::fill(joint.depth, joint.depth + 4, 0.0);
    // The top end is end j when end i is lower; otherwise, including both ends at one height (-1),
    // end i is taken as the top.
    CollectJointBeams(m_data.geometry.lowerEnd == 0 ? 1 : 0, joint.sumMy, joint.depth);
    CheckRcColumn(m_data, m_sheet, m_result);
    return m_result;
}

void RcColumnObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    CheckAndDrawSheetColumn(
        cursor, RcColumnSheetWidth(m_sheet), kRcColumnSheetLines, m_sheet, clip, [this] { Check(); },
        [&] { DrawRcColumnSheet(dc, cursor, *this, m_data, m_result, m_sheet); });
}

void RcColumnObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawRcColumnRowLabels(dc, cursor, state);
}
