#include "zuv_common/loads/DetailPositions.h"

#include "zuv_common/loads/MemberLoadTypes.h"

#include <cstdlib>

void DetailPositions::Add(int32_t position)
{
    const int32_t magnitude = std::abs(position);
    auto at = m_Positions.begin();
    for (; at != m_Positions.end(); ++at) {
        if (std::abs(*at) == magnitude)
            return;
        if (std::abs(*at) > magnitude)
            break;
    }
    m_Positions.insert(at, position);
}

void DetailPositions::AddFocusPoints(const int32_t focus[6], double L)
{
    for (int k = 0; k < 6; ++k) {
        const double d = focus[k] / 100.0;
        const double x = k < 3 ? d : L - d;
        if (x > 0 && L > x)
            Add(ToPosition(x));
    }
}

void DetailPositions::AddLoadPoints(int type, const double P[6], double L)
{
    switch (type) {
    case memberload::kPoint:
    case memberload::kMoment:
        if (P[0] != 0 && P[1] != 0) {
            Add(ToPosition(P[1]));
            Add(ToPosition(P[1]) + 1);
        }
        if (P[2] != 0 && P[3] != 0) {
            Add(ToPosition(P[3]));
            Add(ToPosition(P[3]) + 1);
        }
        break;
    case memberload::kPartial:
    case memberload::kMountain:
        Add(ToPosition(P[2]));
        Add(ToPosition(L - P[3]));
        break;
    case memberload::kTriangle:
        Add(ToPosition(P[1]));
        break;
    case memberload::kTriangle2:
        Add(ToPosition(P[2] + P[1]));
        break;
    case memberload::kMountain2:
        Add(ToPosition(P[4] + P[2]));
        Add(ToPosition(L - P[3] - P[5]));
        break;
    default:
        break;
    }
}

void DetailPositions::AddDivisions(int divisions, double L)
{
    for (int k = 1; k < divisions; ++k)
        Add(static_cast<int32_t>(k * L * -100.0 / divisions));
}

double DetailPositions::DistanceAt(int i) const
{
    return std::abs(At(i)) / 100.0;
}
