// Deletions with the renumbering of references, and the delete command.
//
// A deletion first deletes (through their own delete operations) the records
// that cannot exist without the element and records what it clears; only
// then does every reference to a later element move down by one, just
// before the element itself goes. Undo re-inserts the element first, which
// moves those references up again, and then takes back the other steps,
// which hold the numbering from before the deletion.
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/DeleteSteps.h"
#include "zuv_common/document/GroupNodeEdit.h"

#include "framework/base/Services.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/DocumentFileIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Deletes, from the last to the first, every element of the table for which
// the test holds: by remove(index), else through the table's delete
// operation.
template <class T, class Test, class Remove>
void DeleteWhere(CZUV3Doc& doc, Test test, Remove remove)
{
    for (int i = RecordTraits<T>::Count(doc) - 1; i >= 0; --i)
        if (T* r = doc.PeekRecord<T>(i); r && test(*r))
            remove(i);
}

template <class T, class Test>
void DeleteWhere(CZUV3Doc& doc, Test test)
{
    DeleteWhere<T>(doc, test, [&doc](int i) { RecordTraits<T>::Delete(doc, i); });
}

// A floor load loses its nodes (recorded); the record stays.
void ClearFloorLoadNodes(CZUV3Doc& doc, CSLoad& r, int index)
{
    std::array<int32_t, CSLoad::kSlotCount> before;
    std::copy(std::begin(r.m_nNode), std::end(r.m_nNode), before.begin());
    doc.AddUndoValue(kUndoSLoadNodes, before, index);
    r.ClearNodes();
    r.DeleteGenerated();
}

// A floor framing loses its corners (recorded); the record stays.
void ClearFloorFramingCorners(CZUV3Doc& doc, CSlab& r, int index)
{
    std::array<int32_t, 4> before;
    std::copy(std::begin(r.m_nCorner), std::end(r.m_nCorner), before.begin());
    doc.AddUndoValue(kUndoSlabCorners, before, index);
    std::fill(std::begin(r.m_nCorner), std::end(r.m_nCorner), -1);
    r.DeleteGenerated();
}

} // namespace

int CZUV3Doc::DeleteNode(int index)
{
    if (!PeekRecord<CNode>(index))
        return 0;
    const int a = index;
    DeleteWhere<CSprg>(*this, [a](const CSprg& r) { return r.m_nNode == a; });
    DeleteWhere<CNLoad>(*this, [a](const CNLoad& r) { return r.m_nNode == a; });
    DeleteWhere<CNDisp>(*this, [a](const CNDisp& r) { return r.m_nNode == a; });
    DeleteWhere<CMemb>(*this, [a](const CMemb& m) { return m.m_nNodeI == a || m.m_nNodeJ == a; });
    DeleteWhere<CMLoad>(*this, [a](const CMLoad& r) { return r.m_nNodeI == a || r.m_nNodeJ == a; });
    DeleteWhere<CWall>(*this, [a](const CWall& w) {
        return std::find(std::begin(w.m_nCorner), std::end(w.m_nCorner), a) != std::end(w.m_nCorner);
    });
    // Floor loads and floor framings on the node stay, without their nodes.
    ForEachRecord<CSLoad>([&](CSLoad& r, int i) {
        const int used = r.GetNodeCount();
        if (std::find(r.m_nNode, r.m_nNode + used, a) != r.m_nNode + used)
            ClearFloorLoadNodes(*this, r, i);
    });
    for (int i = m_ZUV.m_nSlab - 1; i >= 0; --i) {
        CSlab* r = PeekRecord<CSlab>(i);
        if (r && std::find(std::begin(r->m_nCorner), std::end(r->m_nCorner), a) != std::end(r->m_nCorner))
            ClearFloorFramingCorners(*this, *r, i);
    }
    RemoveNodeFromGroups<CGroup>(*this, a, m_ZUV.m_nNode, [this](int g) { DeleteGroup(g); });

    RemoveRecord<CNode>(a, true);
    RefreshNodeIds(a);
    return 1;
}

int CZUV3Doc::DeleteMemb(int index)
{
    if (!PeekRecord<CMemb>(index))
        return 0;
    const int a = index;
    DeleteWhere<CMLoad>(*this, [a](const CMLoad& r) { return r.m_nMember == a; });
    DeleteWhere<CHinji>(*this, [a](const CHinji& r) { return r.m_nMember == a; });
    DeleteWhere<CTLoad>(*this, [a](const CTLoad& r) { return r.m_nMember == a; });
    RemoveRecord<CMemb>(a, true);
    return 1;
}

int CZUV3Doc::DeleteSprg(int index)
{
    return DeleteRecordLowering<CSprg>(index);
}

int CZUV3Doc::DeleteNDisp(int index)
{
    return DeleteRecordLowering<CNDisp>(index);
}

int CZUV3Doc::DeleteHinji(int index)
{
    return DeleteRecordLowering<CHinji>(index);
}

