/*
 * Carries out undo records for the 3-D document. ApplyUndoRecord first offers a record to the
 * document's order steps, then to the whole-record codes of every counted kind, and last to the
 * kUndoSteps table of field exchanges and special functions. Each path applies the record and
 * leaves it set for the opposite direction. The traits hooks defined here run after a record is
 * exchanged, inserted or removed, keeping screen points, extents, node numbers and generated floor
 * data in step with the tables.
 */
#include "zuv3/document/UndoInfo.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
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
#include "zuv_common/document/UndoSteps.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

// kUndoNodeCoords carries kThenAfterExchange, so the drawn point follows the swapped X, Y and Z.
void RecordTraits<CNode>::AfterExchange(CZUV3Doc& d, CNode& n) { n.UpdateScreenPos(d); }

void RecordTraits<CNode>::AfterUndoInsert(CZUV3Doc& d, int index)
{
    if (CNode* n = d.PeekRecord<CNode>(index)) {
        n->UpdateScreenPos(d);
        // An undone deletion puts the node back, so its screen point is recomputed and the extents
        // are widened to take in its X and Y.
        d.m_ZUV.WidenExtents(n->m_nX, n->m_nY);
    }
    // Only the nodes from the place on moved; the others keep their numbers,
    // so that undoing an appended node costs nothing per node in the table.
    d.RefreshNodeIds(index);
}

// After an undone insertion takes a node out, the nodes from that place on are renumbered.
void RecordTraits<CNode>::AfterUndoRemove(CZUV3Doc& d, int index) { d.RefreshNodeIds(index); }
// These run after the steps flagged kThenAfterExchange, the floor-load node step and the slab
// corner step, dropping the data generated from the old values.
void RecordTraits<CSLoad>::AfterExchange(CZUV3Doc&, CSLoad& r) { r.DeleteGenerated(); }
void RecordTraits<CSlab>::AfterExchange(CZUV3Doc&, CSlab& r) { r.DeleteGenerated(); }

IMPLEMENT_DYNAMIC(CUndoInfo, CObject)

CUndoInfo::CUndoInfo(UINT level, int code, int index, std::unique_ptr<UndoPayload> data)
    : UndoRecord(level, code, index, std::move(data))
{
}

