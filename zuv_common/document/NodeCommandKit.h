// What two node commands of both documents share: the rigid zone set at the
// member ends on the selected nodes, and finding the nodes that carry
// nothing.
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/EditCommandKit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace editkit {

// The rigid-zone command at nodes. The length typed in the one-value input
// (cm) is truncated to hundredths; a negative one is refused with the
// message tooLong before anything changes. Every member end at one of the
// nodes (endNode(member, endI): the node of that end) gets it through
// setEnd(edit, member, endI, zone), which answers false when the zone does
// not fit the member (then tooLong for that member, and the others go on),
// else records the member into the lazy edit and changes it. A member between two of the nodes gets it
// at both ends. One undo level that discards the results, opened at the
// first change; all views are updated and the current table stays.
template <class Doc, class EndNode, class SetEnd>
void SetRigidZonesAtNodes(Doc& doc, const ValueQuestion& ask, const ValueRequest& request,
                          const std::vector<int>& nodes, int memberCount, EndNode endNode, SetEnd setEnd,
                          unsigned tooLong)
{
    double typed = 0;
    if (!AskNumber(ask, request, typed))
        return;
    const double hundredths = std::trunc(typed * 100.0);
    if (hundredths < 0) {
        AfxMessageBox(tooLong, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const auto zone = static_cast<int32_t>(std::min<double>(hundredths, INT32_MAX));
    LazyEdit<Doc> edit(doc, EditResults::Discarded);
    for (int n : nodes)
        for (int m = 0; m < memberCount; ++m)
            for (bool endI : {true, false})
                if (endNode(m, endI) == n && !setEnd(edit, m, endI, zone))
                    AfxMessageBox(tooLong, MB_OK | MB_ICONEXCLAMATION);
    if (edit.IsOpen()) {
        edit->Refresh(kRefreshAllViews);
        edit->Commit();
    }
}

// The nodes no member end, nodal load or forced displacement uses, from the
// last to the first (the order in which they can be deleted one after
// another). markUses(use) calls use(node) for every node index in use; an
// index outside the nodes is passed over.
template <class MarkUses>
std::vector<int> UnusedNodesFromLast(int nodeCount, MarkUses markUses)
{
    std::vector<bool> used(static_cast<size_t>(std::max(nodeCount, 0)), false);
    markUses([&used](int n) {
        if (n >= 0 && n < static_cast<int>(used.size()))
            used[static_cast<size_t>(n)] = true;
    });
    std::vector<int> unused;
    for (int n = static_cast<int>(used.size()) - 1; n >= 0; --n)
        if (!used[static_cast<size_t>(n)])
            unused.push_back(n);
    return unused;
}

} // namespace editkit
