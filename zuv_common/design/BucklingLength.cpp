/*
 * Finds a sway column's buckling-length factor by bisecting the alignment-chart equation over a
 * fixed bracket, and tests whether member end pairs form one open chain. The chain test counts how
 * many member ends reach each node, then joins the nodes with a union-find to check that every
 * member lies in one connected piece.
 */
#include "zuv_common/design/BucklingLength.h"

#include "zuv_common/units/Units.h"

#include <cmath>
#include <map>

namespace {

constexpr double kBucklingLow = 1.3;
constexpr double kBucklingHigh = 3.02;
constexpr double kBucklingTolerance = 1.0e-5;
constexpr int kBucklingMostSteps = 1000;
constexpr double kBucklingNotFound = 10.0;

double SwayColumnEquation(double ga, double gb, double k)
{
    // With a = pi / K, the equation is in terms of a. A K near 2 gives an a near pi/2, where
    // tan(a) grows large.
    const double a = units::kPi / k;
    return (ga * gb * a * a - 36.0) / (6.0 * (ga + gb)) - a / std::tan(a);
}

} // namespace

double BucklingLengthFactor(double ga, double gb)
{
    double lo = kBucklingLow, hi = kBucklingHigh;
    for (int count = 1;; ++count) {
        // The midpoint replaces lo when f is positive and hi otherwise, so f is taken to fall as K
        // rises within the bracket.
        const double k = (lo + hi) / 2.0;
        const double f = SwayColumnEquation(ga, gb, k);
        if (f > 0)
            lo = k;
        else
            hi = k;
        // The step limit is checked before the tolerance, so step 1001 returns kBucklingNotFound
        // even when its f would have passed.
        if (count > kBucklingMostSteps)
            return kBucklingNotFound;
        // The midpoint k that met the tolerance is returned, not the bound just updated from it.
        if (std::fabs(f) <= kBucklingTolerance)
            return k;
    }
}

bool FormsOneOpenChain(const std::vector<std::array<int, 2>>& ends)
{
    // An empty list or a single member is never a chain.
    if (ends.size() < 2)
        return false;
    // Node -> (uses, component root) over the nodes the members reach.
    std::map<int, int> uses;
    std::map<int, int> parent;
    auto find = [&](int n) {
        // Path halving: each node on the way is pointed at its grandparent.
        while (parent[n] != n)
            n = parent[n] = parent[parent[n]];
        return n;
    };
    for (const auto& e : ends)
        for (int n : e) {
            // A member from a node to itself counts twice at that node.
            ++uses[n];
            parent.emplace(n, n);
        }
    int chainEnds = 0;
    for (const auto& [node, count] : uses) {
        if (count >= 3)
            return false;
        if (count == 1)
            ++chainEnds;
    }
    // For members 1-2, 2-3 and 3-4 the counts are 1, 2, 2, 1, which gives two chain ends. A pure
    // ring has no chain ends.
    if (chainEnds != 2)
        return false;
    // Each member unites its two nodes. A separate ring beside a chain passes the count test but
    // ends up under a different root.
    for (const auto& e : ends)
        parent[find(e[0])] = find(e[1]);
    const int root = find(ends.front()[0]);
    for (const auto& e : ends)
        if (find(e[0]) != root)
            return false;
    return true;
}
