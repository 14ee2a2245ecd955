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
#include "zuv3/resources/strings/ToolsIds.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>

using namespace editcmd;

namespace {

constexpr UINT kCmdChangeNodeX = 32834;
constexpr UINT kCmdMoveNodesX = 32831;
constexpr UINT kCmdMoveMembersX = 32820;
constexpr UINT kCmdFloorHeight = 32830;

int32_t& Coordinate(CNode& node, int axis) { return axis == 0 ? node.m_nX : axis == 1 ? node.m_nY : node.m_nZ; }

ValueRequest CentimetreRequest(const CString& prompt, const CString& value, UINT command)
{
    return editkit::CentimetreRequest(prompt, value, kHelpOfCommand + command);
}

// The amount of a move along the axis, proposing the one kept from the last
// move of the family, which keeps the amount typed.
bool AskMoveAmount(double& kept, unsigned prompts, UINT firstCommand, int axis, double& amount)
{
    if (!AskNumber(CentimetreRequest(LoadResItem(prompts, axis), CString::Formatted(L"%g", kept),
                                     firstCommand + static_cast<UINT>(axis)),
                   amount))
        return false;
    kept = amount;
    return true;
}

// Moves the nodes by the amount (cm) along the axis, each recorded once.
void MoveNodes(CZUV3Doc& doc, const std::vector<int>& nodes, int axis, double amount)
{
    DocumentEdit edit(doc, EditResults::Discarded);
    const int64_t step = RoundToInt(amount * 100.0);
    for (int n : nodes) {
        CNode& node = *doc.PeekRecord<CNode>(n);
        RecordFields<&CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(edit, kUndoNodeCoords, node, n);
        int32_t& c = Coordinate(node, axis);
        c = static_cast<int32_t>(std::clamp<int64_t>(c + step, INT32_MIN, INT32_MAX));
        node.UpdateScreenPos(doc);
    }
    CommitShowingTable(doc, edit, CZUV3Doc::kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
}

} // namespace

void CZUV3Doc::OnChangeNodeCoordinate(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    const std::vector<int> nodes = SelectedNodes(*this);
    std::vector<int32_t> values;
    for (int n : nodes)
        values.push_back(Coordinate(*PeekRecord<CNode>(n), axis));
    const CString shown = editkit::CommonCoordinateText(values);
    double v = 0;
    if (!AskNumber(CentimetreRequest(LoadResItem(strid::kCoordinatePrompts, axis), shown,
                                     kCmdChangeNodeX + static_cast<UINT>(axis)),
                   v))
        return;
    if (GetRecordCount<CNode>() == 0) {
        NothingChanged();
        return;
    }
    LazyEdit edit(*this, EditResults::Discarded);
    for (int n : nodes) {
        CNode& node = *PeekRecord<CNode>(n);
        if (Coordinate(node, axis) / 100.0 == v)
            continue;
        RecordFields<&CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(*edit, kUndoNodeCoords, node, n);
        Coordinate(node, axis) = RoundToInt(v * 100.0);
        node.UpdateScreenPos(*this);
    }
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    else
        NothingChanged();
}

void CZUV3Doc::OnMoveNodes(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    double v = 0;
    if (!AskMoveAmount(GetCommandMemory().nodeMove[axis], strid::kNodeMovePrompts, kCmdMoveNodesX, axis, v))
        return;
    const std::vector<int> nodes = SelectedNodes(*this);
    if (v == 0 || nodes.empty()) {
        NothingChanged();
        return;
    }
    MoveNodes(*this, nodes, axis, v);
}

void CZUV3Doc::OnMoveMembers(int axis)
{
    if (axis < 0 || axis > 2)
        return;
    double v = 0;
    if (!AskMoveAmount(GetCommandMemory().memberMove[axis], strid::kMemberMovePrompts, kCmdMoveMembersX, axis, v))
        return;
    // Each end node of a selected member moves once.
    std::vector<bool> marked(static_cast<size_t>(GetRecordCount<CNode>()), false);
    for (int m : SelectedMembers(*this)) {
        const CMemb& memb = *PeekRecord<CMemb>(m);
        for (int n : {memb.m_nNodeI, memb.m_nNodeJ})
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
    MoveNodes(*this, nodes, axis, v);
}

void CZUV3Doc::OnSetFloorHeight()
{
    int32_t& kept = GetCommandMemory().floorHeight;
    double v = 0;
    if (!AskNumber(CentimetreRequest(LoadResString(strid::kFloorHeightPrompt), CString::Formatted(L"%g", kept / 100.0),
                                     kCmdFloorHeight),
                   v))
        return;
    const int32_t h = RoundToInt(v * 100.0);
    kept = h;
    if (GetRecordCount<CNode>() == 0) {
        NothingChanged();
        return;
    }
    LazyEdit edit(*this, EditResults::Kept);
    for (int n : SelectedNodes(*this)) {
        CNode& node = *PeekRecord<CNode>(n);
        if (node.m_nFloorHeight == h)
            continue;
        RecordFields<&CNode::m_nFloorHeight>(*edit, kUndoNodeFloorHeight, node, n);
        node.m_nFloorHeight = h;
    }
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodes, kRefreshAllViews);
    else
        NothingChanged();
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