int CZUV3Doc::DeleteGroup(int index)
{
    CGroup* group = PeekRecord<CGroup>(index);
    if (!group)
        return 0;
    const int a = index;
    bool loaded = false;
    ForEachRecord<CGLoad>([&](const CGLoad& r, int) { loaded = loaded || r.m_nGroup == a; });
    // Undo and redo delete without asking.
    if (loaded && !m_bUndoSuspended && AfxMessageBox(strid::kGroupHasLoads, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return 0;
    DeleteWhere<CGLoad>(*this, [a](const CGLoad& r) { return r.m_nGroup == a; });
    if (group->CheckNodes(*this) == group->m_Nodes.GetSize()) {
        for (int i = group->m_Nodes.GetSize() - 1; i >= 0; --i) {
            AddUndoValue(kUndoGroupNodeRemoved, GroupNodeStep{static_cast<int32_t>(group->m_Nodes[i]), i}, a);
            group->m_Nodes.RemoveAt(i);
        }
    }
    group->m_Nodes.RemoveAll();
    RemoveRecord<CGroup>(a, true);
    return 1;
}

int CZUV3Doc::DeleteDLenb(int index)
{
    return DeleteDLenbRecord<CDLenb, CMemb>(*this, index, kUndoMembLateralRestraint,
                                            [](CMemb& m) -> int32_t& { return m.m_nLateralRestraint; });
}

int CZUV3Doc::DeleteSect(int index)
{
    // Members of the deleted section move to the section before it (or stay
    // on the first).
    switch (DeleteSectRecord<CSect, CMemb>(*this, index, strid::kSectionInUse, kUndoMembSection,
                                           [](CMemb& m) -> int32_t& { return m.m_nSection; })) {
    case DeleteOutcome::Missing: return 0;
    case DeleteOutcome::KeptInUse: RedrawViews(); return 0; // its members shown selected
    case DeleteOutcome::Deleted: break;
    }
    return 1;
}

int CZUV3Doc::DeleteMate(int index)
{
    // Sections and walls of the deleted material move to the material
    // before it (or stay on the first).
    return DeleteMateRecord<CMate, CSect, CWall>(*this, index, strid::kMaterialInUse, kUndoSectMaterial,
                                                 kUndoWallMaterial) == DeleteOutcome::Deleted;
}

int CZUV3Doc::DeleteLabel(int index)
{
    return sharedsteps::DeleteLabel(*this, index);
}

BOOL CZUV3Doc::DeleteSelectedLabels()
{
    BOOL any = FALSE;
    for (int i = m_LabelArray.GetSize() - 1; i >= 0; --i) {
        CLabel* label = m_LabelArray[i];
        if (label && label->m_bSelected)
            any = DeleteLabel(i) || any;
    }
    SetModifiedFlag();
    return any;
}

void CZUV3Doc::OnDeleteSelected()
{
    bool labels = false;
    for (const CLabel* label : m_LabelArray)
        labels = labels || (label && label->m_bSelected);
    const bool elements = m_nSelNode || m_nSelMemb || m_nSelWall || m_nSelSLoad || m_nSelSlab;
    if (!labels && !elements)
        return;
    // Labels alone keep the results.
    DocumentEdit edit(*this, elements ? EditResults::Discarded : EditResults::Kept);
    DeleteSelectedLabels();

    if (m_nSelSLoad || m_nSelSlab) {
        // Selected floor loads and floor framings lose their nodes; the
        // records stay.
        for (int i = m_ZUV.m_nSLoad - 1; i >= 0; --i)
            if (CSLoad* r = PeekRecord<CSLoad>(i); r && r->IsSelected())
                ClearFloorLoadNodes(*this, *r, i);
        m_nSelSLoad = 0;
        for (int i = m_ZUV.m_nSlab - 1; i >= 0; --i)
            if (CSlab* r = PeekRecord<CSlab>(i); r && r->IsSelected())
                ClearFloorFramingCorners(*this, *r, i);
        m_nSelSlab = 0;
    } else if (m_nSelMemb || m_nSelWall) {
        DeleteWhere<CMemb>(*this, [](const CMemb& m) { return (m.m_nFlags & 1) != 0 && m.m_bSelected; },
                           [&edit](int i) { edit.Remove<CMemb>(i); });
        m_nSelMemb = 0;
        DeleteWhere<CWall>(*this, [](const CWall& w) { return w.m_bSelected; },
                           [&edit](int i) { edit.Remove<CWall>(i); });
        m_nSelWall = 0;
    } else if (m_nSelNode) {
        DeleteWhere<CNode>(*this, [](const CNode& n) { return n.IsSelected(); },
                           [&edit](int i) { edit.Remove<CNode>(i); });
        m_nSelNode = m_nSelMemb = m_nSelWall = 0;
        edit.Refresh(kRefreshExtents | kRefreshFrameCombo);
    }
    // All views are updated, which redraws the deleted labels too.
    edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}
