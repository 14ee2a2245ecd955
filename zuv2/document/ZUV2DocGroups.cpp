// The data title, the equal-displacement group commands and the frame
// numbers of the nodes, on the code both programs share
// (zuv_common/document/GroupFrameCommands.h) with the plane's fields.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/TextUtil.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/GroupsFramesIds.h"
#include "zuv_common/document/GroupFrameCommands.h"

#include <array>
#include <cstdint>

namespace zuv2 {

using namespace editcmd;

namespace {

// Added to a command id: the help context of its one-value input.
constexpr unsigned kGroupsFramesHelp = 0x10000;
// The direction bits of a group: X, Z, rotation.
constexpr int kGroupsFramesDirections = 7;
// The axis letters of the typed frame numbers, in the order of the axes.
constexpr const wchar_t* kGroupsFramesAxes = L"XZ";

// Records the node's two frame numbers before they change.
void RecordPlaneFrames(DocumentEdit& edit, const CNode& node, int index)
{
    RecordFields<&CNode::frameX, &CNode::frameZ>(edit, kUndoNodeFrames, node, index);
}

// Commits a command's edit with its table current.
void CommitShowingPlaneTable(CZUV2Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh)
{
    doc.ShowGridTable(edit, gridKind);
    edit.Refresh(refresh);
    edit.Commit();
}

} // namespace

bool CZUV2Doc::OnEditTitle()
{
    return groupframe::EditDataTitle(*this, GetCommandDialogs().askDataTitle, m_ZUV.project, m_ZUV.title, m_ZUV.date,
                                     m_ZUV.comment);
}

bool CZUV2Doc::OnAddEqualDispGroup()
{
    return groupframe::AddGroupOnNodes<CGroup>(
        *this, GetCommandMemory().group, SelectedNodes(*this), kGroupsFramesDirections, strid::kPlaneGroupNoDirection,
        [](CGroup&) {},
        [this](CGroup& group, LazyEdit& edit) { return EditRecordValues(*this, group, EditOpener(edit)); },
        [this](DocumentEdit& edit) { CommitShowingPlaneTable(*this, edit, kGridGroups, kRefreshRedraw); });
}

bool CZUV2Doc::OnEditEqualDispGroupNodes() { return groupframe::EditChosenGroup(*this, ChooseGroup(), kGridGroups); }

bool CZUV2Doc::OnDeleteEqualDispGroup()
{
    return groupframe::DeleteChosenGroup<CGroup>(*this, ChooseGroup(), [this](DocumentEdit& edit) {
        CommitShowingPlaneTable(*this, edit, kGridGroups, kRefreshAllViews);
    });
}

bool CZUV2Doc::OnSetFrameNumbers()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kPlaneFrameNumberPrompt);
    request.helpContext = kGroupsFramesHelp + kCmdSetFrameNumbers;
    return groupframe::SetFrameNumberOfNodes(
        *this, GetCommandDialogs().askValue, request, kGroupsFramesAxes, SelectedNodes(*this), strid::kPlaneBadSetting,
        [this](DocumentEdit& edit, int n, int axis, uint8_t number) {
            CNode& node = *PeekRecord<CNode>(n);
            RecordPlaneFrames(edit, node, n);
            (axis == 0 ? node.frameX : node.frameZ) = number;
        },
        [this](DocumentEdit& edit) { CommitShowingPlaneTable(*this, edit, kGridNodes, groupframe::kFrameRefresh); });
}

void CZUV2Doc::OnAutoFrameNumbers()
{
    if (GetRecordCount<CNode>() == 0)
        return;
    DocumentEdit edit(*this, EditResults::Kept);
    groupframe::NumberFramesFromCoordinates<CNode, 2>(
        *this, [](const CNode& node, int axis) { return axis == 0 ? node.x : node.z; },
        [&edit](CNode& node, int index, const std::array<uint8_t, 2>& frames) {
            RecordPlaneFrames(edit, node, index);
            node.frameX = frames[0];
            node.frameZ = frames[1];
        });
    CommitShowingPlaneTable(*this, edit, kGridNodes, groupframe::kStoreyFrameRefresh);
}

} // namespace zuv2
