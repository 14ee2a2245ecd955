// The node commands through the one-value input: coordinates, node and
// member moves, floor heights, and the frame numbers of the nodes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/EditCommandsIds.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv_common/document/GeometryCommands.h"
#include "zuv_common/document/GroupFrameCommands.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace editcmd;

namespace {

// Axis 0 gives X and 1 gives Y; any other axis gives Z.
int32_t Coordinate(const CNode& node, int axis) { return axis == 0 ? node.m_nX : axis == 1 ? node.m_nY : node.m_nZ; }

// Commits the edit of a command on the nodes, making the node table current.
auto CommittingNodes(CZUV3Doc& doc, unsigned refresh)
{
    // The size argument is ignored. The document is captured by reference, so it must outlive the
    // returned function.
    return [&doc, refresh](DocumentEdit& edit, size_t) { CommitShowingTable(doc, edit, CZUV3Doc::kGridNodes, refresh); };
}

// A move changes node positions and hence member lengths, which is why the member graph is
// refreshed along with the extents and views.
constexpr unsigned kMoveRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void CZUV3Doc::OnChangeNodeCoordinate(int axis)
{
    // The check also keeps the axis inside the prompt items and the command id range.
    if (axis < 0 || axis > 2)
        return;
    // The command id is the X id plus the axis, so axis 2 gives kCmdChangeNodeX + 2. The prompt is
    // the axis-th item of the coordinate prompts.
    geomedit::ChangeNodeCoordinateCommand<SpaceModelForm>(
        *this, GetCommandDialogs().askValue, SelectedNodes(*this), axis, LoadResItem(strid::kCoordinatePrompts, axis),
        geomedit::kCmdChangeNodeX + static_cast<UINT>(axis), CommittingNodes(*this, kMoveRefresh));
}

void CZUV3Doc::OnMoveNodes(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    // The last value entered is remembered per axis in nodeMove[axis], so the three axes keep
    // separate values.
    geomedit::MoveNodesCommand<SpaceModelForm>(
        *this, GetCommandDialogs().askValue, GetCommandMemory().nodeMove[axis], SelectedNodes(*this), axis,
        LoadResItem(strid::kNodeMovePrompts, axis), geomedit::kCmdMoveNodesX + static_cast<UINT>(axis),
        CommittingNodes(*this, kMoveRefresh));
}

// Member moves keep their own remembered values in memberMove, apart from node moves.
void CZUV3Doc::OnMoveMembers(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    // Each end node of a selected member moves once.
    geomedit::MoveNodesCommand<SpaceModelForm>(
        *this, GetCommandDialogs().askValue, GetCommandMemory().memberMove[axis],
        geomedit::EndNodes<SpaceModelForm>(*this, SelectedMembers(*this)), axis,
        LoadResItem(strid::kMemberMovePrompts, axis), geomedit::kCmdMoveMembersX + static_cast<UINT>(axis),
        CommittingNodes(*this, kMoveRefresh));
}

void CZUV3Doc::OnSetFloorHeight()
{
    // A floor height change refreshes only the views, not the extents or member graph.
    geomedit::FloorHeightCommand<SpaceModelForm>(*this, GetCommandDialogs().askValue, GetCommandMemory().floorHeight,
                                                 SelectedNodes(*this), LoadResString(strid::kFloorHeightPrompt),
                                                 CommittingNodes(*this, kRefreshAllViews));
}

// ---- frame numbers ----

void CZUV3Doc::OnChangeFrameNumber()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kFramePrompt);
    groupframe::SetFrameNumberOfNodes(
        *this, GetCommandDialogs().askValue, request, L"XYZ", SelectedNodes(*this), strid::kBadSetting,
        [this](DocumentEdit& edit, int n, int axis, uint8_t number) {
            CNode& node = *PeekRecord<CNode>(n);
            // The node's frame numbers are recorded into the edit under kUndoNodeFrames before
            // they change, so undo restores them.
            RecordFields<&CNode::m_byFrame>(edit, kUndoNodeFrames, node, n);
            // Only the chosen axis's frame number changes; the other two stay.
            node.m_byFrame[axis] = number;
        },
        [this](DocumentEdit& edit) {
            CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | groupframe::kFrameRefresh);
        });
}

// Frame numbers are derived for all nodes from their X, Y and Z coordinates, read through
// Coordinate.
void CZUV3Doc::OnAutoFrameNumbers()
{
    // With no nodes, no edit is opened at all.
    if (GetRecordCount<CNode>() == 0)
        return;
    DocumentEdit edit(*this, EditResults::Kept);
    // Every node is shown too (not an undo step).
    groupframe::NumberFramesFromCoordinates<CNode, 3>(
        *this, &Coordinate, [&edit](CNode& node, int i, const std::array<uint8_t, 3>& frames) {
            node.m_nState |= 1;
            RecordFields<&CNode::m_byFrame>(edit, kUndoNodeFrames, node, i);
            // All three frame numbers are replaced at once, after the old ones were recorded.
            std::copy(frames.begin(), frames.end(), node.m_byFrame);
        });
    // Besides the node table and extents, the storey frame refresh and all views are refreshed.
    CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | groupframe::kStoreyFrameRefresh | kRefreshAllViews);
}
