// Reading the members of a reinforced-concrete beam-column joint for the
// joint check, one code for both programs over the program's model adapter
// (DesignModelAccess) and the run's check-group records: each column's
// width and depth from its design-text block at the joint, its length and
// floor-to-floor height (its group's for a grouped column); each beam's
// width, depth, yield moment and lever arm at its end at the joint for the
// two senses of sway, its span and clear span (its group's for a grouped
// beam). The program gives what differs: the columns' and beams' slots,
// the design text and name of a column, and a beam's end strengths, name,
// faces and direction.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/RcBeamCheck.h"
#include "zuv_common/design/RcJointCheck.h"
#include "zuv_common/records/SectBase.h"

#include <cmath>

// What a program gives of a beam at the joint: its end strengths (the RC
// beam check's, without forces), its section name (its group's for a
// grouped beam), its face distances at its i and j ends (cm) and whether it
// runs against the positive axis of its slot.
struct RcJointBeamEnds {
    RcBeamEndStrength strength;
    CString name;
    double face[2] = {0, 0};
    bool reversed = false;
};

// A column's width and depth from its design-text block at the joint (mm
// in the text); a width of 0 marks a circular column, taken as the square
// of equal area.
void ReadRcJointColumnSize(const CString& block, RcJointColumn& c);
// A beam slot from the end strengths at the joint end (the j end with atJ):
// width, depth, and for each sense the yield moment and lever arm of the
// bars in tension. Bars that cannot be read there (none, or a grade without
// a yield stress) add their cause.
void ReadRcJointBeamEnd(const RcJointBeamEnds& ends, bool atJ, RcJointBeam& beam, CString& causes);

// Fills the columns (the lower first, -1 none) and beam slots (-1 none) of
// the joint at node. columnText(member, name) gives a column's whole design
// text (blanks where it is shorter) and sets its section name;
// beamEnds(slot, member) gives an RcJointBeamEnds. The concrete is that of
// the last beam read.
template <class Model, class ColumnText, class BeamEnds>
void GatherRcJoint(Model& model, const DesignRunState& run, int node, const int (&columns)[2], const int (&beams)[4],
                   ColumnText&& columnText, BeamEnds&& beamEnds, RcJointData& data)
{
    constexpr int kBlock = CSectBase::kDesignBlockLength;
    for (int c = 0; c < 2; ++c) {
        if (columns[c] < 0)
            continue;
        RcJointColumn& col = data.column[c];
        const auto& memb = model.Member(columns[c]);
        const CGroupMembInfo* group = run.GroupOf(memb.GetCheckGroup());
        col.present = true;
        const CString text = columnText(columns[c], col.name);
        const bool atI = group ? node == group->m_startNode : node == memb.GetNodeIndex(0);
        ReadRcJointColumnSize(text.Mid(atI ? 0 : 2 * kBlock, kBlock), col);
        if (group) {
            col.length = std::fabs(group->m_length);
            col.floorHeight = std::fabs(group->m_floorHeight);
        } else {
            col.length = model.MemberLength(columns[c]);
            col.floorHeight =
                std::fabs(model.NodeLevel(memb.GetNodeIndex(1)) - model.NodeLevel(memb.GetNodeIndex(0))) / 100.0;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (beams[k] < 0)
            continue;
        RcJointBeam& beam = data.beam[k];
        const auto& memb = model.Member(beams[k]);
        const CGroupMembInfo* group = run.GroupOf(memb.GetCheckGroup());
        const RcJointBeamEnds ends = beamEnds(k, beams[k]);
        const bool atJ = group ? node == group->m_endNode : node == memb.GetNodeIndex(1);
        ReadRcJointBeamEnd(ends, atJ, beam, data.causes);
        beam.span = group ? group->m_length : model.MemberLength(beams[k]);
        beam.clearSpan = group ? group->m_clearLength[0] : beam.span - ends.face[0] - ends.face[1];
        data.concrete = ends.strength.grade[0];
    }
}

// What both programs' RC joint check objects (CRPanel) share: the joint's
// node and position text, its columns (the lower first) and beam slots (X1,
// X2, Y1, Y2; -1 none), the data read and the result, the check and the
// heading column. Derived gives Gather(), which fills m_data.
template <class Derived>
class RcJointPanelOf : public CDMemb {
public:
    int GetColumn(int k) const { return m_columns[k]; }
    int GetBeam(int slot) const { return m_beams[slot]; }
    const RcJointData& GetData() const { return m_data; }
    const RcJointResult& GetResult() const { return m_result; }
    // Reads the members at the joint, then checks.
    const RcJointResult& Check()
    {
        m_data = RcJointData();
        static_cast<Derived*>(this)->Gather();
        CheckRcJoint(m_data, m_result);
        return m_result;
    }
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
    {
        DrawSheetHeadings(dc, cursor, state, RcJointSheetLayout());
    }
    static constexpr int kSheetLines = 46;

protected:
    RcJointPanelOf(const DesignRunState& run, int node, const CString& position) : m_run(run), m_node(node)
    {
        m_memberIndex = -1;
        m_position = position;
    }

    const DesignRunState& m_run;
    int m_node;
    int m_columns[2] = {-1, -1};
    int m_beams[4] = {-1, -1, -1, -1};
    RcJointData m_data;
    RcJointResult m_result;
};
