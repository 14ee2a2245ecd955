/*
 * Lays out a beam's section forces in a steel or RC row, and lists the output load cases of the
 * chosen rows.
 */
#include "zuv_common/design/DesignForceLayout.h"

void PlaceBeamValues(const std::vector<DesignSectionValues>& values, const bool (&present)[kBeamCheckPositions],
                     bool rc, double factor, double* row)
{
    const int* slots = rc ? kRcBeamSlots : kSteelBeamSlots;
    size_t k = 0;
    for (int p = 0; p < kBeamCheckPositions && k < values.size(); ++p) {
        if (!present[p])
            continue;
        const DesignSectionValues& v = values[k++];
        // The value is still used up, so the later positions keep their own values. For example,
        // an RC beam whose joint i is present skips that value and writes the centre's values at
        // slot 6.
        if (slots[p] < 0)
            continue;
        row[slots[p]] = v.N * factor;
        row[slots[p] + 1] = v.Q * factor;
        row[slots[p] + 2] = v.M * factor;
    }
}

std::vector<int> DesignRowCases(const DesignLoadSelection& rows, int caseCount)
{
    std::vector<int> cases;
    for (int r = 0; r < DesignSheetState::kRows; ++r) {
        const int c = rows.index[r];
        if (c < 0 || c >= caseCount)
            break;
        cases.push_back(c);
    }
    return cases;
}
