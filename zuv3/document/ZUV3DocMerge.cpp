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
#include "zuv_common/messages/SharedMessageIds.h"

#include <optional>
#include <vector>

using namespace editcmd;

namespace {

// Records a member's two nodes before one of them changes.
void RecordMemberNodes(DocumentEdit& edit, const CMemb& m, int index)
{
    RecordFields<&CMemb::m_nNodeI, &CMemb::m_nNodeJ>(edit, kUndoMembNodes, m, index);
}

} // namespace

void CZUV3Doc::OnMergeMembers()
{
    std::optional<DocumentEdit> edit;
    bool skipped = false;
    for (int n = 0; n < GetRecordCount<CNode>(); ++n) {
        CNode* node = PeekRecord<CNode>(n);
        if (!node || !node->IsSelected())
            continue;
        int touching[2] = {-1, -1};
        int count = 0;
        for (int m = 0; m < GetRecordCount<CMemb>() && count < 3; ++m) {
            const CMemb* memb = PeekRecord<CMemb>(m);
            if (memb && (memb->m_nNodeI == n || memb->m_nNodeJ == n)) {
                if (count < 2)
                    touching[count] = m;
                ++count;
            }
        }
        const CMemb* m1 = count == 2 ? PeekRecord<CMemb>(touching[0]) : nullptr;
        const CMemb* m2 = count == 2 ? PeekRecord<CMemb>(touching[1]) : nullptr;
        const int near = m1 ? (m1->m_nNodeJ == n ? m1->m_nNodeI : m1->m_nNodeJ) : -1;
        const int far = m2 ? (m2->m_nNodeI == n ? m2->m_nNodeJ : m2->m_nNodeI) : -1;
        // Two members between the same two nodes would leave a member from
        // a node to itself: such a node is passed over like one with three.
        if (count != 2 || near == far) {
            skipped = true;
            node->m_bSelected = false;
            continue;
        }
        if (!edit)
            edit.emplace(*this, EditResults::Discarded);
        CMemb& joined = *PeekRecord<CMemb>(touching[0]);
        RecordMemberNodes(*edit, joined, touching[0]);
        (joined.m_nNodeJ == n ? joined.m_nNodeJ : joined.m_nNodeI) = far;
        NormalizeMemberWithDependents(*edit, *this, touching[0]);
        edit->Remove<CMemb>(touching[1]);
    }
    if (edit) {
        for (int n = GetRecordCount<CNode>() - 1; n >= 0; --n)
            if (const CNode* node = PeekRecord<CNode>(n); node && node->IsSelected())
                edit->Remove<CNode>(n);
        UpdateSelectionFlags();
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
    } else {
        UpdateSelectionFlags();
        UpdateAllViews();
    }
    if (skipped)
        AfxMessageBox(strid::kNodesNotMerged, MB_OK | MB_ICONEXCLAMATION);
}

void CZUV3Doc::OnMergeNodes()
{
    const std::vector<int> selected = SelectedNodes(*this);
    if (selected.size() == 1) {
        AfxMessageBox(strid::kMsgOneNodeSelected, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (selected.empty())
        return;
    const int S = selected[0];
    CNode edited(*PeekRecord<CNode>(S));
    std::optional<DocumentEdit> opened;
    const auto editAfterOK = [&]() -> DocumentEdit& {
        if (!opened)
            opened.emplace(*this, EditResults::Discarded);
        return *opened;
    };
    if (!EditRecordValues(*this, edited, editAfterOK))
        return;
    DocumentEdit& edit = editAfterOK();
    CNode& kept = *edit.Modify<CNode>(S);
    kept = edited;
    kept.UpdateScreenPos(*this);

    std::vector<bool> merged(static_cast<size_t>(GetRecordCount<CNode>()), false);
    for (int n : selected)
        merged[static_cast<size_t>(n)] = true;
    const auto isMerged = [&merged](int n) { return n >= 0 && n < static_cast<int>(merged.size()) && merged[static_cast<size_t>(n)]; };
    for (int m = GetRecordCount<CMemb>() - 1; m >= 0; --m) {
        CMemb* memb = PeekRecord<CMemb>(m);
        if (!memb)
            continue;
        const bool atI = isMerged(memb->m_nNodeI), atJ = isMerged(memb->m_nNodeJ);
        if (atI && atJ) {
            edit.Remove<CMemb>(m);
            continue;
        }
        int32_t& end = atJ ? memb->m_nNodeJ : memb->m_nNodeI;
        if ((atI || atJ) && end != S) {
            RecordMemberNodes(edit, *memb, m);
            end = S;
        }
        NormalizeMemberWithDependents(edit, *this, m);
    }
    PeekRecord<CNode>(S)->m_bSelected = false;
    for (int n = GetRecordCount<CNode>() - 1; n > S; --n)
        if (const CNode* node = PeekRecord<CNode>(n); node && node->IsSelected())
            edit.Remove<CNode>(n);
    UpdateSelectionFlags();
    CommitShowingTable(*this, edit, kGridNodes, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
}

void CZUV3Doc::NormalizeMembers(DocumentEdit& edit)
{
    for (int m = GetRecordCount<CMemb>() - 1; m >= 0; --m)
        if (const CMemb* memb = PeekRecord<CMemb>(m); memb && memb->m_nNodeI == memb->m_nNodeJ)
            edit.Remove<CMemb>(m);
    NormalizeAllMembersWithDependents(edit, *this);
}
