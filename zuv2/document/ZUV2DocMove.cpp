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
#include "zuv_common/document/GeometryCommands.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

// The plane's axes 0 (X) and 1 (Z) among the three of the shared points.
int PointAxis(int axis) { return axis == 0 ? 0 : 2; }

} // namespace

void CZUV2Doc::OnChangeNodeCoordinate(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    geomedit::ChangeNodeCoordinateCommand<PlaneModelForm>(
        *this, GetCommandDialogs().askValue, SelectedNodes(*this), PointAxis(axis),
        LoadResItem(strid::kCoordinatePrompts, axis), geomedit::kCmdChangeNodeX + static_cast<UINT>(axis),
        ShowingTable(*this, kGridNodes, kGeometryRefresh));
}

void CZUV2Doc::OnMoveNodes(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    geomedit::MoveNodesCommand<PlaneModelForm>(
        *this, GetCommandDialogs().askValue, GetCommandMemory().nodeMove[axis], SelectedNodes(*this), PointAxis(axis),
        LoadResItem(strid::kNodeMovePrompts, axis), geomedit::kCmdMoveNodesX + static_cast<UINT>(axis),
        ShowingTable(*this, kGridNodes, kGeometryRefresh));
}

void CZUV2Doc::OnMoveMembers(int axis)
{
    if (axis < 0 || axis > 1)
        return;
    // Each end node of a selected member moves once; a member that shares
    // one with an unselected member stretches that one.
    geomedit::MoveNodesCommand<PlaneModelForm>(
        *this, GetCommandDialogs().askValue, GetCommandMemory().memberMove[axis],
        geomedit::EndNodes<PlaneModelForm>(*this, SelectedMembers(*this)), PointAxis(axis),
        LoadResItem(strid::kMemberMovePrompts, axis), geomedit::kCmdMoveMembersX + static_cast<UINT>(axis),
        ShowingTable(*this, kGridNodes, kGeometryRefresh));
}

void CZUV2Doc::OnChangeFloorHeight()
{
    geomedit::FloorHeightCommand<PlaneModelForm>(*this, GetCommandDialogs().askValue, GetCommandMemory().floorHeight,
                                                 SelectedNodes(*this), LoadResString(strid::kFloorHeightPrompt),
                                                 ShowingTable(*this, kGridNodes, kRefreshAllViews));
}

} // namespace zuv2
