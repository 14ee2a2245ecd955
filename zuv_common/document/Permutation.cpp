/*
 * Builds and checks the permutations (new position per old position) of the reordering commands.
 * Each sort fills an order list (old position per new rank) with stable_sort and turns it into a
 * permutation with RanksToPermutation; the swap and the inverse build theirs directly.
 * GroupHeadExchanges finds group heads that a move displaced, and TableOfSortCode maps an undo
 * code back to its table.
 */
#include "zuv_common/document/Permutation.h"

#include "zuv_common/document/SharedUndoSteps.h"

#include <algorithm>
#include <map>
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
    // count 4, a 1, b 3 gives {0, 3, 2, 1}; a equal to b leaves the identity.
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
    // keys[0] {5, 3, 5} and keys[1] {1, 1, 0}: the first pass gives the order {1, 0, 2}, the
    // second {2, 1, 0}, so the permutation is {2, 1, 0}.
    return RanksToPermutation(order);
}

int SortIndexKeys(Permutation& P, std::vector<int32_t>& k0, std::vector<int32_t>& k1, std::vector<int32_t>& k2)
{
    const size_t n = P.size();
    if (n < 2 || k0.size() < n || k1.size() < n || k2.size() < n)
        return 0;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // k2 {2, 1, 1}, k1 all 0 and k0 {0, 5, 3} give the order {2, 1, 0}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
        if (k2[ia] != k2[ib])
            return k2[ia] < k2[ib];
        if (k1[ia] != k1[ib])
            return k1[ia] < k1[ib];
        return k0[ia] < k0[ib];
    });
    auto reordered = [&](const std::vector<int32_t>& v) {
        std::vector<int32_t> out(v);
        for (size_t r = 0; r < n; ++r)
            out[r] = v[static_cast<size_t>(order[r])];
        return out;
    };
    k0 = reordered(k0);
    k1 = reordered(k1);
    k2 = reordered(k2);
    // P lists the entries in their new order; its inverse is the answer.
    Permutation listed(n);
    for (size_t r = 0; r < n; ++r)
        listed[r] = P[static_cast<size_t>(order[r])];
    Permutation inverse(n);
    for (size_t r = 0; r < n; ++r)
        if (listed[r] >= 0 && static_cast<size_t>(listed[r]) < n)
            inverse[static_cast<size_t>(listed[r])] = static_cast<int>(r);
    P = inverse;
    return 1;
}

Permutation SortByComparison(int count, const std::function<bool(int, int)>& less, bool descending)
{
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the arguments instead of reversing the result, so equal elements still keep
    // their present order.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    return RanksToPermutation(order);
}

Permutation SortByCellTexts(const std::vector<CString>& cells, bool byText, bool descending)
{
    std::vector<double> numbers(cells.size());
    // Each cell is read as a number once, before sorting, not in every comparison.
    if (!byText)
        for (size_t r = 0; r < cells.size(); ++r)
            numbers[r] = ToDouble(cells[r]); // the leading decimal number, 0 without one
    return SortByComparison(
        static_cast<int>(cells.size()),
        [&](int a, int b) {
            const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
            return byText ? cells[ia].Compare(cells[ib]) < 0 : numbers[ia] < numbers[ib];
        },
        descending);
}

std::map<int32_t, int> FirstOfEachGroup(const std::vector<int32_t>& groups)
{
    std::map<int32_t, int> first;
    // emplace keeps the first index stored for a group, so the lowest position wins; negative
    // groups are left out.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] >= 0)
            first.emplace(groups[i], static_cast<int>(i));
    return first;
}

std::vector<std::pair<int, int>> GroupHeadExchanges(const std::vector<int32_t>& groupBefore, const Permutation& perm)
{
    std::vector<std::pair<int, int>> exchanges;
    if (groupBefore.size() != perm.size() || !IsPermutation(perm))
        return exchanges;
    std::vector<int32_t> groupAfter(groupBefore.size(), -1);
    // Each group label moves with its element to that element's new position.
    for (size_t i = 0; i < groupBefore.size(); ++i)
        groupAfter[static_cast<size_t>(perm[i])] = groupBefore[i];
    const std::map<int32_t, int> firstAfter = FirstOfEachGroup(groupAfter);
    for (const auto& [group, before] : FirstOfEachGroup(groupBefore)) {
        const int was = perm[static_cast<size_t>(before)];
        // The same groups exist after the move, so at finds each one. Groups {7, 7, -1} with perm
        // {1, 0, 2} give the pair (1, 0).
        const int now = firstAfter.at(group);
        if (was != now)
            exchanges.emplace_back(was, now);
    }
    return exchanges;
}

int TableOfSortCode(int code, int tableCount, int rowMoveOffset, const std::function<int(int)>& sortCodeOf)
{
    // Codes below the node table's sort code return -1 without calling sortCodeOf.
    if (code < kUndoSortNodes)
        return -1;
    for (int table = 0; table < tableCount; ++table) {
        const int sort = sortCodeOf(table);
        // Tables with a negative sort code are skipped; the first table that matches wins.
        if (sort >= 0 && (code == sort || code == sort + rowMoveOffset))
            return table;
    }
    return -1;
}
