// Geometric editing of the plane frame's selection: a node from the kept
// template, parallel copies of nodes and members, mirror copies, rotation
// (as copies or in place) and pinning the member ends at the selected
// nodes. New points become nodes through the command's finder, so copies
// join the nodes and members already at their places. Every coordinate a
// command computes is checked before the first change: one outside the
// range of the stored integers refuses the command.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv_common/document/GeometryCommands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zuv2 {

using namespace editcmd;

void CZUV2Doc::OnAddNode()
{
    geomedit::AddNodeCommand<PlaneModelForm>(
        *this, GetCommandMemory().node,
        [this](CNode& values) {
            const CommandDialogs& dialogs = GetCommandDialogs();
            return dialogs.editRecord && dialogs.editRecord(*this, ModelTable::Node, values, {});
        },
        ShowingTable(*this, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw));
}

void CZUV2Doc::OnCopyNodes()
{
    geomedit::CopyCommand<PlaneModelForm>(*this, GetCommandDialogs().askCopy, 0, GetCommandMemory().nodeCopy,
                                          SelectedNodes(*this), ShowingTable(*this, kGridNodes, kGeometryRefresh));
}

void CZUV2Doc::OnCopyMembers()
{
    geomedit::CopyCommand<PlaneModelForm>(*this, GetCommandDialogs().askCopy, 1, GetCommandMemory().memberCopy,
                                          SelectedMembers(*this), ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnMirrorMembers()
{
    geomedit::MirrorCommand<PlaneModelForm>(*this, GetCommandDialogs().askMirror, GetCommandMemory().mirror,
                                            SelectedMembers(*this), ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnRotateMembers()
{
    geomedit::RotateCommand<PlaneModelForm>(*this, GetCommandDialogs().askRotation, GetCommandMemory().rotation,
                                            SelectedNodes(*this), SelectedMembers(*this),
                                            ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnPinNodes()
{
    geomedit::PinNodes<PlaneModelForm>(*this, SelectedNodes(*this), [this](DocumentEdit& edit, size_t mark) {
        // The all-ends-pinned marks follow the members' ends (a rigid zone
        // at a pinned end keeps its node's rotation).
        UpdatePinnedNodeMarks();
        CommitIfChanged(*this, edit, mark, kGridMembers, kRefreshAllViews);
    });
}

} // namespace zuv2
