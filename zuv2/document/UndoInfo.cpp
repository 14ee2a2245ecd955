/*
 * Applies and rewrites the undo records of the plane document and runs the refreshes that follow
 * them. CUndoInfo::ApplyUndoRecord tries three routes in turn: the whole-record steps of the
 * counted record kinds, then the document's reordering records, then the kUndoSteps table of field
 * exchanges and special steps. Each route applies the record and leaves it rewritten for the
 * opposite direction, so one list serves both undo and redo. The RecordTraits hooks at the top
 * keep node numbers, member indexes and extents in step after a node or member is exchanged, put
 * back or removed. The document's undo commands hand their work to shared helpers, and the
 * refreshes after an undo, a redo or a taken-back edit all end in RefreshAfterEdit.
 */
#include "zuv2/document/UndoInfo.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/document/ShareFactors.h"
#include "zuv_common/document/UndoSteps.h"
#include "zuv_common/records/GroupNodes.h"

#include <utility>

// The node-coordinate step asks for this hook through kThenAfterExchange. It recomputes the screen
// position from the coordinates the exchange has just put back.
void RecordTraits<zuv2::CNode>::AfterExchange(zuv2::CZUV2Doc& d, zuv2::CNode& n)
{
    n.UpdateScreenPos(d);
}

// Extents are only widened here, never shrunk. The node numbers are then rebuilt from the index,
// because each later node has moved up one slot. For example, restoring a node at index 3 of 10
// nodes renumbers the nodes at indexes 3 to 10 as 4 to 11.
void RecordTraits<zuv2::CNode>::AfterUndoInsert(zuv2::CZUV2Doc& d, int index)
{
    if (zuv2::CNode* n = d.PeekRecord<zuv2::CNode>(index))
        d.WidenExtents(*n);
    d.RefreshNodeNumbers(index);
}

// After a removal, only the nodes from the index on have moved down, so the nodes before it keep
// their numbers.
void RecordTraits<zuv2::CNode>::AfterUndoRemove(zuv2::CZUV2Doc& d, int index) { d.RefreshNodeNumbers(index); }

// Each member stores its own index, so every member from the insertion point on is rewritten.
void RecordTraits<zuv2::CMemb>::AfterUndoInsert(zuv2::CZUV2Doc& d, int index) { d.RefreshMemberIndexes(index); }

void RecordTraits<zuv2::CMemb>::AfterUndoRemove(zuv2::CZUV2Doc& d, int index) { d.RefreshMemberIndexes(index); }

