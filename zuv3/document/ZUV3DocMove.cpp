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

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>

using namespace editcmd;

namespace {

int32_t& Coordinate(CNode& node, int axis) { return axis == 0 ? node.m_nX : axis == 1 ? node.m_nY : node.m_nZ; }

// Commits the edit of a command on the nodes, making the node table current.
auto CommittingNodes(CZUV3Doc& doc, unsigned refresh)
{
    return [&doc, refresh](DocumentEdit& edit, size_t) { CommitShowingTable(doc, edit, CZUV3Doc::kGridNodes, refresh); };
}

constexpr unsigned kMoveRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void CZUV3Doc::OnChangeNodeCoordinate(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    geomedit::ChangeNodeCoordinateCommand<SpaceModelForm>(
        *this, GetCommandDialogs().askValue, SelectedNodes(*this), axis, LoadResItem(strid::kCoordinatePrompts, axis),
        geomedit::kCmdChangeNodeX + static_cast<UINT>(axis), CommittingNodes(*this, kMoveRefresh));
}

void CZUV3Doc::OnMoveNodes(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    geomedit::MoveNodesCommand<SpaceModelForm>(
        *this, GetCommandDialogs().askValue, GetCommandMemory().nodeMove[axis], SelectedNodes(*this), axis,
        LoadResItem(strid::kNodeMovePrompts, axis), geomedit::kCmdMoveNodesX + static_cast<UINT>(axis),
        CommittingNodes(*this, kMoveRefresh));
}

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
    geomedit::FloorHeightCommand<SpaceModelForm>(*this, GetCommandDialogs().askValue, GetCommandMemory().floorHeight,
                                                 SelectedNodes(*this), LoadResString(strid::kFloorHeightPrompt),
                                                 CommittingNodes(*this, kRefreshAllViews));
}

// ---- frame numbers ----

void CZUV3Doc::OnChangeFrameNumber()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kFramePrompt);
    CString typed;
    if (!AskText(request, typed))
        return;
    typed.MakeUpper();
    const wchar_t letter = typed.IsEmpty() ? L'\0' : typed[0];
    const int axis = letter == L'X' ? 0 : letter == L'Y' ? 1 : letter == L'Z' ? 2 : -1;
    // The number after the letter (0 without one); one that a frame number
    // cannot hold is refused like a wrong letter.
    const wchar_t* rest = typed.GetString() + (typed.IsEmpty() ? 0 : 1);
    const long number = std::wcstol(rest, nullptr, 10);
    if (axis < 0 || number < 0 || number > 255) {
        AfxMessageBox(strid::kBadSetting, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    LazyEdit edit(*this, EditResults::Kept);
    for (int n : SelectedNodes(*this)) {
        CNode& node = *PeekRecord<CNode>(n);
        RecordFields<&CNode::m_byFrame>(*edit, kUndoNodeFrames, node, n);
        node.m_byFrame[axis] = static_cast<BYTE>(number);
    }
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodes, kRefreshExtents | kRefreshFrameCombo);
}

void CZUV3Doc::OnAutoFrameNumbers()
{
    if (GetRecordCount<CNode>() == 0)
        return;
    DocumentEdit edit(*this, EditResults::Kept);
    // Every node is shown (not an undo step); the distinct coordinates of
    // an axis get the frames 1, 2, 3 ... from the lowest, the 255th and
    // every one above it 255.
    std::vector<int32_t> levels[3];
    ForEachRecord<CNode>([&](CNode& node, int) {
        node.m_nState |= 1;
        for (int a = 0; a < 3; ++a)
            levels[a].push_back(Coordinate(node, a));
    });
    for (std::vector<int32_t>& axis : levels) {
        std::sort(axis.begin(), axis.end());
        axis.erase(std::unique(axis.begin(), axis.end()), axis.end());
    }
    ForEachRecord<CNode>([&](CNode& node, int i) {
        RecordFields<&CNode::m_byFrame>(edit, kUndoNodeFrames, node, i);
        for (int a = 0; a < 3; ++a) {
            const auto at = std::lower_bound(levels[a].begin(), levels[a].end(), Coordinate(node, a));
            node.m_byFrame[a] = static_cast<BYTE>(std::min<ptrdiff_t>(at - levels[a].begin() + 1, 255));
        }
    });
    CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | kRefreshFrameCombo | kRefreshAllViews);
}
