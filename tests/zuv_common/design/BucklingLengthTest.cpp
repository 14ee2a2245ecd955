// The sway-column buckling factor against the alignment chart's values, its
// refusals, and the chain test of check groups.
#include "zuv_common/design/BucklingLength.h"

#include <gtest/gtest.h>

#include <cmath>

// Each row gives the factor expected for GA and GB; rows with tolerance 0 demand exactly 10.0, the
// value the function returns when it finds no root.
TEST(BucklingLengthFactor, SolvesTheSwayColumnEquationWithinItsBracket)
{
    const struct {
        double ga, gb, k, tolerance;
    } cases[] = {
        {1.0, 1.0, 1.317, 5e-4},
        {1.0, 10.0, 1.903, 5e-4},
        {10.0, 1.0, 1.903, 5e-4}, // symmetric in GA and GB
        {10.0, 10.0, 3.010, 5e-4},
        // Below 1.3 and above 3.02 there is no root in the bracket.
        {0.5, 0.5, 10.0, 0.0},
        {20.0, 20.0, 10.0, 0.0},
        // No restraint on either side: 0 / 0 never settles.
        {0.0, 0.0, 10.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "GA " << c.ga << " GB " << c.gb);
        EXPECT_NEAR(BucklingLengthFactor(c.ga, c.gb), c.k, c.tolerance);
    }
}

TEST(BucklingLengthFactor, TheRootMakesTheEquationVanish)
{
    for (double ga : {1.0, 2.5, 7.0})
        for (double gb : {1.0, 4.0, 10.0}) {
            // Rather than comparing against tabled values, each factor is checked by putting a = π
            // / K back into the sway equation, whose root it should be.
            const double k = BucklingLengthFactor(ga, gb);
            const double a = 3.14159265358979 / k;
            const double f = (ga * gb * a * a - 36.0) / (6.0 * (ga + gb)) - a / std::tan(a);
            EXPECT_LE(std::fabs(f), 1.0e-5) << ga << " " << gb;
            // GA and GB from 1 to 10 keep the root inside the bracket of 1.3 to 3.02 named in the
            // test above.
            EXPECT_GT(k, 1.3);
            EXPECT_LT(k, 3.02);
        }
}

TEST(FormsOneOpenChain, TakesOnePathOfTwoOrMoreMembersOnly)
{
    const struct {
        const char* name;
        std::vector<std::array<int, 2>> ends;
        bool chain;
    } cases[] = {
        {"path a-b-c-d in any order and direction", {{2, 1}, {0, 1}, {3, 2}}, true},
        {"two members", {{5, 7}, {7, 9}}, true},
        {"one member", {{0, 1}}, false},
        {"no member", {}, false},
        {"T: three members at one node", {{0, 1}, {1, 2}, {1, 3}}, false},
        {"closed ring", {{0, 1}, {1, 2}, {2, 0}}, false},
        {"two members between the same nodes", {{0, 1}, {1, 0}}, false},
        {"two separate members", {{0, 1}, {2, 3}}, false},
        {"a path and a ring beside it", {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 3}}, false},
        {"a member from a node to itself", {{0, 1}, {2, 2}}, false},
    };
    // Each entry holds a member's two end nodes; a chain needs two or more members, all joined,
    // with no node shared by three, no ring, no repeated pair and no member from a node to itself.
    for (const auto& c : cases)
        EXPECT_EQ(FormsOneOpenChain(c.ends), c.chain) << c.name;
}
