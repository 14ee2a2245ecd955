// The buckling-length factor of a column in a frame free to sway, from the
// restraint ratios G of its two ends (the alignment-chart equation), and the
// test whether members form one open chain, which a check group must be.
// Both programs' design-data commands use them.
#pragma once

#include <array>
#include <vector>

// The effective-length factor K of a sway column with the end restraint
// ratios GA and GB: the root of
//   (GA GB (pi/K)^2 - 36) / (6 (GA + GB)) - (pi/K) / tan(pi/K) = 0
// found by bisection between 1.3 and 3.02. 10.0 when the bisection does not
// settle within 1000 steps (a root outside the bracket, GA + GB = 0).
double BucklingLengthFactor(double ga, double gb);

// True when the members, each given by its two end nodes, form one simple
// open chain of two or more members: no node is reached by three member ends
// or more, exactly two nodes by one, and every member lies on the one path
// between them (a separate ring beside the chain is refused too).
bool FormsOneOpenChain(const std::vector<std::array<int, 2>>& ends);

// What the walk from a column collects in one bending direction
// (ColumnRestraintWalk, ColumnRestraint.h): the column length through its
// continuations (cm), the beam stiffness sums at its i and j ends (cm3) and
// the continuing column at each end (-1 none).
struct ColumnRestraint {
    double length = 0;
    double sum[2] = {0, 0};
    int continuing[2] = {-1, -1};
};
