// The natural period list of the plane frame: the model's part of the
// shared list (node weights, groups and their weights).
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/EigenIds.h"
#include "zuv_common/eigen/EigenAnalysis.h"

namespace zuv2 {

namespace {
constexpr unsigned kTiedDirections = 0x7; // dX, dZ, rotation

double NodeWeight(const CNode& node)
{
    return node.addedWeight + node.secondWeight;
}
} // namespace

CString CZUV2Doc::GetNaturalPeriodListText(const EigenModes& modes)
{
    std::vector<double> weights;
    ForEachRecord<CNode>([&](CNode& node, int) { weights.push_back(NodeWeight(node)); });
    // A group weighs what its nodes weigh.
    std::vector<PeriodListGroup> groups;
    ForEachRecord<CGroup>([&](CGroup& g, int index) {
        double weight = 0;
        for (int s = 0; s < g.m_Nodes.GetSize(); ++s)
            if (const CNode* node = PeekRecord<CNode>(int(g.m_Nodes[s])))
                weight += NodeWeight(*node);
        groups.push_back({index + 1, g.GetName(), unsigned(g.m_nFlags) & kTiedDirections, weight});
    });
    // Node weights five to a line, group weights three.
    const PeriodListLayout layout{strid::kPeriodListHeading, strid::kModeCountTexts, strid::kNodeWeightHeading,
                                  strid::kGroupWeightHeading, 5, 3};
    return NaturalPeriodListText(modes, weights, groups, !groups.empty(), layout);
}

} // namespace zuv2
