// What the steel brace and steel joint check objects of both programs
// gather alike from their document, as templates over its record classes
// (on the head, design text and seismic factors of SteelCheckInputs.h):
// the data of a brace and the members of a steel joint. What differs
// between the programs comes as a parameter: the floor number of a node
// and the program's design-force routines.
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelBraceCheck.h"
#include "zuv_common/design/SteelCheckInputs.h"
#include "zuv_common/design/SteelCheckSupport.h"
#include "zuv_common/design/SteelJointCheck.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/sections/SectionProperties.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The data of a steel brace (or of the check group it stands for): its
// conditions (number 0, then the defaults, each with a warning, when its
// own number has none), the first block of its design text, the
// tension-only switch, the axial forces at both ends
// (memberForces(member, table, length) or groupForces(group, table)), the
// buckling lengths and the floor factors of the seismic rows; floorOf(node
// record) gives a node's Z frame number. A length above 0 stands for the
// whole brace, without texts and forces.
template <class Memb, class Sect, class Node, class Comb, class Doc, class FloorOf, class MemberForces,
          class GroupForces>
void GatherSteelBraceData(Doc& doc, const DesignRunState& run, int member, double length, CDMemb& head,
                          SteelBraceData& data, FloorOf&& floorOf, MemberForces&& memberForces,
                          GroupForces&& groupForces)
{
    const Memb* memb = nullptr;
    Sect* sect = nullptr;
    const CGroupMembInfo* group = GatherDesignHeadOf<Memb, Sect, Node>(doc, run, member, head, memb, sect, floorOf);
    if (!memb)
        return;
    data.setting =
        ResolveDesignSetting<CSBrcSet>(doc, CSetting::kSteelBrace, memb->GetDesignSettingNo(), data.warnings);
    data.block = DesignTextOfSection(doc, sect).Left(CSectBase::kDesignBlockLength);
    data.tensionOnly = sect && sect->m_nTensionOnly != 0;
    if (length > 0.0) {
        head.m_position.Empty();
        head.m_sectionName.Empty();
        head.m_length = length;
    } else if (group) {
        groupForces(*group, &data.forces[0][0]);
    } else {
        memberForces(member, &data.forces[0][0], head.m_length);
    }
    double lk[2];
    BucklingLengths(*memb, head.m_length, lk);
    data.lkx = lk[0];
    data.lky = lk[1];
    SeismicRowFactorsOf<Comb>(doc, run, head, FloorFactor, data.floorFactor);
}

// The members of a steel joint into the check's data, from the program's
// joint routine jointForces(columns, beams, axial, flags): the columns (the
// lower first) and beams at the node (-1 none), the columns' axial forces
// per row (column 1 in axial[0..9], column 2 in [10..19]) and their moment
// flags (X of columns 1 and 2, then Y of columns 1 and 2), kept only for
// box columns; each member's block of the design text at the joint: the
// i-end block where the joint is the member's i end (a group's start node),
// else the j-end block. The directions stay those of a plane joint. The
// members found are left in columns and beams.
template <class Memb, class Sect, class Doc, class JointForces>
void GatherSteelJointMembers(Doc& doc, const DesignRunState& run, int node, JointForces&& jointForces,
                             SteelJointData& data, int (&columns)[2], int (&beams)[8])
{
    const SteelJointData empty;
    data = empty;
    double axial[20] = {};
    int flags[4] = {0, 0, 0, 0};
    std::fill(std::begin(columns), std::end(columns), -1);
    std::fill(std::begin(beams), std::end(beams), -1);
    jointForces(columns, beams, axial, flags);
    const auto jointBlock = [&](const Memb& memb) {
        const CGroupMembInfo* group = run.GroupOf(memb.GetCheckGroup());
        const bool atI = group ? node == group->m_startNode : node == memb.GetNodeIndex(0);
        Sect* sect = doc.template PeekRecord<Sect>(memb.GetSectionIndex());
        return DesignTextOfSection(doc, sect).Mid(atI ? 0 : 2 * CSectBase::kDesignBlockLength,
                                                  CSectBase::kDesignBlockLength);
    };
    for (int c = 0; c < 2; ++c) {
        const Memb* memb = columns[c] >= 0 ? doc.template PeekRecord<Memb>(columns[c]) : nullptr;
        if (!memb)
            continue;
        SteelJointColumn& col = data.column[c];
        const Sect* sect = doc.template PeekRecord<Sect>(memb->GetSectionIndex());
        col.present = true;
        col.block = jointBlock(*memb);
        for (int k = 0; k < SteelJointColumn::kRows; ++k)
            col.axial[k] = axial[10 * c + k];
        // Only box columns take part in the ratio.
        const bool box = sect && sect->m_byShapeCode == kShapeBox;
        col.flag[0] = box && flags[c] != 0;
        col.flag[1] = box && flags[2 + c] != 0;
    }
    for (int b = 0; b < 8; ++b) {
        const Memb* memb = beams[b] >= 0 ? doc.template PeekRecord<Memb>(beams[b]) : nullptr;
        if (!memb)
            continue;
        data.beam[b].present = true;
        data.beam[b].block = jointBlock(*memb);
    }
}

// Negates the moments (T, My, Mz: the 4th to 6th value of every group of
// six) of a table of six-component blocks, count values long.
inline void TurnDesignMoments(double* table, size_t count)
{
    for (size_t k = 0; k < count; ++k)
        if (k % 6 >= 3)
            table[k] = -table[k];
}
