/*
 * Collects each check group's member end pairs, then tests the groups in number order and reports
 * the first one that fails FormsOneOpenChain.
 */
#include "zuv_common/design/CheckGroupValidation.h"

#include "zuv_common/design/BucklingLength.h"

#include <algorithm>

int ValidateCheckGroups(const std::vector<CheckGroupMember>& members)
{
    int largest = -1;
    for (const CheckGroupMember& m : members)
        largest = std::max(largest, m.group);
    // Numbers no member holds get empty lists, which fail. When no member is grouped, largest
    // stays -1 and the loop finds nothing.
    std::vector<std::vector<std::array<int, 2>>> chains(static_cast<size_t>(largest + 1));
    for (const CheckGroupMember& m : members)
        if (m.group >= 0)
            chains[static_cast<size_t>(m.group)].push_back(m.ends);
    for (int g = 0; g <= largest; ++g)
        if (!FormsOneOpenChain(chains[static_cast<size_t>(g)]))
            return g;
    return -1;
}
