/*
 * Holds the document's shared command support. The dialogs and the command memory each live in one
 * per-run value. The editcmd helpers forward to the shared edit kit. SpaceModelForm reads and
 * changes the nodes, members and loads of the three-dimensional model for the shared finder and
 * geometry commands. Its change helpers record the touched fields in the edit before writing them,
 * so undo can restore them.
 */
#include "zuv3/document/EditCommandSupport.h"
#include "zuv_common/loads/BasicLoadCount.h"

#include "framework/base/Services.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/loads/TLoad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void SetCommandDialogs(CommandDialogs dialogs) { editkit::ProgramRunValue<CommandDialogs>() = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return editkit::ProgramRunValue<CommandDialogs>(); }
CommandMemory& GetCommandMemory() { return editkit::ProgramRunValue<CommandMemory>(); }
// Assigning a fresh default memory drops every template and last value at once.
void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

void NothingChanged() { editkit::NothingChanged(); }

std::vector<int> SelectedNodes(CZUV3Doc& doc)
{
    return editkit::RecordsWhere<CNode>(doc, [](const CNode& n) { return n.IsSelected(); });
}

std::vector<int> SelectedMembers(CZUV3Doc& doc)
{
    // Bit 0 of the flags must be set as well as the selection, so a selected member without it is
    // left out.
    return editkit::RecordsWhere<CMemb>(doc, [](const CMemb& m) { return (m.m_nFlags & 1) != 0 && m.m_bSelected; });
}

bool AskText(const ValueRequest& request, CString& typed)
{
    return editkit::AskText(GetCommandDialogs().askValue, request, typed);
}

bool AskNumber(ValueRequest request, double& value)
{
    return editkit::AskNumber(GetCommandDialogs().askValue, std::move(request), value);
}

void ShowTable(CZUV3Doc& doc, int gridKind) { editkit::ShowTable(doc, gridKind); }

void CommitShowingTable(CZUV3Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh)
{
    editkit::CommitShowingTable(doc, edit, gridKind, refresh);
}

std::array<int, 3> SpaceModelForm::Point(const CNode& n) { return {n.m_nX, n.m_nY, n.m_nZ}; }

std::array<int, 2> SpaceModelForm::Ends(const CMemb& m) { return {m.m_nNodeI, m.m_nNodeJ}; }

int SpaceModelForm::Section(const CMemb& m) { return m.m_nSection; }

double SpaceModelForm::Weight(const CMemb& m) { return m.m_dWeightPerLength; }

int SpaceModelForm::DispNode(const CNDisp& d) { return d.m_nNode; }

void SpaceModelForm::SetDispNode(CNDisp& d, int node) { d.m_nNode = node; }

int32_t& SpaceModelForm::FloorHeight(CNode& n) { return n.m_nFloorHeight; }

void SpaceModelForm::RecordPoint(DocumentEdit& edit, const CNode& n, int index)
{
    RecordFields<&CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(edit, kUndoNodeCoords, n, index);
}

void SpaceModelForm::SetPoint(const CZUV3Doc& doc, CNode& n, const std::array<int, 3>& p)
{
    n.SetCoords(doc, p[0], p[1], p[2]);
}

void SpaceModelForm::RecordFloorHeight(DocumentEdit& edit, const CNode& n, int index)
{
    RecordFields<&CNode::m_nFloorHeight>(edit, kUndoNodeFloorHeight, n, index);
}

void SpaceModelForm::CopyRestraint(DocumentEdit& edit, const CNode& from, CNode& to, int index)
{
    // Equal restraints return early, so no undo step is recorded for a node that does not change.
    if (to.m_nRestraint == from.m_nRestraint)
        return;
    RecordFields<&CNode::m_nRestraint>(edit, kUndoNodeRestraint, to, index);
    to.m_nRestraint = from.m_nRestraint;
}

void SpaceModelForm::TurnTemperatureLoad(CTLoad& load) { load.ReverseEnds(); }

void SpaceModelForm::PinEnds(DocumentEdit& edit, CMemb& m, int index, bool i, bool j)
{
    // Bending about both member axes becomes a pin; torsion stays.
    auto pins = [](const char* code) { return code[CMemb::kSlotAboutY] != CMemb::kEndPin || code[CMemb::kSlotAboutZ] != CMemb::kEndPin; };
    // pins is true while either bending slot is not yet a pin; for an end pinned about y but fixed
    // about z it is true, and both slots become pins with the torsion slot kept.
    const bool pinI = i && pins(m.m_szEndCodeI), pinJ = j && pins(m.m_szEndCodeJ);
    if (!pinI && !pinJ)
        return;
    // Both end codes go into one undo step, even when only one end changes.
    RecordFields<&CMemb::m_szEndCodeI, &CMemb::m_szEndCodeJ>(edit, kUndoMembEndCodes, m, index);
    for (char* code : {pinI ? m.m_szEndCodeI : nullptr, pinJ ? m.m_szEndCodeJ : nullptr})
        if (code) {
            code[CMemb::kSlotAboutY] = CMemb::kEndPin;
            code[CMemb::kSlotAboutZ] = CMemb::kEndPin;
        }
}

void SpaceModelForm::SetNumber(CNode& n, int number) { n.m_nNumber = number; }

// Out-of-range directions fall to the nearest axis, e.g. -1 to 0 and 5 to 2.
int SpaceModelForm::MirrorAxis(int direction) { return std::clamp(direction, 0, 2); }

// About X from Y towards Z, about Y from Z towards X, about Z from X towards Y.
std::array<int, 2> SpaceModelForm::TurnAxes(int axis)
{
    const int a = std::clamp(axis, 0, 2);
    // Axis 0 gives {1, 2}, 1 gives {2, 0} and 2 gives {0, 1}; axis 7 is clamped to 2 first.
    return {(a + 1) % 3, (a + 2) % 3};
}

int SpaceModelForm::AddNode(CZUV3Doc& doc, const std::array<int, 3>& p, const BYTE* frames)
{
    // The new node is taken to be the last record; -1 tells that adding failed.
    return doc.AddNodeAt(p[0], p[1], p[2], frames) ? doc.GetRecordCount<CNode>() - 1 : -1;
}

int SpaceModelForm::AddMemb(CZUV3Doc& doc, int i, int j, int section, double weight)
{
    // A negative section means the document's current section.
    return doc.AddMemb(CMemb(i, j, section < 0 ? doc.m_nCurSect : section, weight), -1)
               ? doc.GetRecordCount<CMemb>() - 1
               : -1;
}

int TruncatedCoordinate(double cm) { return editkit::TruncatedCoordinate(cm); }

} // namespace editcmd

void CZUV3Doc::RaiseBasicLoadCount(DocumentEdit& edit, int loadNo)
{
    const int32_t raised = RaisedBasicLoadCount(m_nBasicLoadCount, loadNo);
    // An unchanged count returns before recording, so no undo step is left.
    if (raised == m_nBasicLoadCount)
        return;
    // The old count is recorded before it is raised, so undo restores it.
    edit.Record(kUndoBasicLoadCount, m_nBasicLoadCount, 0);
    m_nBasicLoadCount = raised;
}
