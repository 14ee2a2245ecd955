// The member-length graph of a plane model and the placing of its member
// loads: the document owns one and rebuilds it whenever the member geometry
// may have changed (BuildMemberLengthGraph); the member loads, the walls and
// the storey shears ask it for node paths (GetNodePath), and every load is
// placed on its member or spread over its chain (ResolveLoadPaths), through
// the graph and the load placing that both programs share.
#pragma once

#include "zuv_common/graph/ShortPath.h"

#include <vector>

namespace zuv2 {

class CMLoad;
class ModelContext;

class MemberLengthGraph {
public:
    // The graph of the model's members (each weighted with its length in
    // hundredths of a cm, a later member between the same nodes replacing an
    // earlier one); sets each member's own index. The loads are not placed.
    void Build(ModelContext& model);
    // The nodes of the shortest path from first to last, both included: the
    // count, 0 when last cannot be reached (a graph of another node count is
    // rebuilt first).
    int GetNodePath(ModelContext& model, int first, int last, std::vector<int>& nodes);
    // Places one load on the member that joins its nodes or over its chain
    // (members looked up through the model): false when it stays unplaced.
    static bool ResolveLoadPath(ModelContext& model, CMLoad& load);
    // Places every member load of the model in table order, members looked
    // up through a hash of node pairs; false when any stays unplaced (all are
    // tried). Warnings repeated by many loads show once.
    static bool ResolveAllLoadPaths(ModelContext& model);

    const CShortPath& GetGraph() const { return m_Graph; }

private:
    CShortPath m_Graph;
};

} // namespace zuv2
