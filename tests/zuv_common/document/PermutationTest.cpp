// The orders of the reordering commands as permutations, and moving the
// records of a table by one.
#include "zuv_common/document/Permutation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Permutation, SortByKeysLastKeyIsPrimaryAndTiesKeepTheirOrder)
{
    const struct {
        const char* what;
        std::vector<std::vector<int32_t>> keys;
        Permutation expected;
    } rows[] = {
        // Nodes by X then Z: Z decides, then X; the two equal points keep
        // their order.
        {"coordinates", {{500, 0, 500, 0, 500}, {100, 100, 0, 0, 100}}, {3, 2, 1, 0, 4}},
        {"one key", {{3, 1, 2}}, {2, 0, 1}},
        {"all equal", {{7, 7, 7}}, {0, 1, 2}},
        {"negative keys sort below", {{0, -1, 1}}, {1, 0, 2}},
        // Sections: shape, kind, material (material primary).
        {"three keys", {{4, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 0}}, {2, 3, 0, 1}},
    };
    for (const auto& r : rows) {
        const int count = static_cast<int>(r.keys[0].size());
        EXPECT_EQ(SortByKeys(count, r.keys), r.expected) << r.what;
    }
}

TEST(Permutation, SortByKeysRefusesTooFewElementsAndShortKeys)
{
    EXPECT_TRUE(SortByKeys(1, {{5}}).empty());
    EXPECT_TRUE(SortByKeys(0, {{}}).empty());
    EXPECT_TRUE(SortByKeys(3, {{1, 2, 3}, {1, 2}}).empty());
}

TEST(Permutation, SortByComparisonIsStableBothWays)
{
    const std::vector<int> values = {9, 10, 0, 10, 9};
    auto less = [&](int a, int b) { return values[static_cast<size_t>(a)] < values[static_cast<size_t>(b)]; };
    EXPECT_EQ(SortByComparison(5, less, false), (Permutation{1, 3, 0, 4, 2}));
    // Descending: larger first, equal values in their present order.
    EXPECT_EQ(SortByComparison(5, less, true), (Permutation{2, 0, 4, 1, 3}));
    EXPECT_TRUE(SortByComparison(0, less, false).empty());
}

TEST(Permutation, ValidityInverseAndSwap)
{
    const struct {
        Permutation perm;
        bool valid;
    } rows[] = {
        {{}, true}, {{0}, true}, {{2, 0, 1}, true}, {{0, 0, 1}, false}, {{0, 3, 1}, false}, {{-1, 0}, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(IsPermutation(r.perm), r.valid);
        if (r.valid) {
            const Permutation inv = InversePermutation(r.perm);
            for (size_t i = 0; i < r.perm.size(); ++i)
                EXPECT_EQ(inv[static_cast<size_t>(r.perm[i])], static_cast<int>(i));
        }
    }
    EXPECT_EQ(SwapPermutation(4, 1, 3), (Permutation{0, 3, 2, 1}));
    EXPECT_EQ(SwapPermutation(2, 1, 1), (Permutation{0, 1}));
    EXPECT_TRUE(SwapPermutation(4, 1, 4).empty());
    EXPECT_TRUE(SwapPermutation(4, -1, 0).empty());
}

TEST(Permutation, MappedIndexLeavesWhatIsOutside)
{
    const Permutation perm = {2, 0, 1};
    const struct {
        int32_t index, mapped;
    } rows[] = {{0, 2}, {2, 1}, {-1, -1}, {3, 3}};
    for (const auto& r : rows) {
        int32_t i = r.index;
        MapIndex(perm, i);
        EXPECT_EQ(i, r.mapped) << r.index;
    }
}

struct Item : CObject {
    explicit Item(int v) : value(v) {}
    int value;
};

TEST(Permutation, PermuteElementsMovesTheObjectsAndRefusesBadPermutations)
{
    CTypedPtrArray<Item> arr;
    std::vector<std::unique_ptr<Item>> owned;
    for (int i = 0; i < 4; ++i) {
        owned.push_back(std::make_unique<Item>(i));
        arr.Add(owned.back().get());
    }
    arr.Add(nullptr); // an empty slot after the elements stays
    ASSERT_TRUE(PermuteElements(arr, {3, 0, 1, 2}));
    EXPECT_EQ(arr[3], owned[0].get());
    EXPECT_EQ(arr[0]->value, 1);
    EXPECT_EQ(arr[4], nullptr);
    EXPECT_FALSE(PermuteElements(arr, {0, 0, 1, 2}));
    EXPECT_FALSE(PermuteElements(arr, {0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(arr[0]->value, 1);
    ASSERT_TRUE(PermuteElements(arr, InversePermutation({3, 0, 1, 2})));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(arr[i]->value, i);
}

} // namespace

TEST(Permutation, SortByCellTextsNumbersOrCodeUnits)
{
    struct Case {
        std::vector<CString> cells;
        bool byText, descending;
        Permutation expected;
    } const cases[] = {
        // Equal keys keep their order either way.
        {{L"3", L"1", L"3", L"2"}, false, false, {2, 0, 3, 1}},
        {{L"3", L"1", L"3", L"2"}, false, true, {0, 3, 1, 2}},
        // The leading number counts; no number reads as 0, and so do the
        // forms that are no plain decimals.
        {{L"12.5kN", L"abc", L"-1", L"nan", L"inf", L"0x10"}, false, false, {5, 1, 0, 2, 3, 4}},
        // Names by code unit: upper-case Latin, lower-case, then full width.
        {{L"b", L"Ｂ", L"B", L"a"}, true, false, {2, 3, 0, 1}},
        // As numbers "10" follows "9"; as text it comes first.
        {{L"9", L"10"}, false, false, {0, 1}},
        {{L"9", L"10"}, true, false, {1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortByCellTexts(c.cells, c.byText, c.descending), c.expected);
}

TEST(Permutation, GroupHeadExchangesFollowTheFirstElementOfEachGroup)
{
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case {
        std::vector<int32_t> groups;
        Permutation perm;
        Pairs expected;
    } const cases[] = {
        // Group 7 = elements 0 and 2; element 2 moves to the front.
        {{7, -1, 7}, {2, 1, 0}, {{2, 0}}},
        // The first element stays first: nothing to exchange.
        {{7, 7, -1}, {0, 2, 1}, {}},
        // Two groups, each once.
        {{1, 2, 1, 2}, {3, 2, 1, 0}, {{3, 1}, {2, 0}}},
        // Not a permutation of the elements.
        {{1, 1}, {0, 0}, {}},
        {{1, 1}, {0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupHeadExchanges(c.groups, c.perm), c.expected);
}
