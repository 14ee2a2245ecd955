// Merging: two members through a node become one, selected nodes become
// one node, and the member table is tidied after node numbers changed.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/MemberReversal.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/MemberToolsIds.h"
#include "zuv_common/document/MergeTools.h"

#include <functional>

using namespace editcmd;

// The member's two node fields are handed over as template arguments. Each member the merge
// touches is normalized together with its dependents in the same edit, and the edit is then
// committed with the member table shown.
void CZUV3Doc::OnMergeMembers()
{
    mergetools::MergeMembersAtSelectedNodes<&CMemb::m_nNodeI, &CMemb::m_nNodeJ, CMemb, CNode>(
        *this, strid::kNodesNotMerged,
        [this](DocumentEdit& edit, int member) { NormalizeMemberWithDependents(edit, *this, member); },
        [this](DocumentEdit& edit) {
            // Merging changes which nodes a member runs between, so the member graph, the extents
            // and all views are refreshed.
            CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
        });
}

void CZUV3Doc::OnMergeNodes()
{
    mergetools::MergeSelectedNodes<&CMemb::m_nNodeI, &CMemb::m_nNodeJ, CMemb, CNode>(
        *this, SelectedNodes(*this),
        [this](CNode& node, const std::function<DocumentEdit&()>& editAfterOK) {
            // The edit is handed over as a function returning it, not as an already open edit.
            return EditRecordValues(*this, node, editAfterOK);
        },
        [this](DocumentEdit& edit, int member) { NormalizeMemberWithDependents(edit, *this, member); },
        [this](DocumentEdit& edit) {
            CommitShowingTable(*this, edit, kGridNodes, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
        });
}

void CZUV3Doc::NormalizeMembers(DocumentEdit& edit)
{
    // The loop runs from the last member down, so a removal can shift only indices already
    // checked. A member whose two ends are the same node, as after a node merge, is removed.
    for (int m = GetRecordCount<CMemb>() - 1; m >= 0; --m)
        if (const CMemb* memb = PeekRecord<CMemb>(m); memb && memb->m_nNodeI == memb->m_nNodeJ)
            edit.Remove<CMemb>(m);
    // Only the members left after the removal are normalized.
    NormalizeAllMembersWithDependents(edit, *this);
}
