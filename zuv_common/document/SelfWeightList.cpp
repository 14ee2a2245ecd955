/*
 * Gives member-kind factors and gathers each section's weight per length and member length while
 * the self-weight command runs, then formats them as the list. The command sizes a Tally to the
 * section table, calls AddMember or AddMissing for each member, and asks for ListText only when no
 * member was missing.
 */
#include "zuv_common/document/SelfWeightList.h"

#include "framework/base/TextUtil.h"

#include <algorithm>

namespace selfweight {

double FactorOfKind(const SelfWeightFactors& factors, int memberKind)
{
    // The kind is clamped, so kind -1 takes factor[0] and kind 7 takes factor[3].
    return factors.factor[std::clamp(memberKind, 0, 3)];
}

// A negative count gives empty tallies, so AddMember ignores every section.
Tally::Tally(int sections)
    : m_weight(static_cast<size_t>(std::max(sections, 0)), 0.0),
      m_length(static_cast<size_t>(std::max(sections, 0)), 0.0)
{}

void Tally::AddMember(int section, double weightPerLength, double lengthCm)
{
    if (section < 0 || section >= static_cast<int>(m_weight.size()))
        return;
    const size_t s = static_cast<size_t>(section);
    // The first nonzero weight stays the section's weight, and later members never replace it.
    if (m_weight[s] == 0)
        m_weight[s] = weightPerLength;
    m_length[s] += lengthCm;
}

// Index 4 appends "5,", so the numbers end with a comma.
void Tally::AddMissing(int member) { m_missing += CString::Formatted(L"%i,", member + 1); }

CString Tally::ListText(const CString& header, const std::vector<SectionRow>& sections,
                        const SelfWeightFactors& factors) const
{
    CString text =
        CString::Formatted(header, GetUnitLabel(UnitSystem::ForcePerLength), GetUnitLabel(UnitSystem::Force));
    double sumLength = 0, sumWeight = 0;
    for (size_t s = 0; s < sections.size() && s < m_weight.size(); ++s) {
        // Lengths are kept in cm, so 350 cm at a weight of 2.0 gives 3.50 m and a total of 7.00.
        const double metres = m_length[s] / 100.0;
        const double total = m_weight[s] * m_length[s] / 100.0;
        text += CString::Formatted(L"%s :  %5.4f   %7.2f  %15.2f  %15.2f\r\n", CenterToWidth(sections[s].name, 11),
                                   FactorOfKind(factors, sections[s].memberKind), m_weight[s], metres, total);
        sumLength += metres;
        sumWeight += total;
    }
    text += CString::Formatted(L"                            SUM:%15.2f  %15.2f\r\n", sumLength, sumWeight);
    return text;
}

} // namespace selfweight