namespace {

// A node added to or removed from a group's list. A step that knows the
// node's place puts it back there.
void ApplyGroupNode(CZUV3Doc& doc, UndoRecord& u)
{
    // The step works both ways: a record coded "node added" is undone by removing the node, and
    // its code is then flipped so the next application adds the node again. A GroupNodeStep
    // payload carries the node's place in the list, while a plain int carries only the node
    // number. With no group, nothing changes but the code is still flipped.
    CGroup* g = doc.PeekRecord<CGroup>(u.m_nIndex);
    const bool remove = u.m_nCode == kUndoGroupNodeAdded;
    if (GroupNodeStep* step = u.Value<GroupNodeStep>(); g && step) {
        ApplyGroupNodeStep(g->m_Nodes, *step, remove);
    } else if (const int* node = u.Value<int>(); g && node) {
        if (remove)
            g->RemoveNode(doc, *node);
        else
            g->AddNode(*node);
    }
    u.m_nCode = remove ? kUndoGroupNodeRemoved : kUndoGroupNodeAdded;
}

void ExchangeOutputLoadHolders(CZUV3Doc& doc, UndoRecord& u)
{
    // After the swap the record holds the holders it replaced, ready to apply in the other
    // direction.
    OutputLoadHolders current = doc.GetOutputLoadHolders();
    u.Exchange(current);
    doc.SetOutputLoadHolders(current);
}

using Step = UndoStep<CZUV3Doc>;

// Every code that is not a whole-record snapshot, with what applying it
// does: fields exchanged with the stored value, or its own function.
const Step kUndoSteps[] = {
    FieldStep<CZUV3Doc, &CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(kUndoNodeCoords, kThenAfterExchange),
    FieldStep<CZUV3Doc, &CNode::m_nRestraint>(kUndoNodeRestraint),
    FieldStep<CZUV3Doc, &CNode::m_byFrame>(kUndoNodeFrames),
    FieldStep<CZUV3Doc, &CNode::m_nFloorHeight>(kUndoNodeFloorHeight),
    FieldStep<CZUV3Doc, &CNode::m_nState>(kUndoNodeState),
    FieldStep<CZUV3Doc, &CMemb::m_szEndCodeI, &CMemb::m_szEndCodeJ>(kUndoMembEndCodes),
    FieldStep<CZUV3Doc, &CMemb::m_nRigidZone>(kUndoMembRigidZones),
    FieldStep<CZUV3Doc, &CMemb::m_nSection>(kUndoMembSection),
    FieldStep<CZUV3Doc, &CMemb::m_dWeightPerLength>(kUndoMembWeight),
    FieldStep<CZUV3Doc, &CMemb::m_nNodeI, &CMemb::m_nNodeJ>(kUndoMembNodes),
    FieldStep<CZUV3Doc, &CMemb::m_nAxisAngle>(kUndoMembAxisAngle),
    FieldStep<CZUV3Doc, &CMemb::m_dStiffnessFactor>(kUndoMembStiffnessFactors),
    FieldStep<CZUV3Doc, &CMemb::m_nFocusPoint>(kUndoMembFocusPoints),
    FieldStep<CZUV3Doc, &CMemb::m_nDesignGroup>(kUndoMembDesignGroup),
    FieldStep<CZUV3Doc, &CMemb::m_nLateralRestraint>(kUndoMembLateralRestraint),
    FieldStep<CZUV3Doc, &CMemb::m_nFaceY, &CMemb::m_nFaceZ>(kUndoMembFaces),
    FieldStep<CZUV3Doc, &CMemb::m_nSpliceI, &CMemb::m_nSpliceJ>(kUndoMembSplices),
    FieldStep<CZUV3Doc, &CMemb::m_nBucklingFactor>(kUndoMembBucklingFactors),
    FieldStep<CZUV3Doc, &CMemb::m_nFlags>(kUndoMembFlags),
    FieldStepOf<CZUV3Doc, CSect, &CSect::m_nMaterial>(kUndoSectMaterial),
    FieldStepOf<CZUV3Doc, CWall, &CWall::m_nMaterial>(kUndoWallMaterial),
    FieldStep<CZUV3Doc, &CSLoad::m_nNode>(kUndoSLoadNodes, kThenAfterExchange),
    FieldStep<CZUV3Doc, &CSlab::m_nPanel>(kUndoSlabPanels),
    FieldStep<CZUV3Doc, &CSlab::m_nCorner>(kUndoSlabCorners, kThenAfterExchange),
    FieldStepOf<CZUV3Doc, CComb, &CComb::m_nStoryFactor>(kUndoCombStoryFactors),
    {kUndoMemberLoadParameters, &sharedsteps::ExchangeMemberLoadParameters<CZUV3Doc, CMLoad, MemberLoadParameters>},
    {kUndoGroupNodeAdded, &ApplyGroupNode},
    {kUndoGroupNodeRemoved, &ApplyGroupNode},
    {kUndoLabelInserted, &sharedsteps::ApplyLabelInserted<CZUV3Doc>},
    {kUndoLabelDeleted, &sharedsteps::ApplyLabelDeleted<CZUV3Doc>},
    {kUndoLabelBlock, &sharedsteps::ExchangeLabelBlock<CZUV3Doc>},
    {kUndoLabelRect, &sharedsteps::ExchangeLabelRect<CZUV3Doc>},
    {kUndoLabelText, &sharedsteps::ExchangeLabelText<CZUV3Doc>},
    {kUndoPrintRange, &sharedsteps::ExchangePrintRange<CZUV3Doc>},
    {kUndoOutputLoadHolders, &ExchangeOutputLoadHolders},
    {kUndoBasicLoadCount, &sharedsteps::ExchangeBasicLoadCount<CZUV3Doc>},
};

} // namespace

int CUndoInfo::ApplyUndoRecord(CZUV3Doc& doc)
{
    // A record the order steps take is finished there. Otherwise the counted kinds claim their
    // insert, delete and whole-record change codes, and any other code goes to the step table,
    // where an unknown code changes nothing.
    if (doc.ApplyOrderUndo(*this))
        return 1;
    if (!undo::ApplyRecordKinds(doc, *this, CountedRecordKinds{}))
        ApplyUndoStep<CZUV3Doc>(doc, *this, kUndoSteps);
    return 1;
}
