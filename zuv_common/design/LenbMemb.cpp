#include "zuv_common/design/LenbMemb.h"

#include <algorithm>

int CLenbMemb::GetCount(int direction) const
{
    return static_cast<int>(List(direction).size());
}

double CLenbMemb::GetSegmentLength(int direction, int k) const
{
    const std::vector<uint32_t>& p = List(direction);
    const int n = static_cast<int>(p.size());
    if (k < 0 || k > n)
        return 0.0;
    if (k == n)
        return n == 0 ? m_length : m_length - p[static_cast<size_t>(n - 1)] / 100.0;
    if (k == 0)
        return p[0] / 100.0;
    const uint32_t d = p[static_cast<size_t>(k)] - p[static_cast<size_t>(k - 1)];
    return d / 100.0;
}

void CLenbMemb::RemoveDuplicates()
{
    for (std::vector<uint32_t>& list : m_points) {
        if (list.size() < 2)
            continue;
        std::vector<uint32_t> kept{list[0]};
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i] != 0 && std::find(kept.begin(), kept.end(), list[i]) == kept.end())
                kept.push_back(list[i]);
        std::sort(kept.begin(), kept.end());
        list = std::move(kept);
    }
}
