// Geometric editing of the selection: a node from the kept template,
// parallel copies of nodes and members, mirror copies, rotation (as copies
// or in place) and pinning the member ends at the selected nodes. Nodes and
// members are found or added through an index built for the command, so a
// copy of many members costs in proportion to what it makes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv_common/document/GeometryCommands.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace editcmd;

namespace {

// Commits the edit of a command, making the table current.
auto CommittingShowing(CZUV3Doc& doc, int gridKind, unsigned refresh)
{
    return [&doc, gridKind, refresh](DocumentEdit& edit, size_t) { CommitShowingTable(doc, edit, gridKind, refresh); };
}

constexpr unsigned kCopyRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void RotatePoint(const int (&centre)[3], double angle, int axis, int (&point)[3])
{
    if (axis < 0 || axis > 2)
        return;
    // The plane across the axis, its two axes in the turning sense.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const PointD turned = TurnPoint(point[u], point[v], centre[u], centre[v], angle);
    auto truncated = [](double value) {
        return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    };
    point[u] = truncated(turned.x);
    point[v] = truncated(turned.y);
}

void CZUV3Doc::OnAddNode()
{
    geomedit::AddNodeCommand<SpaceModelForm>(
        *this, GetCommandMemory().node, [this](CNode& values) { return EditRecordValues(*this, values, {}); },
        CommittingShowing(*this, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw));
}

// The copy, mirror and rotation dialogs keep their values in the window
// layer: each use starts from the defaults here.
void CZUV3Doc::OnCopyNodes()
{
    CopyInput input;
    geomedit::CopyCommand<SpaceModelForm>(*this, GetCommandDialogs().askCopy, 0, input, SelectedNodes(*this),
                                          CommittingShowing(*this, kGridNodes, kCopyRefresh));
}

void CZUV3Doc::OnCopyMembers()
{
    CopyInput input;
    geomedit::CopyCommand<SpaceModelForm>(*this, GetCommandDialogs().askCopy, 1, input, SelectedMembers(*this),
                                          CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnMirrorMembers()
{
    MirrorInput input;
    geomedit::MirrorCommand<SpaceModelForm>(*this, GetCommandDialogs().askMirror, input, SelectedMembers(*this),
                                            CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnRotateMembers()
{
    RotationInput input;
    geomedit::RotateCommand<SpaceModelForm>(*this, GetCommandDialogs().askRotation, input, SelectedNodes(*this),
                                            SelectedMembers(*this), CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnPinNodes()
{
    geomedit::PinNodes<SpaceModelForm>(*this, SelectedNodes(*this),
                                       CommittingShowing(*this, kGridMembers, kRefreshAllViews));
}
