// The result of an eigenvalue analysis: the natural periods of the modes
// computed and their shapes, with the map from the engine's unknowns to the
// degrees of freedom of the eigen problem, kept after the engine's work is
// released. The engine's unknowns are dofsPerNode per equation node (6 in
// space, 3 in the plane), then the group unknowns.
#pragma once

#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

struct EigenModes {
    int dofsPerNode = 6;        // unknowns of one node
    int dofCount = 0;           // n: degrees of freedom of the eigen problem
    int massCount = 0;          // masses other than 0
    int nodeCount = 0;          // N: model nodes at the time of the analysis
    std::vector<double> values; // lambda = 1 / omega^2 (s^2) of each mode, descending
    std::vector<double> shapes; // mode k at k * dofCount
    std::vector<int> map;       // degree of freedom of every engine unknown, -1 none
    std::vector<int> nodeMap;   // equation node of every model node

    int ModeCount() const { return int(values.size()); }
    // The natural period in seconds.
    double Period(int k) const { return units::kTwoPi14 * std::sqrt(std::max(0.0, values[size_t(k)])); }
    // The component of mode k that carries the engine unknown; 0 when the
    // unknown takes no part (restrained).
    double AtEquation(int k, int equation) const
    {
        const int e = map[size_t(equation)];
        return e < 0 ? 0.0 : shapes[size_t(k) * size_t(dofCount) + size_t(e)];
    }
    // Degree of freedom d (0 .. dofsPerNode - 1) of a model node.
    double AtNode(int k, int node, int d) const { return AtEquation(k, dofsPerNode * nodeMap[size_t(node)] + d); }
    // Group unknown b (the tied degrees of freedom of the groups in order).
    double AtBorder(int k, int b) const { return AtEquation(k, dofsPerNode * nodeCount + b); }
    // The largest magnitude among the components of mode k.
    double LargestComponent(int k) const
    {
        double s = 0;
        for (int i = 0; i < dofCount; ++i)
            s = std::max(s, std::fabs(shapes[size_t(k) * size_t(dofCount) + size_t(i)]));
        return s;
    }
};
