/*
 * Builds a graph of the model's members, finds node paths in it, and places member loads either on
 * one member or over a chain of members. Build gives each member one edge, weighted by length, and
 * stamps each member's index. GetNodePath rebuilds the graph first when its node count differs
 * from the model's. ResolveAllLoadPaths indexes the members by node pair once and places every
 * load through that index. ResolveLoadPath places one load through the model's own member search.
 */
#include "zuv2/loads/LoadPaths.h"

#include "zuv2/loads/MLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv_common/graph/LoadPlacing.h"
#include "zuv_common/messages/WarningOnceScope.h"

namespace zuv2 {

namespace {

// The weight of a member; 0 (no edge) when an end node does not exist.
int32_t MemberWeight(ModelContext& model, const CMemb& m)
{
    if (!model.PeekRecord<CNode>(m.nodeI) || !model.PeekRecord<CNode>(m.nodeJ))
        return 0;
    return MemberLengthWeight(m.GetLength(model));
}

} // namespace

void MemberLengthGraph::Build(ModelContext& model)
{
    m_Graph.Init(model.GetRecordCount<CNode>());
    model.ForEachRecord<CMemb>([&](CMemb& m, int k) {
        m_Graph.SetWeight(m.nodeI, m.nodeJ, MemberWeight(model, m));
        m.m_nIndex = k;
    });
}

int MemberLengthGraph::GetNodePath(ModelContext& model, int first, int last, std::vector<int>& nodes)
{
    // Only a change in node count triggers a rebuild here; a moved node with the same count keeps
    // the weights from the last Build.
    if (m_Graph.GetNodeCount() != model.GetRecordCount<CNode>())
        Build(model);
    nodes = m_Graph.GetPath(first, last);
    return static_cast<int>(nodes.size());
}

bool MemberLengthGraph::ResolveLoadPath(ModelContext& model, CMLoad& load)
{
    return PlaceMemberLoad(model, load, [&model](int a, int b) { return model.FindMembIndex(a, b); }) != 0;
}

bool MemberLengthGraph::ResolveAllLoadPaths(ModelContext& model)
{
    CWarningOnceScope warnings;
    MemberPairIndex pairs;
    model.ForEachRecord<CMemb>([&pairs](CMemb& m, int k) {
        m.m_nIndex = k;
        pairs.Add(m.nodeI, m.nodeJ, k);
    });
    const auto find = [&pairs](int a, int b) { return pairs.Find(a, b); };
    bool ok = true;
    model.ForEachRecord<CMLoad>([&](CMLoad& load, int) {
        if (!PlaceMemberLoad(model, load, find))
            ok = false;
    });
    return ok;
}

} // namespace zuv2
