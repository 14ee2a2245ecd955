/*
 * Gives the plane editing commands their shared pieces: the dialogs and command memory, each kept
 * once per program run, the selected nodes and members, and the one-value input. It also supplies
 * PlaneModelForm, which lets the shared geometry code treat a node's x and z as a point with Y 0.
 * PlaneModelForm records old field values in the DocumentEdit before writing. CommitIfChanged then
 * uses the edit's mark to choose between committing and reporting no change.
 */
#include "zuv2/document/EditCommandSupport.h"

#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv_common/document/GeometryCommands.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/UndoSteps.h"

#include <utility>

namespace zuv2 {

void SetCommandDialogs(CommandDialogs dialogs) { editkit::ProgramRunValue<CommandDialogs>() = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return editkit::ProgramRunValue<CommandDialogs>(); }
CommandMemory& GetCommandMemory() { return editkit::ProgramRunValue<CommandMemory>(); }
// Assigns a default-built memory, which leaves every template optional empty and sets the moves,
// the floor height and the self weight back to 0.
void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

std::vector<int> SelectedNodes(CZUV2Doc& doc)
{
    return editkit::RecordsWhere<CNode>(doc, [](const CNode& n) { return n.IsSelected(); });
}

std::vector<int> SelectedMembers(CZUV2Doc& doc)
{
    return editkit::RecordsWhere<CMemb>(doc, [](const CMemb& m) { return m.IsSelected(); });
}

bool AskText(const ValueRequest& request, CString& typed)
{
    return editkit::AskText(GetCommandDialogs().askValue, request, typed);
}

bool AskNumber(ValueRequest request, double& value)
{
    return editkit::AskNumber(GetCommandDialogs().askValue, std::move(request), value);
}

// ---- node and member geometry ----

std::array<int, 3> PlaneModelForm::Point(const CNode& n) { return {n.x, 0, n.z}; }

std::array<int, 2> PlaneModelForm::Ends(const CMemb& m) { return {m.nodeI, m.nodeJ}; }

int PlaneModelForm::Section(const CMemb& m) { return m.section; }

double PlaneModelForm::Weight(const CMemb& m) { return m.weight; }

int PlaneModelForm::DispNode(const CNDisp& d) { return d.node; }

void PlaneModelForm::SetDispNode(CNDisp& d, int node) { d.node = node; }

// The reference lets the shared code change the field in place; RecordFloorHeight saves the old
// value for undo.
int32_t& PlaneModelForm::FloorHeight(CNode& n) { return n.floorHeight; }

void PlaneModelForm::RecordPoint(DocumentEdit& edit, const CNode& n, int index)
{
    edit.Record(kUndoNodeCoords, FieldValueOf<&CNode::x, &CNode::z>(n), index);
}

void PlaneModelForm::SetPoint(const CZUV2Doc& doc, CNode& n, const std::array<int, 3>& p)
{
    // The Y of the point is dropped, and the screen position is recomputed from the new
    // coordinates.
    n.SetCoords(p[0], p[2]);
    n.UpdateScreenPos(doc);
}

void PlaneModelForm::RecordFloorHeight(DocumentEdit& edit, const CNode& n, int index)
{
    edit.Record(kUndoNodeFloorHeight, FieldValueOf<&CNode::floorHeight>(n), index);
}

void PlaneModelForm::CopyRestraint(DocumentEdit& edit, const CNode& from, CNode& to, int index)
{
    // An equal restraint records nothing, so a node that does not change leaves the edit's mark
    // where it was.
    if (to.restraint == from.restraint)
        return;
    edit.Record(kUndoNodeRestraint, FieldValueOf<&CNode::restraint>(to), index);
    to.restraint = from.restraint;
}

void PlaneModelForm::TurnTemperatureLoad(CTLoad& load) { std::swap(load.m_dTU, load.m_dTB); }

void PlaneModelForm::PinEnds(DocumentEdit& edit, CMemb& m, int index, bool i, bool j)
{
    const bool pinI = i && m.endCode[0] != CMemb::kPin, pinJ = j && m.endCode[1] != CMemb::kPin;
    if (!pinI && !pinJ)
        return;
    edit.Record(kUndoMembEndCodes, FieldValueOf<&CMemb::endCode>(m), index);
    if (pinI)
        m.endCode[0] = CMemb::kPin;
    if (pinJ)
        m.endCode[1] = CMemb::kPin;
}

void PlaneModelForm::SetNumber(CNode& n, int number) { n.number = number; }

// The plane dialog's directions: 0 X, any other Z.
int PlaneModelForm::MirrorAxis(int direction) { return direction == 0 ? 0 : 2; }

// The plane turns from X towards Z, whatever the dialog's axis.
std::array<int, 2> PlaneModelForm::TurnAxes(int) { return {0, 2}; }

void CommitIfChanged(CZUV2Doc& doc, DocumentEdit& edit, size_t mark, int gridKind, unsigned refresh)
{
    // An unmoved mark means no field was recorded since the mark was taken.
    if (edit.Mark() == mark) {
        NothingChanged();
        return;
    }
    doc.ShowGridTable(edit, gridKind);
    edit.Refresh(refresh);
    edit.Commit();
}

int PlaneModelForm::AddNode(CZUV2Doc& doc, const std::array<int, 3>& p)
{
    // The new node is taken to be the last one, so its index is the count less one, or -1 when
    // AddNode fails.
    return doc.AddNode(CNode(p[0], p[2])) ? doc.GetRecordCount<CNode>() - 1 : -1;
}

int PlaneModelForm::AddMemb(CZUV2Doc& doc, int i, int j, int section, double weight)
{
    // A negative section stands for the document's current section, m_nCurSect.
    return doc.AddMemb(CMemb(i, j, section < 0 ? doc.m_nCurSect : section, weight)) ? doc.GetRecordCount<CMemb>() - 1
                                                                                     : -1;
}

std::optional<std::array<int, 2>> RotatePoint(int x, int z, double angle, int cx, int cz)
{
    // Turns in the X-Z plane (axes 0 and 2) with Y 0, passing on the nullopt that Turned returns.
    const std::optional<geomedit::Point3> p = geomedit::Turned({x, 0, z}, {cx, 0, cz}, angle, 0, 2);
    if (!p)
        return std::nullopt;
    return std::array<int, 2>{(*p)[0], (*p)[2]};
}

} // namespace editcmd
} // namespace zuv2
