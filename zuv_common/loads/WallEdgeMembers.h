// The members along a wall's vertical edge, for the storey shears of both
// programs: the member joining the edge's two corners, or else the members
// along the shortest node path between them when that path runs straight
// (its length within 30 cm of the corners' distance).
#pragma once

#include <cmath>
#include <vector>

// model: FindMembIndex(a, b) (-1 for none) and GetNodePath(a, b, nodes);
// distance(a, b): the two nodes' distance in cm as the program measures it;
// mark(member): called for each member found (a path's step may give -1).
template <class Model, class Distance, class Mark>
void ForEachWallEdgeMember(Model& model, int a, int b, Distance&& distance, Mark&& mark)
{
    const int direct = model.FindMembIndex(a, b);
    if (direct >= 0) {
        mark(direct);
        return;
    }
    std::vector<int> path;
    if (model.GetNodePath(a, b, path) < 2)
        return;
    double along = 0;
    for (size_t k = 1; k < path.size(); ++k)
        along += distance(path[k - 1], path[k]);
    if (std::fabs(distance(a, b) - along) > 30)
        return;
    for (size_t k = 1; k < path.size(); ++k)
        mark(model.FindMembIndex(path[k - 1], path[k]));
}
