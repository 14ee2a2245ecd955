// Merging: the two members at a selected node become one, the selected
// nodes become one node; and a member put in order with everything that
// depends on its direction.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/MemberShapesIds.h"
#include "zuv_common/document/MergeTools.h"

#include <functional>

namespace zuv2 {

bool CZUV2Doc::PutMemberInOrder(int index)
{
    const CMemb* memb = PeekRecord<CMemb>(index);
    if (!memb || memb->nodeJ >= memb->nodeI)
        return false;
    ReverseMember(index);
    // A load on the member that ran with it now runs against it: it is
    // mirrored so that it runs the new way and stays where it was.
    const int nodeI = memb->nodeI, nodeJ = memb->nodeJ;
    ForEachRecord<CMLoad>([&](CMLoad& load, int l) {
        if (load.m_nMember != index || load.m_nNodeI != nodeJ || load.m_nNodeJ != nodeI)
            return;
        RecordChange<CMLoad>(l);
        load.ReverseEnds(*this, 0);
    });
    return true;
}

void CZUV2Doc::CommitReshaped(DocumentEdit& edit, int gridKind)
{
    // The all-ends-pinned marks follow the members and the nodes' numbers.
    UpdatePinnedNodeMarks();
    ShowGridTable(edit, gridKind);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

void CZUV2Doc::OnMergeMembers()
{
    mergetools::MergeMembersAtSelectedNodes<&CMemb::nodeI, &CMemb::nodeJ, CMemb, CNode>(
        *this, strid::kNodesNotMerged, [this](DocumentEdit&, int member) { PutMemberInOrder(member); },
        [this](DocumentEdit& edit) { CommitReshaped(edit, kGridMembers); });
}

void CZUV2Doc::OnMergeNodes()
{
    mergetools::MergeSelectedNodes<&CMemb::nodeI, &CMemb::nodeJ, CMemb, CNode>(
        *this, editcmd::SelectedNodes(*this),
        [this](CNode& node, const std::function<DocumentEdit&()>& editAfterOK) {
            return EditRecordValues(*this, node, editAfterOK);
        },
        [this](DocumentEdit&, int member) { PutMemberInOrder(member); },
        [this](DocumentEdit& edit) { CommitReshaped(edit, kGridNodes); });
}

} // namespace zuv2