namespace zuv2 {

IMPLEMENT_DYNAMIC(CUndoInfo, CObject)

CUndoInfo::CUndoInfo(UINT level, int code, int index, std::unique_ptr<UndoPayload> data)
    : UndoRecord(level, code, index, std::move(data))
{
}

namespace {

// A node added to or removed from a group's list, put back at its place.
void ApplyGroupNode(CZUV2Doc& doc, UndoRecord& u)
{
    // Undoing an "added" step removes the node from the group's list; applying a "removed" step
    // puts it back.
    const bool remove = u.m_nCode == kUndoGroupNodeAdded;
    CGroup* g = doc.PeekRecord<CGroup>(u.m_nIndex);
    // If the group is missing or the payload is not a GroupNodeStep, the list stays untouched, but
    // the code is still flipped below.
    if (GroupNodeStep* step = u.Value<GroupNodeStep>(); g && step)
        ApplyGroupNodeStep(g->m_Nodes, *step, remove);
    // The code is flipped so that the same record performs the reverse action on the next undo or
    // redo.
    u.m_nCode = remove ? kUndoGroupNodeRemoved : kUndoGroupNodeAdded;
}

// A cell edit: the table becomes current again and the row's record gets
// back the values it had (ZUV2DocGrid.cpp).
void ApplyGridCell(CZUV2Doc& doc, UndoRecord& u)
{
    // The cell edit is handled entirely by the document, which also rewrites the step for the
    // opposite direction.
    doc.ApplyGridCellUndo(u);
}

using Step = UndoStep<CZUV2Doc>;

// Every code that is not a whole-record snapshot, with what applying it
// does: fields exchanged with the stored value, or its own function.
const Step kUndoSteps[] = {
    FieldStepOf<CZUV2Doc, CNode, &CNode::x, &CNode::z>(kUndoNodeCoords, kThenAfterExchange),
    FieldStepOf<CZUV2Doc, CNode, &CNode::restraint>(kUndoNodeRestraint),
    FieldStepOf<CZUV2Doc, CNode, &CNode::frameX, &CNode::frameZ>(kUndoNodeFrames),
    FieldStepOf<CZUV2Doc, CNode, &CNode::floorHeight>(kUndoNodeFloorHeight),
    FieldStepOf<CZUV2Doc, CNode, &CNode::state>(kUndoNodeState),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::endCode>(kUndoMembEndCodes),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::rigidZone>(kUndoMembRigidZones),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::section>(kUndoMembSection),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::weight>(kUndoMembWeight),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::nodeI, &CMemb::nodeJ>(kUndoMembNodes),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::ratio>(kUndoMembStiffnessFactors),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::focus>(kUndoMembFocusPoints),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::checkGroup>(kUndoMembDesignGroup),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::lateralRestraint>(kUndoMembLateralRestraint),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::face>(kUndoMembFaces),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::spliceI, &CMemb::spliceJ>(kUndoMembSplices),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::buckling>(kUndoMembBucklingFactors),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::options>(kUndoMembFlags),
    FieldStepOf<CZUV2Doc, CMemb, &CMemb::strength>(kUndoMembStrengths),
    FieldStepOf<CZUV2Doc, CSect, &CSect::m_nMaterial>(kUndoSectMaterial),
    FieldStepOf<CZUV2Doc, CWall, &CWall::m_nMaterial>(kUndoWallMaterial),
    FieldStepOf<CZUV2Doc, CComb, &CComb::m_nStoryFactor>(kUndoCombStoryFactors),
    {kUndoMemberLoadParameters, &sharedsteps::ExchangeMemberLoadParameters<CZUV2Doc, CMLoad, MemberLoadParameters>},
    {kUndoGridCell, &ApplyGridCell},
    {kUndoGroupNodeAdded, &ApplyGroupNode},
    {kUndoGroupNodeRemoved, &ApplyGroupNode},
    {kUndoLabelInserted, &sharedsteps::ApplyLabelInserted<CZUV2Doc>},
    {kUndoLabelDeleted, &sharedsteps::ApplyLabelDeleted<CZUV2Doc>},
    {kUndoLabelBlock, &sharedsteps::ExchangeLabelBlock<CZUV2Doc>},
    {kUndoLabelRect, &sharedsteps::ExchangeLabelRect<CZUV2Doc>},
    {kUndoLabelText, &sharedsteps::ExchangeLabelText<CZUV2Doc>},
    {kUndoPrintRange, &sharedsteps::ExchangePrintRange<CZUV2Doc>},
    {kUndoBasicLoadCount, &sharedsteps::ExchangeBasicLoadCount<CZUV2Doc>},
};

} // namespace

// Snapshot kinds are tried first, then reordering codes, and the step table only gets the codes
// both of them refused. Nothing here tells the caller whether anything was applied.
int CUndoInfo::ApplyUndoRecord(CZUV2Doc& doc)
{
    if (!undo::ApplyRecordKinds(doc, *this, CountedRecordKinds{}) && !doc.ApplyOrderUndo(*this))
        ApplyUndoStep<CZUV2Doc>(doc, *this, kUndoSteps);
    return 1;
}

// ---- the document's undo ----

void CZUV2Doc::AddUndo(int code, std::unique_ptr<UndoPayload> data, int index)
{
    undo::Append(*this, code, std::move(data), index);
}

int CZUV2Doc::PushUndoLevel(int discardResults)
{
    return OpenUndoLevel(*this, discardResults);
}

void CZUV2Doc::OnEditUndo() { RunUndoCommand(*this, UndoCommand::Undo); }

void CZUV2Doc::OnEditRedo() { RunUndoCommand(*this, UndoCommand::Redo); }

// ReorderedTableOf gives -1 for codes that are not reorderings. For any other non-cell code, the
// refresh therefore comes only from the record kinds.
unsigned CZUV2Doc::RefreshOfUndoStep(int code, int index) const
{
    // A cell edit's step names its table; a reordering's code tells it.
    const int table = code == kUndoGridCell ? index : ReorderedTableOf(code);
    return undo::RefreshOfRecordKinds(code, CountedRecordKinds{}) | GridTableUndoRefresh(GridRecordKinds{}, table);
}

void CZUV2Doc::RefreshAfterUndoRedo(unsigned refresh)
{
    UpdateSelectionFlags();
    // End conditions and rigid zones taken back decide the pinned nodes.
    UpdatePinnedNodeMarks();
    // Every record applied has discarded the results (and closed the design
    // window) already.
    RefreshAfterEdit(refresh | kRefreshMemberGraph | kRefreshAllViews, true);
}

// ---- the edit transaction ----

void CZUV2Doc::RefreshAfterEdit(unsigned refresh, bool resultsDiscarded)
{
    // The callback recomputes the model header's extents as part of the shared commit refresh.
    RefreshAfterCommit(*this, refresh, resultsDiscarded, [this] { m_ZUV.ComputeExtents(*this); });
}

void CZUV2Doc::RecomputeStoreyShareFactors() { RecomputeShareFactors<CComb>(*this, true); }

// This matches RefreshAfterUndoRedo, except that it tells the commit the results were not
// discarded.
void CZUV2Doc::RefreshAfterTakeBack(unsigned refresh)
{
    UpdateSelectionFlags();
    UpdatePinnedNodeMarks();
    RefreshAfterEdit(refresh | kRefreshMemberGraph | kRefreshAllViews, false);
}

} // namespace zuv2
