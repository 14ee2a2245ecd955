#include "zuv_common/document/Permutation.h"

#include <algorithm>
#include <numeric>

bool IsPermutation(const Permutation& perm)
{
    std::vector<char> seen(perm.size(), 0);
    for (int p : perm) {
        if (p < 0 || p >= static_cast<int>(perm.size()) || seen[static_cast<size_t>(p)])
            return false;
        seen[static_cast<size_t>(p)] = 1;
    }
    return true;
}

Permutation InversePermutation(const Permutation& perm)
{
    Permutation inverse(perm.size());
    for (size_t i = 0; i < perm.size(); ++i)
        inverse[static_cast<size_t>(perm[i])] = static_cast<int>(i);
    return inverse;
}

Permutation SwapPermutation(int count, int a, int b)
{
    if (a < 0 || b < 0 || a >= count || b >= count)
        return {};
    Permutation perm(static_cast<size_t>(count));
    std::iota(perm.begin(), perm.end(), 0);
    std::swap(perm[static_cast<size_t>(a)], perm[static_cast<size_t>(b)]);
    return perm;
}

namespace {

// Old position per new rank -> new position per old position.
Permutation RanksToPermutation(const std::vector<int>& order)
{
    Permutation perm(order.size());
    for (size_t rank = 0; rank < order.size(); ++rank)
        perm[static_cast<size_t>(order[rank])] = static_cast<int>(rank);
    return perm;
}

} // namespace

Permutation SortByKeys(int count, const std::vector<std::vector<int32_t>>& keys)
{
    if (count < 2)
        return {};
    for (const auto& key : keys)
        if (static_cast<int>(key.size()) != count)
            return {};
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // One stable pass per key, least significant first: the last key decides.
    for (const auto& key : keys)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return key[static_cast<size_t>(a)] < key[static_cast<size_t>(b)]; });
    return RanksToPermutation(order);
}

Permutation SortByComparison(int count, const std::function<bool(int, int)>& less, bool descending)
{
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    return RanksToPermutation(order);
}
