// The bandwidth numbering walks adjacency lists built once; it must number
// the nodes exactly as the walk that scans the member list at every node
// (the order the programs have always had). That scan is kept here as the
// reference and both run on random frames: several parts, nodes without
// members, repeated members and members from a node to itself.
#include "zuv_common/graph/BandwidthOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The member-scanning walk: every expansion looks at all members not yet used.
bool ScanningOrder(int nodes, const std::vector<std::pair<int, int>>& ends, int start, std::vector<int>& number)
{
    number.assign(size_t(nodes), -1);
    if (start >= nodes)
        return false;
    const int M = int(ends.size());
    if (M == 0) {
        for (int k = 0; k < nodes; ++k)
            number[size_t(k)] = k;
        return true;
    }
    std::vector<int> degree(size_t(nodes), 0), queue(size_t(M), -1);
    std::vector<bool> visited(size_t(nodes), false), used(size_t(M), false);
    for (const auto& [i, j] : ends) {
        ++degree[size_t(i)];
        ++degree[size_t(j)];
    }
    auto find = [&](auto test) {
        for (int k = 0; k < nodes; ++k)
            if (!visited[size_t(k)] && test(degree[size_t(k)]))
                return k;
        return -1;
    };
    int head = 0, tail = 0;
    auto expand = [&](int e) {
        const int first = tail;
        for (int m = 0; m < M; ++m) {
            if (used[size_t(m)])
                continue;
            if (ends[size_t(m)].first == e) {
                queue[size_t(tail++)] = ends[size_t(m)].second;
                used[size_t(m)] = true;
            } else if (ends[size_t(m)].second == e) {
                queue[size_t(tail++)] = ends[size_t(m)].first;
                used[size_t(m)] = true;
            }
        }
        std::sort(queue.begin() + first, queue.begin() + tail);
        visited[size_t(e)] = true;
    };
    int top = nodes - 1, largest = 0;
    for (int k = nodes - 1; k >= 0; --k) {
        largest = std::max(largest, degree[size_t(k)]);
        if (degree[size_t(k)] == 0)
            number[size_t(k)] = top--;
    }
    const int firstWithMember = find([](int d) { return d > 0; });
    int s;
    if (start >= 0)
        s = degree[size_t(start)] > 0 ? start : firstWithMember;
    else if (largest == 2 && degree[0] != 1) {
        s = find([](int d) { return d == 1; });
        if (s < 0)
            s = degree[0] > 0 ? 0 : firstWithMember;
    } else
        s = degree[0] > 0 ? 0 : firstWithMember;
    int next = 0;
    number[size_t(s)] = next++;
    expand(s);
    for (;;) {
        if (head == M)
            return true;
        const int entry = queue[size_t(head)];
        if (entry < 0) {
            int p = find([](int d) { return d == 1; });
            if (p < 0)
                p = find([](int d) { return d > 0; });
            if (p < 0)
                return false;
            number[size_t(p)] = next++;
            expand(p);
            continue;
        }
        ++head;
        if (visited[size_t(entry)])
            continue;
        number[size_t(entry)] = next++;
        if (head == M)
            return true;
        expand(entry);
    }
}

} // namespace

TEST(BandwidthOrder, NumbersAsTheMemberScanningWalk)
{
    std::mt19937 rng(12);
    for (int trial = 0; trial < 300; ++trial) {
        const int nodes = 1 + int(rng() % 40);
        const int members = int(rng() % 60);
        // Parts: members mostly between nearby nodes, some far, some to
        // the node itself, some repeated.
        std::vector<std::pair<int, int>> ends;
        for (int m = 0; m < members; ++m) {
            const int i = int(rng() % unsigned(nodes));
            int j = rng() % 4 == 0 ? int(rng() % unsigned(nodes)) : std::min(nodes - 1, i + int(rng() % 3));
            if (rng() % 10 == 0)
                j = i;
            ends.emplace_back(i, j);
            if (rng() % 8 == 0)
                ends.emplace_back(j, i);
        }
        for (int start : {-1, 0, nodes / 2, nodes}) {
            std::vector<int> want, got;
            const bool wantOk = ScanningOrder(nodes, ends, start, want);
            const bool gotOk = BandwidthOrder(nodes, ends, start, got);
            ASSERT_EQ(gotOk, wantOk) << "trial " << trial << " start " << start;
            if (wantOk) {
                ASSERT_EQ(got, want) << "trial " << trial << " start " << start;
            }
        }
    }
}

TEST(BandwidthOrder, ChainsAndRingsStartAtTheirFirstEnd)
{
    // Degrees 2, 2, 1, 1 with node 0 of degree 2: the walk starts at node 2.
    std::vector<int> number;
    ASSERT_TRUE(BandwidthOrder(4, {{0, 1}, {1, 2}, {3, 0}}, -1, number));
    EXPECT_EQ(number, (std::vector<int>{2, 1, 0, 3}));
    // A ring: at node 0. Out-of-range ends are refused.
    ASSERT_TRUE(BandwidthOrder(3, {{0, 1}, {1, 2}, {2, 0}}, -1, number));
    EXPECT_EQ(number, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(BandwidthOrder(3, {{0, 3}}, -1, number));
}
