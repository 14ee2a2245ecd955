// Deletion with renumbering of references, and the ordering of member ends.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv_common/document/DeleteSteps.h"
#include "zuv_common/document/GroupNodeEdit.h"
#include "zuv_common/records/GroupNodes.h"

#include <algorithm>
#include <cstdlib>

namespace zuv2 {

namespace {

// Deletes, from the last to the first, every record of table T for which
// the test holds.
template <class T, class Test, class Delete>
void DeleteWhere(CZUV2Doc& doc, Test test, Delete del)
{
    // Goes from the last record to the first, so a deletion that moves later records down only
    // moves ones already tested. A null record is skipped.
    for (int i = RecordTraits<T>::Count(doc) - 1; i >= 0; --i)
        if (T* r = doc.PeekRecord<T>(i); r && test(*r))
            del(i);
}

} // namespace

int CZUV2Doc::DeleteNode(int index)
{
    const int k = index;
    // Returns 0 and changes nothing when no node is stored at the index.
    if (!PeekRecord<CNode>(k))
        return 0;
    // Taken before anything is deleted: the groups are cleaned with the node count as it was while
    // node k still exists.
    const int nodeCount = GetRecordCount<CNode>();
    // The records that refer to node k go before the node itself: springs, nodal loads, nodal
    // displacements, members at either end, member loads on either node and walls with k at any
    // corner.
    DeleteWhere<CSprg>(*this, [k](const CSprg& s) { return s.node == k; }, [this](int i) { DeleteSprg(i); });
    DeleteWhere<CNLoad>(*this, [k](const CNLoad& l) { return l.m_nNode == k; }, [this](int i) { DeleteNLoad(i); });
    DeleteWhere<CNDisp>(*this, [k](const CNDisp& d) { return d.node == k; }, [this](int i) { DeleteNDisp(i); });
    // Members go without their loads, which here are removed by their nodes i and j on the next
    // step, not by member number.
    DeleteWhere<CMemb>(*this, [k](const CMemb& m) { return m.nodeI == k || m.nodeJ == k; },
                       [this](int i) { DeleteMemb(i, false); });
    DeleteWhere<CMLoad>(*this, [k](const CMLoad& l) { return l.m_nNodeI == k || l.m_nNodeJ == k; },
                        [this](int i) { DeleteMLoad(i); });
    DeleteWhere<CWall>(*this, [k](const CWall& w) { return std::find(std::begin(w.m_nCorner), std::end(w.m_nCorner), k) != std::end(w.m_nCorner); },
                       [this](int i) { DeleteWall(i); });
    RemoveNodeFromGroups<CGroup>(*this, k, nodeCount, [this](int g) { DeleteGroup(g); });
    // After removal, the nodes from k upward get their number back as position plus one. For
    // example, deleting index 2 of five nodes leaves four, and the nodes now at 2 and 3 take
    // numbers 3 and 4.
    DeleteRecordLowering<CNode>(k);
    const int count = GetRecordCount<CNode>();
    for (int i = k; i < count; ++i)
        if (CNode* n = PeekRecord<CNode>(i))
            n->number = i + 1;
    return 1;
}

int CZUV2Doc::DeleteMemb(int index, bool withLoads)
{
    const int m = index;
    // Returns 0 when no member is stored at the index.
    if (!PeekRecord<CMemb>(m))
        return 0;
    // Loads on the member go only when asked. Hinges, element loads and the member's design-stress
    // records always go.
    if (withLoads)
        DeleteWhere<CMLoad>(*this, [m](const CMLoad& l) { return l.m_nMember == m; }, [this](int i) { DeleteMLoad(i); });
    DeleteWhere<CHinji>(*this, [m](const CHinji& h) { return h.member == m; }, [this](int i) { DeleteHinji(i); });
    DeleteWhere<CTLoad>(*this, [m](const CTLoad& t) { return t.m_nMember == m; }, [this](int i) { DeleteTLoad(i); });
    DeleteWhere<CDStrs>(*this, [m](const CDStrs& d) { return d.member == m; }, [this](int i) { DeleteDStrs(i); });
    DeleteRecordLowering<CMemb>(m);
    // Runs after the removal, from the removed index, so references to members above it follow the
    // lowered positions.
    RefreshMemberIndexes(m);
    return 1;
}

int CZUV2Doc::DeleteSect(int index)
{
    // A section still used by a member is not deleted, with the in-use message. Only a real
    // deletion returns 1.
    const DeleteOutcome done = DeleteSectRecord<CSect, CMemb>(*this, index, strid::kSectionInUse, kUndoMembSection,
                                                              [](CMemb& m) -> int32_t& { return m.section; });
    return done == DeleteOutcome::Deleted ? 1 : 0;
}

int CZUV2Doc::DeleteMate(int index)
{
    return DeleteMateRecord<CMate, CSect, CWall>(*this, index, strid::kMaterialInUse, kUndoSectMaterial,
                                                 kUndoWallMaterial) == DeleteOutcome::Deleted;
}

int CZUV2Doc::DeleteGroup(int index)
{
    CGroup* group = PeekRecord<CGroup>(index);
    if (!group)
        return 0;
    // Each node leaves with its own step, from the last entry to the first,
    // so that undo puts the list back in its order.
    for (int p = group->m_Nodes.GetSize() - 1; p >= 0; --p) {
        // Each step keeps the node and its place p, so undoing the steps in reverse reinserts
        // every node at its old position.
        GroupNodeStep step{static_cast<int32_t>(group->m_Nodes[p]), p};
        AddUndoValue(kUndoGroupNodeRemoved, step, index);
        group->m_Nodes.RemoveAt(p);
    }
    // The group record goes only once its node list is empty.
    RemoveRecord<CGroup>(index);
    return 1;
}

int CZUV2Doc::DeleteDLenb(int index)
{
    return DeleteDLenbRecord<CDLenb, CMemb>(*this, index, kUndoMembLateralRestraint,
                                            [](CMemb& m) -> int32_t& { return m.lateralRestraint; });
}

int CZUV2Doc::DeleteMLoad(int index)
{
    CMLoad* load = PeekRecord<CMLoad>(index);
    if (!load)
        return 0;
    // The chain is rebuilt from the load's nodes when it comes back.
    load->DeletePieces();
    RemoveRecord<CMLoad>(index);
    return 1;
}

int CZUV2Doc::DeleteSprg(int index) { return DeleteRecordLowering<CSprg>(index); }
int CZUV2Doc::DeleteWall(int index) { return DeleteRecordLowering<CWall>(index); }
int CZUV2Doc::DeleteNLoad(int index) { return DeleteRecordLowering<CNLoad>(index); }
int CZUV2Doc::DeleteTLoad(int index) { return DeleteRecordLowering<CTLoad>(index); }
int CZUV2Doc::DeleteNDisp(int index) { return DeleteRecordLowering<CNDisp>(index); }
int CZUV2Doc::DeleteHinji(int index) { return DeleteRecordLowering<CHinji>(index); }

int CZUV2Doc::DeleteComb(int index)
{
    // The design window closes only when a combination record was actually removed.
    if (!DeleteRecordLowering<CComb>(index))
        return 0;
    CloseDesignWindow();
    return 1;
}

// ---- the delete command ----

BOOL CZUV2Doc::HasSelectedLabel() const
{
    // Null entries of the label array are skipped.
    for (const CLabel* label : m_LabelArray)
        if (label && label->IsSelected())
            return TRUE;
    return FALSE;
}

BOOL CZUV2Doc::DeleteSelectedLabels()
{
    BOOL deleted = FALSE;
    // Backward for the same reason as the record loops. The document is marked modified only when
    // some label went.
    for (int i = m_LabelArray.GetSize() - 1; i >= 0; --i) {
        if (m_LabelArray[i] && m_LabelArray[i]->IsSelected()) {
            DeleteLabel(i);
            deleted = TRUE;
        }
    }
    if (deleted)
        SetModifiedFlag();
    return deleted;
}

void CZUV2Doc::OnDeleteSelected()
{
    // The selection counts are refreshed before they decide what gets deleted.
    UpdateSelectionFlags();
    const bool labels = HasSelectedLabel() != FALSE;
    const bool elements = m_nSelNode || m_nSelMemb || m_nSelWall;
    if (!labels && !elements)
        return;
    // Labels alone keep the results.
    DocumentEdit edit(*this, elements ? EditResults::Discarded : EditResults::Kept);
    if (DeleteSelectedLabels())
        edit.Refresh(kRefreshRedraw);
    // Selected members and walls come first. When any are selected, selected nodes stay in this
    // run, and each member takes its member loads with it.
    if (m_nSelMemb || m_nSelWall) {
        // Members and walls go; their nodes stay.
        for (int i = GetRecordCount<CMemb>() - 1; i >= 0; --i)
            if (const CMemb* m = PeekRecord<CMemb>(i); m && m->IsSelected())
                DeleteMemb(i, true);
        DeleteWhere<CWall>(*this, [](const CWall& w) { return w.IsSelected(); }, [&edit](int i) { edit.Remove<CWall>(i); });
        m_nSelMemb = m_nSelWall = 0;
    } else if (m_nSelNode) {
        // Nodes are deleted only when no member or wall is selected. All three counts are cleared,
        // and the extents are refreshed because nodes left the model.
        DeleteWhere<CNode>(*this, [](const CNode& n) { return n.IsSelected(); }, [&edit](int i) { edit.Remove<CNode>(i); });
        m_nSelNode = m_nSelMemb = m_nSelWall = 0;
        edit.Refresh(kRefreshExtents);
    }
    // A deletion of labels alone needs only the redraw asked for above.
    if (elements)
        edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

// ---- member ends ----

void CZUV2Doc::ReverseMember(int index)
{
    CMemb* memb = PeekRecord<CMemb>(index);
    if (!memb)
        return;
    // Each record is registered for undo before it changes: the member, then its element loads
    // (upper and lower values swapped), hinges (i and j moment factors swapped) and design-stress
    // records.
    RecordChange<CMemb>(index);
    memb->ExchangeEnds();
    ForEachRecord<CTLoad>([&](CTLoad& t, int i) {
        if (t.m_nMember != index)
            return;
        RecordChange<CTLoad>(i);
        std::swap(t.m_dTU, t.m_dTB);
    });
    ForEachRecord<CHinji>([&](CHinji& h, int i) {
        if (h.member != index)
            return;
        RecordChange<CHinji>(i);
        std::swap(h.factor[CMemb::kMomentFactorI], h.factor[CMemb::kMomentFactorJ]);
    });
    ForEachRecord<CDStrs>([&](CDStrs& s, int i) {
        if (s.member != index)
            return;
        RecordChange<CDStrs>(i);
        s.ExchangeEnds();
    });
}

void CZUV2Doc::NormalizeMemberEnds()
{
    // Backward because a member may be deleted. A member whose two ends are the same node goes
    // with its loads. One with nodeJ below nodeI is reversed: ends 7 and 3 become 3 and 7, so
    // every member left has nodeI below nodeJ.
    for (int i = GetRecordCount<CMemb>() - 1; i >= 0; --i) {
        CMemb* m = PeekRecord<CMemb>(i);
        if (!m)
            continue;
        if (m->nodeI == m->nodeJ)
            DeleteMemb(i, true);
        else if (m->nodeJ < m->nodeI)
            ReverseMember(i);
    }
}

} // namespace zuv2
