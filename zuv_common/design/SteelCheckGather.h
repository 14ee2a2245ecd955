// What the steel check objects of both programs gather alike from their
// document, as templates over the program's document and records: the head
// of the sheet column (position, name, length, end floors) of a member or of
// the check group it stands for, the design text padded to its full length,
// the per-floor factors of the seismic rows from the rows' output load
// cases, and the turning of the moments of a force table.
#pragma once

#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/records/SectBase.h"

#include <cstddef>
#include <cstdint>

// The member and its section as the checks read them; the head filled from
// the member, or from its group's record when the run holds one (floorOf
// gives a node's Z frame number). Returns that record (null for a single
// member).
template <class Memb, class Sect, class Doc, class FloorOf>
const CGroupMembInfo* GatherDesignHeadOf(Doc& doc, const DesignRunState& run, int m, CDMemb& head, const Memb*& memb,
                                         Sect*& sect, FloorOf&& floorOf)
{
    head.m_memberIndex = m;
    memb = doc.GetMemb(m);
    sect = memb ? doc.GetSect(memb->GetSectionIndex()) : nullptr;
    if (!memb)
        return nullptr;
    const auto* ni = doc.GetNode(memb->GetNodeIndex(0));
    const auto* nj = doc.GetNode(memb->GetNodeIndex(1));
    head.m_floorI = ni ? floorOf(*ni) : 0;
    head.m_floorJ = nj ? floorOf(*nj) : 0;
    const CGroupMembInfo* group = run.GroupOf(memb->GetCheckGroup());
    if (group) {
        head.m_position = group->m_position;
        head.m_sectionName = group->m_sectionName;
        head.m_length = group->m_length;
    } else {
        head.m_position = doc.FormatMemberPosition(memb->GetNodeIndex(0), memb->GetNodeIndex(1));
        head.m_sectionName = sect ? sect->GetName() : CString();
        head.m_length = memb->GetLength(doc);
    }
    return group;
}

// The design text of the section, its full length (blanks where it is
// shorter; all blanks without a section).
template <class Sect, class Doc>
CString PaddedDesignText(Doc& doc, Sect* sect)
{
    CString text = sect ? sect->GetDesignText(doc) : CString();
    if (text.GetLength() < CSectBase::kDesignTextLength)
        text += CString(L' ', CSectBase::kDesignTextLength - text.GetLength());
    return text;
}

// The per-floor factors of the output load case of design row k (null for
// none).
template <class Comb, class Doc>
const int16_t* RowStoryFactorsOf(Doc& doc, int k)
{
    if (k < 0 || k >= DesignSheetState::kRows)
        return nullptr;
    const Comb* c = doc.template PeekRecord<Comb>(doc.m_DesignLoads.index[k]);
    return c ? c->m_nStoryFactor : nullptr;
}

// The factor of each seismic row (the rule: FloorFactor or BeamShareFactor
// of the member's end floors); the other rows keep theirs.
template <class Comb, class Doc>
void SeismicRowFactorsOf(Doc& doc, const DesignRunState& run, const CDMemb& head,
                         double (*rule)(const int16_t*, int, int), double (&factors)[DesignSheetState::kRows])
{
    for (int k = 1; k < run.sheet.rowCount && k < DesignSheetState::kRows; ++k)
        if (run.sheet.IsSeismic(k))
            factors[k] = rule(RowStoryFactorsOf<Comb>(doc, k), head.m_floorI, head.m_floorJ);
}

// Negates the moments (T, My, Mz: the 4th to 6th value of every group of
// six) of a table of six-component blocks, count values long.
inline void TurnDesignMoments(double* table, size_t count)
{
    for (size_t k = 0; k < count; ++k)
        if (k % 6 >= 3)
            table[k] = -table[k];
}
