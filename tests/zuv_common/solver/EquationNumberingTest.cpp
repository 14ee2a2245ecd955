#include "zuv_common/solver/EquationNumbering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A chain of nodes 0 .. N-1, members between neighbours.
void Chain(EquationNumbering& numbering, int N)
{
    for (int p = 0; p + 1 < N; ++p) {
        const int nodes[2] = {p, p + 1};
        numbering.AddCoupling(nodes, 2);
    }
}

// The dense matrix T (FullSize() x Size()) taking the equations to the
// global unknowns of every node: global = R (own) with own unknowns free
// (1 at their equation), held (0) or tied (their factors).
struct DenseModel {
    int N, d, nb;
    std::vector<double> R;                 // per node, d x d (identity unless turned)
    std::vector<std::vector<std::pair<int, double>>> ties; // per node unknown
    std::vector<UnknownKind> kind;

    DenseModel(int nodes, int perNode, int groups)
        : N(nodes), d(perNode), nb(groups), R(size_t(nodes) * perNode * perNode, 0.0), ties(size_t(nodes) * perNode),
          kind(size_t(nodes) * perNode, UnknownKind::Free)
    {
        for (int p = 0; p < N; ++p)
            for (int k = 0; k < d; ++k)
                R[size_t(p * d * d + k * d + k)] = 1.0;
    }
    void Apply(EquationNumbering& numbering) const
    {
        for (int p = 0; p < N; ++p) {
            for (int k = 0; k < d; ++k) {
                const size_t u = size_t(p * d + k);
                if (kind[u] != UnknownKind::Tied)
                    numbering.SetKind(p, k, kind[u]);
                for (const auto& [g, f] : ties[u])
                    numbering.Tie(p, k, g, f);
            }
            bool turned = false;
            for (int k = 0; k < d * d; ++k)
                turned = turned || R[size_t(p * d * d + k)] != (k % (d + 1) == 0 ? 1.0 : 0.0);
            if (turned)
                numbering.SetNodeAxes(p, &R[size_t(p * d * d)]);
        }
    }
    // T(global unknown of node p, equation).
    double T(const EquationNumbering& numbering, int p, int g, int e) const
    {
        double t = 0;
        for (int k = 0; k < d; ++k) {
            const double r = R[size_t(p * d * d + g * d + k)];
            const size_t u = size_t(p * d + k);
            double own = 0;
            if (kind[u] == UnknownKind::Tied) {
                for (const auto& [grp, f] : ties[u])
                    if (numbering.EquationOf(N * d + grp) == e)
                        own += f;
            } else if (numbering.EquationOf(int(u)) == e) {
                own = 1;
            }
            t += r * own;
        }
        return t;
    }
};

} // namespace

TEST(EquationNumbering, OnlyFreeUnknownsAndGroupsAfterTheirLastNode)
{
    // Six nodes in a chain, three unknowns each (a plane frame). Node 0 held,
    // node 3's second unknown may be held by a support that lifts off, the
    // first unknowns of nodes 1 and 2 tied to group unknown 0.
    EquationNumbering numbering;
    numbering.Reset(6, 3, 1);
    for (int k = 0; k < 3; ++k)
        numbering.SetKind(0, k, UnknownKind::Held);
    numbering.SetKind(3, 1, UnknownKind::Switchable);
    numbering.Tie(1, 0, 0, 1.0);
    numbering.Tie(2, 0, 0, 1.0);
    Chain(numbering, 6);
    numbering.Build();

    // The group couples with nodes 0 .. 3 (the members at its nodes): its
    // equation follows node 3's.
    const std::vector<int> expected = {-1, -1, -1, -1, 0, 1, -1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 7};
    std::vector<int> got;
    for (int full = 0; full < 19; ++full)
        got.push_back(numbering.EquationOf(full));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(numbering.FullOf(7), 18);
    EXPECT_EQ(numbering.Size(), 14);
    EXPECT_TRUE(numbering.IdentityEquations().empty());
    // Nodes 3 and 4 span equations 4 to 10 with the group between them; the
    // group's column reaches back to equation 0, beyond the band.
    EXPECT_EQ(numbering.Layout().halfBand, 7);
    ASSERT_EQ(numbering.Layout().tall.size(), 1u);
    EXPECT_EQ(numbering.Layout().tall[0].column, 7);
    EXPECT_EQ(numbering.Layout().tall[0].first, 0);

    // After all nodes, and with every unknown numbered.
    numbering.Build(GroupPlacement::AtEnd, true);
    EXPECT_EQ(numbering.Size(), 19);
    EXPECT_EQ(numbering.EquationOf(18), 18);
    for (int full = 0; full < 18; ++full)
        EXPECT_EQ(numbering.EquationOf(full), full);
    EXPECT_EQ(numbering.IdentityEquations(), (std::vector<int>{0, 1, 2, 3, 6}));
    // The group at the end reaches back to node 0: a tall column.
    ASSERT_EQ(numbering.Layout().tall.size(), 1u);
    EXPECT_EQ(numbering.Layout().tall[0].column, 18);
    EXPECT_EQ(numbering.Layout().tall[0].first, 0);
}

