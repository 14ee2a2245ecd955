// The node commands through the one-value input: X or Z of the selected
// nodes, moves of the selected nodes and of the end nodes of the selected
// members, and the height to the floor.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/GeometryIds.h"
#include "zuv_common/document/SharedUndoSteps.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

constexpr UINT kCmdChangeNodeX = 32834;
constexpr UINT kCmdMoveNodesX = 32831;
constexpr UINT kCmdMoveMembersX = 32820;
constexpr UINT kCmdFloorHeight = 32830;
// Added to a command id: the help context of its one-value input.
constexpr unsigned kPlaneHelpOfCommand = 0x10000;

int32_t& PlaneCoordinate(CNode& node, int axis) { return axis == 0 ? node.x : node.z; }

ValueRequest PlaneCentimetreRequest(const CString& prompt, const CString& value, UINT command)
{
    return editkit::CentimetreRequest(prompt, value, kPlaneHelpOfCommand + command);
}

// The increment of a move along the axis, proposing the one kept from the
// last move of its kind, which then keeps the value typed.
bool AskPlaneMove(double& kept, unsigned prompts, UINT firstCommand, int axis, double& increment)
{
    if (!AskNumber(PlaneCentimetreRequest(LoadResItem(prompts, axis), CString::Formatted(L"%g", kept),
                                          firstCommand + static_cast<UINT>(axis)),
                   increment))
        return false;
    kept = increment;
    return true;
}

// Moves the nodes by the increment (cm, rounded) along the axis, each
// recorded once; refused as a whole when a coordinate would leave the range.
void MovePlaneNodes(CZUV2Doc& doc, const std::vector<int>& nodes, int axis, double increment)
{
    const std::optional<int> step = editkit::RoundedInRange(increment * 100.0);
    std::vector<int32_t> moved;
    for (int n : nodes) {
        const std::optional<int> c =
            step ? editkit::TruncatedInRange(static_cast<double>(PlaneCoordinate(*doc.PeekRecord<CNode>(n), axis)) + *step)
                 : std::nullopt;
        if (!c) {
            editkit::CoordinateOutOfRange();
            return;
        }
        moved.push_back(*c);
    }
    DocumentEdit edit(doc, EditResults::Discarded);
    for (size_t k = 0; k < nodes.size(); ++k) {
        CNode& node = *doc.PeekRecord<CNode>(nodes[k]);
        edit.Record(kUndoNodeCoords, FieldValueOf<&CNode::x, &CNode::z>(node), nodes[k]);
        PlaneCoordinate(node, axis) = moved[k];
        node.UpdateScreenPos(doc);
    }
    doc.ShowGridTable(edit, CZUV2Doc::kGridNodes);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

} // namespace

void CZUV2Doc::OnChangeNodeCoordinate(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    const std::vector<int> nodes = SelectedNodes(*this);
    std::vector<int32_t> values;
    for (int n : nodes)
        values.push_back(PlaneCoordinate(*PeekRecord<CNode>(n), axis));
    double v = 0;
    if (!AskNumber(PlaneCentimetreRequest(LoadResItem(strid::kCoordinatePrompts, axis),
                                          editkit::CommonCoordinateText(values),
                                          kCmdChangeNodeX + static_cast<UINT>(axis)),
                   v))
        return;
    if (GetRecordCount<CNode>() == 0) {
        NothingChanged();
        return;
    }
    std::vector<int> changed;
    for (int n : nodes)
        if (PlaneCoordinate(*PeekRecord<CNode>(n), axis) / 100.0 != v)
            changed.push_back(n);
    if (changed.empty()) {
        NothingChanged();
        return;
    }
    const std::optional<int> stored = editkit::RoundedInRange(v * 100.0);
    if (!stored) {
        editkit::CoordinateOutOfRange();
        return;
    }
    DocumentEdit edit(*this, EditResults::Discarded);
    for (int n : changed) {
        CNode& node = *PeekRecord<CNode>(n);
        edit.Record(kUndoNodeCoords, FieldValueOf<&CNode::x, &CNode::z>(node), n);
        PlaneCoordinate(node, axis) = *stored;
        node.UpdateScreenPos(*this);
    }
    ShowGridTable(edit, kGridNodes);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

void CZUV2Doc::OnMoveNodes(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    double v = 0;
    if (!AskPlaneMove(GetCommandMemory().nodeMove[axis], strid::kNodeMovePrompts, kCmdMoveNodesX, axis, v))
        return;
    const std::vector<int> nodes = SelectedNodes(*this);
    if (v == 0 || nodes.empty()) {
        NothingChanged();
        return;
    }
    MovePlaneNodes(*this, nodes, axis, v);
}

void CZUV2Doc::OnMoveMembers(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    double v = 0;
    if (!AskPlaneMove(GetCommandMemory().memberMove[axis], strid::kMemberMovePrompts, kCmdMoveMembersX, axis, v))
        return;
    // Each end node of a selected member moves once; a member that shares
    // one with an unselected member stretches that one.
    std::vector<bool> marked(static_cast<size_t>(GetRecordCount<CNode>()), false);
    for (int m : SelectedMembers(*this)) {
        const CMemb& memb = *PeekRecord<CMemb>(m);
        for (int n : {memb.nodeI, memb.nodeJ})
            if (n >= 0 && n < static_cast<int>(marked.size()))
                marked[static_cast<size_t>(n)] = true;
    }
    std::vector<int> nodes;
    for (size_t n = 0; n < marked.size(); ++n)
        if (marked[n])
            nodes.push_back(static_cast<int>(n));
    if (v == 0 || nodes.empty()) {
        NothingChanged();
        return;
    }
    MovePlaneNodes(*this, nodes, axis, v);
}

void CZUV2Doc::OnChangeFloorHeight()
{
    int32_t& kept = GetCommandMemory().floorHeight;
    double v = 0;
    if (!AskNumber(PlaneCentimetreRequest(LoadResString(strid::kFloorHeightPrompt),
                                          CString::Formatted(L"%g", kept / 100.0), kCmdFloorHeight),
                   v))
        return;
    const std::optional<int> h = editkit::RoundedInRange(v * 100.0);
    if (!h) {
        editkit::CoordinateOutOfRange();
        return;
    }
    kept = *h;
    if (GetRecordCount<CNode>() == 0) {
        NothingChanged();
        return;
    }
    LazyEdit edit(*this, EditResults::Kept);
    for (int n : SelectedNodes(*this)) {
        CNode& node = *PeekRecord<CNode>(n);
        if (node.floorHeight == *h)
            continue;
        edit->Record(kUndoNodeFloorHeight, FieldValueOf<&CNode::floorHeight>(node), n);
        node.floorHeight = *h;
    }
    if (!edit.IsOpen()) {
        NothingChanged();
        return;
    }
    ShowGridTable(*edit, kGridNodes);
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
}

CNode* CZUV2Doc::FindFirstSelectedNode()
{
    const std::vector<int> nodes = SelectedNodes(*this);
    return nodes.empty() ? nullptr : PeekRecord<CNode>(nodes.front());
}

} // namespace zuv2
