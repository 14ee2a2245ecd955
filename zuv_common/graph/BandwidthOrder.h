// A numbering of the nodes that keeps the two ends of every member close
// together, for a small half-bandwidth of the stiffness matrix: a
// breadth-first walk over the member graph. The neighbours found at one node
// are numbered in ascending order of their present index; node degrees only
// pick the start nodes. The member graph is built once as adjacency lists,
// so the walk is linear in the size of the frame.
#pragma once

#include <utility>
#include <vector>

// ends: the two end nodes of every member (0 <= node < nodeCount). start: the
// node to begin with, -1 to let the walk choose. newNumber receives the new
// number of every node; false when a node could not be numbered (the start
// is beyond the nodes, or members are left that no node reaches).
bool BandwidthOrder(int nodeCount, const std::vector<std::pair<int, int>>& ends, int start,
                    std::vector<int>& newNumber);