TEST(EquationNumbering, GroupsThatReachFarBackBecomeTallColumns)
{
    // Ten nodes in a chain, one unknown each; a group ties nodes 0 and 9.
    EquationNumbering numbering;
    numbering.Reset(10, 1, 1);
    numbering.Tie(0, 0, 0, 1.0);
    numbering.Tie(9, 0, 0, 1.0);
    Chain(numbering, 10);
    numbering.Build();
    EXPECT_EQ(numbering.Size(), 9);
    EXPECT_EQ(numbering.EquationOf(10), 8); // after node 9, the last one
    EXPECT_EQ(numbering.Layout().halfBand, 2);
    ASSERT_EQ(numbering.Layout().tall.size(), 1u);
    EXPECT_EQ(numbering.Layout().tall[0].column, 8);
    EXPECT_EQ(numbering.Layout().tall[0].first, 0); // node 1 (its member with node 0)
    BandMatrix K;
    K.Allocate(numbering.Layout());
    EXPECT_TRUE(K.Holds(0, 8));
    EXPECT_TRUE(K.Holds(6, 8));
}

class EquationNumberingElements : public ::testing::TestWithParam<int> {};

// T^T K T added into the band equals the dense product, for nodes with axes
// of their own, held, lifting and tied unknowns; every coupling lies in the
// layout.
TEST_P(EquationNumberingElements, AssemblyIsTheCongruenceOfTheElement)
{
    const int d = GetParam(), N = 7, nb = 3;
    std::mt19937 rng(7u + unsigned(d));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    DenseModel model(N, d, nb);
    for (int k = 0; k < d; ++k)
        model.kind[size_t(k)] = UnknownKind::Held;                 // node 0 fixed
    model.kind[size_t(2 * d + 1)] = UnknownKind::Switchable;      // node 2 may lift
    model.kind[size_t(5 * d)] = UnknownKind::Held;                // node 5 partly
    // A rigid floor of nodes 1, 3 and 6: unknown 0 of each follows group
    // unknowns 0 and 2 with a lever arm, unknown 1 follows 1 and 2.
    const double arm[3][2] = {{1.5, -2.0}, {0.5, 3.0}, {-4.0, 1.0}};
    const int floorNodes[3] = {1, 3, 6};
    for (int s = 0; s < 3; ++s) {
        const int p = floorNodes[s];
        model.kind[size_t(p * d)] = model.kind[size_t(p * d + 1)] = UnknownKind::Tied;
        model.ties[size_t(p * d)] = {{0, 1.0}, {2, -arm[s][1]}};
        model.ties[size_t(p * d + 1)] = {{1, 1.0}, {2, arm[s][0]}};
    }
    // Node 4 turned: a random rotation (Gram-Schmidt of random columns).
    std::vector<double> Rm(size_t(d * d));
    for (double& v : Rm)
        v = u(rng);
    for (int c = 0; c < d; ++c) {
        for (int e = 0; e < c; ++e) {
            double dot = 0;
            for (int r = 0; r < d; ++r)
                dot += Rm[size_t(r * d + c)] * Rm[size_t(r * d + e)];
            for (int r = 0; r < d; ++r)
                Rm[size_t(r * d + c)] -= dot * Rm[size_t(r * d + e)];
        }
        double len = 0;
        for (int r = 0; r < d; ++r)
            len += Rm[size_t(r * d + c)] * Rm[size_t(r * d + c)];
        for (int r = 0; r < d; ++r)
            Rm[size_t(r * d + c)] /= std::sqrt(len);
    }
    std::copy(Rm.begin(), Rm.end(), model.R.begin() + 4 * d * d);

    const std::vector<std::vector<int>> elements = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 3, 4, 6}, {4}};
    for (GroupPlacement placement : {GroupPlacement::AmongNodes, GroupPlacement::AtEnd}) {
        EquationNumbering numbering;
        numbering.Reset(N, d, nb);
        model.Apply(numbering);
        for (const auto& e : elements)
            numbering.AddCoupling(e.data(), int(e.size()));
        numbering.Build(placement);
        const int n = numbering.Size();
        BandMatrix band;
        band.Allocate(numbering.Layout());
        std::vector<double> dense(size_t(n) * n, 0.0);
        for (const auto& e : elements) {
            const int D = d * int(e.size());
            std::vector<double> K(size_t(D) * D);
            for (int r = 0; r < D; ++r)
                for (int c = r; c < D; ++c)
                    K[size_t(r * D + c)] = K[size_t(c * D + r)] = u(rng);
            numbering.AddElement(band, e.data(), int(e.size()), K.data());
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b) {
                    double s = 0;
                    for (int r = 0; r < D; ++r) {
                        const double ta = model.T(numbering, e[size_t(r / d)], r % d, a);
                        if (ta == 0)
                            continue;
                        for (int c = 0; c < D; ++c)
                            s += ta * K[size_t(r * D + c)] * model.T(numbering, e[size_t(c / d)], c % d, b);
                    }
                    dense[size_t(a * n + b)] += s;
                }
        }
        for (int a = 0; a < n; ++a)
            for (int b = a; b < n; ++b) {
                const double want = dense[size_t(a * n + b)];
                if (!band.Holds(a, b))
                    EXPECT_EQ(want, 0.0) << a << "," << b << " lies outside the layout";
                else
                    EXPECT_NEAR(band.Get(a, b), want, 1e-12) << a << "," << b;
            }
        // No equation for held and tied unknowns, one for the others.
        for (int full = 0; full < N * d; ++full) {
            const UnknownKind k = model.kind[size_t(full)];
            EXPECT_EQ(numbering.EquationOf(full) >= 0, k == UnknownKind::Free || k == UnknownKind::Switchable);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UnknownsPerNode, EquationNumberingElements, ::testing::Values(6, 3));

TEST(EquationNumbering, GatherAndScatterFollowTheEquations)
{
    EquationNumbering numbering;
    numbering.Reset(3, 2, 1);
    numbering.SetKind(0, 0, UnknownKind::Held);
    numbering.Tie(1, 1, 0, 1.0);
    numbering.Tie(2, 1, 0, 1.0);
    Chain(numbering, 3);
    numbering.Build();
    const double full[7] = {10, 11, 12, 13, 14, 15, 16};
    std::vector<double> eq(size_t(numbering.Size()));
    numbering.Gather(full, eq.data());
    for (int e = 0; e < numbering.Size(); ++e)
        EXPECT_EQ(eq[size_t(e)], full[numbering.FullOf(e)]);
    double back[7] = {};
    numbering.Scatter(eq.data(), back);
    EXPECT_EQ(back[0], 0.0);
    EXPECT_EQ(back[3], 0.0);
    EXPECT_EQ(back[5], 0.0);
    for (int f : {1, 2, 4, 6})
        EXPECT_EQ(back[f], full[f]);
}
